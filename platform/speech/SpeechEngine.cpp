// The espeak-ng library behind one lock: voices, parameters and synthesis.
#include "platform/speech/SpeechEngine.h"

#include <espeak-ng/speak_lib.h>

#include <QMutex>
#include <algorithm>
#include <cmath>

namespace zr::speech {
namespace {

// Runs espeak-ng, whose state is global to the process, so each public method holds the mutex from
// start to end and the private helpers rely on that. A request starts the library in the output
// mode it needs, picks the voice, sets the parameters and then synthesizes. For a file, the static
// callback appends the samples to the caller's vector through a shared pointer that is set only
// during that synthesis; for playback the pointer stays null.
class TEspeakEngine final : public ISpeechEngine {
 public:
  QStringList VoiceNames() override {
    QMutexLocker lock(&mutex_);
    QStringList names;
    if (!StartLibrary(AUDIO_OUTPUT_SYNCHRONOUS)) return names;
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices && voices[i]; ++i) names << QString::fromUtf8(voices[i]->name);
    return names;
  }

  bool SpeakAloud(const TSpeechRequest& request) override {
    QMutexLocker lock(&mutex_);
    return Prepared(request, AUDIO_OUTPUT_SYNCH_PLAYBACK) && Synthesize(request.Text);
  }

  bool SpeakSamples(const TSpeechRequest& request, std::vector<short>& samples,
                    int& rate) override {
    QMutexLocker lock(&mutex_);
    if (!Prepared(request, AUDIO_OUTPUT_SYNCHRONOUS)) return false;
    // Set only after preparation succeeded and cleared before the lock goes, so the callback never
    // holds a pointer to a vector the caller may have destroyed.
    collected_ = &samples;
    const bool spoken = Synthesize(request.Text);
    collected_ = nullptr;
    rate = libraryRate_;
    return spoken;
  }

 private:
  // Starts (or restarts) the library in the mode; false when it cannot.
  bool StartLibrary(espeak_AUDIO_OUTPUT mode) {
    if (currentMode_ == int(mode)) return true;
    // The output mode is fixed at initialization, so changing between playback and sample
    // retrieval needs a full stop and start.
    if (currentMode_ >= 0) espeak_Terminate();
    // Cleared before the attempt: if initialization fails, the next call tries again instead of
    // taking the stopped library for a running one.
    currentMode_ = -1;
    // Returns the sample rate, or a negative value on failure. Without the DONT_EXIT flag the
    // library would end the whole process when its voice data is missing.
    libraryRate_ = espeak_Initialize(mode, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (libraryRate_ <= 0) return false;
    currentMode_ = int(mode);
    return true;
  }

  // Exact, case-sensitive match. The result belongs to the library, so it must be used before the
  // library is terminated.
  static const espeak_VOICE* FindVoice(const QString& name) {
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices && voices[i]; ++i)
      if (QString::fromUtf8(voices[i]->name) == name) return voices[i];
    return nullptr;
  }

  static void ApplyParameters(const TSpeechRequest& request) {
    espeak_SetParameter(espeakVOLUME, request.Volume ? std::clamp(*request.Volume, 0, 200) : 100,
                        0);
    int rate = espeakRATE_NORMAL;
    // The scale is exponential: 0 gives the normal 175 words a minute, 5 gives 175 * 3^0.5 = 303,
    // and 10 gives 525, which the clamp below cuts to 450.
    if (request.Rate) rate = int(espeakRATE_NORMAL * std::pow(3.0, *request.Rate / 10.0));
    espeak_SetParameter(espeakRATE, std::clamp(rate, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
  }

  // The library must be running before voices can be listed or set, and the callback must be in
  // place before any synthesis.
  bool Prepared(const TSpeechRequest& request, espeak_AUDIO_OUTPUT mode) {
    if (!StartLibrary(mode)) return false;
    const espeak_VOICE* voice = FindVoice(request.Voice);
    if (!voice || espeak_SetVoiceByName(voice->name) != EE_OK) return false;
    ApplyParameters(request);
    espeak_SetSynthCallback(&Collect);
    return true;
  }

  static bool Synthesize(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The size counts the terminating zero, hence the + 1.
    const espeak_ERROR error = espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                            POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    // Synthesis may still be running when espeak_Synth returns; waiting here makes the samples
    // complete before the caller clears the collecting pointer.
    return error == EE_OK && espeak_Synchronize() == EE_OK;
  }

  // The library passes a null wav to mark the end of synthesis. Returning 0 lets it go on; 1 would
  // abort it.
  static int Collect(short* wav, int count, espeak_EVENT*) {
    if (wav && collected_) collected_->insert(collected_->end(), wav, wav + count);
    return 0;
  }

  QMutex mutex_;
  int currentMode_ = -1;  // the output mode the library was started with; -1 not started
  int libraryRate_ = 0;
  // The samples of the file being spoken, under the lock (the library's callback has no context).
  static inline std::vector<short>* collected_ = nullptr;
};

}  // namespace
}  // namespace zr::speech

extern "C" Q_DECL_EXPORT zr::speech::ISpeechEngine* ZrSpeechEngine() {
  static zr::speech::TEspeakEngine engine;
  return &engine;
}
