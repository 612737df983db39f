// Finds the encoding helpers on the run's service object and its protocol object.
#include "script/services/EncodingServices.h"

#include "script/interpreter/BuiltinInterface.h"
#include "script/services/RunService.h"

namespace zr::builtins {

interp::IServiceProtocol& ServiceProtocolOf(interp::TRunState& Compiler) {
  return ServiceObjectOf(Compiler).Protocol();
}

IEncodingProtocol& EncodingProtocolOf(interp::TRunState& Compiler) {
  // The two interfaces are unrelated, so this is a sideways cast that works only if the concrete
  // protocol object implements both. The pointer form gives null on a mismatch, which becomes an
  // EZRException instead of std::bad_cast.
  auto* helpers = dynamic_cast<IEncodingProtocol*>(&ServiceObjectOf(Compiler).Protocol());
  if (!helpers) throw interp::EZRException(QStringLiteral("No encoding helpers for this run"));
  return *helpers;
}

IEncodingService& EncodingServiceOf(interp::TRunState& Compiler) {
  // Casts the service object itself, not its protocol, so a run may offer one encoding interface
  // and lack the other.
  auto* service = dynamic_cast<IEncodingService*>(&ServiceObjectOf(Compiler));
  if (!service) throw interp::EZRException(QStringLiteral("No encoding services for this run"));
  return *service;
}

}  // namespace zr::builtins
