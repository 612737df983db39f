// MYSQL_EXECUTE: a statement of the platform's own account, its parameters bound from a named
// array, on the run's connection or a pooled one for another connection text.
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/DatabaseRoad.h"
#include "script/builtins/mysql/MysqlBuiltins.h"
#include "script/builtins/mysql/MysqlRoads.h"

namespace zr::builtins {
namespace {

// The connection's default database; the name is checked, never spliced in as written.
void UseDataBase(interp::TZRSADOQuery& query, const QString& name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_$]+$"));
  if (!plain.match(name).hasMatch())
    throw interp::EZRException(QStringLiteral("Invalid database name \"") + name + u'"');
  QSqlDatabase db = query.Connection();
  if (!db.isOpen()) db.open();
  QSqlQuery use(db);
  if (!use.exec(QStringLiteral("USE `") + name + u'`'))
    throw interp::EZRException(use.lastError().text());
}

// False when the array is not there: only Errors tells.
bool BindArray(TBuiltinCall& c, interp::TZRSADOQuery& query) {
  const int index = FindArray(c.Compiler, c.Text(2));
  if (index < 0) {
    c.Result.Errors = QStringLiteral("Params array not found in function call [") + c.Name +
                      QStringLiteral("...)]");
    c.Result.ResultBoolean1 = false;
    return false;
  }
  const QStringList& names = ArrayDimension(c.Compiler, index, 0);
  const QStringList& values = ArrayDimension(c.Compiler, index, 1);
  query.SetParamCheck(true);
  for (qsizetype i = 0; i < names.size(); ++i) query.SetParamValue(names[i], values.value(i));
  return true;
}

void Run(TBuiltinCall& c, interp::TZRSADOQuery& query) {
  if (Given(c, 3)) UseDataBase(query, c.Text(3));
  query.Close();
  // Backslashes reach the database as written in the script.
  query.SQL = {QString(c.Text(0)).replace(u'\\', QStringLiteral("\\\\"))};
  if (Given(c, 2) && !BindArray(c, query)) return;
  query.ExecSQL();
  c.Result.ResultString =
      QStringLiteral("1,") + QString::number(query.RowsAffected()) + QStringLiteral(",Done");
}

void OnDatabase(TBuiltinCall& c) {
  SetString(c, QString());
  interp::TZRSADOQuery* used = nullptr;
  try {
    const TStatementService service(c, Given(c, 1) ? c.Text(1) : QString());
    used = &service.Query();
    Run(c, *used);
    used->SetParamCheck(false);
  } catch (...) {
    const TCaughtException e = CurrentException();
    c.Result.ResultString =
        (e.Database ? QStringLiteral("0, EDatabaseError, ") : QStringLiteral("0, Exception, ")) +
        e.Message;
    // A pooled query is gone with its object; only the run's own may still be used here.
    if (used && !Given(c, 1)) used->SetParamCheck(false);
  }
}

}  // namespace

void MysqlExecute(TBuiltinCall& c) {
  if (!AccountGate(c)) return;
  if (DatabaseRoad(c.Compiler)) return OnDatabase(c);
  if (!ServerRoad(c.Compiler)) return;
  ServerCall(c, QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIESEXT"),
             c.Text(0) + u'&' + (c.Count() > 1 ? c.Text(1) : QString()),
             QStringLiteral("0,Exception,"));
}

}  // namespace zr::builtins
