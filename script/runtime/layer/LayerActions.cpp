// The two named actions registered at start and the windows scripts may reach through them.
#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QThread>

#include "script/interpreter/Errors.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/ConnectionText.h"

namespace zr::runtime {

// Tries out database connections and runs component actions for scripts, both as named actions
// that take their input from the action's Caption and leave the answer text in its Hint. Component
// actions run on the layer's thread, where ScriptableWindow resolves a window name against the
// layer itself and then the registered windows.
QString CheckOdbcConnection(const QString& connectionText) {
  static QAtomicInteger<quint64> next{0};
  const QString name = QStringLiteral("zr-check-connection-%1").arg(++next);
  QString answer;
  try {
    QSqlDatabase db = AddMySqlConnection(name, TranslateConnectionText(connectionText));
    OpenConnection(db);
    answer = QStringLiteral("1, Connected");
    db.close();
  } catch (const interp::EZRException& e) {
    answer = QStringLiteral("0, Exception: ") + e.Message();
  }
  // Qt wants no QSqlDatabase handle alive when a connection is removed; db has left its scope here
  // on success and on failure alike.
  QSqlDatabase::removeDatabase(name);
  return answer;
}

void TMultipurposeLayer::RegisterNamedActions() {
  Actions.ZRSActionAdd(QStringLiteral("CheckOdbcConnection"), [](TZRSActionObject& action) {
    action.Hint = CheckOdbcConnection(action.Caption);
  });
  Actions.ZRSActionAdd(QStringLiteral("ComponentAction"), [this](TZRSActionObject& action) {
    action.Hint = ComponentActionOnOwnThread(action.Caption);
  });
}

QString TMultipurposeLayer::ComponentActionOnOwnThread(const QString& input) {
  const auto run = [this, input] {
    return ComponentAction(
        input, [this](const QString& name) { return ScriptableWindow(name); }, objectName());
  };
  // A blocking queued call to the thread that is already running would deadlock, so that case
  // calls run directly.
  if (QThread::currentThread() == thread()) return run();
  QString answer;
  QMetaObject::invokeMethod(
      this, [&answer, &run] { answer = run(); }, Qt::BlockingQueuedConnection);
  return answer;
}

void TMultipurposeLayer::RegisterScriptableWindow(QObject* window) {
  QMutexLocker lock(&windowsMutex_);
  scriptableWindows_.append(QPointer<QObject>(window));
}

QObject* TMultipurposeLayer::ScriptableWindow(const QString& name) {
  if (objectName().compare(name, Qt::CaseInsensitive) == 0) return this;
  QMutexLocker lock(&windowsMutex_);
  // A destroyed window leaves a null QPointer, which is skipped; of two windows with the same name
  // the first registered wins.
  for (const QPointer<QObject>& window : scriptableWindows_)
    if (window && window->objectName().compare(name, Qt::CaseInsensitive) == 0) return window;
  return nullptr;
}

}  // namespace zr::runtime
