// The cash collect and market record: what its load gives and its save sends.
#include <gtest/gtest.h>

#include "apps/cashcollect/CashCollect.h"

namespace zr::apps {
namespace {

// Slot 9 is the disabled flag, 23 and 24 hold the operators' ids and names parted by commas, and
// 25 the id of the chosen one.
core::RequestResult Loaded(const QString& ids, const QString& names, const QString& chosen) {
  QStringList s(26, QString());
  s[0] = "OK";
  s[9] = "1";
  s[23] = ids;
  s[24] = names;
  s[25] = chosen;
  return core::Reply(s);
}

TEST(CashCollect, TheLoadGivesOperatorsAndTheChosenOne) {
  const auto loaded = ReadCashCollect(Loaded("71,72", "ZR Wallet,Cash desk", "72"));
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->Disabled);
  EXPECT_EQ(loaded->OperatorNames, (QStringList{"ZR Wallet", "Cash desk"}));
  // The operator is kept as a position: 72 comes second in the ids, hence 1. The 99 below is not
  // among them and gives -1.
  EXPECT_EQ(loaded->Operator, 1);
  EXPECT_EQ(ReadCashCollect(Loaded("71,72", "ZR Wallet,Cash desk", "99"))->Operator, -1);
  // Empty text has to give an empty list, not a list holding one empty id.
  EXPECT_TRUE(ReadCashCollect(Loaded("", "", ""))->OperatorIDs.isEmpty());
  // Three ids with one name are cut to the one pair that is whole. The chosen 72 falls away with
  // the cut, so no operator is chosen.
  const auto uneven = ReadCashCollect(Loaded("71,72,73", "A", "72"));
  EXPECT_EQ(uneven->OperatorIDs, QStringList{"71"});
  EXPECT_EQ(uneven->Operator, -1);
  EXPECT_FALSE(ReadCashCollect(core::Reply({"NO"})));
}

TEST(CashCollect, TheSaveFillsOnlyItsOwnSlots) {
  const QStringList s = CashCollectSaveSlots({0, 1001, 5, "Cash desk", "72", false});
  QStringList expected(132, QString());
  expected[0] = "0";
  expected[1] = "1001";
  expected[2] = "Cash desk";
  expected[3] = "Market service";
  // These slots go out as 0 and not empty. Slot 6 is the disabled flag, which becomes 1 in the
  // second save.
  for (const int slot : {5, 6, 7, 12, 14, 16, 17}) expected[slot] = "0";
  expected[15] = "5";
  expected[22] = "72";
  EXPECT_EQ(s, expected);
  const QStringList cash = CashCollectSaveSlots({5401, 1001, 4, "ZR Wallet", "71", true});
  // The saved text has a small s in service while the window's title has a capital, so one cannot
  // be used for the other.
  EXPECT_EQ(cash[3], "Cash Collect service");
  EXPECT_EQ(cash[6], "1");
  EXPECT_EQ(cash[15], "4");
  EXPECT_EQ(CashCollectTitle(4), "Cash Collect Service");
  EXPECT_EQ(CashCollectTitle(5), "Market Service");
}

}  // namespace
}  // namespace zr::apps
