// The speech family: TTS_VOICES and TTS_SPEACK.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterSpeechBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
