// The password and code change slots, its input check and the code check
// slots, without windows.
#include <gtest/gtest.h>

#include "wallet/account/PasswordRequests.h"

namespace zr::wallet {
namespace {

// The request has twelve slots, the unused ones empty. Slot 3 holds the current password, slot 4
// the new one and slot 6 the kind, "1" for Login and "2" for Financial.
TEST(PasswordRequests, TheKindSlotTellsTheLoginPasswordFromTheFinancialCode) {
  TPasswordChange change{2001, "demo", "Demo Shop", "a1", "Bb1", 1001, TCodeKind::Login};
  EXPECT_EQ(ChangePasswordSlots(change), (QStringList{"2001", "demo", "Demo Shop", "a1", "Bb1",
                                                      "1001", "1", "", "", "", "", ""}));
  change.Kind = TCodeKind::Financial;
  change.New = "12a";  // the platform judges the code, the window does not
  const QStringList financial = ChangePasswordSlots(change);
  EXPECT_EQ(financial[4], "12a");
  EXPECT_EQ(financial[6], "2");
}

// An empty field is reported before the retype is compared. The comparison is exact, so a
// different case or a trailing space counts as a difference, and nullopt means the input may be
// sent.
TEST(PasswordRequests, MissingFieldsAndDifferentRetypesAreRefusedBeforeSending) {
  const struct {
    QString current, next, retype;
    std::optional<QString> problem;
  } cases[] = {
      {"", "Bb1", "Bb1", "Field value missing..."},
      {"a1", "", "Bb1", "Field value missing..."},
      {"a1", "Bb1", "", "Field value missing..."},
      {"a1", "Bb1", "bb1", "Inconherent new password typed..."},  // case counts
      {"a1", "Bb1", "Bb1 ", "Inconherent new password typed..."},
      {"a1", "Bb1", "Bb1", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChangeInputProblem(c.current, c.next, c.retype), c.problem)
        << c.current.toStdString() << "/" << c.next.toStdString() << "/" << c.retype.toStdString();
}

// The two ids stand in slots 0 and 1 and the code type in slot 2. A type such as 7 passes through
// unchanged, without a check against the known kinds.
TEST(PasswordRequests, TheCodeCheckSendsTheCodeTypeAsGiven) {
  EXPECT_EQ(CodeAccessSlots({1001, 2001, 2, "12345"}),
            (QStringList{"1001", "2001", "2", "12345", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(CodeAccessSlots({1001, 2001, 7, "1"})[2], "7");
}

}  // namespace
}  // namespace zr::wallet
