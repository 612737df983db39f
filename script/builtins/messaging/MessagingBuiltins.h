// Mail, push notices, the named WebSocket clients and the account and money built-ins that hand
// their work to the service object's business operations.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterMessagingBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
