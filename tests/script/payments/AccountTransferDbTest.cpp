// The account transfer on the test database: rows, balances and notices, the financial code, the
// hooks and the checks before the rows.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>

#include "tests/script/payments/TransferDbFixture.h"

namespace zr::payments::test {
namespace {

// Statements of one plain transfer on a fresh connection to a receiver without a balance row
// (it was 51 before the notices and seals were folded, 38 before the isolation level was set
// once per connection and the provisional hashes computed here, 32 before the checks' facts and
// the hook settings came in one statement, both balance rows were locked in one, both rows were
// sealed at once and the notices' transaction was opened by the money's commit).
constexpr qint64 kMostStatements = 20;

// Alice starts at 1000 and Send's default options carry a FromFee of 5 and a ToFee of 2. The
// sender therefore ends at 1000 - 100 - 5 = 895 and the receiver at 0 + 100 - 2 = 98. Each party
// bears its own fee: both ledger rows keep the bare 100 and hold the fee in a column beside it.
TEST_F(TransferDb, PostsBothRowsMovesBalancesAndTellsBothParties) {
  const TAllResultTypeExtended r = Transfer(Send(100));
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.ResultString, "1, Transfer success of 100 XAF to account Bernadette Mbarga-Owona");
  EXPECT_EQ(Column(alice, "ExitAmount"), "100");
  EXPECT_EQ(Column(alice, "FromFee"), "5");
  // 1 marks the row that pays out, 0 further down the row that takes in.
  EXPECT_EQ(Column(alice, "CashInOut"), "1");
  EXPECT_EQ(Column(alice, "OperatorName"), "Internal");
  EXPECT_EQ(Column(alice, "UserLoginID"), QString::number(aliceUser));
  EXPECT_EQ(Column(bern, "EntryAmount"), "100");
  EXPECT_EQ(Column(bern, "ToFee"), "2");
  EXPECT_EQ(Column(bern, "CashInOut"), "0");
  // No before hook is active here, so the reference default "Transfer" is not written and the text
  // stays empty.
  EXPECT_EQ(Column(bern, "Informations"), "");
  EXPECT_EQ(BalanceOf(alice), "895");
  EXPECT_EQ(BalanceOf(bern), "98");
  // The seals went to the rows just posted.
  EXPECT_EQ(QString::number(r.ResultReverseID1), Column(alice, "NEng"));
  // ResultReverseID1 names the sender's row and ResultReverseID2 the receiver's; swapping them
  // would still satisfy the seal query below, which takes both at once.
  EXPECT_EQ(QString::number(r.ResultReverseID2), Column(bern, "NEng"));
  // The server recomputes each seal from the stored columns, so a column changed after sealing,
  // another field order or another separator drops the count below 2. A change to the sealed
  // fields has to be made in this list as well.
  EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM zraccounttransactions WHERE NEng IN (%1,%2) "
                               "AND LineIntegrity=PASSWORD(ConCat(NEng,'%3',AccountID,'%3',"
                               "TransferAccountIDFrom,'%3',TransferAccountIDTo,'%3',EntryAmount,"
                               "'%3',ExitAmount,'%3',Currency,'%3',TransactionType,'%3',"
                               "IDDateTime))")
                    .arg(r.ResultReverseID1)
                    .arg(r.ResultReverseID2)
                    .arg(host.IntegritySeparator())),
            "2");

  const QString toBern = QStringLiteral("FROM zrmessenger WHERE UserIDReceiver=%1").arg(bernUser);
  // Names in this notice are cut to 16 characters: "Bernadette Mbarga-Owona" becomes "Bernadette
  // Mbarg", while "Alice Transfer" with 14 fits whole. The result text and the direct message use
  // names uncut.
  EXPECT_EQ(One("SELECT MsgText " + toBern),
            "Credit In\r\nAmount: 100.00 XAF\r\nBalance: 98.00 XAF\r\nFrom: Alice Transfer\r\n"
            "To: Bernadette Mbarg\r\nType: Principal");
  EXPECT_EQ(One("SELECT ThirdPartyIDType " + toBern), "2");
  EXPECT_EQ(One("SELECT ThirdPartyID " + toBern), QString::number(aliceUser));
  EXPECT_EQ(
      One(QStringLiteral("SELECT UserMessage FROM zrusersmessages WHERE AccountID=%1").arg(bern)),
      "You received 100 XAF from Alice Transfer");
  const QString notice =
      QStringLiteral("FROM zrussdaccesspointsappsnotifications WHERE AccountID=%1").arg(bern);
  EXPECT_EQ(One("SELECT NotificationHeader " + notice), "Credit In.");
  EXPECT_EQ(One("SELECT TerminalLink " + notice), "141*5*1#");
  EXPECT_EQ(One("SELECT UserID " + notice), QString::number(bernUser));
  // The application notice is filed under the head account although it is addressed to the
  // receiver's account and user.
  EXPECT_EQ(One("SELECT AppAccountID " + notice), QString::number(head));
  const QString toAlice =
      One(QStringLiteral("SELECT MsgText FROM zrmessenger WHERE UserIDReceiver=%1").arg(aliceUser));
  // The sender's notice is compared by line: 0 is its kind and 2 the balance, which must be the
  // sender's own 895 and not the receiver's 98.
  EXPECT_EQ(toAlice.split(QStringLiteral("\r\n")).value(0), "Credit Out");
  EXPECT_EQ(toAlice.split(QStringLiteral("\r\n")).value(2), "Balance: 895.00 XAF");
}

// Both rows move one balance row: the sender's notice tells where the credit left it, not the
// debit.
TEST_F(TransferDb, ATransferToTheSameAccountTellsTheFinalBalance) {
  // The debit takes 105 and leaves 895, then the credit adds 100 - 2 = 98, which gives 993.
  // Computing both new balances from the same starting 1000 would lose one of the two movements.
  TTransfer t = Send(100);
  t.AccountIDTo = alice;
  ASSERT_TRUE(Transfer(t).ResultBoolean);
  EXPECT_EQ(BalanceOf(alice), "993");
  // Both parties are the same account, so the LIKE picks the sender's notice even where the credit
  // notice went to the same user.
  const QStringList told =
      One(QStringLiteral("SELECT MsgText FROM zrmessenger WHERE UserIDReceiver=%1 AND MsgText "
                         "LIKE 'Credit Out%'")
              .arg(aliceUser))
          .split(QStringLiteral("\r\n"));
  EXPECT_EQ(told.value(2), "Balance: 993.00 XAF");
}

// Both accounts get the same language, and each case fixes the result text, the header of the
// application notice and the number of direct messages. German shows the fall-back: a short
// English result without the receiver's name, and a notice row whose header is NULL.
TEST_F(TransferDb, TheReceiversLanguagePicksTheTexts) {
  struct Case {
    const char* Language;
    const char* Result;
    const char* Header;  // of the application notice
    // "0" for both languages here, while the plain transfer of the first test does write a direct
    // message.
    const char* DirectMessages;
  };
  const Case cases[] = {
      {"FR", "1, Transfert reussi de 100 XAF au compte Bernadette Mbarga-Owona", "Credit Entrant.",
       "0"},
      {"DE", "Successful transfer of 100 XAF", "<null>", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Language);
    Run(QStringLiteral(
            "UPDATE zraccountsusers SET LanguageID='%1' WHERE AccessAccountID IN (%2,%3)")
            .arg(QLatin1String(c.Language))
            .arg(alice)
            .arg(bern));
    // Clearing this table lets each case read its own notice. zrmessenger is left to grow: the
    // checks after the loop read the French transfer's rows there, known by 895 and 98, since the
    // second transfer leaves 790 and 196.
    Run(QStringLiteral("DELETE FROM zrussdaccesspointsappsnotifications WHERE AccountID=%1")
            .arg(bern));
    const TAllResultTypeExtended r = Transfer(Send(100));
    EXPECT_TRUE(r.ResultBoolean);
    EXPECT_EQ(r.ResultString, c.Result);
    const QString notice =
        QStringLiteral("FROM zrussdaccesspointsappsnotifications WHERE AccountID=%1").arg(bern);
    EXPECT_EQ(One("SELECT NotificationHeader " + notice), c.Header);
    EXPECT_EQ(
        One(QStringLiteral("SELECT COUNT(*) FROM zrusersmessages WHERE AccountID=%1").arg(bern)),
        c.DirectMessages);
  }
  // The French sender reads "Solde", the French receiver "Balance".
  EXPECT_EQ(
      One(QStringLiteral("SELECT MsgText FROM zrmessenger WHERE UserIDReceiver=%1").arg(aliceUser))
          .split(QStringLiteral("\r\n"))
          .value(2),
      "Solde: 895.00 XAF");
  EXPECT_EQ(
      One(QStringLiteral("SELECT MsgText FROM zrmessenger WHERE UserIDReceiver=%1").arg(bernUser))
          .split(QStringLiteral("\r\n"))
          .value(2),
      "Balance: 98.00 XAF");
}

// The code typed is held against two hashes: the user's financial code, 1234, and the PinKey of
// the status row. With a PinKey made from 4321 that code passes too, although it is not the
// financial code. SkipPIN lets even 9999 through.
TEST_F(TransferDb, TheFinancialCodeGatesTheTransfer) {
  const qint64 bernOnly = bernUser;
  struct Case {
    const char* Name;
    QString Code;
    // 0 names no user. A user who belongs to another account is refused even with the right code
    // 1234, and with a different text from a wrong code.
    qint64 UserID;
    const char* PinKeyCode;  // the status row's PinKey is the hash of this code
    bool SkipPIN;
    const char* Result;
  };
  const Case cases[] = {
      {"wrong code", "9999", 0, "", false, "Invalid Pin..."},
      {"no code for a user without one", "", 0, "", false, "Invalid Pin..."},
      {"a user of another account", "1234", bernOnly, "", false, "Payer Not found..."},
      {"a key that is not the code's", "9999", 0, "4321", false, "Invalid Pin..."},
      {"the code of the key", "4321", 0, "4321", false, "1, Transfer success of 10 XAF"},
      {"skipped", "9999", 0, "", true, "1, Transfer success of 10 XAF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Written for every case: an empty PinKeyCode stores an empty key, so "skipped" does not
    // inherit the 4321 of the case before it.
    Run(QStringLiteral("UPDATE zraccountsusersstatus SET PinKey=IF('%1'='', '', "
                       "PASSWORD(OLD_PASSWORD('%1'))) WHERE UserID=%2")
            .arg(QLatin1String(c.PinKeyCode))
            .arg(aliceUser));
    // The case is found by its name, so a renamed case must be renamed here too, or its user keeps
    // a financial code.
    if (QLatin1String(c.Name) == QLatin1String("no code for a user without one"))
      Run(QStringLiteral("UPDATE zraccountsusers SET UserPassWordFinancial=NULL WHERE NEng=%1")
              .arg(aliceUser));
    // Accepted cases leave rows behind, so a refusal is measured against the count just before it
    // and not against 0.
    const QString before = LedgerRows(alice);
    TTransfer t = Send(10, c.Code);
    t.UserID = c.UserID;
    t.SkipPIN = c.SkipPIN;
    const TAllResultTypeExtended r = Transfer(t);
    EXPECT_TRUE(r.ResultString.startsWith(QLatin1String(c.Result))) << r.ResultString.toStdString();
    // The success flag and the "1, " at the start of the text must agree, for refusals as well as
    // for accepted transfers.
    EXPECT_EQ(r.ResultBoolean, r.ResultString.startsWith(QLatin1String("1, ")));
    if (!r.ResultBoolean) {
      EXPECT_EQ(LedgerRows(alice), before);
    }
    // Puts the code 1234 back after the case that set it to NULL; the later cases count on a user
    // with a code.
    Run(QStringLiteral("UPDATE zraccountsusers SET UserPassWordFinancial=PASSWORD(OLD_PASSWORD("
                       "'1234')) WHERE NEng=%1")
            .arg(aliceUser));
  }
}

// The first StatementsSince call starts the count afresh, so the fixture's own statements are left
// out. Amounts of zero or less and a negative fee must then be refused on the arguments alone. A
// ToFee of -50 would otherwise raise the receiver's credit for a transfer of 10 to 10 + 50 = 60.
TEST_F(TransferDb, RefusalsBeforeAnyStatement) {
  StatementsSince();
  EXPECT_EQ(Transfer(Send(0)).ResultString, "Invalid Amount");
  EXPECT_EQ(Transfer(Send(-5)).ResultString, "Invalid Amount");
  EXPECT_EQ(Transfer(Send(10, "1234", "{\"ToFee\":\"-50\"}")).ResultString, "Invalid Fee");
  EXPECT_EQ(StatementsSince(), 0);
  // An account can be found missing only by asking the database, so this refusal comes after the
  // statement count was checked. The text ends with the number of the account that was not found.
  TTransfer unknown = Send(10);
  unknown.AccountIDTo = account + 7;
  EXPECT_EQ(
      Transfer(unknown).ResultString,
      QStringLiteral("Invalid Account (Receiver or payer) does not exist.%1").arg(account + 7));
  EXPECT_EQ(LedgerRows(alice), "0");
}

// The status row matters once the financial code has failed to match: without the row a wrong code
// gives a system error in place of "Invalid Pin...", while the right code passes without it.
TEST_F(TransferDb, TheStatusRowIsNeededForAWrongCode) {
  Run(QStringLiteral("DELETE FROM zraccountsusersstatus WHERE UserID=%1").arg(aliceUser));
  EXPECT_EQ(Transfer(Send(10, "9999")).ResultString, "Payer account system error...");
  EXPECT_TRUE(Transfer(Send(10)).ResultBoolean);
}

// Exactly "OK" in capitals lets the transfer go on; "NO" and "ok" both stop it, and the hook's
// answer becomes the result text. An empty answer is no veto either, as the next test shows with
// the head's hook.
TEST_F(TransferDb, BeforeHooksMayVeto) {
  struct Case {
    const char* Answer;
    const char* Result;
    bool Posted;
  };
  const Case cases[] = {{"NO", "NO", false}, {"ok", "ok", false}, {"OK", "1, Transfer", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Answer);
    // Removes the hook of the previous case, so one answer at a time decides.
    Run(QStringLiteral("DELETE FROM zrsmssettings WHERE AccountID=%1").arg(bern));
    Hook(bern, "OnBeforeCreditInOut", Answering(QStringLiteral("'%1'").arg(c.Answer)));
    const QString rows = LedgerRows(bern);
    const TAllResultTypeExtended r = Transfer(Send(100));
    EXPECT_TRUE(r.ResultString.startsWith(QLatin1String(c.Result))) << r.ResultString.toStdString();
    EXPECT_EQ(r.ResultBoolean, c.Posted);
    EXPECT_EQ(LedgerRows(bern).toInt() - rows.toInt(), c.Posted ? 1 : 0);
    // Notices are counted in total, unlike the rows, which are compared with the count before.
    // That works because the one posted case stands last; a case added after it needs a difference
    // here too.
    EXPECT_EQ(Notices(bern), c.Posted ? "1" : "0");
  }
}

TEST_F(TransferDb, HooksSeeTheMovementButNeverTheCode) {
  // The head's hook runs before the receiver's. Its empty answer must not end the round, or the
  // second run would be missing.
  Hook(head, "OnBeforeCreditInOut", Answering("''"));
  Hook(bern, "OnBeforeCreditInOut", Answering("Credit_Amount"));  // "100": a veto
  const TAllResultTypeExtended r = Transfer(Send(100));
  EXPECT_EQ(r.ResultString, "100");
  ASSERT_EQ(hooks.size(), 2);
  const HookRun& atHead = hooks.at(0);
  const HookRun& atBern = hooks.at(1);
  // The value does not mirror the CashInOut of the rows: it is empty at the head, and 1 at the
  // receiver, whose own row is posted with 0. The next test finds 0 at the payer.
  EXPECT_EQ(atHead.Variables.value("Credit_CashInOut"), "");
  // The size of the whole set handed over. A variable added to it fails here first and then has to
  // pass the search for the code below.
  EXPECT_EQ(atBern.Count, 22);
  EXPECT_EQ(atBern.Variables.value("Credit_CashInOut"), "1");
  EXPECT_EQ(atBern.Variables.value("Credit_FromAccountName"), "Alice Transfer");
  EXPECT_EQ(atBern.Variables.value("Credit_FromUserID"), QString::number(aliceUser));
  EXPECT_EQ(atBern.Variables.value("Credit_Reference"), "Transfer");
  EXPECT_EQ(atBern.Variables.value("Credit_CreditTypeOutput"), "-1");
  EXPECT_EQ(atBern.Variables.value("Credit_System"), "0");
  // Options given as a JSON object are embedded as they stand, not as a quoted string; the pin
  // fail test shows the other form.
  EXPECT_EQ(atBern.Variables.value("ExternalFunctionParameters"),
            "{\"SessionID\":\"s1\", \"Options\":{\"FromFee\":\"5\",\"ToFee\":\"2\"}}");
  // The code as a number of its own: the random account numbers may hold its digits.
  static const QRegularExpression nonDigits(QStringLiteral("[^0-9]+"));
  // Splitting at everything but digits compares whole numbers: "Pin":"1234" yields the piece 1234
  // and fails, while an account number such as 912345 stays one piece and passes.
  for (const HookRun& run : hooks)
    for (const QString& value : run.Variables)
      EXPECT_FALSE(value.split(nonDigits).contains(QStringLiteral("1234"))) << value.toStdString();
}

// Two transfers under different settings. In the first, the receiver's active before hook gives
// both rows their reference. In the second, both before hooks are inactive in different ways, one
// by its flag and one by its script, and an after hook at the payer is the one that runs.
TEST_F(TransferDb, ReferenceDefaultsComeFromTheFirstActiveHook) {
  // An active before hook names the rows "Transfer".
  Hook(bern, "OnBeforeCreditInOut", Answering("'OK'"));
  EXPECT_TRUE(Transfer(Send(10)).ResultBoolean);
  EXPECT_EQ(Column(alice, "Informations"), "Transfer");
  EXPECT_EQ(Column(bern, "Informations"), "Transfer");
  // Inactive before rows, an after hook: the rows keep "", the after hook sees "Fast Transfer".
  Run(QStringLiteral("UPDATE zrsmssettings SET OnBeforeCreditInOut='0' WHERE AccountID=%1")
          .arg(bern));
  // The flag is on, yet a script that assigns no result does not count as a hook: it neither
  // vetoes with its 'NO' nor names the rows, and no run of it is recorded.
  Hook(head, "OnBeforeCreditInOut", "X := 'NO'");  // sets no result: inactive
  // An after hook's answer has no say: this text would be a veto from a before hook, but the
  // transfer still succeeds.
  Hook(alice, "OnCreditInOut", Answering("'ignored'"));
  // The first transfer recorded the receiver's before hook; without this the size check below
  // would count it too.
  hooks.clear();
  const TAllResultTypeExtended r = Transfer(Send(10));
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(Column(bern, "Informations"), "");
  ASSERT_EQ(hooks.size(), 1);
  EXPECT_EQ(hooks.at(0).Point, "OnCreditInOut");
  EXPECT_EQ(hooks.at(0).Count, 22);
  EXPECT_EQ(hooks.at(0).Variables.value("Credit_Reference"), "Fast Transfer");
  EXPECT_EQ(hooks.at(0).Variables.value("Credit_CashInOut"), "0");
  // Before hooks are given -1 here; once the rows are posted the hook sees 0.
  EXPECT_EQ(hooks.at(0).Variables.value("Credit_CreditTypeOutput"), "0");
}

// After a wrong code the head's hook runs first and then the payer's. An empty answer passes the
// word on, and the first text, here "Blocked", replaces the refusal. With empty answers alone
// "Invalid Pin..." stands.
TEST_F(TransferDb, PinFailHooksAnswerForAWrongCode) {
  Run(QStringLiteral("UPDATE zraccountsusersstatus SET PinKey='k9' WHERE UserID=%1")
          .arg(aliceUser));
  Hook(head, "OnCreditOutPinFail", Answering("''"));
  Hook(alice, "OnCreditOutPinFail", Answering("'Blocked'"));
  // Options that are no JSON object reach the hook as a trimmed, quoted string: " word " becomes
  // "word".
  TTransfer t = Send(10, "9999", " word ");
  // The quote in the session's ID must arrive escaped; left bare it would end the JSON string
  // early and break the parameters for the hook's script.
  object->Session.SessionID = QStringLiteral("s\"1");
  EXPECT_EQ(Transfer(t).ResultString, "Blocked");
  ASSERT_EQ(hooks.size(), 2);
  // The key only on the payer's own row; the typed code never.
  EXPECT_EQ(hooks.at(0).Variables.value("ExternalFunctionParameters"),
            "{\"Pin\":\"\", \"PinKey\":\"\", \"SessionID\":\"s\\\"1\", \"Options\":\"word\"}");
  EXPECT_EQ(hooks.at(1).Variables.value("ExternalFunctionParameters"),
            "{\"Pin\":\"\", \"PinKey\":\"k9\", \"SessionID\":\"s\\\"1\", \"Options\":\"word\"}");
  // No before hook is active, so the reference is the same default that the after hook sees in the
  // test above.
  EXPECT_EQ(hooks.at(1).Variables.value("Credit_Reference"), "Fast Transfer");
  // Only empty answers: the code's own refusal.
  Run(QStringLiteral("DELETE FROM zrsmssettings WHERE AccountID=%1").arg(alice));
  EXPECT_EQ(Transfer(Send(10, "9999", "")).ResultString, "Invalid Pin...");
  // The payer's hook is gone, so the last run is the head's, which gets an empty PinKey although
  // k9 is still stored.
  EXPECT_EQ(hooks.last().Variables.value("ExternalFunctionParameters"),
            "{\"Pin\":\"\", \"PinKey\":\"\", \"SessionID\":\"s\\\"1\", \"Options\":\"\"}");
  EXPECT_EQ(LedgerRows(alice), "0");
}

// The balance must cover the amount plus the sender's fee, and equality is enough: 105 pays 100 +
// 5 and leaves 0, while 104 covers the amount but is 1 short and stays untouched. The options
// given here replace Send's defaults, so without any the fee is 0 and 100 suffices.
TEST_F(TransferDb, ChecksAfterTheHooks) {
  struct Case {
    const char* Name;
    const char* Balance;
    const char* Options;
    const char* Result;
    const char* Left;  // the sender's balance afterwards
  };
  const Case cases[] = {
      {"amount and fee equal the balance", "105", "{\"FromFee\":\"5\"}", "1, Transfer", "0"},
      {"short by the fee", "104", "{\"FromFee\":\"5\"}",
       "Insufficient balance for 100 XAF, Fee 5 XAF (Principal)", "104"},
      {"no fee", "100", "", "1, Transfer", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case sets the balance outright, so the result of the one before does not carry over.
    SetBalance(alice, c.Balance);
    const TAllResultTypeExtended r = Transfer(Send(100, "1234", c.Options));
    EXPECT_TRUE(r.ResultString.startsWith(QLatin1String(c.Result))) << r.ResultString.toStdString();
    EXPECT_EQ(BalanceOf(alice), c.Left);
  }
  // An unknown currency is refused after the before hooks ran.
  Hook(bern, "OnBeforeCreditInOut", Answering("''"));
  hooks.clear();
  TTransfer t = Send(10);
  t.Currency = QStringLiteral("ZZZ");
  EXPECT_EQ(Transfer(t).ResultString, "Invalid Currency Code");
  EXPECT_EQ(hooks.size(), 1);
}

TEST_F(TransferDb, ABalanceInAnotherCurrencyDoesNotPayThisOne) {
  Run(QStringLiteral("DELETE FROM zraccountbalances WHERE AccountID=%1").arg(alice));
  SetBalance(alice, "1000", 0, QStringLiteral("EUR"));
  const TAllResultTypeExtended r = Transfer(Send(100));
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_TRUE(r.ResultString.startsWith("Insufficient balance for 100 XAF"));
  EXPECT_EQ(BalanceOf(alice), "<none>");
}

// A recharging gateway may go below zero: from 0 the transfer of 100 with its fee of 5 leaves
// -105. Being disabled outweighs the right to recharge, and a suspended gateway answers with the
// message stored in its own row. Both refusals leave the balance at 0.
TEST_F(TransferDb, GatewaysOfThePlatformsOwnService) {
  struct Case {
    const char* Name;
    // Pasted as it stands into the INSERT below, so the three values must keep the order of its
    // columns.
    const char* Columns;  // CanRecharge, Disabled, Suspended
    const char* Result;
    const char* Left;
  };
  const Case cases[] = {
      {"recharging gateway", "'1','0','0'", "1, Transfer", "-105"},
      {"disabled", "'1','1','0'", "Gateway Disabled.", "0"},
      {"suspended", "'0','0','1'", "Closed for the night", "0"},
  };
  object->Session.OwnerAccountID = head;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetBalance(alice, "0");
    // One gateway row at a time, so the flags of an earlier case cannot decide a later one.
    Run(QStringLiteral("DELETE FROM zrfinancialoperators WHERE AccountID=%1").arg(alice));
    Run(QStringLiteral(
            "INSERT INTO zrfinancialoperators (AccountID, ZRType, CanRecharge, Disabled, "
            "Suspended, SuspensionMessage) VALUES (%1, '1', %2, 'Closed for the night')")
            .arg(alice)
            .arg(QLatin1String(c.Columns)));
    const TAllResultTypeExtended r = Transfer(Send(100));
    EXPECT_TRUE(r.ResultString.startsWith(QLatin1String(c.Result))) << r.ResultString.toStdString();
    EXPECT_EQ(BalanceOf(alice), c.Left);
  }
  Run(QStringLiteral("DELETE FROM zrfinancialoperators WHERE AccountID=%1").arg(alice));
}

// The transfer joins a transaction that is already open and must neither commit it nor take over
// its tag. The caller's tag still works for the rollback, which takes back the rows and both
// balance changes together.
TEST_F(TransferDb, ACallersTransactionIsLeftToTheCaller) {
  const int caller = object->DataBaseBeginTransZR();
  ASSERT_NE(caller, -1);
  EXPECT_TRUE(Transfer(Send(100)).ResultBoolean);
  EXPECT_TRUE(object->InTransaction());
  EXPECT_EQ(object->TransactionTag(), caller);
  EXPECT_EQ(LedgerRows(alice), "0");  // not committed: another connection sees nothing
  EXPECT_NE(object->DataBaseRollbackTranZR(caller), -1);
  EXPECT_EQ(BalanceOf(alice), "1000");
}

// A transfer's statements on its connection are few, and it commits twice: the money rows, then
// all the notices, rather than once per notice row.
TEST_F(TransferDb, RunsFewStatementsAndCommitsTwice) {
  // SESSION status covers this connection alone, so statements run elsewhere stay out of the
  // count. A failed query gives -1.
  const auto status = [this](const char* name) {
    QSqlQuery query(object->DataBase);
    if (!query.exec(QStringLiteral("SHOW SESSION STATUS LIKE '%1'").arg(QLatin1String(name))) ||
        !query.next())
      return qint64(-1);
    return query.value(1).toLongLong();
  };
  const qint64 commits = status("Com_commit");
  // Read after Com_commit, so that query stays outside the span being counted.
  const qint64 questions = status("Questions");  // counts itself
  ASSERT_TRUE(Transfer(Send(100)).ResultBoolean);
  // The closing query counts itself as well, hence the - 1: with 50 before and a transfer of 20
  // statements it reads 71, and 71 - 50 - 1 = 20.
  const qint64 statements = status("Questions") - questions - 1;
  EXPECT_LE(statements, kMostStatements);
  EXPECT_EQ(status("Com_commit") - commits, 2);
}

}  // namespace
}  // namespace zr::payments::test
