// The socket family: the hosting WebSocket server's connections, the WebSocket relay of another
// host, and named arrays exchanged over the platform protocol.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterSocketBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
