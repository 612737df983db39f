// FDO_QUERY_EXECUTE and FDO_QUERY_INSERT: a statement, or one row, on one of the run's
// connections, for the platform's own scripts and stand-alone engines.
#include <QSqlQuery>

#include "script/builtins/connections/ConnectionBuiltins.h"
#include "script/builtins/connections/FdoConnections.h"
#include "script/builtins/connections/FdoRowInserter.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/services/FdoErrors.h"

namespace zr::builtins {
namespace {

const QString kPartsSeparator = QStringLiteral("&&&&&");

// Empty text: no item; otherwise every piece, empty ones kept.
QStringList Pieces(const QString& text, const QString& separator) {
  return text.isEmpty() ? QStringList() : text.split(separator);
}

void ReportTagged(TBuiltinCall& c, const QString& suffix) {
  const TTaggedException e = CurrentTaggedException();
  c.Result.ResultString = e.Tag + e.Message + suffix;
  c.Result.Errors = e.Message;
  DebugStationLog(c, QStringLiteral("FDOSQLQuery: ") + c.Result.ResultString +
                         QStringLiteral(" - ") + e.Message);
}

}  // namespace

void FdoQueryExecute(TBuiltinCall& c) {
  if (!FdoOwnerGuard(c)) return;
  interp::TZRSQLConnection* found = nullptr;
  if (!LookUpConnection(c, 1, found)) return;
  // MySQL reads a backslash in a literal as an escape: doubled, the script's text is stored.
  const QString statement = QString(c.Text(0)).replace(u'\\', QStringLiteral("\\\\"));
  interp::TZRSQLConnection* connection = ConnectionFor(c, found);
  if (!connection) return;
  try {
    QSqlQuery query(connection->DataBase());
    if (!query.exec(statement)) throw EFdoError(SqlErrorText(query.lastError()));
    c.Result.ResultString =
        QStringLiteral("1,") + QString::number(query.numRowsAffected()) + QStringLiteral(",Done");
  } catch (...) {
    ReportTagged(c, QStringLiteral("\r\n\r\nFDOSQLQuery: \r\n") + StatementText({statement}));
  }
}

void FdoQueryInsert(TBuiltinCall& c) {
  if (!FdoOwnerGuard(c)) return;
  interp::TZRSQLConnection* found = nullptr;
  if (!LookUpConnection(c, 4, found)) return;
  // Joined and split again: an argument holding the separator shifts the parts after it.
  const QStringList parts = QStringList{c.Text(0), c.Text(1), c.Text(2), c.Text(3)}
                                .join(kPartsSeparator)
                                .split(kPartsSeparator);
  QStringList names = Pieces(parts[1], QStringLiteral(","));
  for (QString& name : names) name = name.trimmed();
  const QStringList values = Pieces(parts[2], parts[3].isEmpty() ? QStringLiteral(",") : parts[3]);
  if (names.size() != values.size())
    return ResultFailure(
        c, QStringLiteral("Fields names (%1) count MUST match Fields values (%2) count")
               .arg(names.size())
               .arg(values.size()));
  if (names.isEmpty())
    return ResultFailure(c, QStringLiteral("At leat one field name or field value required"));
  interp::TZRSQLConnection* connection = ConnectionFor(c, found);
  if (!connection) return;
  try {
    TFdoRowInserter inserter(connection->DataBase(), parts[0]);
    for (qsizetype i = 0; i < names.size(); ++i) inserter.SetFieldValue(names[i], values[i]);
    inserter.Post();
    c.Result.ResultString = QStringLiteral("1, Row inserted in ") + parts[0];
  } catch (...) {
    ReportTagged(c, QString());
  }
}

}  // namespace zr::builtins
