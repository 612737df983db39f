// Finds the host services on the run's service object.
#include "script/services/HostServices.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

IHostServices& HostServicesOf(interp::TRunState& Compiler) {
  if (!Compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  auto* services = dynamic_cast<IHostServices*>(Compiler.ServerObjectLight);
  if (!services) throw interp::EZRException(QStringLiteral("No host services for this run"));
  return *services;
}

}  // namespace zr::builtins
