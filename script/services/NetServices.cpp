// Finds the security layer on the run's service object and the exchange on its protocol object.
#include "script/services/NetServices.h"

#include "script/interpreter/BuiltinInterface.h"
#include "script/services/RunService.h"

namespace zr::builtins {

ISecurityLayer& SecurityLayerOf(interp::TRunState& Compiler) {
  auto* layer = dynamic_cast<ISecurityLayer*>(&ServiceObjectOf(Compiler));
  if (!layer) throw interp::EZRException(QStringLiteral("No security layer for this run"));
  return *layer;
}

IProtocolExchange& ProtocolExchangeOf(interp::TRunState& Compiler) {
  auto* exchange = dynamic_cast<IProtocolExchange*>(&ServiceObjectOf(Compiler).Protocol());
  if (!exchange) throw interp::EZRException(QStringLiteral("No protocol exchange for this run"));
  return *exchange;
}

}  // namespace zr::builtins
