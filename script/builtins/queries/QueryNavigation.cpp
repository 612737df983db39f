// QUERY_NEXT, QUERY_PRIOR, QUERY_FIRST, QUERY_LAST and QUERY_CLOSE: a named query's current
// record and its end of use (the entry stays under its name).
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

// Moves a named query's current record or ends its use, in whichever store the search finds it.
// The four movers share Move, which picks the second store, the editor's grid or the database
// query and answers with the record number reached as text. Close makes the same choice but
// reports through its own texts. In the database branch both refuse a query that is not active
// before touching it.
enum class TMove { Next, Prior, First, Last };

// The grid's new current record as text; empty when it cannot move that way.
QString MoveInGrid(TEditorQueryGrid& grid, TMove move) {
  const int records = grid.Records();
  // With no records or just one the answer is fixed and the current record is not set, so Next on
  // a single record gives "1" and not an empty text.
  if (records == 0) return QStringLiteral("-1");
  if (records == 1) return QStringLiteral("1");
  int current = grid.Current();
  switch (move) {
    case TMove::Next:
      // From record 2 of 3 the answer is "3"; from 3 it is empty and SetCurrent is not reached, so
      // the position holds.
      if (current >= records) return QString();
      ++current;
      break;
    case TMove::Prior:
      if (current <= 1) return QString();
      --current;
      break;
    case TMove::First:
      current = 1;
      break;
    case TMove::Last:
      current = records;
      break;
  }
  grid.SetCurrent(current);
  return QString::number(current);
}

// Serves both TFdoQuery and the interpreter's database query, which need only offer these four
// methods under the same names.
template <typename Query>
void MoveTo(Query& query, TMove move) {
  switch (move) {
    case TMove::Next:
      return query.Next();
    case TMove::Prior:
      return query.Prior();
    case TMove::First:
      return query.First();
    case TMove::Last:
      return query.Last();
  }
}

// The move's exceptions go to the shared exception report.
void Move(TBuiltinCall& c, TMove move) {
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::NotServer);
  // The result stays as the search left it; no failure text is added.
  if (found.Store == TQueryStore::None) return;
  const QString dot = QStringLiteral("0. ");
  if (found.Fdo) {
    TFdoQuery query(*found.Fdo);
    MoveTo(query, move);
    // Read after the move, so the script gets the new position and not the one it left.
    return SetString(c, QString::number(query.RecNo()));
  }
  if (found.Tab >= 0) {
    TEditorQueryGrid grid(*found.Pages, found.Tab);
    return SetString(c, MoveInGrid(grid, move));
  }
  if (!found.Query) return QueryFailure(c, found, dot);
  if (!found.Query->Active()) return QueryFailure(c, found, dot, QStringLiteral(" not active"));
  MoveTo(*found.Query, move);
  SetString(c, QString::number(found.Query->RecNo()));
}

// The row table takes a function of the call alone, so each direction needs its own wrapper around
// Move.
void Next(TBuiltinCall& c) {
  Move(c, TMove::Next);
}
void Prior(TBuiltinCall& c) {
  Move(c, TMove::Prior);
}
void First(TBuiltinCall& c) {
  Move(c, TMove::First);
}
void Last(TBuiltinCall& c) {
  Move(c, TMove::Last);
}

// Success is given both as text and as the integer 1, for scripts that test either.
void Closed(TBuiltinCall& c) {
  SetString(c, QStringLiteral("1, Query Closed"));
  c.Result.ResultInteger = 1;
}

void Close(TBuiltinCall& c) {
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::NotServer);
  if (found.Store == TQueryStore::None) return;
  const QString head = QStringLiteral("0, Query ") + Quoted(found.Name);
  if (found.Fdo) {
    TFdoQuery(*found.Fdo).Close();
    return Closed(c);
  }
  if (found.Tab >= 0) {
    // A grid has no connection to end, so closing it means dropping its records.
    TEditorQueryGrid(*found.Pages, found.Tab).RemoveRecords();
    return Closed(c);
  }
  // Has to come before the general not-found test below, which would otherwise answer with the
  // message as text. Here the text is "-1" typed INTEGER, and the reason goes to the failure
  // report.
  if (found.Store == TQueryStore::Editor) {
    c.Result.TypeResult = QStringLiteral("INTEGER");
    c.Result.ResultString = QStringLiteral("-1");
    return ErrorsFailure(c, head + QStringLiteral(" not found"));
  }
  // The null test comes first because Active is called through the same pointer.
  const QString tail = !found.Query             ? QStringLiteral(" not found")
                       : !found.Query->Active() ? QStringLiteral(" not active")
                                                : QString();
  if (!tail.isEmpty()) {
    SetString(c, head + tail);
    return ErrorsFailure(c, head + tail);
  }
  try {
    found.Query->Close();
    // Inside the try, after Close, so success is written only when closing did not throw.
    Closed(c);
  } catch (...) {
    SetString(c, QStringLiteral("0,") + CurrentException().Message);
    // Errors takes the whole text, the "0," included.
    c.Result.Errors = c.Result.ResultString;
  }
}

}  // namespace

// Each row demands exactly one argument, the query name that FindNamedQuery looks up from the
// call.
std::vector<TBuiltinRow> QueryNavigationRows() {
  using R = TCountRule;
  const QString moverSignature = QStringLiteral("(String(QueryName))]");
  return {
      QueryRow({"QUERY_NEXT"}, R::Exactly, 1, moverSignature, Next),
      QueryRow({"QUERY_PRIOR"}, R::Exactly, 1, moverSignature, Prior),
      QueryRow({"QUERY_FIRST"}, R::Exactly, 1, moverSignature, First),
      QueryRow({"QUERY_LAST"}, R::Exactly, 1, moverSignature, Last),
      QueryRow({"QUERY_CLOSE"}, R::Exactly, 1, "(QueryName : String)]", Close),
  };
}

}  // namespace zr::builtins
