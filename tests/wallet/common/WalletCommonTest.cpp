// The privilege pair check, the credit type list and currency codes.
#include <gtest/gtest.h>

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "wallet/common/CreditTypes.h"
#include "wallet/common/PrivilegePairs.h"

namespace zr::wallet {
namespace {

// Checks rules that several wallet windows share: a privilege needs both its account half and its
// user half, a refusal shows one message, and credit types and currency codes are read from text.
// The refusal check works on the shared login, so it first resets the privileges there, and it
// puts a scripted dialog provider in place that records the message for the test to read.
TEST(PrivilegePairs, BothHalvesMustBeFilledAndNonZero) {
  // The pair 5 and 2 grants just as 1 and 1 does, so the rule is "not zero" and not "equal to
  // one"; kUnknown refuses on either side.
  const struct {
    int account, user;
    bool granted;
  } cases[] = {{1, 1, true},
               {5, 2, true},
               {1, 0, false},
               {0, 1, false},
               {core::kUnknown, 1, false},
               {1, core::kUnknown, false}};
  for (const auto& c : cases) {
    core::TSessionPrivileges p;
    p.Account.CanBuy = c.account;
    p.User.CanBuy = c.user;
    EXPECT_EQ(core::PrivilegeGranted(p, &core::TPrivilegeSet::CanBuy), c.granted)
        << c.account << "/" << c.user;
  }
  // Another privilege of the pair never stands in.
  core::TSessionPrivileges p;
  p.Account.CanTransfer = p.User.CanTransfer = 1;
  EXPECT_FALSE(core::PrivilegeGranted(p, &core::TPrivilegeSet::CanBuy));
}

TEST(PrivilegePairs, ARefusalIsToldUnderInformation) {
  auto dialogs = std::make_shared<core::windows::TScriptedDialogProvider>();
  core::windows::TScopedDialogProvider scoped(dialogs);
  core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
  EXPECT_FALSE(CheckPrivilegePair(&core::TPrivilegeSet::CanBuy));
  // Stops the test unless exactly one message was recorded, since the next line reads element 0.
  ASSERT_EQ(dialogs->CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(dialogs->CallsOf("ShowMessage")[0].Texts,
            (QStringList{"You have no privileges for this operation...", "Information"}));
}

TEST(CreditTypes, SlotsReaderAndCurrencyCodes) {
  EXPECT_EQ(CreditTypesSlots(1001), (QStringList{"1001", "0", "", "", "", "", ""}));
  // Slot 0 is the row count, slot 2 holds the IDs and slot 3 the names; they pair up by position,
  // so ID 2 is "Credit".
  const auto read = ReadCreditTypes(core::Reply({"2", "", "1`2`", "Cash`Credit`"}));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->IDs, (QStringList{"1", "2"}));
  EXPECT_EQ(read->Names, (QStringList{"Cash", "Credit"}));
  // A count beyond the columns reads the rows they hold.
  EXPECT_EQ(ReadCreditTypes(core::Reply({"9", "", "1`", "Cash`"}))->IDs, QStringList{"1"});
  // A list item gives its leading code, and text shorter than three characters comes back whole.
  EXPECT_EQ(CurrencyCode("XAF - CFA franc"), "XAF");
  EXPECT_EQ(CurrencyCode("EU"), "EU");
}

}  // namespace
}  // namespace zr::wallet
