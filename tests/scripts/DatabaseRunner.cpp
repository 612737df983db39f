// The runners on the test database, for the account named on the script's first line ("// owner
// N", else 57); without a test database they answer "skipped: " + why. "connections": an
// interpreter in production with the FDO, list-view, named-query and array families; the named
// array DB holds the test database's connection lines; it lists the errors and the variables.
// "production": zr-script-run's own road with --production and --db, as users run scripts; it
// lists the run's errors and variables.
#include <QStringList>

#include "script/interpreter/Compiler.h"
#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/connections/ConnectionFixture.h"
#include "tests/scripts/RunnerLines.h"
#include "tests/scripts/ScriptRunners.h"

namespace zr::interp::test {
namespace {

qint64 OwnerOf(const QString& script) {
  const QString first = script.section(QStringLiteral("\r\n"), 0, 0);
  if (!first.startsWith(QStringLiteral("// owner "))) return 57;
  return first.mid(9).trimmed().toLongLong();
}

QString Run(const QString& script, const QSqlDatabase& db) {
  builtins::test::ConnectionFixture f(OwnerOf(script));
  f.OnDatabase(db);
  f.Lines(QStringLiteral("DB"), builtins::test::TestDatabaseLines());
  TiCompiler& compiler = *f.run.compiler;
  return RunCompiled(compiler, script).join(u'\n') + u'\n';
}

}  // namespace

QString RunProductionScript(const QString& script) {
  const QString reason = zr::test::TestDatabaseSkipReason();
  if (!reason.isEmpty()) return QStringLiteral("skipped: ") + reason;
  const settings::FormatSettings saved = settings::Regional();
  tools::TScriptRunOptions options;
  options.Production = true;
  options.Database = zr::test::TestConnectionText();
  options.OwnerAccountID = OwnerOf(script);
  const QString output = ListOutcome(tools::RunScriptText(script, options));
  settings::SetRegional(saved);
  return output;
}

QString RunDatabaseScript(const QString& script) {
  const QString reason = zr::test::TestDatabaseSkipReason();
  if (!reason.isEmpty()) return QStringLiteral("skipped: ") + reason;
  const QString name = QStringLiteral("zr-script-db");
  QString output;
  {
    QSqlDatabase db = zr::test::OpenTestDatabase(name);
    output = db.isOpen() ? Run(script, db) : QStringLiteral("no test database\n");
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return output;
}

}  // namespace zr::interp::test
