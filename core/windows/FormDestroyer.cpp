// Deferred window freeing.
#include "core/windows/FormDestroyer.h"

#include <QTimer>
#include <QWidget>

namespace zr::core::windows {

// Frees windows some time after they are handed over: FormToFree queues a window and restarts the
// one-second timer, and the tick, which stops that timer, deletes the tagged windows and keeps the
// rest queued until a later hand-over starts it again.
TFormDestroyer::TFormDestroyer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &TFormDestroyer::TimerFreeFormTick);
}

void TFormDestroyer::FormToFree(QWidget* window) {
  if (!window) return;
  if (!windows_.contains(window)) windows_.append(window);
  // Re-armed on every hand-over so no window waits forever.
  timer_->start();
}

void TFormDestroyer::TimerFreeFormTick() {
  timer_->stop();
  QList<QPointer<QWidget>> kept;
  for (const QPointer<QWidget>& window : windows_) {
    // A window destroyed elsewhere reads as null here and drops out.
    if (!window) continue;
    if (window->property(kTagStringProperty).toString() == QLatin1String("-1"))
      window->deleteLater();
    else
      kept.append(window);
  }
  windows_ = kept;
}

int TFormDestroyer::Pending() const {
  int count = 0;
  for (const QPointer<QWidget>& window : windows_) count += window ? 1 : 0;
  return count;
}

}  // namespace zr::core::windows
