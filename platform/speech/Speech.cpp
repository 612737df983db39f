// The espeak-ng library behind one lock: voices, parameters and synthesis.
#include "platform/speech/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "platform/media/Wav.h"

namespace zr::speech {
namespace {

constexpr int kFileRate = 44100;

QMutex libraryMutex;
int currentMode = -1;  // the output mode the library was started with; -1 not started
int libraryRate = 0;

// Starts (or restarts) the library in the mode; false when it cannot.
bool StartLibrary(espeak_AUDIO_OUTPUT mode) {
  if (currentMode == int(mode)) return true;
  if (currentMode >= 0) espeak_Terminate();
  currentMode = -1;
  libraryRate = espeak_Initialize(mode, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (libraryRate <= 0) return false;
  currentMode = int(mode);
  return true;
}

std::vector<short>* collected = nullptr;  // the samples of the file being spoken, under the lock

int Collect(short* wav, int count, espeak_EVENT*) {
  if (wav && collected) collected->insert(collected->end(), wav, wav + count);
  return 0;
}

const espeak_VOICE* FindVoice(const QString& name) {
  const espeak_VOICE** voices = espeak_ListVoices(nullptr);
  for (int i = 0; voices && voices[i]; ++i)
    if (QString::fromUtf8(voices[i]->name) == name) return voices[i];
  return nullptr;
}

void ApplyParameters(const TSpeechRequest& request) {
  espeak_SetParameter(espeakVOLUME, request.Volume ? std::clamp(*request.Volume, 0, 200) : 100, 0);
  int rate = espeakRATE_NORMAL;
  if (request.Rate) rate = int(espeakRATE_NORMAL * std::pow(3.0, *request.Rate / 10.0));
  espeak_SetParameter(espeakRATE, std::clamp(rate, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
}

bool Synthesize(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const espeak_ERROR error = espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                          POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  return error == EE_OK && espeak_Synchronize() == EE_OK;
}

bool SpeakToFile(const TSpeechRequest& request) {
  std::vector<short> samples;
  collected = &samples;
  const bool spoken = Synthesize(request.Text);
  collected = nullptr;
  if (!spoken) return false;
  QSaveFile file(request.FileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(media::WavFile(Resample(samples, libraryRate, kFileRate), kFileRate));
  return file.commit();
}

}  // namespace

QStringList VoiceNames() {
  QMutexLocker lock(&libraryMutex);
  QStringList names;
  if (!StartLibrary(AUDIO_OUTPUT_SYNCHRONOUS)) return names;
  const espeak_VOICE** voices = espeak_ListVoices(nullptr);
  for (int i = 0; voices && voices[i]; ++i) names << QString::fromUtf8(voices[i]->name);
  return names;
}

bool Speak(const TSpeechRequest& Request) {
  QMutexLocker lock(&libraryMutex);
  const bool toFile = !Request.FileName.isEmpty();
  if (!StartLibrary(toFile ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_SYNCH_PLAYBACK)) return false;
  const espeak_VOICE* voice = FindVoice(Request.Voice);
  if (!voice || espeak_SetVoiceByName(voice->name) != EE_OK) return false;
  ApplyParameters(Request);
  espeak_SetSynthCallback(&Collect);
  return toFile ? SpeakToFile(Request) : Synthesize(Request.Text);
}

}  // namespace zr::speech
