// The list views' rows and their one body: the checks in order, the view, then the road.
#include "script/builtins/listviews/ListViewBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/DatabaseRoad.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/listviews/ListViewRequest.h"

namespace zr::builtins {
namespace {

// Registers one script function per list view and runs them all through a single body, ListView. A
// call first passes Checks; RequestFor then combines the view's table entry with the session into
// a TViewRequest, which goes to the database or to the script service as DatabaseRoad decides.
// Checks must come first, because RequestFor relies on it having kept MYSQL_SELECT to the platform
// account and the stand-alone engine. ViewArgument and RefuseCommandWords are shared with the road
// code.
const QString kSignature = QStringLiteral(
    "(Name, CRM_Files, FieldsNames, Conditions, OrderBy : String, Limit : Integer, GroupBy, "
    "Having, ConnectionStr, TableSuffix, ParamsArray : String)]");
const QString kZRHO = QStringLiteral("ZRHO");

void Fail(TBuiltinCall& c, const QString& text) {
  c.Result.Errors = text;
  c.Result.ResultString = text;
  c.Result.ResultBoolean1 = false;
}

bool PlatformOrEngine(TBuiltinCall& c) {
  return SessionOf(c.Compiler).OwnerAccountID == kPlatformAccountID ||
         c.Compiler.StandAloneEngineType != 0;
}

// Checks 3 to 6; false after failing the call.
bool Checks(TBuiltinCall& c) {
  // Index 5, the limit, can be read without a count test because the row is registered with at
  // least 6 arguments.
  if (c.Args[5].TypeVariable != "INTEGER") {
    Fail(c, TypeText(kSignature).For(c.Name));
    return false;
  }
  const bool mysql = c.Name == u"MYSQL_SELECT";
  if (mysql && !PlatformOrEngine(c)) {
    Fail(c, QStringLiteral("Access denied to this function for your account."));
    return false;
  }
  // Argument 1 is the table for MYSQL_SELECT and the file list for CRM_SELECT; the other views may
  // leave it empty.
  if (c.Text(1).isEmpty() && (mysql || c.Name == u"CRM_SELECT")) {
    Fail(c, mysql ? QStringLiteral("Invalid table Name.") : QStringLiteral("Invalid File IDs."));
    return false;
  }
  // A stand-alone platform skips the word scan here, yet RequestFor still marks its texts as
  // Checked unless PlatformOrEngine holds.
  if (c.Compiler.ZRPlatform == u"PF_STAND_ALONE" || PlatformOrEngine(c)) return true;
  // Index 6 is optional, so it is scanned only when given; index 0, the query's name, is left out.
  const int tested = c.Count() >= 7 ? 7 : 6;
  for (int i = 1; i < tested; ++i)
    if (c.Compiler.HasSQLCommand(c.Text(i), QString())) {
      RefuseCommandWords(c);
      return false;
    }
  return true;
}

TViewRequest RequestFor(TBuiltinCall& c, const TListView& view) {
  const interp::TTerminalUserSession& session = SessionOf(c.Compiler);
  TViewRun run;
  run.Owner = session.OwnerAccountID;
  run.SessionAccount = session.AccountID;
  run.App = session.AppID;
  run.HeadOffice = run.Owner == kPlatformAccountID;
  // AllRows is wider than HeadOffice: it also holds on a stand-alone platform when the session
  // account, not the owner, is the platform's.
  run.AllRows = run.HeadOffice || (c.Compiler.ZRPlatform == u"PF_STAND_ALONE" &&
                                   run.SessionAccount == kPlatformAccountID);
  TViewRequest request;
  request.Parts = ViewPartsFor(view, run);
  request.Files = c.Text(1);
  // Only MYSQL_SELECT has an empty table. Setting Files to the marker makes OwnerBlock false
  // below, since Checks let only trusted callers get this far.
  if (request.Parts.Table.isEmpty()) {
    request.Parts.Table = c.Text(1);
    request.Files = kZRHO;
    request.UserTable = true;
  }
  const bool trusted = PlatformOrEngine(c);
  // "ZRHO" drops the owner block only where the owner test holds anyway.
  request.OwnerBlock = !(trusted && request.Files == kZRHO);
  request.Checked = !trusted;
  return request;
}

void ListView(TBuiltinCall& c) {
  if (!Checks(c)) return;
  const TListView* view = FindListView(c.Name);
  if (!view) return;
  const TViewRequest request = RequestFor(c, *view);
  if (DatabaseRoad(c.Compiler)) return ListViewOnDatabase(c, request);
  ListViewOnService(c, request);
}

}  // namespace

QString ViewArgument(const TBuiltinCall& Call, int Index) {
  return Call.Count() > Index ? Call.Text(Index) : QString();
}

// Both the word scan in Checks and a grammar refusal on the database road end here, so a script
// sees the same text for either. Without a word list the brackets stay empty.
void RefuseCommandWords(TBuiltinCall& Call) {
  const QStringList words =
      Call.Compiler.ListBoxSQLCommands ? *Call.Compiler.ListBoxSQLCommands : QStringList();
  Fail(Call, QStringLiteral("No SQL Command in parameters for function call [") + Call.Name +
                 QStringLiteral("(String(Name), String(CRM_Files), String(FieldsNames), "
                                "String(Conditions), String(Order By), Integer(Limit), "
                                "String(Group By))]") +
                 QStringLiteral(", Commands (") + words.join(u',') + u')');
}

void RegisterListViewBuiltins(interp::TBuiltinRegistry& Registry) {
  QStringList names;
  // The names come from the view table, so a view added there is registered too, and ListView
  // tells the calls apart by c.Name.
  for (const TListView& view : ListViews()) names.append(QString::fromLatin1(view.Name));
  TBuiltinRow row =
      UntypedRow(names, TCountRule::AtLeast, 6, kSignature, TExceptionForm::Outer, ListView);
  row.CountExtra = TCountExtra::CopyMessage;
  RegisterRows(Registry, {row});
}

}  // namespace zr::builtins
