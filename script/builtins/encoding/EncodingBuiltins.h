// The encoding built-ins: URL and HTML coding, code-page conversions, base64, SHA-1, HMAC-SHA1,
// MD5, zlib texts and the two AES ciphers.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterEncodingBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
