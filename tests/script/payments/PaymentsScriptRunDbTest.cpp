// The payment built-ins on the database road, run as zr-script-run runs them: as programs, two at
// once, and in process; phone registration as a production script asks it.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::payments::test {
namespace {

// Runs short scripts through the zr-script-run program or its in-process entry point, then
// compares the script's final variables with the rows it left. Script writes the text to a file,
// Start launches a program on it without waiting, and Variables waits for the exit and parses the
// output. Two programs therefore overlap only if both are started before either is read.
class PaymentsScriptRunDb : public PaymentsDb {
 protected:
  // The counter gives each script its own file, s1.zrs and so on. QFile closes on return, so the
  // whole text is on disk before a program opens it.
  QString Script(const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("s%1.zrs").arg(++scripts));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  void Start(QProcess& program, const QString& script) {
    program.start(ZR_SCRIPT_RUN, {script, "--production", "--db", zr::test::TestConnectionText(),
                                  "--owner", "9", "--timeout", "120"});
  }
  static QJsonObject Variables(QProcess& program) {
    EXPECT_TRUE(program.waitForFinished(180000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // Output that is not the expected JSON yields an empty object instead of an error, so a broken
    // run shows up as empty variables in the caller's comparisons.
    return QJsonDocument::fromJson(program.readAllStandardOutput())
        .object()
        .value("variables")
        .toObject();
  }

  QTemporaryDir dir;
  int scripts = 0;
};

TEST_F(PaymentsScriptRunDb, TwoProcessesNeverShareAnOperatorNumber) {
  Run("INSERT INTO zrfinancialoperators (AccountID) VALUES (" + Acc() + ")");
  // Each program draws 200 numbers for the same operator. If both ever drew the same one, the
  // stored counter would end below 2 x 200 = 400.
  const QString script = Script(
      "VAR I, N : INTEGER;\nFOR I := 1 TO 200 DO N := GetFinancialOperatorLastTransactionID(" +
      Acc().toUtf8() + ");\n");
  QProcess first, second;
  Start(first, script);
  Start(second, script);
  const QJsonObject a = Variables(first);
  const QJsonObject b = Variables(second);
  EXPECT_EQ(One("SELECT LastTransactionID FROM zrfinancialoperatorstransactionsids WHERE "
                "OperatorID=" +
                Acc()),
            "400");
  // The last number each saw: one of them handed out the last one.
  EXPECT_EQ(qMax(a.value("N").toString().toInt(), b.value("N").toString().toInt()), 400);
}

TEST_F(PaymentsScriptRunDb, ChangedRowsOnTheDatabaseRoad) {
  const QString second = QString::number(account + 1);
  // The stored names are A and C and the script offers "A;B". The first matches, the second
  // differs, so only the second id is reported as changed.
  Run(QStringLiteral("INSERT INTO zraccounts (NEng, HolderName) VALUES (%1, 'A'), (%2, 'C')")
          .arg(Acc(), second));
  tools::TScriptRunOptions options;
  options.Database = zr::test::TestConnectionText();
  options.Production = true;
  options.OwnerAccountID = 9;
  const tools::TScriptRunOutcome outcome = tools::RunScriptText(
      "VAR S, T : STRING;\nS := GetUpdatedIDs('zraccounts', '" + Acc() + "," + second +
          "', 'HolderName', 'A;B', ';');\nT := GetUpdatedIDs('zraccounts;DROP TABLE x', '" + Acc() +
          "', 'HolderName', 'A', ';');\n",
      options);
  // The outcome already holds the script's variables, so the rows can be removed before anything
  // is compared.
  Run(QStringLiteral("DELETE FROM zraccounts WHERE NEng IN (%1, %2)").arg(Acc(), second));
  QString s, t;
  for (const auto& [name, value] : outcome.Variables) {
    if (name == QLatin1String("S")) s = value;
    if (name == QLatin1String("T")) t = value;
  }
  EXPECT_EQ(s, "{\"Status\":\"True\", \"Message\":\"" + second + "\"}")
      << outcome.Errors.toStdString();
  EXPECT_EQ(t, "{\"Status\":\"False\", \"Message\":\"Invalid TableName zraccounts;DROP TABLE x\"}");
  // The refused name carried a DROP TABLE for x; this confirms that zraccounts itself is still in
  // place.
  EXPECT_EQ(One("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() "
                "AND TABLE_NAME='zraccounts'"),
            "1");
}

TEST_F(PaymentsScriptRunDb, PhoneRegistrationAnswersItsObjectOnce) {
  // The lock is taken before the first insert, and a failure to get it ends the test with nothing
  // written.
  ASSERT_TRUE(builtins::test::LockSocialTables(db));
  // A country of this test alone: its dialling code is the account number's digits.
  const QString code = QString::number(account % 1000000 + 7000000);
  // An account of 1234567890 gives code 7567890. The length of 9 accepts 677445566, while the
  // eight digits of 67744556 are refused.
  Run(QStringLiteral("INSERT INTO zrcountries (CountryName, CountryCode, TelephoneCode, "
                     "CurrencyCode, TimeZone, LanguageCode, PhoneNumberLenght, ZRID) VALUES "
                     "('Runland', '%1', '%1', 'XAF', '+01:00', 'EN', 9, 0)")
          .arg(code));
  const QString script =
      Script("VAR S, T, U : STRING;\nS := ACCOUNT_REGISTRATION('" + code.toUtf8() +
             "', '677445566');\nT := ACCOUNT_REGISTRATION('" + code.toUtf8() +
             "', '677445566');\nU := ACCOUNT_REGISTRATION('" + code.toUtf8() + "', '67744556');\n");
  QProcess program;
  Start(program, script);
  const QJsonObject variables = Variables(program);
  // This local name hides the fixture's account number: from here on it is the id of the account
  // the script registered.
  const QString account = One(QStringLiteral("SELECT NEng FROM zraccounts WHERE "
                                             "HolderName='677445566' AND CountryPhoneCode='%1'")
                                  .arg(code));
  const QString user =
      One("SELECT NEng FROM zraccountsusers WHERE AccessAccountID=" + account + " AND RootUser=1");
  const QString found = R"({"Status":"OK","Message":"677445566","AccountID":")" + account +
                        R"(","UserID":")" + user + R"(","LanguageID":"EN"})";
  // The second registration must return the same account and user ids as the first, so it finds
  // the account instead of creating another.
  EXPECT_EQ(variables.value("S").toString(), found);
  EXPECT_EQ(variables.value("T").toString(), found);
  // A refusal keeps the shape of a success, with zero ids and an empty language.
  EXPECT_EQ(variables.value("U").toString(),
            R"x({"Status":"Failed","Message":"Invalid UssdPhoneNumber for CountryPhoneCode ()x" +
                code + R"x()","AccountID":"0","UserID":"0","LanguageID":""})x");
  // Neither the repeated call nor the refused one may have added an account.
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccounts WHERE CountryPhoneCode='" + code + "'"), "1");
}

}  // namespace
}  // namespace zr::payments::test
