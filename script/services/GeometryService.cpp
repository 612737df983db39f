// Finds the geometry on the run's service object.
#include "script/services/GeometryService.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

IGeometryService& GeometryServiceOf(interp::TRunState& Compiler) {
  auto* geometry = dynamic_cast<IGeometryService*>(Compiler.ServerObjectLight);
  if (!geometry) throw interp::EZRException(QStringLiteral("No geometry service for this run"));
  return *geometry;
}

}  // namespace zr::builtins
