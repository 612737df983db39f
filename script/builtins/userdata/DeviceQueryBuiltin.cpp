// A query on the terminal's local data for head-office scripts: consent first, then one query item
// whose answer, the local data, is the result.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"
#include "script/builtins/userdata/UserDataBuiltins.h"

namespace zr::builtins {
namespace {

bool DeviceQueryRefused(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString& name = c.Name;
  using enum TRefusalCopy;
  // The whole list is evaluated before Refused is called, so a condition or message added here
  // must not depend on an earlier check having passed. Passing the count check is what lets the
  // body read arguments 0 to 2 unguarded.
  return Refused(
      c, {{c.Count() < 3,
           QStringLiteral("Invalid parameters count for function call [(SQLiteQuery, "
                          "ColumnsSeperator, RowsSeperator : String, QueryType : Integer)]"),
           ZeroComma},
          {s.OwnerAccountID != kPlatformAccountID,
           name + QStringLiteral(" is forbiden for this account"), ZeroComma},
          {s.IsActiveSession == 0, name + QStringLiteral(" works only on an active user session"),
           ZeroComma},
          {s.GUIType == 0, name + QStringLiteral(" works only on mobile application"), ZeroComma},
          {!c.Compiler.InProduction,
           QStringLiteral("Alerte : ") + name +
               QStringLiteral(" works only on production With real user session... Simulation "
                              "can not work due to lack of user authorization."),
           ZeroComma}});
}

void DeviceSqliteQuery(TBuiltinCall& c) {
  if (DeviceQueryRefused(c)) return;
  const TPromptTexts prompt{QStringLiteral(" wants to access your \"ZR\" local data"),
                            QStringLiteral(" veut acceder a vos donnees locales \"ZR\"")};
  // A true return means only that there is an answer to look at; consent itself is the text "1" in
  // ResultString, tested below.
  if (!AccessConfirmation(c, prompt)) return;
  c.Result.TypeResult = QStringLiteral("STRING");
  if (c.Result.ResultString != u"1") {
    // The refusal is appended to the answer, so "0" becomes "0, Access Denied."
    c.Result.ResultString += QStringLiteral(", Access Denied.");
    return;
  }
  QString queryType = c.Count() > 3 ? c.Text(3) : QStringLiteral("0");
  // Values other than "1" fall back to "0", so the terminal receives one of these two and no free
  // text from the script.
  if (queryType != u"1") queryType = QStringLiteral("0");
  // The item's order differs from the call's: the rows separator, argument 2, comes after the two
  // fixed texts, and the query type is last.
  TerminalRequest(c, ActionScreen(c, {c.Text(0), c.Text(1), QStringLiteral("66"),
                                      QStringLiteral("center"), c.Text(2), queryType}));
  // Set again after the request, so the terminal's answer is typed as text whatever the request
  // left there.
  c.Result.TypeResult = QStringLiteral("STRING");
}

}  // namespace

std::vector<TBuiltinRow> DeviceQueryRows() {
  // The count message names no built-in: the body checks it.
  return {UntypedRow({"DEVICESQLLITEQUERY"}, TCountRule::AtLeast, 0, ")]", TExceptionForm::Outer,
                     &DeviceSqliteQuery)};
}

}  // namespace zr::builtins
