// Memo writes that wait for the main thread and check the run still lives.
#include "script/builtins/runtime/MemoQueue.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/services/MemoWrite.h"

namespace zr::builtins {

void QueueMemoWrite(const std::shared_ptr<TBuiltinFrame>& Frame, const QString& Text) {
  OnMainThreadLater([Frame, Text] {
    WithLiveInterpreter(Frame->Interpreter, [&Text](interp::TRunState& compiler) {
      WriteMemoLoags(Text, -1, compiler.MemoLogs);
    });
  });
}

}  // namespace zr::builtins
