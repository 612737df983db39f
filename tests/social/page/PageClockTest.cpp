// The page's timers on the manual clock.
#include <gtest/gtest.h>

#include <QStringList>

#include "social/page/PageClock.h"

using namespace zr::social::page;

TEST(PageClock, TimersRepeatRestartAndChangeIntervalsOnTheManualClock) {
  TManualClock clock;
  QStringList ticks;
  TPageTimer slow(clock, 2000);
  slow.SetOnTimer([&] {
    ticks << QStringLiteral("slow %1").arg(clock.Now());
    // The handler sets its next interval, as the periodic checks do.
    slow.SetEnabled(false);
    slow.SetInterval(10000);
    slow.SetEnabled(true);
  });
  TPageTimer fast(clock, 3000, [&] { ticks << QStringLiteral("fast %1").arg(clock.Now()); });
  slow.SetEnabled(true);
  fast.SetEnabled(true);
  clock.Advance(1000);
  fast.Restart();  // starts its 3 s anew at 1 s
  clock.Advance(11000);
  EXPECT_EQ(ticks,
            QStringList({"slow 2000", "fast 4000", "fast 7000", "fast 10000", "slow 12000"}));
  fast.SetEnabled(false);
  ticks.clear();
  clock.Advance(10000);
  EXPECT_EQ(ticks, QStringList({"slow 22000"}));
}

TEST(PageClock, ADestroyedTimerNeverTicks) {
  TManualClock clock;
  int ticks = 0;
  {
    TPageTimer gone(clock, 10, [&] { ++ticks; });
    gone.SetEnabled(true);
  }
  clock.Advance(100);
  EXPECT_EQ(ticks, 0);
}
