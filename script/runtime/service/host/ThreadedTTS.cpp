// The speech thread: a detached thread owning a copy of the request.
#include "script/runtime/service/host/ThreadedTTS.h"

#include <optional>
#include <thread>

#include "platform/speech/Speech.h"

namespace zr::runtime {
namespace {

std::optional<int> Number(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

void TZRThreadedTTS::Create(const QString& ReadText, const QString& Voice, const QString& Volume,
                            const QString& Rate, const QString& /*Blocking*/,
                            const QString& FileName) {
  speech::TSpeechRequest request{ReadText, Voice, std::nullopt, std::nullopt, FileName};
  if (!Volume.isEmpty()) request.Volume = Number(Volume);
  if (!Rate.isEmpty()) request.Rate = Number(Rate);
  std::thread([request] { speech::Speak(request); }).detach();
}

}  // namespace zr::runtime
