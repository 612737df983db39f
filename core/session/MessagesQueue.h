// The window message queue: notices that tasks and windows leave for a
// window, delivered on the main thread to that window's message action.
#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace zr::core {

// Outcome codes every window understands (second code of a notice).
inline constexpr int kMsgSucceeded = 100001;
inline constexpr int kMsgNotCarriedOut = 100000;
inline constexpr int kMsgOfflineLoad = 100011;  // first code of an offline report
inline constexpr int kMsgOffline = 100010;      // second code of an offline report
inline constexpr int kMsgImageDownloaded = 2222;

// States of a notice.
inline constexpr int kMsgWaiting = 0;
inline constexpr int kMsgReady = 1;
inline constexpr int kMsgHandled = -1;
inline constexpr int kMsgFree = -2;  // free for reuse by the same window

struct TZRMessagesQueue {
  QPointer<QObject> SendTo;
  int VarInt1 = 0;
  int VarInt2 = 0;
  QString VarStr1;
  QString VarStr2;
  QPointer<QObject> ZRComponent;
  int MsgCounter = 0;
  int MsgID = 0;
  int Status = kMsgWaiting;
  bool Started = false;
};

// A window that consumes notices implements this; the queue calls it on the
// main thread after a notice for it became ready. Notices for a window
// without it stay waiting. A window that acts on none still takes them off
// (ConsumeReady with an action that ignores them), so entries get reused.
class IMessageConsumer {
 public:
  virtual ~IMessageConsumer() = default;
  virtual void ActionMessagesExecute() = 0;
};

class MessagesQueue final : public QObject {
  Q_OBJECT

 public:
  explicit MessagesQueue(QObject* parent = nullptr);

  // Callable from any thread. False when posting is disabled or failed.
  bool ZRPostMessage(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                     const QString& VarStr2, QObject* ZRComponent = nullptr);

  // The consumer protocol, main thread only: ready notices for `window`,
  // newest first, each marked handled before `act` sees it. `act` returns
  // true to go on with older notices, false to end this run.
  using Action = std::function<bool(const TZRMessagesQueue&)>;
  void ConsumeReady(QObject* window, const Action& act);

  void SetDisabled(bool disabled);  // ZRMessageQueueDisable
  bool IsDisabled() const;
  int NBZRMessagesQueue() const;
  TZRMessagesQueue Entry(int index) const;  // a copy, for inspection
  void Clear();

 private:
  void scheduleDispatch(QObject* window);
  void dispatch(QPointer<QObject> window);
  int postLocked(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                 const QString& VarStr2, QObject* ZRComponent);
  int countReadyLocked(const QObject* window) const;

  mutable QMutex mutex_;  // PostAccess
  std::vector<TZRMessagesQueue> ZRMessagesQueue_;
  int LastMessage_ = 0;
  bool ZRMessageQueueDisable_ = false;
};

}  // namespace zr::core
