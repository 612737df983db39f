// Memo writes handed to the main thread.
#include "script/builtins/core/MemoWrite.h"

#include <QCoreApplication>
#include <QThread>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/MonitorView.h"

namespace zr::builtins {
namespace {

// Runs Step on the main thread after what is already queued there; at once without an
// application (tools without an event loop).
template <typename Step>
void OnMainThreadLater(Step step) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return step();
  QMetaObject::invokeMethod(app, std::move(step), Qt::QueuedConnection);
}

void AppendLine(interp::IMonitorView* memo, const QString& text) {
  try {
    memo->AddLine(text);
  } catch (...) {
    // A memo that fails to take a line loses only that line.
  }
}

}  // namespace

bool WriteMemoLoags(const QString& LogText, int /*LogColor*/, interp::IMonitorView* MemoLogs) {
  if (!MemoLogs) return false;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    AppendLine(MemoLogs, LogText);
    return true;
  }
  OnMainThreadLater([MemoLogs, LogText] { AppendLine(MemoLogs, LogText); });
  return true;
}

void QueueMemoWrite(const std::shared_ptr<TBuiltinFrame>& Frame, const QString& Text) {
  OnMainThreadLater([Frame, Text] {
    WithLiveInterpreter(Frame->Interpreter, [&Text](interp::TiCompiler& compiler) {
      WriteMemoLoags(Text, -1, compiler.MemoLogs);
    });
  });
}

}  // namespace zr::builtins
