// The table-row and SMS built-ins as zr-script-run runs them: the gates off production, and with
// --production on the test database the real row copy and token settlement at the simulator.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include "tests/db/TestDatabase.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/SettlementRoute.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::builtins::test {
namespace {

// Scripts using the table-row and SMS built-ins are run whole here, and both their variables and
// the rows they leave on the test database are checked. Each test hands its script to Run, which
// keeps the outcome's error and result text in members and returns the variables by name. Rows are
// tracked in two ways, sales by the ids list and messages by the random phone number. TearDown
// deletes by both, so a row a test creates must be reachable through one of them.
class AccountFamiliesScriptRunDb : public zr::test::TestDatabaseFixture {
 protected:
  void TearDown() override {
    // With no ids the statement would end in IN (), a syntax error in MySQL, so a test that made
    // no sale leaves it out.
    if (!IsSkipped() && !ids.isEmpty())
      Exec("DELETE FROM zraccountproductssales WHERE NEng IN (" + ids.join(',') + ")");
    if (!IsSkipped()) Exec("DELETE FROM ZRSMS WHERE Recipient='" + phone + "'");
    TestDatabaseFixture::TearDown();
  }
  void Exec(const QString& sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  QString Sale(const QString& extras) {
    QSqlQuery q(db);
    EXPECT_TRUE(
        q.prepare("INSERT INTO zraccountproductssales (SellerAccountID, Pending, "
                  "ReceiptExtras) VALUES (57, '1', ?)"));
    q.addBindValue(extras);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // LAST_INSERT_ID() is kept per connection, so it is asked on db straight after the insert; the
    // id then goes to ids for TearDown.
    EXPECT_TRUE(q.exec("SELECT LAST_INSERT_ID()") && q.next());
    ids.append(q.value(0).toString());
    return ids.back();
  }
  // The variables of a run for the head office's code.
  QHash<QString, QString> Run(const QString& script, bool production,
                              const QString& platform = {}) {
    tools::TScriptRunOptions options;
    if (production) options.Role = QStringLiteral("PF_HUBHOST");
    options.Database = zr::test::TestConnectionText();
    options.Production = production;
    options.OwnerAccountID = 9;
    options.Platform = platform;
    const tools::TScriptRunOutcome outcome = tools::RunScriptText(script, options);
    errors = outcome.Errors;
    result = outcome.ResultString;
    QHash<QString, QString> values;
    for (const auto& [name, value] : outcome.Variables) values.insert(name, value);
    return values;
  }
  QStringList ids;
  QString errors, result;
  // "06" and eight random digits, 10000000 to 99999998 because the upper bound is exclusive. It is
  // drawn anew for each test object and picks out that test's messages for reading and deleting.
  const QString phone =
      "06" + QString::number(QRandomGenerator::global()->bounded(10000000, 99999999));
};

TEST_F(AccountFamiliesScriptRunDb, OffProductionTheGatesAnswer) {
  // A refused call is a failed step: the run ends there with its text.
  const struct {
    const char* call;
    const char* answer;
  } cases[] = {
      {"SETTLETRANSFERTOKEN('5')",
       "0:::Functuon (SETTLETRANSFERTOKEN) works only on production session"},
      {"DUPLICATETABLELINE('t', '1')",
       "0,Functuon (DUPLICATETABLELINE) works only on production session"},
  };
  for (const auto& k : cases) {
    Run(QString("VAR S : STRING;\nS := %1;\n").arg(k.call), false);
    // The name is the call text up to its parenthesis, so SETTLETRANSFERTOKEN('5') gives
    // SETTLETRANSFERTOKEN. Both values go into one arg call, so a percent sign in the first could
    // not be taken for a placeholder.
    EXPECT_EQ(errors, QString("Unexpected error in function %1. [%2]")
                          .arg(QString::fromLatin1(k.call).section(u'(', 0, 0), k.answer));
  }
}

TEST_F(AccountFamiliesScriptRunDb, ProductionCopiesRowsAndSettlesAtThePlatform) {
  sim::PlatformSim platform{sim::SimConfig{}};
  // The route is given token 5 alone, so settling token 6 brings out the not-found answer.
  platform.AddRoute(QString::fromLatin1(sim::kSettlementRoutePath),
                    sim::MakeSettlementRoute(QJsonObject{
                        {"5", QJsonObject{{"ResultString", "ok"}, {"ResultBoolean", "true"}}}}));
  ASSERT_TRUE(platform.Start());
  const QString sale = Sale("a'b");
  // One run makes five calls: C copies the sale, M asks for row 0, T has a stray semicolon in the
  // table name, S settles the known token and N an unknown one. These refusals come back as
  // values, so the script goes on to its end.
  const QHash<QString, QString> v = Run(
      "VAR C, M, T, S, N : STRING;\nC := DUPLICATETABLELINE('zraccountproductssales', '" + sale +
          "');\nM := DUPLICATETABLELINE('zraccountproductssales', '0');\n"
          "T := DUPLICATETABLELINE('zraccountproductssales;', '1');\n"
          "S := SETTLETRANSFERTOKEN('5');\nN := SETTLETRANSFERTOKEN('6');\n",
      true, "http://" + platform.HostPort());
  // Success reads "1," followed by the new row's id: "1,123" leaves "123".
  const QString copy = v.value("C").mid(2);
  ASSERT_TRUE(v.value("C").startsWith("1,")) << v.value("C").toStdString() << errors.toStdString();
  // Noted before the query below, whose ASSERT could end the test early; TearDown still deletes
  // the copy then.
  ids.append(copy);
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("SELECT SellerAccountID, ReceiptExtras FROM zraccountproductssales WHERE "
                     "NEng=" +
                     copy) &&
              q.next());
  EXPECT_EQ(q.value(0).toString() + "|" + q.value(1).toString(), "57|a'b");
  EXPECT_EQ(v.value("M"), "0,Line not found.");
  EXPECT_EQ(v.value("T"), "0,Table not found.");
  EXPECT_EQ(v.value("S"), "1::: ok");
  EXPECT_EQ(v.value("N"), "0::: Token not found");
}

TEST_F(AccountFamiliesScriptRunDb, ProductionSmsAreQueuedOnThePlatformDatabase) {
  // P gives a sender of fifteen letters; O adds a fourth argument, which is refused for this
  // account.
  const QHash<QString, QString> v = Run("VAR P, O : STRING;\nP := SENDSMS('" + phone +
                                            "', 'Hello', 'ABCDEFGHIJKLMNO');\nO := SENDSMS('" +
                                            phone + "', 'Hello', 'H', '1');\n",
                                        true);
  EXPECT_EQ(v.value("P"), "1 sms inserted.") << errors.toStdString();
  EXPECT_EQ(v.value("O"),
            "0, No sms option available for this account apart from paid sms. remove last "
            "function parameter for paid sms.");
  QSqlQuery q(db);
  ASSERT_TRUE(
      q.exec("SELECT AccountID, Sender, SkeepBilling FROM ZRSMS WHERE Recipient='" + phone + "'"));
  ASSERT_TRUE(q.next());
  // Account 9 is the owner set in Run, and the fifteen-letter sender is stored as its first
  // eleven, ABCDEFGHIJK.
  EXPECT_EQ(q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString(),
            "9|ABCDEFGHIJK|0");
  // A single row shows that the refused call queued nothing.
  EXPECT_FALSE(q.next());
}

}  // namespace
}  // namespace zr::builtins::test
