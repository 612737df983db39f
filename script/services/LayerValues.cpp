// Finds the layer values on the run's runtime layer.
#include "script/services/LayerValues.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

ILayerValues& LayerValuesOf(interp::TRunState& Compiler) {
  auto* values = dynamic_cast<ILayerValues*>(Compiler.Host().RuntimeLayer);
  if (!values) throw interp::EZRException(QStringLiteral("No runtime layer for this run"));
  return *values;
}

}  // namespace zr::builtins
