// The service road of the list views: the platform builds the statement from the view's parts.
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/QueryResultTab.h"
#include "script/builtins/listviews/ListViewRequest.h"
#include "script/services/EditorResultPages.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

// Item 0 and item 1 of a list reply must be whole numbers; anything else ends the call as the
// frame reports an exception.
void CheckCounts(const QString& reply) {
  const QStringList items = reply.split(QStringLiteral("**1ZREOLZR1**"));
  for (int i = 0; i < 2; ++i) {
    bool whole = false;
    items.value(i).trimmed().toInt(&whole);
    if (!whole)
      throw interp::EZRException(u'\'' + items.value(i) +
                                 QStringLiteral("' is not a valid integer value"));
  }
}

void Show(TBuiltinCall& c, IEditorResultPages& pages) {
  const QString reply = c.Result.ResultString;
  if (reply.startsWith(QStringLiteral("-1"))) {
    c.Result.Errors = reply;
    return;
  }
  CheckCounts(reply);
  const TListReply list = ParseListReply(reply);
  c.Result.ResultString = list.RowsText + QStringLiteral(" Row(s)");
  QString& name = c.Args[0].ElementValeur;
  name = AsciiUpper(name);
  ShowQueryResultTab(pages, name, list, c.Result.ResultString);
}

}  // namespace

void ListViewOnService(TBuiltinCall& c, const TViewRequest& r) {
  const QStringList items{r.Files,
                          c.Text(2),
                          c.Text(3),
                          c.Text(4),
                          c.Text(5),
                          r.Parts.Table,
                          r.Parts.OwnerTerm,
                          r.Parts.Condition,
                          ViewArgument(c, 6),
                          ViewArgument(c, 7),
                          ViewArgument(c, 8)};
  const TScriptServiceRequest request{QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES"), QString(),
                                      items.join(u'&'), true};
  if (!PostScriptService(c.Compiler, request, c.Result)) return;
  if (c.Compiler.IsServerScript) return;
  if (IEditorResultPages* pages = ResultPagesFor(c.Compiler)) Show(c, *pages);
}

}  // namespace zr::builtins
