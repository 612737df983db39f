// The job's exceptions are swallowed; the indicator is always switched off.
#include "core/images/ThreadedExecute.h"

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/threads/PoolTask.h"

namespace zr::core {

// Runs ActionJob once in the global pool when the session is online, with the indicator on
// meanwhile. The caller fills the public fields before Start, since run reads them on a pool
// thread.
TZRThreadedExecute::TZRThreadedExecute(TLogin& session) : session_(session) {}

void TZRThreadedExecute::Start() {
  // Taken before the job starts, so Indicate can tell when the indicator has been destroyed.
  indicatorObject_ = ImageLoading ? ImageLoading->Object() : nullptr;
  threads::StartInGlobalPool(this, QThread::HighPriority);
}

void TZRThreadedExecute::Indicate(bool busy) {
  if (!ImageLoading || !indicatorObject_) return;
  QMetaObject::invokeMethod(
      indicatorObject_.data(),
      [object = indicatorObject_, indicator = ImageLoading, busy, show = DisplayLoading] {
        // Checked again because the object may end while the call is queued.
        if (!object) return;
        indicator->SetEnabled(busy);
        if (show) indicator->SetVisible(busy);
      },
      Qt::QueuedConnection);
}

void TZRThreadedExecute::run() {
  if (session_.InternetConnection) {
    Indicate(true);
    try {
      if (ActionJob.OnExecute)
        ActionJob.OnExecute(ActionJob);
      else
        windows::DialogProvider()->ShowMessage(QString::fromLatin1(kNoJobText),
                                               QStringLiteral("Alert"), 0, 0, -1);
    } catch (...) {
    }
  }
  // Offline, this is the only indicator change.
  Indicate(false);
}

}  // namespace zr::core
