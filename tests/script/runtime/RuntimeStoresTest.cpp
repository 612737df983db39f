// Session objects, the log and pending inputs: their rules and their use from many threads.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "script/runtime/layer/InputRecords.h"
#include "script/runtime/layer/LogStore.h"
#include "script/runtime/layer/SessionObjects.h"

namespace zr::runtime {
namespace {

TEST(SessionObjects, AddSetDeleteAndSlotReuse) {
  TSessionObjects store;
  EXPECT_TRUE(store.SessionObjectAdd("A", "1", "G"));
  // The same name and group overwrite the value instead of adding an entry. The third call differs
  // by group and the fourth by letter case, so four calls leave three entries.
  EXPECT_TRUE(store.SessionObjectAdd("A", "2", "G"));
  EXPECT_TRUE(store.SessionObjectAdd("A", "3", "H"));
  EXPECT_TRUE(store.SessionObjectAdd("a", "4", "G"));  // names compare exactly
  EXPECT_EQ(store.Count(), 3);
  EXPECT_EQ(store.Value("A", "G"), "2");

  // Set changes existing entries only. An unknown name gives false and the count stays the same.
  EXPECT_FALSE(store.SessionObjectSet("Missing", "x", "G"));
  EXPECT_EQ(store.Count(), 3);
  EXPECT_TRUE(store.SessionObjectSet("A", "5", "H"));
  EXPECT_EQ(store.Value("A", "H"), "5");

  EXPECT_TRUE(store.SessionObjectDel("A", "G"));
  // The second delete finds nothing and says so by returning false.
  EXPECT_FALSE(store.SessionObjectDel("A", "G"));
  EXPECT_FALSE(store.Value("A", "G"));
  EXPECT_TRUE(store.SessionObjectAdd("New", "n", "K"));
  EXPECT_EQ(store.Count(), 3);  // the freed slot was taken
  // Slot 0 belonged to "A" in group "G", which was deleted above, and the new entry now sits there
  // instead of at the end.
  EXPECT_EQ(store.Snapshot()[0].Name, "New");
}

TEST(SessionObjects, GroupDeleteCountsOnce) {
  TSessionObjects store;
  for (const char* name : {"x", "y", "z"}) store.SessionObjectAdd(name, "v", "G");
  store.SessionObjectAdd("x", "v", "Other");
  // Returns the number of entries removed, so a repeat gives 0. The entry with the same name in
  // another group has to survive.
  EXPECT_EQ(store.SessionObjectDelGroup("G"), 3);
  EXPECT_EQ(store.SessionObjectDelGroup("G"), 0);
  EXPECT_EQ(store.Value("x", "Other"), "v");
}

TEST(LogStore, ImportanceAndDisplaySwitches) {
  TLogStore log;
  // With all switches off, an entry of importance 2 is refused while one of importance 0 is always
  // taken.
  EXPECT_FALSE(log.LogObjectAdd("Cat", "two", 2, 1));
  EXPECT_TRUE(log.LogObjectAdd("Cat", "zero", 0, kLogColorGreen));
  log.LogsDisplay = 1;
  EXPECT_FALSE(log.LogObjectAdd("Cat", "two", 2, 1));
  // Index 1 belongs to importance 2, so levels above zero are stored one lower. LogsDisplay alone
  // was not enough for the call just above.
  log.LogsLevel[1] = 1;
  EXPECT_TRUE(log.LogObjectAdd("Cat", "two", 2, -1));
  // Opens the remaining levels at once, with no switch set for importance 5.
  log.LogsLevelAll = 1;
  EXPECT_TRUE(log.LogObjectAdd("Cat", "five", 5, 1));
  // Refused entries leave no trace, so the three accepted calls take indexes 0 to 2.
  ASSERT_EQ(log.Count(), 3);
  const TLogEntry first = log.Entry(0);
  EXPECT_EQ(first.Data, "zero");
  // Colours are kept as decimal text, negative ones included.
  EXPECT_EQ(first.Color, "32768");
  EXPECT_EQ(log.Entry(1).Color, "-1");
  // An index past the end gives a blank entry instead of failing.
  EXPECT_EQ(log.Entry(7).Data, "");
}

// Must be called before records are added, since their date texts and identifiers come from this
// clock and these formats.
void Pin(TInputRecords& inputs) {
  inputs.Dates.Clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)); };
  inputs.Dates.Formats = [] { return settings::FormatSettings::Invariant(); };
}

TEST(InputRecords, SameSessionReusedFreshAndStatusCut) {
  TInputRecords inputs;
  Pin(inputs);
  TInputRecordArgs args;
  args.SessionID = "S1";
  args.AccountID = 57;
  args.Status = "12345678";
  const int first = inputs.InputRecordAdd(args);
  ASSERT_EQ(first, 0);
  const auto before = inputs.Record(first);
  // Puts the record into an answered and expired state, so the checks below can tell a fresh
  // record from a merely returned one.
  inputs.Update(first, [](interp::TInputRecord& r) {
    r.InputReceived = "answer";
    r.Expired = "1";
  });
  // The session already has a record, so its index is used again and the contents start over with
  // a new reference. That reference begins with the account number, 57.
  EXPECT_EQ(inputs.InputRecordAdd(args), first);
  const auto after = inputs.Record(first);
  EXPECT_TRUE(after->InputReference.startsWith("57"));
  EXPECT_NE(after->InputReference, before->InputReference);
  EXPECT_EQ(after->InputReceived, "");
  EXPECT_EQ(after->Expired, "0");
  // Only the first five characters of the status are kept.
  EXPECT_EQ(after->Status, "12345");
  EXPECT_EQ(after->DateTime, "07/03/2024 09:05:03");
  // 740419 for 1 January 2024 plus 66 days gives 740485 for 7 March.
  EXPECT_EQ(after->IDDate, 740485);
  EXPECT_EQ(after->IDDateTime, after->IDDateTimeResponse);
  EXPECT_EQ(inputs.NBInputsReUsedSameSession.load(), 1);
}

TEST(InputRecords, ReleasedRecordsAreReusedOthersGrow) {
  TInputRecords inputs;
  Pin(inputs);
  TInputRecordArgs args;
  args.SessionID = "S1";
  inputs.InputRecordAdd(args);
  args.SessionID = "S2";
  EXPECT_EQ(inputs.InputRecordAdd(args), 1);  // S1 still waiting
  // Marks the record as finished, with a release time far before the pinned clock, which makes its
  // slot free for another session.
  inputs.Update(0, [](interp::TInputRecord& r) {
    r.Terminated = true;
    r.IDDateTimeRelease = 1;
  });
  args.SessionID = "S3";
  // Takes over slot 0, so S1 can no longer be found and the count stays at 2.
  EXPECT_EQ(inputs.InputRecordAdd(args), 0);
  EXPECT_EQ(inputs.InputRecordGetBySession("S3"), 0);
  EXPECT_EQ(inputs.InputRecordGetBySession("S1"), -1);
  EXPECT_EQ(inputs.Count(), 2);
}

TEST(RuntimeStores, EightThreadsLoseNothing) {
  TSessionObjects objects;
  TLogStore log;
  TInputRecords inputs;
  Pin(inputs);
  constexpr int kThreads = 8;
  constexpr int kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it. The stores are captured by
    // reference and outlive the threads, which are joined before the test ends.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Unique across threads and rounds, so no add can overwrite or reuse another's entry and
        // the totals must be exactly 8 * 200 = 1600.
        const QString name = QStringLiteral("n%1_%2").arg(t).arg(i);
        objects.SessionObjectAdd(name, name, "G");
        log.LogObjectAdd("Cat", name, 0, 1);
        TInputRecordArgs args;
        args.SessionID = name;
        inputs.InputRecordAdd(args);
        // This thread alone has added i + 1 entries by now, so index i exists however slow the
        // others are.
        log.Entry(i);  // a reader while others append
      }
    });
  }
  // All threads have to be finished before the totals are read.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(objects.Count(), kThreads * kEach);
  EXPECT_EQ(log.Count(), kThreads * kEach);
  EXPECT_EQ(inputs.Count(), kThreads * kEach);
  EXPECT_EQ(objects.Value("n7_199", "G"), "n7_199");
  // The index depends on how the threads interleaved, so only its presence can be checked.
  EXPECT_GE(inputs.InputRecordGetBySession("n3_5"), 0);
}

}  // namespace
}  // namespace zr::runtime
