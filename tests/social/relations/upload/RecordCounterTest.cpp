// The recorder's counter, tick by tick.
#include <gtest/gtest.h>

#include "social/relations/upload/RecordCounter.h"

namespace zr::social::relations::upload {
namespace {

TEST(RecordCounter, FirstTickShowsZeroThenSecondsRollIntoHours) {
  TRecordCounter counter;
  counter.Start();
  EXPECT_EQ(counter.Tick(), "00:00:00");
  EXPECT_EQ(counter.Tick(), "00:00:01");
  QString text;
  for (int i = 2; i < 3600; ++i) text = counter.Tick();
  EXPECT_EQ(text, "00:59:59");
  EXPECT_EQ(counter.Tick(), "01:00:00");
  counter.Start();  // a new recording
  EXPECT_EQ(counter.Tick(), "00:00:00");
}

}  // namespace
}  // namespace zr::social::relations::upload
