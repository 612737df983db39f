// Reading the operator identifiers: the disabled flag, 64-bit record
// identifiers and where a bad one stops the rows.
#include <gtest/gtest.h>

#include "wallet/users/OperatorIdentifierRequests.h"

namespace zr::wallet {
namespace {

TEST(OperatorIdentifiers, OnlyAOneDisablesAndABadRecordStopsTheRows) {
  const auto list = ReadOperatorIdentifiers(core::Reply(
      {"5", "3", "A`B`C`D`E`", "a`b`c`d`e`", "1`0`true``1`", "", "", "5000000001`2`3`x`5`"}));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Blocks, 3);
  ASSERT_EQ(list->Rows.size(), 3u);  // the fourth record is no number
  EXPECT_EQ(list->Rows[0].NEng, 5000000001);
  EXPECT_EQ(list->Rows[0].Identifier, "a");
  const bool disabled[] = {true, false, false};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list->Rows[i].Disabled, disabled[i]) << i;

  const auto none = ReadOperatorIdentifiers(core::Reply({"0", "0", "", "", "", "", "", ""}));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->Rows.empty());
}

TEST(OperatorIdentifiers, RequestsCarryTheRecordAndTheTypedIdentifier) {
  EXPECT_EQ(LoadIdentifiersSlots(1001, -1),
            (QStringList{"1001", "", "", "", "", "", "", "", "", "", "-1"}));
  EXPECT_EQ(SaveIdentifierSlots({77, "ZR Wallet", "", false}),
            (QStringList{"77", "", "0", "", "", "", ""}));
  EXPECT_EQ(RemoveIdentifierSlots(5000000001), (QStringList{"5000000001", "", "", "", "", "", ""}));
  EXPECT_EQ(AddOperatorSlots(1001, 2001, "71"),
            (QStringList{"1001", "2001", "71", "", "", "", ""}));
}

}  // namespace
}  // namespace zr::wallet
