// Memo writes handed to the main thread.
#include "script/services/MemoWrite.h"

#include <QCoreApplication>
#include <QThread>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {
namespace {

void AppendLine(interp::IMonitorView* memo, const QString& text) {
  try {
    memo->AddLine(text);
  } catch (...) {
    // A memo that fails to take a line loses only that line.
  }
}

}  // namespace

void OnMainThreadLater(std::function<void()> Step) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return Step();
  QMetaObject::invokeMethod(app, std::move(Step), Qt::QueuedConnection);
}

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

}  // namespace zr::builtins
