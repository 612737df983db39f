// The script engine's version, which the runtime layer publishes and the HTTP built-ins send.
#pragma once

namespace zr::builtins {

inline constexpr auto kCompilerVersion = "1.9.369";

}  // namespace zr::builtins
