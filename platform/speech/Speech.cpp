// Speech through the engine module, loaded with the first use; files are written here.
#include "platform/speech/Speech.h"

#include <QSaveFile>

#include "platform/media/Wav.h"
#include "platform/process/ProgramModule.h"
#include "platform/speech/SpeechEngine.h"

namespace zr::speech {
namespace {

constexpr int kFileRate = 44100;

// Null, said once in the log, when the module is missing.
ISpeechEngine* Engine() {
  static ISpeechEngine* const engine = process::ProgramModuleMadeOrLog<SpeechEntry>(
      kSpeechModule, kSpeechEntry, "speech is not available");
  return engine;
}

}  // namespace

QStringList VoiceNames() {
  ISpeechEngine* engine = Engine();
  return engine ? engine->VoiceNames() : QStringList();
}

bool Speak(const TSpeechRequest& Request) {
  ISpeechEngine* engine = Engine();
  if (!engine) return false;
  if (Request.FileName.isEmpty()) return engine->SpeakAloud(Request);
  std::vector<short> samples;
  int rate = 0;
  if (!engine->SpeakSamples(Request, samples, rate)) return false;
  QSaveFile file(Request.FileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(media::WavFile(Resample(samples, rate, kFileRate), kFileRate));
  return file.commit();
}

}  // namespace zr::speech
