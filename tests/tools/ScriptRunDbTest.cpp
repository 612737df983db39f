// zr-script-run with a database: the run's queries are prepared, so the database road answers.
#include <gtest/gtest.h>

#include "tests/db/TestDatabase.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::tools {
namespace {

class ScriptRunDb : public test::TestDatabaseFixture {};

// Before the run's queries were prepared this answered "0,No database for this run".
TEST_F(ScriptRunDb, TheDatabaseRoadReachesTheDatabase) {
  TScriptRunOptions options;
  options.Role = QStringLiteral("PF_HUBHOST");
  options.Database = test::TestConnectionText();
  options.Production = true;
  options.AccountID = 4242;
  const TScriptRunOutcome outcome =
      RunScriptText("VAR S : STRING;\nS := CSVLOADFILE('sales', '987654321', ';');\n", options);
  QString value;
  for (const auto& [name, text] : outcome.Variables)
    if (name == QLatin1String("S")) value = text;
  EXPECT_EQ(value, "0, Uploaded file id (987654321) not found") << outcome.Errors.toStdString();
  EXPECT_FALSE(outcome.Errors.contains("The database could not be opened"));
}

}  // namespace
}  // namespace zr::tools
