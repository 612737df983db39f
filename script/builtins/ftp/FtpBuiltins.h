// The FTP family: one local file appended to a remote file, plain or with explicit TLS.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterFtpBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
