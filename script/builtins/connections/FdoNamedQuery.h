// The interpreter's FDO query table as the two selecting built-ins fill it: get or create by name,
// open with parameters from a named array, and the editor's result tab.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"

class QSqlQuery;
class QSqlDatabase;

namespace zr::builtins {

// The entry's index under the upper-cased Name; a new entry is appended and counted at once.
int FdoQueryEntry(interp::TRunState& Compiler, const QString& Name);

// A fresh query of the entry on Connection, in place of what it held.
QSqlQuery& RebindFdoQuery(interp::TRunState& Compiler, int Entry, const QSqlDatabase& Connection);

// (name, value) pairs of the named array argument Index, when given: false after failing the call
// ("Params array not found in function call [" + name + Signature) when the array is missing.
bool ParamsArrayPairs(TBuiltinCall& Call, int Index, const QString& Signature,
                      QList<QPair<QString, QString>>& Pairs);

// Runs the statement with the pairs bound by name; raises EFdoError with the engine's message, or
// for a name the statement lacks. The cursor stands on the first record.
void OpenFdoStatement(QSqlQuery& Query, const QString& Statement,
                      const QList<QPair<QString, QString>>& Pairs);

// Records of an opened SELECT.
int FdoRecordCount(QSqlQuery& Query);

// In the editor's own test run: the rows on the result tab kept under Name, current record 1.
void ShowFdoQuery(TBuiltinCall& Call, const QString& Name, QSqlQuery& Query);

// ResultString "0," + message + the statement report, Errors the message; success untouched.
void ReportFdoQueryFailure(TBuiltinCall& Call, const QString& Message, const QStringList& Lines);

}  // namespace zr::builtins
