// The store search every cursor built-in shares: the interpreter's second database store, then
// the editor store in the editor's test run, or the database store in production or a
// stand-alone engine.
#include "script/builtins/queries/NamedQuerySearch.h"

#include <QSqlQuery>

#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/services/EditorResultPages.h"

namespace zr::builtins {
namespace {

bool EditorAllowed(const TRunState& compiler, TEditorUse use) {
  switch (use) {
    case TEditorUse::Never:
      return false;
    case TEditorUse::Always:
      return true;
    case TEditorUse::NotServer:
      return !compiler.IsServerScript;
  }
  return false;
}

// Only the editor's own test run reads its grids: another run must not answer from the tabs a
// finished test run left behind, and without an editor window the store is empty.
void FindInEditor(const TRunState& compiler, TNamedQuery& found) {
  found.Pages = ResultPagesFor(compiler);
  if (found.Pages) found.Tab = found.Pages->FindTab(TResultPage::Queries, found.Name);
}

}  // namespace

interp::TZRSADOQuery* DatabaseQuery(const TRunState& Compiler, const QString& Name) {
  // Stored names are cut to 128 characters: a longer name must not match its cut form.
  if (Name.size() > interp::TShortName::maxLength()) return nullptr;
  const int count = std::min(Compiler.NBSQLQueriesProd, int(Compiler.SQLQueryName.size()));
  for (int i = 0; i < count && i < int(Compiler.SQLQuery.size()); ++i)
    if (Compiler.SQLQueryName[std::size_t(i)] == Name)
      return Compiler.SQLQuery[std::size_t(i)].get();
  return nullptr;
}

QSqlQuery* FdoQuery(const TRunState& Compiler, const QString& Name) {
  if (Name.size() > interp::TShortName::maxLength()) return nullptr;
  const int count = std::min(Compiler.NBSQLQueriesProdFDO, int(Compiler.SQLQueryNameFDO.size()));
  for (int i = 0; i < count && i < int(Compiler.SQLQueryFDO.size()); ++i)
    if (Compiler.SQLQueryNameFDO[std::size_t(i)] == Name)
      return Compiler.SQLQueryFDO[std::size_t(i)].get();
  return nullptr;
}

TNamedQuery FindNamedQuery(TBuiltinCall& Call, TEditorUse Use, bool SearchFdo) {
  QString& name = Call.Args[0].ElementValeur;
  name = AsciiUpper(name);
  TNamedQuery found;
  found.Name = name;
  if (SearchFdo) found.Fdo = FdoQuery(Call.Compiler, name);
  if (found.Fdo) {
    found.Store = TQueryStore::Fdo;
    return found;
  }
  const bool database = DatabaseMode(Call.Compiler);
  if (!database && Call.Compiler.StandAloneEngineType == 0) {
    if (!EditorAllowed(Call.Compiler, Use)) return found;
    found.Store = TQueryStore::Editor;
    FindInEditor(Call.Compiler, found);
    return found;
  }
  if (database || Call.Compiler.StandAloneEngineType > 0) {
    found.Store = TQueryStore::Database;
    found.Query = DatabaseQuery(Call.Compiler, name);
  }
  return found;
}

QString Quoted(const QString& Text) {
  return u'"' + Text + u'"';
}

void QueryFailure(TBuiltinCall& Call, const TNamedQuery& Found, const QString& Prefix,
                  const QString& Tail) {
  ResultFailure(Call, Prefix + QStringLiteral("Query ") + Quoted(Found.Name) + Tail);
}

}  // namespace zr::builtins
