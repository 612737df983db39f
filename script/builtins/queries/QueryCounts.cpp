// QUERY_FIELDSCOUNT and QUERY_RECORDSCOUNT: a named query's sizes, "-1" when it cannot be read.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/queries/EditorQueryGrid.h"
#include "script/builtins/queries/FdoQuery.h"
#include "script/builtins/queries/NamedQuerySearch.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/queries/QueryRow.h"

namespace zr::builtins {
namespace {

// "-1" with Errors replaced by the text; the integer only where the count says so.
void CountFailure(TBuiltinCall& c, const QString& errors, bool minusOneInteger) {
  c.Result.ResultString = QStringLiteral("-1");
  if (minusOneInteger) c.Result.ResultInteger = -1;
  ErrorsFailure(c, errors);
}

// Fields: "0. Query" and -1 in the database store; records: "0, Query" and the integer left 0.
void Count(TBuiltinCall& c, bool fields) {
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::NotServer);
  // With no store to search, for example a server script in editor mode, the result is left
  // untouched: no "-1" and no error.
  if (found.Store == TQueryStore::None) return;
  c.Result.TypeResult = QStringLiteral("INTEGER");
  const QString head =
      (fields ? QStringLiteral("0. Query ") : QStringLiteral("0, Query ")) + Quoted(found.Name);
  const bool database = found.Store == TQueryStore::Database;
  // A closed query in this store is no failure: its record count is simply 0.
  if (found.Fdo) {
    const TFdoQuery query(*found.Fdo);
    return SetIntegerAndText(c, fields ? query.FieldCount() : query.RecordCount());
  }
  // Tab is set only after Pages was found, so a tab from 0 up guarantees that Pages can be
  // dereferenced.
  if (found.Tab >= 0) {
    const TEditorQueryGrid grid(*found.Pages, found.Tab);
    return SetIntegerAndText(c, fields ? grid.Columns() : grid.Records());
  }
  // Reached by a missing editor tab as well as a missing database entry, so the store decides
  // about the integer. Counting the fields of an unknown Q1 in the database store gives "-1",
  // integer -1 and the error 0. Query "Q1" not found; the editor store leaves the integer alone.
  if (!found.Query) return CountFailure(c, head + QStringLiteral(" not found"), fields && database);
  // Only the database store sets Query, so the store need not be tested again here.
  if (!found.Query->Active()) return CountFailure(c, head + QStringLiteral(" not active"), fields);
  try {
    SetIntegerAndText(c, fields ? found.Query->FieldCount() : found.Query->RecordCount());
  } catch (...) {
    // A count that raises still answers as an INTEGER of "-1"; Errors takes the exception's
    // message without the head used above.
    c.Result.TypeResult = QStringLiteral("INTEGER");
    c.Result.ResultString = QStringLiteral("-1");
    c.Result.Errors = CurrentException().Message;
  }
}

void FieldsCount(TBuiltinCall& c) {
  Count(c, true);
}

void RecordsCount(TBuiltinCall& c) {
  Count(c, false);
}

}  // namespace

std::vector<TBuiltinRow> QueryCountRows() {
  using R = TCountRule;
  // Both rows demand exactly one argument, which FindNamedQuery relies on when it reads and
  // upper-cases argument 0 unchecked.
  return {
      QueryRow({"QUERY_FIELDSCOUNT"}, R::Exactly, 1, "(String(QueryName))]", FieldsCount),
      QueryRow({"QUERY_RECORDSCOUNT"}, R::Exactly, 1, "(QueryName : String)]", RecordsCount),
  };
}

}  // namespace zr::builtins
