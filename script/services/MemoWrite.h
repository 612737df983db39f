// Log memo lines from any thread: the line is queued to the main thread and written there.
#pragma once

#include <QString>
#include <functional>

namespace zr::interp {
class IMonitorView;
}

namespace zr::builtins {

// Appends Text to the memo on the main thread (queued); false without a memo.
bool WriteMemoLoags(const QString& LogText, int LogColor, interp::IMonitorView* MemoLogs);

// Runs Step on the main thread after what is already queued there; at once without an
// application (tools without an event loop).
void OnMainThreadLater(std::function<void()> Step);

}  // namespace zr::builtins
