// The log window's mirror of the layer's log.
#include <gtest/gtest.h>

#include "script/runtime/commandserver/LogMirror.h"

namespace zr::runtime {
namespace {

// Adds entries to a TLogStore and checks that each TakeNew call returns the new ones its filter
// lets through and moves past the rest for good.
TEST(LogMirror, EachEntryIsLookedAtOnceAndShownAsTheFilterSays) {
  TLogStore logs;
  logs.LogsDisplay = 1;
  logs.LogsLevelAll = 1;
  TLogMirror mirror;
  logs.LogObjectAdd(QStringLiteral("early"), QStringLiteral("before"), 0, 1);
  // "Log" not ticked: looked at, never shown later.
  EXPECT_TRUE(mirror.TakeNew(logs, {false, 0}).isEmpty());
  logs.LogObjectAdd(QStringLiteral("cat"), QStringLiteral("text"), 0, 1);
  logs.LogObjectAdd(QStringLiteral("two"), QStringLiteral("second"), 2, 255);
  EXPECT_EQ(mirror.TakeNew(logs, {true, 0}),
            QStringList({QStringLiteral("Importance [0] -:- cat -:- text"),
                         QStringLiteral("Importance [2] -:- two -:- second")}));
  EXPECT_TRUE(mirror.TakeNew(logs, {true, 0}).isEmpty());

  logs.LogObjectAdd(QStringLiteral("zero"), QStringLiteral("z"), 0, 1);
  logs.LogObjectAdd(QStringLiteral("two"), QStringLiteral("t"), 2, 1);
  logs.LogObjectAdd(QStringLiteral("three"), QStringLiteral("h"), 3, 1);
  // Level 2 lets through importance 2 alone, neither 0 nor 3, whereas level 0 above showed both 0
  // and 2: 0 means no limit and other levels match exactly.
  EXPECT_EQ(mirror.TakeNew(logs, {true, 2}),
            QStringList({QStringLiteral("Importance [2] -:- two -:- t")}));
  logs.LogObjectAdd(QStringLiteral("any"), QStringLiteral("a"), 1, 1);
  EXPECT_TRUE(mirror.TakeNew(logs, {true, -1}).isEmpty());  // "None"
  // Hidden entries move the position too, so it equals all seven entries in the store.
  EXPECT_EQ(mirror.MultipurposeLogsCount, logs.Count());
}

}  // namespace
}  // namespace zr::runtime
