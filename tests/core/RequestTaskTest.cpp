// The windows' pool task: what reaches the window for each outcome, and that
// nothing reaches a window that is gone.
#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <atomic>
#include <optional>
#include <stdexcept>

#include "core/request/RequestTask.h"
#include "tests/support/WaitUntil.h"

namespace zr::core {
namespace {

// Atomic because the test changes it while pool threads may read it; contexts keep its address, so
// it has to outlive them.
std::atomic<bool> online{true};

// Only the online flag is set. No address is needed: the cases either find the flag off or throw
// before they make a request.
RequestContext Context() {
  RequestContext context;
  context.shared.online = &online;
  return context;
}

struct Window : QObject {
  QStringList steps;
  std::optional<RequestFailure> failure;
};

// Done only, or Restore and Done: each step the window sees, in order.
void Start(Window* window, bool withRestore, bool throws) {
  // Runs in the pool. The exception leaves before any request is made, so it stands for a failure
  // in the work itself.
  auto work = [throws](TServerObject& server) {
    if (throws) throw std::runtime_error("reading failed");
    return server.Request(QStringLiteral("ANY"), {});
  };
  auto done = [](Window& w, const RequestResult& result) {
    w.steps << QStringLiteral("done");
    // Set for a failed result only, so the step list has to tell a success from a "done" that
    // never ran.
    if (!result) w.failure = result.Error().kind;
  };
  if (withRestore)
    StartRequestTaskWith(window, &Context, work, done,
                         [](Window& w) { w.steps << QStringLiteral("restore"); });
  else
    StartRequestTaskWith(window, &Context, work, done);
}

void Drain() {
  // The order matters: the work has to end before its results wait in the event queue. Processing
  // events first could miss them.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
}

// Passing a restore step changes who hears of being offline: without it "done" gets the failure,
// with it only the restore step runs. Work that throws never reaches "done" in either form.
TEST(RequestTask, EachOutcomeReachesTheWindowAsDocumented) {
  struct Case {
    const char* name;
    bool online, withRestore, throws;
    QStringList steps;
    std::optional<RequestFailure> failure;
  } cases[] = {
      {"offline, done only: a failure", false, false, false, {"done"}, RequestFailure::Offline},
      {"offline, with restore: restore only", false, true, false, {"restore"}, std::nullopt},
      {"throwing work, done only: nothing", true, false, true, {}, std::nullopt},
      {"throwing work, with restore: restore only", true, true, true, {"restore"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    online = c.online;
    Window window;
    Start(&window, c.withRestore, c.throws);
    Drain();
    EXPECT_EQ(window.steps, c.steps);
    EXPECT_EQ(window.failure, c.failure);
  }
  online = true;
}

TEST(RequestTask, RestoreRunsBeforeDoneAndAGoneWindowGetsNothing) {
  online = true;
  Window window;
  // The restore step is the last argument but runs before "done".
  StartRequestTaskWith(
      &window, &Context, [](TServerObject&) { return 7; },
      [](Window& w, int value) { w.steps << QString::number(value); },
      [](Window& w) { w.steps << QStringLiteral("restore"); });
  // Asserted, because the order below can only be compared once both steps have arrived.
  ASSERT_TRUE(test::WaitUntil([&] { return window.steps.size() == 2; }));
  EXPECT_EQ(window.steps, (QStringList{"restore", "7"}));

  auto* gone = new Window;
  QPointer<Window> watch(gone);
  bool reached = false;
  StartPoolTask(
      gone, [] { return 1; }, [&reached](Window&, int) { reached = true; });
  // Deleted before this thread processes events again, so a result that is already waiting still
  // finds its window gone.
  delete gone;
  Drain();
  EXPECT_TRUE(watch.isNull());
  EXPECT_FALSE(reached);
}

}  // namespace
}  // namespace zr::core
