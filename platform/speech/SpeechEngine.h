// The espeak-ng library behind Speak and VoiceNames, built as a module of its own beside the
// program: its libraries and their sound stack load with the first speech, not at the start.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/speech/Speech.h"

namespace zr::speech {

class ISpeechEngine {
 public:
  virtual ~ISpeechEngine() = default;
  virtual QStringList VoiceNames() = 0;
  // To the sound output; returns once done.
  virtual bool SpeakAloud(const TSpeechRequest& request) = 0;
  // The request's samples at the library's rate, for a file.
  virtual bool SpeakSamples(const TSpeechRequest& request, std::vector<short>& samples,
                            int& rate) = 0;
};

// The module's file name beside the program, and its one entry: the process's engine, owned by
// the module.
inline constexpr char kSpeechModule[] = "libzr_speech_engine.so";
inline constexpr char kSpeechEntry[] = "ZrSpeechEngine";
using SpeechEntry = ISpeechEngine* (*)();

}  // namespace zr::speech
