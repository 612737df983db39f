// The payment built-ins on the database road, run as zr-script-run runs them: as programs, two at
// once, and in process.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/script/payments/PaymentsDbFixture.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::payments::test {
namespace {

class PaymentsScriptRunDb : public PaymentsDb {
 protected:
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
  Run(QStringLiteral("DELETE FROM zraccounts WHERE NEng IN (%1, %2)").arg(Acc(), second));
  QString s, t;
  for (const auto& [name, value] : outcome.Variables) {
    if (name == QLatin1String("S")) s = value;
    if (name == QLatin1String("T")) t = value;
  }
  EXPECT_EQ(s, "{\"Status\":\"True\", \"Message\":\"" + second + "\"}")
      << outcome.Errors.toStdString();
  EXPECT_EQ(t, "{\"Status\":\"False\", \"Message\":\"Invalid TableName zraccounts;DROP TABLE x\"}");
  EXPECT_EQ(One("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() "
                "AND TABLE_NAME='zraccounts'"),
            "1");
}

}  // namespace
}  // namespace zr::payments::test
