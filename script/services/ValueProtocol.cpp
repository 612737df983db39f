// Finds the value helpers on the run's protocol object.
#include "script/services/ValueProtocol.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

IValueProtocol& ValueProtocolOf(interp::TRunState& Compiler) {
  if (!Compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  auto* helpers = dynamic_cast<IValueProtocol*>(&Compiler.ServerObjectLight->Protocol());
  if (!helpers) throw interp::EZRException(QStringLiteral("No value helpers for this run"));
  return *helpers;
}

}  // namespace zr::builtins
