// The billing plan record: a load read back into the save, the list's rows,
// and the status lock with the link rule.
#include <gtest/gtest.h>

#include "apps/billing/BillingPlan.h"
#include "apps/billing/BillingRequests.h"

namespace zr::apps {
namespace {

// Checks the billing plan's reader, save layout, section rules and list rows with a fixed day and
// time in place of the clock. StoredPlan is a complete load reply that tests use as it is or spoil
// slot by slot, and Read passes it through ReadBillingPlan. The reader returns the plan apart from
// the list rows chosen for it, so a save first copies the chosen expiry, channel, link and
// operator back into the plan, as the window's fields would supply them.
const QDate kToday(2024, 6, 15);
const QTime kNow(9, 30, 0);

QStringList StoredPlan() {
  QStringList s(34, QString());
  s[0] = "OK";
  s[1] = "1";
  s[2] = "01/03/2024";
  s[3] = "31/12/2024";
  s[4] = "0";
  for (int slot = 5; slot <= 9; ++slot) s[slot] = "1";
  s[10] = s[11] = "0";
  s[12] = "2";
  s[14] = "1";
  s[19] = "XAF";
  s[22] = "08:00:00";
  s[23] = "18:00:00";
  s[24] = "0";
  s[26] = "2";
  s[27] = "1";
  // Slots 28 and 29 are parallel comma lists of link ids and names. Slots 31 and 32 do the same
  // for operators, names first, and slot 33 holds the id of the chosen operator.
  s[28] = "61,62";
  s[29] = "Basic,Premium";
  s[30] = "0";
  s[31] = "MTN,Orange";
  s[32] = "7,8";
  s[33] = "8";
  return s;
}

TLoadedBillingPlan Read(const QStringList& reply) {
  const auto loaded = ReadBillingPlan(core::Reply(reply), kToday, kNow);
  EXPECT_TRUE(loaded);
  // A failed read is reported and gives an empty plan, so the test goes on without reading an
  // empty optional.
  return loaded.value_or(TLoadedBillingPlan{});
}

TEST(BillingPlan, AStoredPlanIsSavedBackSlotForSlot) {
  const TLoadedBillingPlan loaded = Read(StoredPlan());
  // A blank entry comes first in both lists, so row 0 means none. Operator id 8 is second in "7,8"
  // and therefore row 2.
  EXPECT_EQ(loaded.LinkNames, (QStringList{"", "Basic", "Premium"}));
  EXPECT_EQ(loaded.Link, 0);
  EXPECT_EQ(loaded.OperatorNames, (QStringList{"", "MTN", "Orange"}));
  EXPECT_EQ(loaded.Operator, 2);
  EXPECT_EQ(loaded.Expiry, 2);
  EXPECT_EQ(loaded.Channel, 2);
  TBillingPlan plan = loaded.Plan;
  // The text as a currency list shows it; only the code "XAF" reaches slot 18.
  plan.Currency = "XAF - CFA franc";
  plan.Expiry = loaded.Expiry;
  plan.Channel = loaded.Channel;
  plan.LinkID = loaded.LinkIDs[loaded.Link];
  plan.OperatorID = loaded.OperatorIDs[loaded.Operator];
  const QStringList s = BillingSaveSlots({0, 1001, 2001, 5101, 1}, plan);
  // The head fills slots 0 to 15 and the tail 18 to 32; the rest of the 42 stay empty. Dates go
  // out without leading zeros, so 01/03/2024 becomes 1/3/2024.
  QStringList expected(42, QString());
  const QStringList head{"0", "1001", "2001", "0", "1", "1/3/2024", "31/12/2024", "0",
                         "1", "1",    "1",    "1", "1", "0",        "0",          "0"};
  for (int i = 0; i < head.size(); ++i) expected[i] = head[i];
  const QStringList tail{"XAF", "2",        "1",        "1", "0", "0", "5101", "1",
                         "0",   "08:00:00", "18:00:00", "2", "1", "0", "8"};
  for (int i = 0; i < tail.size(); ++i) expected[18 + i] = tail[i];
  EXPECT_EQ(s, expected);
}

TEST(BillingPlan, EmptyAndUnreadableValuesFallBack) {
  QStringList reply = StoredPlan();
  // February has no 31st, so the start falls back to the day passed in, while the valid end date
  // is kept. The unreadable hour falls back to the time passed in the same way.
  reply[2] = "31/02/2024";
  reply[23] = "25:99";
  reply[12] = "8";
  reply[26] = "x";
  // Link 99 is not among "61,62", so the blank row 0 is chosen.
  reply[30] = "99";
  reply[33] = "";
  reply[32] = "7,8,9";  // a name short: kept parallel
  const TLoadedBillingPlan loaded = Read(reply);
  EXPECT_EQ(loaded.Plan.From, kToday);
  EXPECT_EQ(loaded.Plan.To, QDate(2024, 12, 31));
  EXPECT_EQ(loaded.Plan.HourTo, kNow);
  EXPECT_EQ(loaded.Plan.XValue, "1");
  EXPECT_EQ(loaded.Plan.ZRCredit, "0");
  EXPECT_EQ(loaded.Plan.ExtCredit, "0");
  EXPECT_EQ(loaded.Expiry, -1);
  EXPECT_EQ(loaded.Channel, -1);
  EXPECT_EQ(loaded.Link, 0);
  EXPECT_EQ(loaded.Operator, 0);
  EXPECT_EQ(loaded.OperatorNames.size(), loaded.OperatorIDs.size());

  TBillingPlan emptyCosts;
  // Costs left empty go out as "0" in slots 15, 20 and 23.
  emptyCosts.ZRCredit = emptyCosts.XValue = emptyCosts.ExtCredit = "";
  const QStringList s = BillingSaveSlots({}, emptyCosts);
  EXPECT_EQ(s[15], "0");
  EXPECT_EQ(s[20], "0");
  EXPECT_EQ(s[23], "0");
  EXPECT_FALSE(ReadBillingPlan(core::Reply({"NO"}), kToday, kNow));
}

TEST(BillingPlan, TheLinkRuleRunsAfterTheStatusLock) {
  struct Case {
    bool locked;
    int link;
    TBillingSections expected;  // Status, Period, WeekDays, Cost, Type
  };
  // The lock turns off only Status. A link row above 0 turns off the four other sections, while
  // row 0 and -1 leave them as they were. With both, as in the case of row 1, nothing stays on.
  for (const Case& c : {Case{false, 0, {true, true, true, true, true}},
                        Case{false, 2, {true, false, false, false, false}},
                        Case{true, 0, {false, true, true, true, true}},
                        Case{true, 1, {false, false, false, false, false}},
                        Case{true, -1, {false, true, true, true, true}}}) {
    const TBillingSections s = ApplyLinkRule(ApplyStatusLock({}, c.locked), c.link);
    EXPECT_EQ(s.Status, c.expected.Status) << c.locked << c.link;
    EXPECT_EQ(s.Period, c.expected.Period) << c.locked << c.link;
    EXPECT_EQ(s.WeekDays, c.expected.WeekDays) << c.locked << c.link;
    EXPECT_EQ(s.Cost, c.expected.Cost) << c.locked << c.link;
    EXPECT_EQ(s.Type, c.expected.Type) << c.locked << c.link;
  }
}

TEST(BillingRequests, ListSlotsAndRowsStopAtAForeignFlag) {
  const QStringList list = BillingListSlots(1001, 5101, -1);
  EXPECT_EQ(list.size(), 22);
  EXPECT_EQ(list[0], "1001");
  EXPECT_EQ(list[1], "5101");
  EXPECT_EQ(list[12], "-1");
  EXPECT_EQ(BillingDeleteSlots(61).size(), 12);
  EXPECT_EQ(BillingLoadSlots(0, 1001), (QStringList{"0", "1001", "1", ""}));

  QStringList reply(20, QString());
  reply[0] = "3";
  reply[1] = "61`62`63`";
  reply[3] = "100`250`9`";
  reply[4] = "XAF`EUR`XAF`";
  // The third row's flag is neither 0 nor 1, so reading ends before it: slot 0 announces three
  // rows and two come back.
  reply[6] = "0`1`2`";
  reply[8] = "0`50`1`";
  reply[9] = "Basic`Premium`Odd`";
  reply[19] = "2";
  const TPagedReply paged = ReadBillingList(core::Reply(reply));
  EXPECT_EQ(paged.Pages, 2);
  const std::vector<TGridRow> rows = BillingGridRows(paged);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].Key, "62");
  // The cells follow the grid's order, not the reply's: price from slot 3, 50 from slot 8,
  // currency from slot 4, flag "1" as "True", then the name.
  EXPECT_EQ(rows[1].Cells, (QStringList{"250", "50", "EUR", "True", "Premium"}));
}

}  // namespace
}  // namespace zr::apps
