// The dispatcher's frame: one guard, the OK test, the refusal box.
#include "social/page/windows/SocialDispatcher.h"

#include "core/windows/logic/DialogProvider.h"
#include "platform/log/Log.h"

namespace zr::social::page {

// Routes each message to the handler registered for its code, with failures in a second table
// keyed by the failed code's text. Handlers are registered first and Dispatch then only reads the
// tables. Registering a code again replaces its earlier handler.
void TSocialDispatcher::OnCode(int code, THandler handler) {
  codes_[code] = std::move(handler);
}

void TSocialDispatcher::OnFailure(const QString& failedCode, THandler handler) {
  failures_[failedCode] = std::move(handler);
}

// Being noexcept, it would end the program if an exception got out, so the second catch takes
// whatever is not a std::exception.
void TSocialDispatcher::Dispatch(const TPageMessage& message) const noexcept {
  try {
    if (message.VarInt1 == kCodeFailure) {
      // A failure message with any other result is dropped, and never reaches the table of codes.
      if (message.VarInt2 != kResultFailure) return;
      const auto failure = failures_.find(message.VarStr1);
      if (failure != failures_.end()) failure->second(message);
      return;
    }
    const auto code = codes_.find(message.VarInt1);
    if (code != codes_.end()) code->second(message);
  } catch (const std::exception& error) {
    log::Write(
        QStringLiteral("social"), QStringLiteral("ActionMessage"),
        QString::number(message.VarInt1) + QStringLiteral(": ") + QString::fromUtf8(error.what()));
  } catch (...) {
    log::Write(QStringLiteral("social"), QStringLiteral("ActionMessage"),
               QString::number(message.VarInt1) + QStringLiteral(": failed"));
  }
}

bool TSocialDispatcher::OkTest(const TPageMessage& message) {
  return message.VarStr1 == QStringLiteral("OK");
}

void TSocialDispatcher::ShowRefusal(const TPageMessage& message) {
  if (auto dialogs = core::windows::DialogProvider())
    dialogs->ShowMessage(message.VarStr2, QStringLiteral("Alert"), 24, 0, -1);
}

}  // namespace zr::social::page
