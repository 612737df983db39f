// The phone transfer built-in on the database road of zr-script-run reaches the account transfer.
#include <gtest/gtest.h>

#include "tests/script/payments/TransferDbFixture.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::payments::test {
namespace {

// Runs one script text twice through RunScriptText, which is given its own database settings, and
// reads the answer from the script variable S. The first run has no hook and pays; before the
// second, bern gets a hook whose answer vetoes the transfer. The balances at the end show that
// only the first run moved money.
TEST_F(TransferDb, CreditTransferToANumberInTheFourthColumn) {
  // The account number makes the phone number differ from one account to the next.
  const QString phone = QStringLiteral("77%1").arg(bern);
  // PhoneNumber holds 'none', so the number can be found only through FullPhoneNumber3.
  Run(QStringLiteral("INSERT INTO zrusersfullphonenumbers (AccountID, UserID, PhoneNumber, "
                     "FullPhoneNumber3) VALUES (%1, %2, 'none', '%3')")
          .arg(bern)
          .arg(bernUser)
          .arg(phone));
  tools::TScriptRunOptions options;
  options.Database = zr::test::TestConnectionText();
  options.Production = true;
  options.OwnerAccountID = alice;
  const tools::TScriptRunOutcome outcome = tools::RunScriptText(
      "VAR S : STRING;\nS := CREDIT_TRANSFER('" + phone + "', '1234', 100, 0, 'XAF');\n", options);
  // The hooks run in the run's process, on a service object of its pool.
  Hook(bern, "OnBeforeCreditInOut", Answering("'Closed to ' + Credit_FromAccountName"));
  const tools::TScriptRunOutcome vetoed = tools::RunScriptText(
      "VAR S : STRING;\nS := CREDIT_TRANSFER('" + phone + "', '1234', 100, 0, 'XAF');\n", options);
  // Still reached if Hook failed, since its assertion leaves only the helper.
  Run(QStringLiteral("DELETE FROM zrusersfullphonenumbers WHERE AccountID=%1").arg(bern));
  // Gives an empty text when the run has no variable S; the failed comparison then prints the
  // run's errors.
  const auto s = [](const tools::TScriptRunOutcome& run) {
    for (const auto& [name, value] : run.Variables)
      if (name == QLatin1String("S")) return value;
    return QString();
  };
  EXPECT_EQ(s(outcome), "1, Transfer success of 100 XAF to account Bernadette Mbarga-Owona")
      << outcome.Errors.toStdString();
  EXPECT_EQ(s(vetoed), "Closed to Alice Transfer") << vetoed.Errors.toStdString();
  // 1000 - 100: the vetoed run took nothing.
  EXPECT_EQ(BalanceOf(alice), "900");
  EXPECT_EQ(BalanceOf(bern), "100");
}

}  // namespace
}  // namespace zr::payments::test
