// The PIN confirmation before the terminal user's credit leaves, and the direct transfer's paying
// account, PIN, gates and transaction on the database road of the recording account services.
#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "tests/support/script/MoneyFixture.h"

namespace zr::builtins::test {
namespace {

// Runs direct transfers and a bare PIN request through a MoneyFixture, whose terminal answers are
// supplied by the test and whose service records the calls made to it. SetUp scripts a success for
// ACCOUNT_TRANSFER_FINAL_USSD, so a test judges a transfer by the text of the recorded call and by
// the count of such calls. Text screens are compared as text, graphic ones are first cut into
// columns. Session, compiler and transaction state carries over from one call to the next within a
// test, so the order of the calls matters.
const QString kGuiSeparator = QStringLiteral("**1ZREOLZR1**");
const QString kTransferCall = QStringLiteral("ACCOUNT_TRANSFER_FINAL_USSD(");

// A row over the confirmation with the sponsoring comment's field tail and no back test.
void AskPinWork(TBuiltinCall& c) {
  TPinRequest ask;
  ask.RequestingAccount = QStringLiteral("314");
  ask.Amount = QStringLiteral("10");
  ask.Currency = QStringLiteral("EUR");
  // This value comes out as the last field of the PIN input's description, "...:0:0:2", where the
  // direct transfer's own screen ends in 4.
  ask.PinTail = QStringLiteral("2");
  // With the test off, an answer of "00" is returned as an entered code. The transfer runs with it
  // on and answers "2" for the same input.
  ask.BackTest = false;
  const TPinOutcome outcome = CreditAccessConfirmation(c, ask);
  // Packs the outcome and the text into one string so that a single comparison covers both, for
  // example "0:00".
  c.Result.ResultString = QString::number(int(outcome)) + u':' + c.Result.ResultString;
}

// The count rule of at least 0 lets a test call ASKPIN with no arguments, since its request is
// fixed in AskPinWork.
void RegisterWithPinRow(interp::TBuiltinRegistry& registry) {
  RegisterMoneyFamilies(registry);
  RegisterRows(registry, {UntypedRow({"ASKPIN"}, TCountRule::AtLeast, 0, ")]",
                                     TExceptionForm::Outer, &AskPinWork)});
}

// GoogleTest builds a new object for each test, so changes to f end with the test. Changes to the
// settings instance do not and must be put back by hand.
class CreditConfirmationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.OnTerminalRoad();
    *f.run.compiler->ListBoxFunctionsPFChecked << "ASKPIN";
    TAllResultTypeExtended done;
    done.ResultBoolean = true;
    // The text after the scripted status reaches the script unchanged, which lets the tests tell a
    // completed transfer from a refusal.
    done.ResultString = QStringLiteral("1, Transfer done");
    f.service.Answer("ACCOUNT_TRANSFER_FINAL_USSD", done);
  }
  // Keeps the calls that contain the function name with its opening bracket, so other recorded
  // calls do not disturb the counts.
  QStringList Transfers() const { return f.service.Calls().filter(kTransferCall); }
  // The GUI screen's columns of one field (index into the description's parts).
  QStringList Column(int part) const {
    // A missing part reads as empty text and gives a list with one empty entry, so a wrong screen
    // fails the comparison without an index out of range.
    return f.LastScreen().split(kGuiSeparator).value(part).split('`');
  }

  MoneyFixture f{&RegisterWithPinRow};
};

TEST_F(CreditConfirmationTest, TextScreenAsksThePinAndGoBackMovesNothing) {
  // The empty second argument is the financial code. On a live session it makes the built-in ask
  // for the PIN, and "00" is the user's answer to that screen.
  TAllResultTypeExtended r = f.Transfer({"314", "", "2500", "1", "XAF"}, QStringLiteral("00"));
  EXPECT_EQ(f.LastScreen(),
            "Confirmation\r\n\r\nAma Shop wants to access your credit (2500 XAF)\r\n\r\n"
            "Enter Pin (default 95273)\r\n\r\n00) Go Back");
  // Going back is an ordinary outcome: status "2" with ResultBoolean1 set, unlike the time-out
  // below, which is reported as an error.
  EXPECT_EQ(r.ResultString, "2");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(Transfers().isEmpty());

  // Nobody answers: the input's time-out answer, the run aborted, nothing moved.
  r = f.Transfer({"314", "", "2500", "1", "XAF"});
  EXPECT_TRUE(r.ResultString.startsWith("0, TimeOut.")) << r.ResultString.toStdString();
  EXPECT_EQ(r.Errors, "Unexpected error in function CREDIT_TRANSFER_DIRECT. [ 0, TimeOut.]");
  EXPECT_TRUE(f.run.compiler->Aborted);
  EXPECT_TRUE(Transfers().isEmpty());
  // The time-out left the shared compiler aborted. It is cleared here because the next call runs
  // on the same compiler.
  f.run.compiler->Aborted = false;

  // The entered PIN pays from the terminal user's account.
  r = f.Transfer({"314", "", "2500", "1", "XAF"}, QStringLiteral("13579"));
  EXPECT_EQ(r.ResultString, "1, Transfer done");
  EXPECT_TRUE(r.ResultBoolean);
  // The recorded fields are payer 77, user 5, receiver 314, the entered PIN, amount, credit type,
  // currency, the flag that skips the PIN check, and the output credit type, which is -1 when the
  // script gives none.
  EXPECT_EQ(Transfers(),
            QStringList{"ACCOUNT_TRANSFER_FINAL_USSD(77|5|314|13579|2500|1|XAF|false|-1)"});
}

TEST_F(CreditConfirmationTest, GraphicScreenInAnApplication) {
  interp::TTerminalUserSession& s = f.service.session;
  s.LanguageID = QStringLiteral("FR");
  s.GUIType = 1;
  s.AppID = 12;
  // The sixth argument names account 600 as payer and the thirteenth is the request description,
  // which appears as a line of its own on the screen.
  const QStringList args{"314", "", "2500", "1", "XAF", "600", "", "", "", "", "", "", "Facture 7"};
  f.Transfer(args, QStringLiteral("13579"));
  QStringList raw = Column(3), inputs = Column(6);
  const QString eol = QStringLiteral("**ZREOL13****ZREOL10**");
  // Rows 0 to 6 are the texts and their line breaks, and row 7 is the PIN field. Row 8 is left out
  // of the comparison, so the next check starts at row 9.
  EXPECT_EQ(raw.mid(0, 8),
            (QStringList{"Confirmation", eol,
                         "Boutique - (Ama Shop) veut acceder a votre credit (2500 XAF)", eol,
                         "Facture 7", eol, "Entrer Pin (defaut 95273)", "Pin"}));
  EXPECT_EQ(inputs.value(7), "1:1:1::5:center::Envoyer:::0:0:4");
  EXPECT_EQ(raw.mid(9),
            (QStringList{"00) Retour", "77,5,00,01,02,000,2.0.0.0,0,0,*141*5#", "12", ""}));
  // These input kinds belong to rows 10 and 11 of the raw column, the comma-separated session line
  // and the application's ID 12.
  EXPECT_EQ(inputs.mid(10, 2), (QStringList{"14", "19"}));

  // Row 12 was empty in the first screen. With this script variable present it carries the
  // variable's value, with input kind 48.
  f.run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", "r9", "STRING"});
  f.Transfer(args, QStringLiteral("13579"));
  EXPECT_EQ(Column(3).value(12), "r9");
  EXPECT_EQ(Column(6).value(12), "48");
  // The variable changes the screen alone: both calls received a PIN, and both reached the
  // service.
  EXPECT_EQ(Transfers().size(), 2);
}

TEST_F(CreditConfirmationTest, PinHintIsASettingAndTheTailFollowsTheCaller) {
  // An empty hint removes the whole bracketed default from the prompt. The old value goes back
  // right after the call because the settings instance is shared by the process.
  settings::Settings::instance().SetDeployment(QStringLiteral("DefaultPinHint"), QString());
  TAllResultTypeExtended r = f.Transfer({"314", "", "5", "1", "XAF"}, QStringLiteral("00"));
  settings::Settings::instance().SetDeployment(QStringLiteral("DefaultPinHint"),
                                               QStringLiteral("95273"));
  EXPECT_TRUE(f.LastScreen().contains("\r\n\r\nEnter Pin\r\n\r\n00) Go Back"))
      << f.LastScreen().toStdString();

  // No back test: "00" is an entered code; the tail shows on graphic screens only.
  std::thread terminal = f.AnswerNext(QStringLiteral("00"));
  r = f.Call("ASKPIN", {});
  // The thread must be joined before the variable is assigned again, as assigning to a joinable
  // std::thread ends the program.
  terminal.join();
  EXPECT_EQ(r.ResultString, "0:00");
  f.service.session.GUIType = 1;
  terminal = f.AnswerNext(QStringLiteral("1"));
  f.Call("ASKPIN", {});
  terminal.join();
  EXPECT_TRUE(f.LastScreen().contains("1:1:1::5:center::Send:::0:0:2"))
      << f.LastScreen().toStdString();
}

TEST_F(CreditConfirmationTest, PayingAccountAndPinCheckByOwner) {
  interp::TTerminalUserSession& s = f.service.session;
  // In the expected call the first field is the payer, the second the user and the eighth the skip
  // flag. The named payer 600 is ignored for owner 41 on the hub, but honoured for owner 9 and for
  // a stand-alone engine whose session account is 9.
  const struct {
    qint64 owner;
    const char* platform;
    int active;
    QStringList args;
    QString call;
  } cases[] = {
      // Another owner's code pays itself and its PIN is checked, "*" included.
      {41,
       "PF_HUBHOST",
       1,
       {"314", "1234", "12.5", "2", "EUR"},
       "41|5|314|1234|12.5|2|EUR|false|-1"},
      {41, "PF_HUBHOST", 1, {"314", "*", "1", "0", "EUR", "600"}, "41|5|314|*|1|0|EUR|false|-1"},
      // The holding account names the payer and may skip the check.
      {9, "PF_HUBHOST", 1, {"314", "*", "1", "0", "EUR", "600"}, "600|5|314|*|1|0|EUR|true|-1"},
      // No live session: no screen, the empty code goes to the check; user 0.
      {9, "PF_HUBHOST", 0, {"314", "", "1", "0", "EUR"}, "9|0|314||1|0|EUR|false|-1"},
      // A stand-alone engine for the holding account as the session's user.
      {41,
       "PF_STAND_ALONE",
       1,
       {"314", "*", "1", "0", "EUR", "600", "", "", "", "", "", "", "", "3"},
       "600|5|314|*|1|0|EUR|true|3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call.toStdString());
    s.OwnerAccountID = c.owner;
    // The QLatin1String makes this a comparison of text, where two char pointers would compare
    // addresses. The stand-alone row has owner 41, so its right to name a payer comes from the
    // session account 9 set here.
    s.AccountID = c.platform == QLatin1String("PF_STAND_ALONE") ? 9 : 77;
    s.IsActiveSession = c.active;
    f.run.compiler->ZRPlatform = QString::fromLatin1(c.platform);
    const qsizetype before = Transfers().size();
    const TAllResultTypeExtended r = f.Transfer(c.args);
    EXPECT_EQ(r.ResultString, "1, Transfer done");
    // Calls pile up over the loop, so growth by one shows that this row made its own transfer. The
    // assertion also ensures that last() has an entry to read.
    ASSERT_EQ(Transfers().size(), before + 1);
    EXPECT_EQ(Transfers().last(), kTransferCall + c.call + u')');
  }
}

TEST_F(CreditConfirmationTest, GatesAndCount) {
  const struct {
    // Applied after the normal terminal setup, so each row departs from a working call in one
    // point. The first row departs in its arguments instead: it gives four and lacks the currency.
    std::function<void(MoneyFixture&)> set;
    QStringList args;
    QString errors;
    QString result;
  } cases[] = {
      {[](MoneyFixture&) {},
       {"314", "1", "1", "0"},
       "Unexpected error in function CREDIT_TRANSFER_DIRECT. [Invalid parameter count for "
       "[CREDIT_TRANSFER_DIRECT(AccountIDTo, FinancialCode, Amount, CreditType, Currency, "
       "AccountIDFrom, TransactionReference, SocialGroupID, ItemDesignation, ItemDescription, "
       "QrID, FinancialOperatorMemberID, RequestDescription, CreditTypeOutput, SystemReference, "
       "StartTransaction, Options : String));]]",
       ". Error : *"},
      {[](MoneyFixture& m) { m.service.session.IsSimulationSession = 1; },
       {"314", "1", "1", "0", "EUR"},
       "Unexpected error in function CREDIT_TRANSFER_DIRECT. [Function \"CREDIT_TRANSFER_DIRECT\" "
       "execute on real user session only (Not in simulation)]",
       "Function \"CREDIT_TRANSFER_DIRECT\" execute on real user session only (Not in "
       "simulation). Error : *"},
      {[](MoneyFixture& m) { m.run.compiler->DatabaseEnabled = false; },
       {"314", "1", "1", "0", "EUR"},
       "Unexpected error in function CREDIT_TRANSFER_DIRECT. [Function \"CREDIT_TRANSFER_DIRECT\". "
       "Database not enabled]",
       "Function \"CREDIT_TRANSFER_DIRECT\". Database not enabled. Error : *"},
  };
  for (const auto& c : cases) {
    // A new fixture per row keeps a disabled database or a simulation session from reaching the
    // next row.
    MoneyFixture m;
    m.OnTerminalRoad();
    c.set(m);
    const TAllResultTypeExtended r = m.Transfer(c.args);
    EXPECT_EQ(r.Errors, c.errors);
    ExpectText(r.ResultString, c.result);
    EXPECT_FALSE(r.ResultBoolean1);
    // Checks the whole call list, not just transfers: the refusal comes before the service is
    // used.
    EXPECT_TRUE(m.service.Calls().isEmpty());
  }
}

TEST_F(CreditConfirmationTest, StartedTransactionWrapsTheStatusOrIsRolledBack) {
  // The quotes and the backslash are there to force escaping once the status is placed inside a
  // JSON string.
  TAllResultTypeExtended quoted;
  quoted.ResultBoolean = true;
  quoted.ResultString = QStringLiteral("1, \"done\" \\ ok");
  f.service.Answer("ACCOUNT_TRANSFER_FINAL_USSD", quoted);
  // The sixteenth argument, "1", asks the built-in to start a transaction. Its ID then comes back
  // beside the status.
  QStringList args{"314", "*", "1", "0", "EUR", "600", "", "", "", "", "", "", "", "", "", "1"};
  TAllResultTypeExtended r = f.Transfer(args);
  EXPECT_EQ(r.ResultString, "{\"Result\":\"1, \\\"done\\\" \\\\ ok\", \"DBTransactionID\":\"41\"}");
  EXPECT_EQ(f.service.transaction, 41);  // left open for the script to end
  // Closes the transaction in place of the script, because one still open would stop the next call
  // from starting its own.
  f.service.transaction = 0;

  // A conversion failure after the start: rolled back, the plain failure answer.
  args[0] = QStringLiteral("x1");
  r = f.Transfer(args);
  EXPECT_EQ(r.ResultString, "0,'x1' is not a valid integer value");
  EXPECT_EQ(r.Errors, "'x1' is not a valid integer value");
  EXPECT_EQ(f.service.transaction, 0);
  // The count is still that of the first call, so the bad account number was caught before the
  // service was asked to transfer.
  EXPECT_EQ(Transfers().size(), 1);

  // No transaction could start: the plain status.
  f.service.transaction = 7;
  args[0] = QStringLiteral("314");
  // With transaction 7 already open the transfer still runs, but its status comes back unwrapped
  // and without a transaction ID.
  EXPECT_EQ(f.Transfer(args).ResultString, "1, \"done\" \\ ok");
}

}  // namespace
}  // namespace zr::builtins::test
