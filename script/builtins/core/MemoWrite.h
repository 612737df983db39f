// Log memo lines from any thread: the line is queued to the main thread and written there only
// while the run that asked for it still lives.
#pragma once

#include <QString>
#include <memory>

#include "script/builtins/core/BuiltinRow.h"

namespace zr::interp {
class IMonitorView;
}

namespace zr::builtins {

// Appends Text to the memo on the main thread (queued); false without a memo.
bool WriteMemoLoags(const QString& LogText, int LogColor, interp::IMonitorView* MemoLogs);

// The memo-write work item: queued to the main thread with its own copy of Text; when it runs it
// writes into the log memo of the frame's interpreter, if that run has not ended.
void QueueMemoWrite(const std::shared_ptr<TBuiltinFrame>& Frame, const QString& Text);

}  // namespace zr::builtins
