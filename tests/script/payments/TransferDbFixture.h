// Two parties and a head office on the test database, their users and balances, hook rows, and a
// transfer run with what its hooks saw.
#pragma once

#include <QMap>

#include "script/interpreter/CompilerHost.h"
#include "script/payments/AccountTransfer.h"
#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::payments::test {

// One hook run: its flag column, its variables by name and its answer.
struct HookRun {
  QString Point;
  QMap<QString, QString> Variables;
  // Counts unnamed variables too, so it can be larger than the size of Variables.
  int Count = 0;
  QString Answer;
};

// Prepares a transfer that succeeds as it stands: alice holds 1000 XAF, has the code 1234 and owns
// the session, while bern receives. A test adjusts balances, hooks or the seam first, then passes
// the result of Send to Transfer, and reads the effects back with BalanceOf, LedgerRows, Column
// and Notices. Transfer also appends to hooks what each hook script saw and answered.
class TransferDb : public PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so it has to be
    // checked again before the database is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    // Other tests empty the account and currency tables under this lock.
    ASSERT_TRUE(builtins::test::LockSocialTables(db));
    Run("DELETE FROM ZRCurrencies WHERE AlphabeticCode IN ('EUR', 'XAF', 'USD')");
    Run("INSERT INTO ZRCurrencies (AlphabeticCode, Currency) VALUES ('EUR', 'Euro'), "
        "('XAF', 'CFA franc BEAC'), ('USD', 'US dollar')");
    // The compiler host is process-wide, so the old one is saved before it is replaced and put
    // back in TearDown.
    previousHost_ = interp::CompilerHost();
    interp::TCompilerHost hooksHost;
    hooksHost.ExecutableName = QStringLiteral("ZANDOREL.EXE");
    interp::SetCompilerHost(hooksHost);
    // Set only after the replacement: if SetUp leaves earlier, TearDown must not install the empty
    // previousHost_.
    hostSet_ = true;
    alice = account;
    bern = account + 1;
    // The host handed to the service objects and the tests must name the same head office account.
    host.head = head = account + 2;
    Run(QStringLiteral("INSERT INTO zraccounts (NEng, HolderName, AccountType) VALUES "
                       "(%1, 'Alice Transfer', '0'), (%2, 'Bernadette Mbarga-Owona', '0'), "
                       "(%3, 'Head Office', '0')")
            .arg(alice)
            .arg(bern)
            .arg(head));
    aliceUser = AddUser(alice, "EN", "1234");
    // An empty code is stored as NULL, so bern's user has no financial code.
    bernUser = AddUser(bern, "EN", "");
    const qint64 headUser = AddUser(head, "EN", "");
    // User numbers come back after another test empties the users: so may their old messages.
    Run(QStringLiteral("DELETE FROM zrmessenger WHERE UserIDReceiver IN (%1,%2,%3) OR "
                       "UserIDSender IN (%1,%2,%3)")
            .arg(aliceUser)
            .arg(bernUser)
            .arg(headUser));
    Run(QStringLiteral("INSERT INTO zraccountsusersstatus (AccountID, UserID, PinKey) "
                       "VALUES (%1, %2, '')")
            .arg(alice)
            .arg(aliceUser));
    // Only alice gets a balance row here; a test that needs one for bern calls SetBalance itself.
    SetBalance(alice, "1000");
    object->Session.SessionID = QStringLiteral("s1");
    object->Session.LanguageID = QStringLiteral("EN");
    object->Session.UserID = aliceUser;
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a failed SetUp, hence the flag.
    if (hostSet_) interp::SetCompilerHost(previousHost_);
    PaymentsDb::TearDown();
  }

  qint64 AddUser(qint64 owner, const char* language, const QString& code) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO zraccountsusers (AccessAccountID, RootUser, LanguageID, "
        "UserPassWordFinancial) VALUES (?, '1', ?, IF(?='', NULL, PASSWORD(OLD_PASSWORD(?))))"));
    // The code is bound twice because the statement uses it twice: once to test for empty, once to
    // hash it. The order must follow the placeholders.
    for (const QVariant& value :
         {QVariant(owner), QVariant(QString::fromLatin1(language)), QVariant(code), QVariant(code)})
      query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    return query.lastInsertId().toLongLong();
  }
  void SetBalance(qint64 owner, const QString& amount, int type = 0,
                  const QString& currency = QStringLiteral("XAF")) {
    // Inserts the row or overwrites its amount, so it can be called again for the same owner,
    // currency and type. The amount goes in unquoted and must be a plain SQL number; %4 appears
    // twice and one arg fills both.
    Run(QStringLiteral("INSERT INTO zraccountbalances (AccountID, Currency, TransactionType, "
                       "Amount) VALUES (%1, '%2', %3, %4) ON DUPLICATE KEY UPDATE Amount=%4")
            .arg(owner)
            .arg(currency)
            .arg(type)
            .arg(amount));
  }
  QString BalanceOf(qint64 owner, int type = 0) {
    return One(QStringLiteral("SELECT Amount FROM zraccountbalances WHERE AccountID=%1 AND "
                              "Currency='XAF' AND TransactionType=%2")
                   .arg(owner)
                   .arg(type));
  }
  // point: "OnBeforeCreditInOut", "OnCreditInOut" or "OnCreditOutPinFail".
  void Hook(qint64 owner, const QString& point, const QString& code,
            const QString& flag = QStringLiteral("1")) {
    QSqlQuery query(db);
    // Column names cannot be bound, so the point is written into the text twice: "OnCreditInOut"
    // fills both OnCreditInOut and OnCreditInOutCode. The values are bound, which lets a script
    // contain quotes.
    query.prepare(QStringLiteral("INSERT INTO zrsmssettings (AccountID, %1, %1Code) VALUES (?,?,?)")
                      .arg(point));
    query.addBindValue(owner);
    query.addBindValue(flag);
    query.addBindValue(code);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
  }
  // A hook script answering the expression.
  static QString Answering(const QString& expression) {
    // Answering("'No'") gives a script whose second line is RESULT := 'No'; so the argument must
    // be an expression in the script language, with its own quotes.
    return QStringLiteral("VAR RESULT : STRING;\nRESULT := ") + expression + QStringLiteral(";\n");
  }
  // The default code is the one SetUp gave alice. With the default options, sending 100 from her
  // 1000 leaves 895, because the FromFee of 5 is taken on top.
  TTransfer Send(double amount, const QString& code = QStringLiteral("1234"),
                 const QString& options = QStringLiteral("{\"FromFee\":\"5\",\"ToFee\":\"2\"}")) {
    TTransfer t;
    t.AccountID = alice;
    t.AccountIDTo = bern;
    t.FinancialCode = code;
    t.Amount = amount;
    t.Currency = QStringLiteral("XAF");
    t.Options = options;
    return t;
  }
  TAllResultTypeExtended Transfer(const TTransfer& t) {
    TAccountTransfer transfer(*object);
    // Copied at each call, so a test must set seam before Transfer; left unset, it is an empty
    // function.
    transfer.Seam = seam;
    transfer.HookRan = [this](const THookPoint& point,
                              const std::vector<interp::TiVariableRecord>& variables,
                              const QString& answer) {
      HookRun run{QString::fromLatin1(point.FlagColumn), {}, int(variables.size()), answer};
      // Unnamed variables are left out of the map, and of two with the same name the later one
      // wins.
      for (const interp::TiVariableRecord& v : variables)
        if (!v.Nom.isEmpty()) run.Variables.insert(v.Nom, v.Valeur);
      // The list is not cleared between calls: a second Transfer in one test appends after the
      // first one's runs.
      hooks.append(run);
    };
    TAllResultTypeExtended result;
    transfer.Run(t, result);
    return result;
  }
  QString LedgerRows(qint64 owner) {
    return One(
        QStringLiteral("SELECT COUNT(*) FROM zraccounttransactions WHERE AccountID=%1").arg(owner));
  }
  QString Column(qint64 owner, const QString& column) {
    // The highest NEng is the owner's newest row, so after several transfers this reads the last
    // one. The column is written into the statement as it stands.
    return One(QStringLiteral("SELECT %1 FROM zraccounttransactions WHERE AccountID=%2 "
                              "ORDER BY NEng DESC LIMIT 1")
                   .arg(column)
                   .arg(owner));
  }
  QString Notices(qint64 owner) {
    return One(QStringLiteral("SELECT COUNT(*) FROM zrussdaccesspointsappsnotifications WHERE "
                              "AccountID=%1")
                   .arg(owner));
  }

  qint64 alice = 0, bern = 0, head = 0, aliceUser = 0, bernUser = 0;
  std::function<void(TAccountTransfer::TStage)> seam;
  QList<HookRun> hooks;

 private:
  interp::TCompilerHost previousHost_;
  bool hostSet_ = false;
};

}  // namespace zr::payments::test
