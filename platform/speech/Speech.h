// Speech with the installed espeak-ng voices, to the sound output or into a WAV file
// (44,100 Hz, 16-bit, mono). One lock serialises every use of the library.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zr::speech {

struct TSpeechRequest {
  QString Text;
  QString Voice;              // a voice name exactly as VoiceNames() gives it
  std::optional<int> Volume;  // 0 to 100
  std::optional<int> Rate;    // -10 (slowest) to 10 (fastest), 0 normal
  QString FileName;           // empty: the sound output
};

// The names of the installed voices; empty when the library cannot start.
QStringList VoiceNames();

// Speaks and returns once done. False, with nothing spoken or written, when no voice has that
// name or the library fails.
bool Speak(const TSpeechRequest& Request);

// 16-bit mono samples from one rate to another, by linear interpolation.
std::vector<short> Resample(const std::vector<short>& Samples, int FromRate, int ToRate);

}  // namespace zr::speech
