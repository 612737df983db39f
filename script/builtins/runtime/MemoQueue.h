// The memo-write work item of the runtime family: a log line written on the main thread only
// while the run that asked for it still lives.
#pragma once

#include <QString>
#include <memory>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// Queued to the main thread with its own copy of Text; when it runs it writes into the log memo
// of the frame's interpreter, if that run has not ended.
void QueueMemoWrite(const std::shared_ptr<TBuiltinFrame>& Frame, const QString& Text);

}  // namespace zr::builtins
