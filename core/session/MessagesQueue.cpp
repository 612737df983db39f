// Posting is serialised by a mutex; delivery is a queued call to the main
// thread that makes the window's waiting notices ready and runs its action.
// Delivery never polls: each post, or a run that made progress, schedules
// exactly one more.
#include "core/session/MessagesQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace zr::core {

MessagesQueue::MessagesQueue(QObject* parent) : QObject(parent) {}

bool MessagesQueue::ZRPostMessage(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                                  const QString& VarStr2, QObject* ZRComponent) {
  if (!SendTo) return false;
  {
    QMutexLocker lock(&mutex_);
    if (ZRMessageQueueDisable_) return false;
    postLocked(SendTo, VarInt1, VarInt2, VarStr1, VarStr2, ZRComponent);
  }
  scheduleDispatch(SendTo);
  return true;
}

int MessagesQueue::postLocked(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                              const QString& VarStr2, QObject* ZRComponent) {
  // A handled entry of the same window is reused so the queue stays bounded.
  for (size_t i = 0; i < ZRMessagesQueue_.size(); ++i) {
    TZRMessagesQueue& e = ZRMessagesQueue_[i];
    if (e.Status != kMsgFree || e.SendTo != SendTo) continue;
    e.MsgID = int(i);
    e.VarInt1 = VarInt1;
    e.VarInt2 = VarInt2;
    e.VarStr1 = VarStr1;
    e.VarStr2 = VarStr2;
    if (ZRComponent) e.ZRComponent = ZRComponent;
    e.Status = kMsgWaiting;
    e.Started = false;
    e.MsgCounter += 1;
    return int(i);
  }
  TZRMessagesQueue e;
  e.SendTo = SendTo;
  e.MsgID = int(ZRMessagesQueue_.size());
  e.VarInt1 = VarInt1;
  e.VarInt2 = VarInt2;
  e.VarStr1 = VarStr1;
  e.VarStr2 = VarStr2;
  e.ZRComponent = ZRComponent;
  e.MsgCounter = 1;
  ZRMessagesQueue_.push_back(std::move(e));
  return int(ZRMessagesQueue_.size()) - 1;
}

void MessagesQueue::scheduleDispatch(QObject* window) {
  QPointer<QObject> target(window);
  QMetaObject::invokeMethod(
      this, [this, target] { dispatch(target); }, Qt::QueuedConnection);
}

void MessagesQueue::dispatch(QPointer<QObject> window) {
  // Without a message action nothing would take the notices: they stay
  // waiting, and nothing polls for them.
  auto* consumer = dynamic_cast<IMessageConsumer*>(window.data());
  if (!consumer) return;
  int readyBefore = 0;
  {
    QMutexLocker lock(&mutex_);
    for (TZRMessagesQueue& e : ZRMessagesQueue_)
      if (e.SendTo == window && e.Status == kMsgWaiting) e.Status = kMsgReady;
    readyBefore = countReadyLocked(window);
  }
  if (readyBefore == 0) return;
  try {
    consumer->ActionMessagesExecute();
  } catch (...) {
    // A window's handler failing must not stop delivery to the others.
  }
  // A run that took some and ended early gets another run for the older
  // ones; a run that took none waits for the window's next notice, so a
  // window that never takes its notices cannot keep the event loop busy.
  int readyAfter = 0;
  {
    QMutexLocker lock(&mutex_);
    if (window) readyAfter = countReadyLocked(window);
  }
  if (readyAfter > 0 && readyAfter < readyBefore) scheduleDispatch(window);
}

int MessagesQueue::countReadyLocked(const QObject* window) const {
  int ready = 0;
  for (const TZRMessagesQueue& e : ZRMessagesQueue_)
    if (e.SendTo == window && e.Status == kMsgReady) ++ready;
  return ready;
}

void MessagesQueue::ConsumeReady(QObject* window, const Action& act) {
  Q_ASSERT(QThread::currentThread() == thread());
  int j = -1;
  {
    QMutexLocker lock(&mutex_);
    j = int(ZRMessagesQueue_.size()) - 1;
  }
  for (; j >= LastMessage_; --j) {
    TZRMessagesQueue taken;
    {
      QMutexLocker lock(&mutex_);
      TZRMessagesQueue& e = ZRMessagesQueue_[size_t(j)];
      if (e.SendTo != window || e.Status != kMsgReady) continue;
      e.Status = kMsgHandled;
      taken = e;
    }
    bool goOn = true;
    try {
      goOn = act(taken);
    } catch (...) {
      goOn = true;  // handler errors are swallowed
    }
    {
      QMutexLocker lock(&mutex_);
      ZRMessagesQueue_[size_t(j)].Status = kMsgFree;
    }
    if (!goOn) break;
  }
}

void MessagesQueue::SetDisabled(bool disabled) {
  QMutexLocker lock(&mutex_);
  ZRMessageQueueDisable_ = disabled;
}

bool MessagesQueue::IsDisabled() const {
  QMutexLocker lock(&mutex_);
  return ZRMessageQueueDisable_;
}

int MessagesQueue::NBZRMessagesQueue() const {
  QMutexLocker lock(&mutex_);
  return int(ZRMessagesQueue_.size());
}

TZRMessagesQueue MessagesQueue::Entry(int index) const {
  QMutexLocker lock(&mutex_);
  return ZRMessagesQueue_.at(size_t(index));
}

void MessagesQueue::Clear() {
  QMutexLocker lock(&mutex_);
  ZRMessagesQueue_.clear();
  LastMessage_ = 0;
}

}  // namespace zr::core
