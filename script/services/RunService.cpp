/*
 * Turns the run's nullable service object pointer into a reference, so callers need no null check
 * of their own.
 */
#include "script/services/RunService.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

interp::IServiceObject& ServiceObjectOf(interp::TRunState& Compiler) {
  if (!Compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  return *Compiler.ServerObjectLight;
}

}  // namespace zr::builtins
