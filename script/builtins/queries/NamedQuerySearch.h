// Finding a script's named query: which store a built-in may use in this run, and the entry.
#pragma once

#include <QString>

class QSqlQuery;

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/DatabaseRoad.h"

namespace zr::interp {
class TZRSADOQuery;
}

namespace zr::builtins {

class IEditorResultPages;

// When a built-in may look in the script editor's store (only in editor mode).
enum class TEditorUse { Never, Always, NotServer };

enum class TQueryStore { None, Fdo, Editor, Database };

// Store None: no store applies in this run. Otherwise the store searched, and the entry when the
// name is there: a query of the second database store, a database query, or a tab of the
// editor's "SQL Queries" page.
struct TNamedQuery {
  TQueryStore Store = TQueryStore::None;
  QSqlQuery* Fdo = nullptr;
  interp::TZRSADOQuery* Query = nullptr;
  IEditorResultPages* Pages = nullptr;
  int Tab = -1;
  QString Name;  // upper-cased (a to z only)

  bool Found() const { return Fdo || Query || Tab >= 0; }
};

// Upper-cases argument 0 in place (the caller sees it) and searches the stores in order: the
// second database store first (unless SearchFdo is false), whatever the run mode.
TNamedQuery FindNamedQuery(TBuiltinCall& Call, TEditorUse Use, bool SearchFdo = true);

// The entry of the second database store under Name (exact, first match), or null.
QSqlQuery* FdoQuery(const TRunState& Compiler, const QString& Name);

// The database entry under Name (exact, first match), or null.
interp::TZRSADOQuery* DatabaseQuery(const TRunState& Compiler, const QString& Name);

// `"` + name + `"` inside the failure texts.
QString Quoted(const QString& Text);

// ResultString Prefix + "Query "<Q>" not found" (or Tail), type "STRING", failure, appended
// to Errors after a blank.
void QueryFailure(TBuiltinCall& Call, const TNamedQuery& Found, const QString& Prefix,
                  const QString& Tail = QStringLiteral(" not found"));

}  // namespace zr::builtins
