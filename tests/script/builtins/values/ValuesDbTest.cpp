// The value family's database road as zr-script-run runs it: operator numbers as JSON, also
// drawn by two runs at once, and the database switch with its refusals.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "tests/script/payments/PaymentsDbFixture.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::builtins::test {
namespace {

// Exercises the value built-ins against the test database by two paths: RunText executes a script
// inside this process and returns its variables, while Start and Variable launch a separate
// program and read the variables from the JSON it prints. The tests seed rows or tables first, run
// a script, then compare its answers and, where rows change, what the tables hold afterwards.
// Start has to come before Variable, which waits for the program to end and then drains its
// output.
class ValuesDb : public payments::test::PaymentsDb {
 protected:
  // A variable missing from the outcome reads back as an empty string through QHash::value, so a
  // script that did not run shows up as a failed comparison.
  QHash<QString, QString> RunText(const QString& text) {
    tools::TScriptRunOptions options;
    options.Database = zr::test::TestConnectionText();
    options.Production = true;
    options.OwnerAccountID = 9;
    const tools::TScriptRunOutcome outcome = tools::RunScriptText(text, options);
    QHash<QString, QString> variables;
    for (const auto& [name, value] : outcome.Variables) variables.insert(name, value);
    return variables;
  }
  // The script run by a zr-script-run program of its own; the run's layer is one per process.
  void Start(QProcess& program, const QString& script) {
    program.start(ZR_SCRIPT_RUN, {script, "--production", "--db", zr::test::TestConnectionText(),
                                  "--owner", "9", "--timeout", "120"});
  }
  // Works once per program, because reading standard output consumes it. A missing key or a value
  // that is not a string comes back as an empty string, as Qt's JSON accessors do not fail.
  static QString Variable(QProcess& program, const char* name) {
    EXPECT_TRUE(program.waitForFinished(180000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(program.readAllStandardOutput())
        .object()
        .value("variables")
        .toObject()
        .value(QLatin1String(name))
        .toString();
  }
};

TEST_F(ValuesDb, OperatorNumbersAsJson) {
  Run("INSERT INTO zrfinancialoperators (AccountID) VALUES (" + Acc() + ")");
  // The row holds the last number given, so 16 makes the next draw 17.
  Run("INSERT INTO zrfinancialoperatorstransactionsids (OperatorID, LastTransactionID) VALUES (" +
      Acc() + ", 16)");
  const QString unknown = QString::number(account + 1);
  const QHash<QString, QString> v = RunText(
      "VAR S, U, Z, T : STRING;\nS := CreateFinancialOperatorID('" + Acc() +
      "');\nU := CreateFinancialOperatorID('" + unknown +
      "');\nZ := CreateFinancialOperatorID('0');\nT := CreateFinancialOperatorID('abc');\n");
  EXPECT_EQ(v.value("S"), R"j({"Status":"True", "TransactionID":"17", "Message":"Successfull"})j");
  EXPECT_EQ(v.value("U"),
            R"j({"Status":"False", "TransactionID":"1", "Message":"Unknowed OperatorID"})j");
  EXPECT_EQ(v.value("Z"),
            R"j({"Status":"False", "TransactionID":"0", "Message":"Invalid OperatorID (0)"})j");
  EXPECT_TRUE(v.value("T").startsWith("0,'abc' is not a valid integer value"))
      << v.value("T").toStdString();
}

TEST_F(ValuesDb, TwoRunsNeverDrawTheSameNumber) {
  Run("INSERT INTO zrfinancialoperators (AccountID) VALUES (" + Acc() + ")");
  // Fifty answers are joined in L with a semicolon after each, which is what the split below
  // relies on.
  const QString script = "VAR I : INTEGER;\nVAR L : STRING;\nFOR I := 1 TO 50 DO L := L + " +
                         QStringLiteral("CreateFinancialOperatorID('") + Acc() + "') + ';';\n";
  // Declared before the two QProcess objects, so the folder is removed after they are destroyed.
  QTemporaryDir dir;
  QFile file(dir.filePath("draw.zrs"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(script.toUtf8());
  file.close();
  QProcess one, two;
  // Both programs start before either is waited for; waiting in between would make the draws
  // sequential and test nothing about sharing.
  Start(one, file.fileName());
  Start(two, file.fileName());
  const QString first = Variable(one, "L"), second = Variable(two, "L");
  QSet<QString> numbers;
  for (const QString& json : (first + second).split(u';', Qt::SkipEmptyParts)) {
    EXPECT_TRUE(json.startsWith(R"j({"Status":"True", "TransactionID":")j")) << json.toStdString();
    // Cut at the quotes, {"Status":"True", "TransactionID":"17" has Status in section 1, True in
    // 3, TransactionID in 5 and the number in 7.
    numbers.insert(json.section(u'"', 7, 7));
  }
  // Two runs of 50 draws; a number given twice would collapse in the set and leave fewer than 100.
  EXPECT_EQ(numbers.size(), 100);
  EXPECT_EQ(One("SELECT LastTransactionID FROM zrfinancialoperatorstransactionsids WHERE "
                "OperatorID=" +
                Acc()),
            "100");
}

TEST_F(ValuesDb, DatabaseSwitchAndItsRefusals) {
  Run("CREATE DATABASE IF NOT EXISTS zr_second");
  Run("CREATE TABLE IF NOT EXISTS zr_switch_guard (NEng BIGINT PRIMARY KEY)");
  const QHash<QString, QString> v = RunText(
      "VAR S, U, X : STRING;\nS := SessionSetActiveDatabase('zr_second');\n"
      "U := SessionSetActiveDatabase('zr_no_such_database');\n"
      "X := SessionSetActiveDatabase('x`; DROP TABLE zr_switch_guard');\n");
  EXPECT_EQ(v.value("S"), "1, Done");
  EXPECT_TRUE(v.value("U").startsWith("0,")) << v.value("U").toStdString();
  EXPECT_TRUE(v.value("U").contains("zr_no_such_database")) << v.value("U").toStdString();
  EXPECT_TRUE(v.value("X").startsWith("0,")) << v.value("X").toStdString();
  // The count can be read only while the table exists, so this shows that the DROP inside the
  // third name was not executed.
  EXPECT_EQ(One("SELECT COUNT(*) FROM zr_switch_guard"), "0");
}

}  // namespace
}  // namespace zr::builtins::test
