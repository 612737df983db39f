// FDO_QUERY_SELECT and FDO_FUNCTION: a composed SELECT, or a whole SQL function text, opened as a
// named query on one of the run's connections.
#include <QSqlQuery>

#include "script/builtins/connections/ConnectionBuiltins.h"
#include "script/builtins/connections/FdoConnections.h"
#include "script/builtins/connections/FdoNamedQuery.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SqlFragment.h"
#include "script/services/FdoErrors.h"

namespace zr::builtins {
namespace {

// Opens a named query for two built-ins that differ only in where the SQL comes from: one composes
// a SELECT from its arguments, the other takes a whole text after two checks. Both resolve a given
// connection name first and then share OpenNamed, which makes the entry, binds the parameters,
// opens, counts and shows. A call refused before OpenNamed leaves the query table untouched, while
// one that fails inside it leaves its entry behind.
const QString kSelectSignature = QStringLiteral(
    "(QueryName, TableName, FieldsNames, WhereCondition, OrderBy : String, Limit : Integer, "
    "GroupBy, Having, DataBaseConnection, ParametersArray2D : String)]");
const QString kFunctionSignature = QStringLiteral(
    "(QueryName, SQLFunction, DataBaseConnection, ParametersArray2D : String : String)]");

// Trailing arguments may be left off; the count is checked before the text is read, and a missing
// one counts as empty.
QString Optional(const TBuiltinCall& c, int index) {
  return c.Count() > index ? c.Text(index) : QString();
}

// Table T with the condition A=1 and the rest empty gives the lines SELECT * FROM T, WHERE,
// "1"="1", AND (A=1), LIMIT 100.
QStringList SelectLines(const TBuiltinCall& c) {
  const QString fields = c.Text(2).isEmpty() ? QStringLiteral("*") : c.Text(2);
  const QString limit = c.Text(5).isEmpty() ? QStringLiteral("100") : c.Text(5);
  // The condition that is always true lets WHERE stand even when the script gives none, and a
  // given one simply follows with AND.
  QStringList lines{QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + c.Text(1),
                    QStringLiteral("WHERE"), QStringLiteral("\"1\"=\"1\"")};
  if (!c.Text(3).isEmpty()) lines.append(QStringLiteral("AND (") + c.Text(3) + u')');
  // Clauses follow the order SQL demands, not that of the arguments: ORDER BY is argument 4 but
  // must come after GROUP BY and HAVING, arguments 6 and 7.
  if (!Optional(c, 6).isEmpty()) lines.append(QStringLiteral("GROUP BY ") + c.Text(6));
  if (!Optional(c, 7).isEmpty()) lines.append(QStringLiteral("HAVING ") + c.Text(7));
  if (!c.Text(4).isEmpty()) lines.append(QStringLiteral("ORDER BY ") + c.Text(4));
  lines.append(QStringLiteral("LIMIT ") + limit);
  return lines;
}

// The named query on its connection with Lines, opened, counted and shown. Whatever fails after
// the entry exists is reported with the statement; the entry stays.
void OpenNamed(TBuiltinCall& c, interp::TZRSQLConnection* found, const QStringList& lines,
               int paramsIndex, const QString& signature) {
  QString& name = c.Args[0].ElementValeur;
  name = AsciiUpper(name);
  // The entry is made before the connection is settled, so it exists even when no connection is
  // found.
  const int entry = FdoQueryEntry(c.Compiler, name);
  try {
    interp::TZRSQLConnection* connection = ConnectionFor(c, found);
    if (!connection) return;
    QSqlQuery& query = RebindFdoQuery(c.Compiler, entry, connection->DataBase());
    QList<QPair<QString, QString>> pairs;
    // The query is already rebound here: a missing array leaves the entry with a fresh, unopened
    // query instead of its earlier result.
    if (!ParamsArrayPairs(c, paramsIndex, signature, pairs)) return;
    OpenFdoStatement(query, lines.join(QStringLiteral("\r\n")), pairs);
    c.Result.ResultString = QString::number(FdoRecordCount(query)) + QStringLiteral(" Row(s)");
    ShowFdoQuery(c, name, query);
  } catch (...) {
    ReportFdoQueryFailure(c, CurrentTaggedException().Message, lines);
  }
}

}  // namespace

void FdoQuerySelect(TBuiltinCall& c) {
  if (!IntegerArgument(c, 5, kSelectSignature)) return;
  interp::TZRSQLConnection* found = nullptr;
  // Without a name, found stays null and OpenNamed falls back to the inherited connection; a name
  // that is not kept ends the call here.
  if (!LookUpConnection(c, 8, found)) return;
  OpenNamed(c, found, SelectLines(c), 9, kSelectSignature);
}

void FdoFunction(TBuiltinCall& c) {
  const QString& sql = c.Text(1);
  if (NamesATable(sql) && !PlatformOrEngineRun(c))
    return RefuseCall(c, QStringLiteral("SQL Function MUST NOT access table"));
  // Not tied to the owner check above, so it holds for the platform's own scripts too.
  if (c.Compiler.HasSQLCommand(sql, QStringLiteral("SELECT "))) {
    // The word list may be null; the message then shows empty brackets.
    const QStringList words =
        c.Compiler.ListBoxSQLCommands ? *c.Compiler.ListBoxSQLCommands : QStringList();
    return RefuseCall(c, QStringLiteral("No SQL Command in parameters for function call [") +
                             c.Name +
                             QStringLiteral("(QueryName, SQLFunction, ConnectionStr : String)]") +
                             QStringLiteral(", Commands (") + words.join(u',') + u')');
  }
  interp::TZRSQLConnection* found = nullptr;
  if (!LookUpConnection(c, 2, found)) return;
  OpenNamed(c, found, {sql}, 3, kFunctionSignature);
}

}  // namespace zr::builtins
