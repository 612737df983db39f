// The suggestions sent to the shown person: the count, the joined users and the kind.
#include <gtest/gtest.h>

#include "social/page/RelationsSuggesting.h"

namespace zr::social::page {
namespace {

TEST(RelationsSuggesting, SlotsCarryBothSidesAndTheChosenUsers) {
  TSuggestingAsk ask;
  ask.AccountID = 1002;
  ask.UserIDRoot = 2002;
  ask.ShownAccountID = 5005;
  ask.ShownUserID = 4294967397LL;
  ask.UsersIDs = {"2101", "2102", "2103"};
  ask.Kind = 1;
  const QStringList s = SuggestingSlots(ask);
  ASSERT_EQ(s.size(), 22);
  EXPECT_EQ(s.mid(0, 7),
            QStringList({"1002", "2002", "5005", "4294967397", "3", "2101,2102,2103", "1"}));
  for (int i = 7; i < s.size(); ++i) EXPECT_TRUE(s[i].isEmpty()) << i;
}

}  // namespace
}  // namespace zr::social::page
