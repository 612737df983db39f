// The client's clock: the wall clock, or the moment a test set, standing or running on.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/clock/Clock.h"

using namespace zr;

namespace {

const QDateTime kSunday(QDate(2026, 12, 20), QTime(23, 59, 59, 990));

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { clock::Set({}); }
};

TEST_F(ClockTest, UnsetItIsTheWallClock) {
  const QDateTime before = QDateTime::currentDateTime();
  const QDateTime now = clock::Now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, QDateTime::currentDateTime());
  EXPECT_EQ(now.timeSpec(), Qt::LocalTime);
}

TEST_F(ClockTest, SetItStandsStillUntilGivenBack) {
  clock::Set(kSunday);
  EXPECT_EQ(clock::Now(), kSunday);
  EXPECT_EQ(clock::Today(), QDate(2026, 12, 20));
  EXPECT_EQ(clock::Now(), kSunday);

  clock::Set({});
  EXPECT_LE(QDateTime::currentDateTime().addSecs(-60), clock::Now());
  EXPECT_NE(clock::Today(), QDate(2026, 12, 20).addYears(-100));
}

// Running on from the moment set, at the machine's pace: past midnight, today
// is the next day.
TEST_F(ClockTest, RunningItMovesOnFromTheMomentSet) {
  QElapsedTimer since;
  since.start();
  clock::Set(kSunday, true);
  QDateTime now = clock::Now();
  EXPECT_GE(now, kSunday);
  EXPECT_LE(now, kSunday.addMSecs(since.elapsed()));
  while ((now = clock::Now()).date() == kSunday.date()) ASSERT_LT(since.elapsed(), 60'000);
  EXPECT_EQ(clock::Today(), QDate(2026, 12, 21));
  EXPECT_LE(now, kSunday.addMSecs(since.elapsed()));
}

}  // namespace
