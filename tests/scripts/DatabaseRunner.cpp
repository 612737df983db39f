// The "connections" runner: an interpreter in production on the test database with the FDO,
// list-view, named-query and array families, for the account named on the script's first line
// ("// owner N", else 57); the named array DB holds the test database's connection lines. It
// lists the errors and the variables. Without a test database it answers "skipped: " + why.
#include <QStringList>

#include "script/interpreter/Compiler.h"
#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/connections/ConnectionFixture.h"
#include "tests/scripts/ScriptRunners.h"

namespace zr::interp::test {
namespace {

QString Shown(QString text) {
  return text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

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
  TAllResultTypeExtended result = compiler.NormaliserExpression(script);
  if (result.ResultBoolean1) result = compiler.AssignVariables(*compiler.iMainExpression, true);
  if (result.ResultBoolean1)
    result = compiler.GetFinalTotalResult(*compiler.iMainExpression, false, false);
  QStringList lines{QStringLiteral("errors: ") + Shown(result.Errors)};
  for (const TiVariableRecord& v : compiler.iMainExpression->Variables)
    lines.append(v.Nom + u' ' + v.TypeVariable + QStringLiteral(" = '") + Shown(v.Valeur) + u'\'');
  return lines.join(u'\n') + u'\n';
}

}  // namespace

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
