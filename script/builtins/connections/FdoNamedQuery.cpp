// Named FDO queries: the table entry, parameters, opening, and the editor's result tab.
#include "script/builtins/connections/FdoNamedQuery.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "script/builtins/connections/FdoConnections.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/services/EditorResultPages.h"
#include "script/services/FdoErrors.h"

namespace zr::builtins {

// Keeps the run's named queries in two parallel lists and carries one of them from its entry to
// the rows on the editor's tab. An entry starts with an unconnected query, is rebound to the
// chosen connection, then opened, and only after that counted and shown. The query objects belong
// to the run state and callers work on references, so rebinding an entry ends the result it held
// before.
int FdoQueryEntry(interp::TRunState& Compiler, const QString& Name) {
  const int count = std::min(Compiler.NBSQLQueriesProdFDO, int(Compiler.SQLQueryNameFDO.size()));
  // A name over the short-name limit skips the search, so each call with such a name appends
  // another entry.
  if (Name.size() <= interp::TShortName::maxLength())
    for (int i = 0; i < count && i < int(Compiler.SQLQueryFDO.size()); ++i)
      if (Compiler.SQLQueryNameFDO[std::size_t(i)] == Name) return i;
  Compiler.SQLQueryNameFDO.resize(std::size_t(count));
  Compiler.SQLQueryFDO.resize(std::size_t(count));
  Compiler.SQLQueryNameFDO.push_back(Name);
  Compiler.SQLQueryFDO.push_back(std::make_unique<QSqlQuery>());
  // Set from count, not incremented, because count may be below the old counter: with a counter of
  // 5 but three names, the new entry is 3 and the counter becomes 4.
  Compiler.NBSQLQueriesProdFDO = count + 1;
  return count;
}

QSqlQuery& RebindFdoQuery(interp::TRunState& Compiler, int Entry, const QSqlDatabase& Connection) {
  // Entry must be an index FdoQueryEntry returned; it is not checked here. The returned reference
  // holds until the same entry is rebound.
  auto& slot = Compiler.SQLQueryFDO[std::size_t(Entry)];
  slot = std::make_unique<QSqlQuery>(Connection);
  return *slot;
}

bool ParamsArrayPairs(TBuiltinCall& Call, int Index, const QString& Signature,
                      QList<QPair<QString, QString>>& Pairs) {
  Pairs.clear();
  // Leaving the array out is no error: the empty list makes OpenFdoStatement run the text without
  // binding.
  if (Call.Count() <= Index || Call.Text(Index).isEmpty()) return true;
  QString& name = Call.Args[std::size_t(Index)].ElementValeur;
  name = AsciiUpper(name);
  const int array = FindArray(Call.Compiler, name);
  if (array < 0) {
    Call.Result.Errors =
        QStringLiteral("Params array not found in function call [") + Call.Name + Signature;
    Call.Result.ResultBoolean1 = false;
    return false;
  }
  const QStringList& names = ArrayDimension(Call.Compiler, array, 0);
  const QStringList& values = ArrayDimension(Call.Compiler, array, 1);
  // Names rule the loop and surplus values are ignored. Names {ID, CODE} with values {7} give the
  // pair (ID, 7), then raise "List index out of bounds (1)".
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (i >= values.size())
      throw interp::EZRException(QStringLiteral("List index out of bounds (%1)").arg(i));
    Pairs.append({names[i], values[i]});
  }
  return true;
}

void OpenFdoStatement(QSqlQuery& Query, const QString& Statement,
                      const QList<QPair<QString, QString>>& Pairs) {
  bool ran = false;
  if (Pairs.isEmpty()) {
    ran = Query.exec(Statement);
  } else {
    if (!Query.prepare(Statement)) throw EFdoError(SqlErrorText(Query.lastError()));
    for (const auto& [name, value] : Pairs) {
      // The array holds names without the colon: ID is looked for as ":ID". A name the statement
      // lacks raises here, before the statement has run.
      const QString placeholder = u':' + name;
      if (!Statement.contains(placeholder, Qt::CaseInsensitive))
        throw EFdoError(QStringLiteral("Parameter [") + name + QStringLiteral("] not found"));
      Query.bindValue(placeholder, value);
    }
    ran = Query.exec();
  }
  if (!ran) throw EFdoError(SqlErrorText(Query.lastError()));
  // The result is ignored on purpose: a statement without records is no failure.
  Query.first();
}

int FdoRecordCount(QSqlQuery& Query) {
  if (!Query.isActive() || !Query.isSelect()) return 0;
  // Qt gives -1 when the driver cannot tell the size. Then the last position is used, which counts
  // from zero: a last record at 4 means 5 records. The cursor is put back where it stood, so
  // counting does not disturb the caller.
  if (Query.size() >= 0) return Query.size();
  const int at = Query.at();
  const int count = Query.last() ? Query.at() + 1 : 0;
  Query.seek(at);
  return count;
}

void ShowFdoQuery(TBuiltinCall& Call, const QString& Name, QSqlQuery& Query) {
  if (Call.Compiler.IsServerScript) return;
  IEditorResultPages* pages = ResultPagesFor(Call.Compiler);
  if (!pages) return;
  constexpr TResultPage page = TResultPage::Queries;
  const QSqlRecord record = Query.record();
  QStringList headers;
  for (int i = 0; i < record.count(); ++i) headers.append(record.fieldName(i));
  int tab = pages->FindTab(page, Name);
  if (tab < 0) tab = pages->AddTab(page, Name, headers);
  const int rows = FdoRecordCount(Query);
  // The row count goes to zero before the new headers are set, because the tab may still carry
  // rows of an earlier query with the same name.
  pages->SetRowCount(page, tab, 0);
  pages->SetHeaders(page, tab, headers);
  pages->SetRowCount(page, tab, rows);
  pages->SetCurrentRow(page, tab, 1);
  // L is one more than the record count: 3 columns and 10 records give "(C=3, L=11)" after the
  // name.
  pages->SetCaption(page, tab,
                    Name + QStringLiteral(" (C=") + QString::number(headers.size()) +
                        QStringLiteral(", L=") + QString::number(rows + 1) + QStringLiteral(") "));
  int row = 0;
  for (bool more = Query.first(); more && row < rows; more = Query.next(), ++row)
    for (int column = 0; column < headers.size(); ++column)
      pages->SetCell(page, tab, column, row, interp::VariantToText(Query.value(column)));
  // The loop has run past the end, so the cursor is moved back onto a real record; after showing,
  // it stands on the last one, not the first.
  if (rows > 0) Query.last();
  // The tab comes to the front only while the pages still belong to this execution.
  if (pages->ExecutionID() == Call.Compiler.ExecutionID) pages->Activate(page, tab);
}

void ReportFdoQueryFailure(TBuiltinCall& Call, const QString& Message, const QStringList& Lines) {
  Call.Result.TypeResult = QStringLiteral("STRING");
  Call.Result.ResultString = QStringLiteral("0,") + Message +
                             QStringLiteral("\r\n\r\nFDOSQLQuery: \r\n") + StatementText(Lines);
  Call.Result.Errors = Message;
  DebugStationLog(Call, QStringLiteral("FDOSQLQuery: ") + Call.Result.ResultString +
                            QStringLiteral(" - ") + Message);
}

}  // namespace zr::builtins
