// MYSQL_FUNCTION: an SQL expression without tables opened as a named query (database road), or
// sent to the script service, whose list reply fills the editor's result tab in its test run.

#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/Settings.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/DatabaseRoad.h"
#include "script/builtins/frame/QueryResultTab.h"
#include "script/builtins/frame/SqlFragment.h"
#include "script/builtins/mysql/MysqlBuiltins.h"
#include "script/builtins/mysql/MysqlRoads.h"
#include "script/services/EditorResultPages.h"

namespace zr::builtins {
namespace {

const QString kSignature = QStringLiteral("(QueryName, SQLFunction, ConnectionStr : String)]");

// False after refusing: tables for every account but the platform's, and command words other
// than SELECT and SHOW off the stand-alone platform.
bool Guards(TBuiltinCall& c) {
  const bool restricted = !PlatformOwner(c) && c.Compiler.StandAloneEngineType == 0;
  if (restricted && NamesATable(c.Text(1))) {
    RefuseCall(c, QStringLiteral("SQL Function MUST NOT access table"));
    return false;
  }
  if (!restricted || c.Compiler.ZRPlatform == u"PF_STAND_ALONE") return true;
  if (!c.Compiler.HasSQLCommand(c.Text(1), QStringLiteral("SELECT ")) ||
      !c.Compiler.HasSQLCommand(c.Text(1), QStringLiteral("SHOW ")))
    return true;
  core::windows::DialogProvider()->ShowMessage(QStringLiteral("What?"), QStringLiteral("Alert"), 0,
                                               0, -1);
  const QStringList words =
      c.Compiler.ListBoxSQLCommands ? *c.Compiler.ListBoxSQLCommands : QStringList();
  RefuseCall(c, QStringLiteral("No SQL Command in parameters for function call [") + c.Name +
                    kSignature + QStringLiteral(", Commands (") + words.join(u',') + u')');
  return false;
}

// The named entry, appended when the name is new.
interp::TZRSADOQuery& NamedEntry(interp::TRunState& compiler, const QString& name) {
  const int count = std::min(compiler.NBSQLQueriesProd, int(compiler.SQLQuery.size()));
  for (int i = 0; i < count; ++i)
    if (compiler.SQLQueryName[std::size_t(i)] == name &&
        name.size() <= interp::TShortName::maxLength())
      return *compiler.SQLQuery[std::size_t(i)];
  compiler.SQLQueryName.resize(std::size_t(count));
  compiler.SQLQuery.resize(std::size_t(count));
  compiler.SQLQueryName.push_back(name);
  compiler.SQLQuery.push_back(std::make_unique<interp::TZRSADOQuery>());
  compiler.NBSQLQueriesProd = count + 1;
  return *compiler.SQLQuery.back();
}

// The connection text the function runs on: the deployment's restricted one for other accounts
// when it is set, else the script's own, else none (the run's connection).
QString FunctionConnection(TBuiltinCall& c) {
  const QString restricted = settings::Settings::instance().Deployment(kScriptFunctionDSN);
  if (!restricted.isEmpty() && !PlatformOwner(c)) return restricted;
  return Given(c, 2) ? c.Text(2) : QString();
}

void ReportFailure(TBuiltinCall& c, const QString& message, const QStringList& sql) {
  QString text = QStringLiteral("0,") + message + QStringLiteral("\r\n\r\nSQLQuery: \r\n");
  for (const QString& line : sql) text += line + QStringLiteral("\r\n");
  c.Result.ResultString = text;
  c.Result.Errors = message;
  if (c.Compiler.DEBUG && c.Compiler.ServerObjectLight)
    c.Compiler.ServerObjectLight->WriteStationMessage(
        QStringLiteral("SQLQuery: ") + text + QStringLiteral(" - ") + message,
        QStringLiteral("Server ipw"), QString());
}

void OnDatabase(TBuiltinCall& c) {
  SetString(c, QString());
  QString& name = c.Args[0].ElementValeur;
  name = AsciiUpper(name);
  interp::TZRSADOQuery& query = NamedEntry(c.Compiler, name);
  try {
    const TStatementService service(c, FunctionConnection(c));
    query.Close();
    query.SetConnection(service.Query().Connection());
    query.SQL = {c.Text(1)};
    // The rows are copied on opening: the connection may go back to the pool afterwards.
    query.Open();
    c.Result.ResultString = QString::number(query.RecordCount()) + QStringLiteral(" Row(s)");
  } catch (...) {
    ReportFailure(c, CurrentException().Message, query.SQL);
  }
}

void ShowReply(TBuiltinCall& c) {
  const QString reply = c.Result.ResultString;
  if (c.Compiler.IsServerScript || reply.startsWith(QStringLiteral("-1"))) return;
  IEditorResultPages* pages = ResultPagesFor(c.Compiler);
  if (!pages) {
    c.Result.Errors = reply;
    return;
  }
  const TListReply list = ParseListReply(reply);
  c.Result.ResultString = list.RowsText + QStringLiteral(" Row(s)");
  QString& name = c.Args[0].ElementValeur;
  name = AsciiUpper(name);
  ShowQueryResultTab(*pages, name, list, c.Result.ResultString);
}

}  // namespace

void MysqlFunction(TBuiltinCall& c) {
  if (!Guards(c)) return;
  if (DatabaseRoad(c.Compiler)) return OnDatabase(c);
  if (!ServerRoad(c.Compiler)) return;
  if (ServerCall(c, QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIESEXT2"),
                 c.Text(1) + QStringLiteral("&&&&") + (c.Count() > 2 ? c.Text(2) : QString()),
                 QStringLiteral("0,Exception,")))
    ShowReply(c);
}

}  // namespace zr::builtins
