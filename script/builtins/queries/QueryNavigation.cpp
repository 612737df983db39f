// QUERY_NEXT, QUERY_PRIOR, QUERY_FIRST, QUERY_LAST and QUERY_CLOSE: a named query's current
// record and its end of use (the entry stays under its name).
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/queries/NamedQuerySearch.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/queries/QueryRow.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::builtins {
namespace {

using TMove = void (interp::TZRSADOQuery::*)();

// The move's exceptions go to the shared exception report.
void Move(TBuiltinCall& c, TMove move) {
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::CurrentRun);
  if (found.Store == TQueryStore::None) return;
  const QString dot = QStringLiteral("0. ");
  if (!found.Query) return QueryFailure(c, found, dot);
  if (!found.Query->Active()) return QueryFailure(c, found, dot, QStringLiteral(" not active"));
  (found.Query->*move)();
  SetString(c, QString::number(found.Query->RecNo()));
}

void Next(TBuiltinCall& c) {
  Move(c, &interp::TZRSADOQuery::Next);
}
void Prior(TBuiltinCall& c) {
  Move(c, &interp::TZRSADOQuery::Prior);
}
void First(TBuiltinCall& c) {
  Move(c, &interp::TZRSADOQuery::First);
}
void Last(TBuiltinCall& c) {
  Move(c, &interp::TZRSADOQuery::Last);
}

void Close(TBuiltinCall& c) {
  const TNamedQuery found = FindNamedQuery(c, TEditorUse::CurrentRun);
  if (found.Store == TQueryStore::None) return;
  const QString head = QStringLiteral("0, Query ") + Quoted(found.Name);
  if (found.Store == TQueryStore::Editor) {
    c.Result.TypeResult = QStringLiteral("INTEGER");
    c.Result.ResultString = QStringLiteral("-1");
    return ErrorsFailure(c, head + QStringLiteral(" not found"));
  }
  const QString tail = !found.Query             ? QStringLiteral(" not found")
                       : !found.Query->Active() ? QStringLiteral(" not active")
                                                : QString();
  if (!tail.isEmpty()) {
    SetString(c, head + tail);
    return ErrorsFailure(c, head + tail);
  }
  try {
    found.Query->Close();
    SetString(c, QStringLiteral("1, Query Closed"));
    c.Result.ResultInteger = 1;
  } catch (...) {
    SetString(c, QStringLiteral("0,") + CurrentException().Message);
    c.Result.Errors = c.Result.ResultString;
  }
}

}  // namespace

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
