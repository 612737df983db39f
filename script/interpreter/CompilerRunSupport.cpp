// Run support shared by the interpreter's stages: user-interface breathing and exception reports.
#include <QCoreApplication>
#include <QThread>

#include "platform/log/Log.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/RuntimeServices.h"

namespace zr::interp {
namespace {

constexpr quint32 kRefreshIntervalMs = 1000;

bool OnApplicationThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

void TiCompiler::RefreshClient() {
  if (StandAloneEngineType > 0) return;
  if (ZRPlatform != QLatin1StringView("PF_STAND_ALONE") &&
      ZRPlatform != QLatin1StringView("PF_COUNTER_DESK"))
    return;
  const quint32 now = TickCount();
  if (now - LastTickCount <= kRefreshIntervalMs) return;
  LastTickCount = now;
  // Window messages belong to the application's thread; a run on a worker thread has none to give.
  if (OnApplicationThread()) QCoreApplication::processEvents();
}

void TiCompiler::WriteTimingLog(const QString& text) {
  if (!LOGS || !ServerObjectLight) return;
  ServerObjectLight->WriteStationMessageSec(text, kServerIpw, QString());
}

void TiCompiler::ReportDebugText(const QString& text) {
  if (!DEBUG) return;
  if (InProduction || StandAloneEngineType > 0) {
    if (ServerObjectLight) ServerObjectLight->WriteStationMessageSec(text, kServerIpw, QString());
    return;
  }
  if (host_.ShowMessage)
    host_.ShowMessage(text);
  else
    log::Write(QStringLiteral("script.interpreter"), QStringLiteral("Compiler"), text, 1);
}

}  // namespace zr::interp
