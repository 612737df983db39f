// The speech thread: a detached thread owning a copy of the request.
#include "script/runtime/service/host/ThreadedTTS.h"

#include <optional>
#include <thread>

#include "core/windows/logic/DialogProvider.h"
#include "platform/speech/Speech.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/RuntimeServices.h"

namespace zr::runtime {
namespace {

std::optional<int> Number(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// A voice that is not installed speaks nothing, silently; any other failure is shown when the
// layer debugs, since no script hears of it.
void SpeakOnThread(const speech::TSpeechRequest& request) {
  if (!speech::VoiceNames().contains(request.Voice) || speech::Speak(request)) return;
  const interp::IRuntimeLayer* layer = interp::CurrentRuntimeLayer();
  if (!layer || !layer->DEBUG_Global()) return;
  const QString why = request.FileName.isEmpty()
                          ? QStringLiteral("Speech failed")
                          : QStringLiteral("Cannot write \"") + request.FileName + u'"';
  core::windows::DialogProvider()->ShowPlainMessage(QStringLiteral("E.Message = ") + why);
}

}  // namespace

void TZRThreadedTTS::Create(const QString& ReadText, const QString& Voice, const QString& Volume,
                            const QString& Rate, const QString& /*Blocking*/,
                            const QString& FileName) {
  speech::TSpeechRequest request{ReadText, Voice, std::nullopt, std::nullopt, FileName};
  if (!Volume.isEmpty()) request.Volume = Number(Volume);
  if (!Rate.isEmpty()) request.Rate = Number(Rate);
  std::thread([request] { SpeakOnThread(request); }).detach();
}

}  // namespace zr::runtime
