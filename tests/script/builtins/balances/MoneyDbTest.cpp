// The balance and transfer rows on the database road as zr-script-run runs them, with the real
// ledger on the private test database: rounding, reasons, the made-up rows, refused lists and
// the transaction a transfer may start.
#include <gtest/gtest.h>

#include "script/builtins/frame/DateClock.h"
#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::builtins::test {
namespace {

// Runs whole scripts against the ledger and reads their variables afterwards. The test's own
// account is Acc(), named in the scripts by an owner that may ask for other accounts.
class MoneyDb : public payments::test::PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Other tests empty the currencies table.
    ASSERT_TRUE(LockSocialTables(db));
    // The currency is added only when absent and is left in place afterwards, because other tests
    // share the table.
    Run("INSERT INTO ZRCurrencies (AlphabeticCode, Currency) SELECT 'EUR', 'Euro' FROM DUAL "
        "WHERE NOT EXISTS (SELECT 1 FROM ZRCurrencies WHERE AlphabeticCode='EUR')");
    // 'Ama Shop' is the name on the confirmation screen, and XAF the currency of the made-up rows.
    Run("INSERT INTO zraccounts (NEng, HolderName, DefaultCurrency) VALUES (" + Acc() +
        ", 'Ama Shop', 'XAF')");
    // Fixes the time that the made-up rows carry, 05/03/2024 09:07:02.
    SetDateClock({[] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)); }, {}});
  }
  // Runs after a skipped SetUp too. Restoring the clock does no harm then, but the deletes need
  // the database and are left out. They come before the base class tears down.
  void TearDown() override {
    SetDateClock(SystemDateClock());
    if (!IsSkipped()) {
      Run("DELETE FROM zraccounts WHERE NEng=" + Acc());
      Run("DELETE FROM zraccountbalances WHERE AccountID=" + Acc());
    }
    PaymentsDb::TearDown();
  }
  // The script's variables after a production run for the platform's own code.
  QHash<QString, QString> RunScript(const QString& script, const QString& language = "EN",
                                    const QStringList& answers = {}) {
    // The script gets the database as a connection text, not as this fixture's `db`. A live
    // session is set up only when there are answers to give.
    tools::TScriptRunOptions options;
    options.Role = QStringLiteral("PF_HUBHOST");
    options.LiveSession = !answers.isEmpty();
    options.Answers = answers;
    options.Database = zr::test::TestConnectionText();
    options.Production = true;
    options.OwnerAccountID = 9;
    options.Language = language;
    const tools::TScriptRunOutcome outcome = tools::RunScriptText(script, options);
    // Kept for the test's messages and screen checks. Another run replaces both, so they describe
    // the latest script.
    errors = outcome.Errors;
    screens = outcome.Screens;
    QHash<QString, QString> values;
    for (const auto& [name, value] : outcome.Variables) values.insert(name, value);
    return values;
  }
  QString errors;
  QStringList screens;
};

TEST_F(MoneyDb, ConfirmationScreenAnsweredByTheScriptedTerminal) {
  // The call stops at the confirmation screen: "00" goes back and gives "2", so the PIN is not
  // checked.
  const QString call = "CREDIT_TRANSFER_DIRECT('" + Acc() + "', E, '2500', '1', 'XAF')";
  QHash<QString, QString> v = RunScript("VAR S, E : STRING;\nS := " + call + ";\n", "EN", {"00"});
  EXPECT_EQ(v.value("S"), "2") << errors.toStdString();
  ASSERT_EQ(screens.size(), 1);
  EXPECT_EQ(screens[0],
            "Confirmation\r\n\r\nAma Shop wants to access your credit (2500 XAF)\r\n\r\n"
            "Enter Pin (default 95273)\r\n\r\n00) Go Back");
}

TEST_F(MoneyDb, BalancesRoundDownOrGiveTheReason) {
  // The amounts show the direction of rounding: 99.99 gives "99" and -3.5 gives "-4". Type 9 has
  // no row here and gives the reason instead.
  Run("INSERT INTO zraccountbalances (AccountID, Currency, TransactionType, Amount, "
      "LastUpdateTime) VALUES (" +
      Acc() + ", 'EUR', 0, 99.99, 't0'), (" + Acc() + ", 'EUR', 1, -3.5, 't1')");
  // Inside a script string two quotes stand for one, so '''EUR''' hands over 'EUR' with its
  // quotes, the form the currency list needs.
  const QHash<QString, QString> v = RunScript(
      "VAR A, B, C, L : STRING;\n"
      "A := CREDITGETUSERBALANCE('EUR', 0, '" +
      Acc() +
      "');\n"
      "B := CREDITGETUSERBALANCE('EUR', 1, '" +
      Acc() +
      "');\n"
      "C := CREDITGETUSERBALANCE('EUR', 9, '" +
      Acc() +
      "');\n"
      "L := CREDITGETUSERBALANCEEXT('''EUR''', '1,0', '" +
      Acc() + "');\n");
  EXPECT_EQ(v.value("A"), "99");
  EXPECT_EQ(v.value("B"), "-4");
  EXPECT_EQ(v.value("C"), "0 Invalid Credit Type");
  const QStringList rows = v.value("L").split("***");
  // Compared as a set, so the test does not depend on the order of the rows. The list keeps the
  // decimals that the single balance drops.
  EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()),
            (QSet<QString>{"99.99*EUR*0*Principal*t0", "-3.5*EUR*1*sms*t1"}));
}

TEST_F(MoneyDb, MadeUpRowsAndRefusedLists) {
  const QString at = QStringLiteral("05/03/2024 09:07:02");
  // Both calls are in one script: the refused list comes back as text in R, and L keeps its value.
  const QString script = "VAR L, R : STRING;\nL := CREDITGETUSERBALANCEEXT('', '', '" + Acc() +
                         "');\nR := CREDITGETUSERBALANCEEXT('''XAF'') OR (1=1', '', '" + Acc() +
                         "');\n";
  QHash<QString, QString> v = RunScript(script);
  EXPECT_EQ(v.value("L"), "0*XAF*0*Principal*" + at + "***0*XAF*1*Call*" + at + "***0*XAF*2*SMS*" +
                              at + "***0*XAF*3*Games*" + at + "***0*XAF*4*Inquiries*" + at +
                              "***0*XAF*5*Card*" + at);
  EXPECT_TRUE(v.value("R").startsWith(
      "0,Compiler function [Exception] CREDITGETUSERBALANCEEXT :Invalid currency list"))
      << v.value("R").toStdString();
  // The same script in a language without names gives rows that go from the type straight to the
  // time.
  v = RunScript(script, "DE");
  EXPECT_TRUE(v.value("L").startsWith("0*XAF*0*" + at + "***0*XAF*1*" + at))
      << v.value("L").toStdString();
}

TEST_F(MoneyDb, AFailedConversionLeavesNoTransactionOpen) {
  // The two transfers differ in the first argument only. 'x1' is not a number and fails in
  // conversion, while Acc() gets as far as the ledger. The transaction state is read after each
  // call, since a single reading at the end could not tell which call opened it.
  const QHash<QString, QString> v = RunScript(
      "VAR S, T : STRING; N, M : INTEGER;\n"
      "S := CREDIT_TRANSFER_DIRECT('x1', '*', '1', '0', 'EUR', '" +
      Acc() +
      "', '', '', '', '', '', '', '', '', '', '1');\n"
      "N := DataBaseInTransaction;\n"
      "T := CREDIT_TRANSFER_DIRECT('" +
      Acc() + "', '*', '1', '0', 'EUR', '" + Acc() +
      "', '', '', '', '', '', '', '', '', '', '1');\n"
      "M := DataBaseInTransaction;\n");
  EXPECT_EQ(v.value("S"), "0,'x1' is not a valid integer value") << errors.toStdString();
  EXPECT_EQ(v.value("N"), "0");
  // A transfer that got as far as the ledger answers inside the JSON, its transaction open.
  EXPECT_TRUE(v.value("T").startsWith("{\"Result\":\"")) << v.value("T").toStdString();
  EXPECT_TRUE(v.value("T").contains("\", \"DBTransactionID\":\"")) << v.value("T").toStdString();
  // The second transfer leaves its transaction open for the script to end, which shows that the
  // "0" in N comes from the failed conversion and not from a reading that stays 0.
  EXPECT_EQ(v.value("M"), "1");
}

}  // namespace
}  // namespace zr::builtins::test
