// Notices reach their window's action once, newest first, on the main thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QThreadPool>
#include <thread>

#include "core/session/MessagesQueue.h"

using namespace zr::core;

namespace {

// A window that records what its message action sees.
class RecordingWindow final : public QObject, public IMessageConsumer {
 public:
  // With endAfter 0 a run takes every notice it is offered; otherwise it stops after that many.
  explicit RecordingWindow(MessagesQueue& q, int endAfter = 0) : queue_(q), endAfter_(endAfter) {}
  void ActionMessagesExecute() override {
    ++runs;
    int n = 0;
    queue_.ConsumeReady(this, [&](const TZRMessagesQueue& e) {
      seen.push_back(e.VarInt1);
      // Once false this stays false, so a single delivery on another thread is enough to fail the
      // check.
      onMainThread = onMainThread && QThread::currentThread() == qApp->thread();
      components.push_back(e.ZRComponent.data());
      // Returning false ends the run, but the notice just seen still counts as handled. With
      // endAfter 1, ++n gives 1, 1 < 1 is false, and the run ends after one notice.
      return endAfter_ == 0 || ++n < endAfter_;
    });
  }
  std::vector<int> seen;
  std::vector<QObject*> components;
  bool onMainThread = true;
  int runs = 0;

 private:
  MessagesQueue& queue_;
  int endAfter_;
};

// A window whose message action takes nothing.
class IgnoringWindow final : public QObject, public IMessageConsumer {
 public:
  void ActionMessagesExecute() override { ++runs; }
  int runs = 0;
};

// Counts the delivery runs the queue schedules for itself.
class DeliveryCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    // Queued calls reach an object as MetaCall events. Returning false below lets them through, so
    // counting does not change delivery.
    if (event->type() == QEvent::MetaCall) ++scheduled;
    return false;
  }
  int scheduled = 0;
};

void drainEvents() {
  // A delivery may schedule another one, which a single pass could leave pending.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

}  // namespace

TEST(MessagesQueue, DisabledQueueRefusesAndStaysUnchanged) {
  MessagesQueue q;
  RecordingWindow w(q);
  q.SetDisabled(true);
  EXPECT_FALSE(q.ZRPostMessage(&w, 1, kMsgSucceeded, "OK", ""));
  EXPECT_EQ(q.NBZRMessagesQueue(), 0);
  drainEvents();
  EXPECT_TRUE(w.seen.empty());
}

TEST(MessagesQueue, PostsGetConsecutiveIdsAndKeepTheirComponent) {
  MessagesQueue q;
  RecordingWindow w(q);
  QObject component;
  EXPECT_TRUE(q.ZRPostMessage(&w, 1, kMsgSucceeded, "OK", "first"));
  EXPECT_TRUE(q.ZRPostMessage(&w, 2, kMsgNotCarriedOut, "NO", "second", &component));
  // The event loop has not run since the posts, so both notices are still waiting and can be
  // inspected.
  ASSERT_EQ(q.NBZRMessagesQueue(), 2);
  EXPECT_EQ(q.Entry(0).MsgID, 0);
  EXPECT_EQ(q.Entry(1).MsgID, 1);
  EXPECT_EQ(q.Entry(1).MsgCounter, 1);
  EXPECT_EQ(q.Entry(1).Status, kMsgWaiting);
  EXPECT_EQ(q.Entry(1).ZRComponent.data(), &component);
}

TEST(MessagesQueue, EachNoticeHandledOnceNewestFirstAndOnlyByItsWindow) {
  MessagesQueue q;
  RecordingWindow a(q), b(q);
  q.ZRPostMessage(&a, 1, kMsgSucceeded, "", "");
  q.ZRPostMessage(&b, 50, kMsgSucceeded, "", "");
  q.ZRPostMessage(&a, 2, kMsgSucceeded, "", "");
  q.ZRPostMessage(&a, 3, kMsgSucceeded, "", "");
  drainEvents();
  // The notice for b was posted between a's, so a's run has to step over it without taking or
  // losing it.
  EXPECT_EQ(a.seen, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(b.seen, (std::vector<int>{50}));
  a.ActionMessagesExecute();  // a second run finds nothing ready
  EXPECT_EQ(a.seen.size(), 3u);
}

TEST(MessagesQueue, RunThatEndsEarlyLeavesOlderNoticeForTheNextRun) {
  MessagesQueue q;
  RecordingWindow w(q, /*endAfter=*/1);
  q.ZRPostMessage(&w, 5, kMsgSucceeded, "", "");
  q.ZRPostMessage(&w, 9, kMsgSucceeded, "", "");
  drainEvents();
  // Each run takes one notice: the newer 9 first, then 5 in a later run.
  EXPECT_EQ(w.seen, (std::vector<int>{9, 5}));
  EXPECT_GE(w.runs, 2);
}

TEST(MessagesQueue, HandledEntriesAreReusedBySameWindow) {
  MessagesQueue q;
  RecordingWindow a(q), b(q);
  for (int i = 0; i < 100; ++i) {
    q.ZRPostMessage(&a, i, kMsgSucceeded, "", "");
    // Draining each time frees the entry before the next post, which is what lets one entry serve
    // all hundred.
    drainEvents();
  }
  EXPECT_EQ(q.NBZRMessagesQueue(), 1);
  // The counter tells how often the entry was filled: 1 after a first post, 100 after a hundred.
  EXPECT_EQ(q.Entry(0).MsgCounter, 100);
  q.ZRPostMessage(&b, 7, kMsgSucceeded, "", "");  // another window never takes a's entry
  EXPECT_EQ(q.NBZRMessagesQueue(), 2);
  drainEvents();
  EXPECT_EQ(a.seen.size(), 100u);
}

TEST(MessagesQueue, PostsFromWorkerThreadsAreDeliveredOnTheMainThread) {
  MessagesQueue q;
  RecordingWindow w(q);
  std::vector<std::thread> posters;
  for (int t = 0; t < 8; ++t)
    posters.emplace_back([&q, &w, t] {
      // t * 100 + i is different for each post, as i stays below 50: thread 3 posts 300 to 349. A
      // repeated value therefore means a notice delivered twice.
      for (int i = 0; i < 50; ++i) q.ZRPostMessage(&w, t * 100 + i, kMsgSucceeded, "", "");
    });
  for (auto& p : posters) p.join();
  // Deliveries run in this thread's event loop, so nothing has been seen until it is drained here.
  drainEvents();
  EXPECT_EQ(w.seen.size(), 400u);
  std::sort(w.seen.begin(), w.seen.end());
  // Arrival order varies between runs, hence the sort. unique returns the end only when no
  // neighbours are equal, so together with the size of 400 each notice came exactly once.
  EXPECT_EQ(std::unique(w.seen.begin(), w.seen.end()), w.seen.end());
  EXPECT_TRUE(w.onMainThread);
}

// A notice nobody takes must not keep the event loop busy: one delivery per
// post, then the loop is idle again.
TEST(MessagesQueue, NoticesNobodyTakesNeverKeepTheLoopBusy) {
  MessagesQueue q;
  DeliveryCounter deliveries;
  q.installEventFilter(&deliveries);
  QObject noAction;  // no message action at all
  IgnoringWindow ignoring;
  q.ZRPostMessage(&noAction, 1, kMsgSucceeded, "", "");
  q.ZRPostMessage(&ignoring, 2, kMsgSucceeded, "", "");
  drainEvents();
  // Both notices are still untaken after twenty passes; a queue that rescheduled itself for
  // leftovers would count more than one delivery per post.
  EXPECT_EQ(deliveries.scheduled, 2);
  EXPECT_EQ(ignoring.runs, 1);
  EXPECT_EQ(q.Entry(0).Status, kMsgWaiting) << "left waiting for a window that cannot take it";

  // The ignoring window's next notice gives it one more run, no more.
  q.ZRPostMessage(&ignoring, 3, kMsgSucceeded, "", "");
  drainEvents();
  EXPECT_EQ(deliveries.scheduled, 3);
  // The run for notice 3 also finds notice 2 untaken, and that earns no further run.
  EXPECT_EQ(ignoring.runs, 2);
}
