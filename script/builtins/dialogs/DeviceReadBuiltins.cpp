// Reading device code and the device's position: the checks, the confirmation screen naming who
// asks, then on consent one request item whose answer is the result.
#include "script/builtins/dialogs/DeviceReadBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"

namespace zr::builtins {
namespace {

// Lets a script read code and the position from the user's terminal, and the CryptoJS text from
// the runtime layer. The terminal reads share one path: a table of refusals, a consent screen,
// then a request whose answer becomes the result. The consent arrives in Result.ResultString, the
// field the final answer uses too, so it has to be tested before the request goes out. CRYPTOJS
// skips that path and involves no terminal.
const QString kCountPrefix = QStringLiteral("Invalid parameters count for function call [");
const QString kSimulation = QStringLiteral(
    " works only on production With real user session... Simulation can not work due to lack of "
    "user authorization.");

// Returns true when the built-in must stop, with the refusal already recorded. The whole table is
// built before Refused looks at it, so each condition and text is evaluated even when an earlier
// check fails; an entry must not rely on the ones above it.
bool SourceCodeRefused(TBuiltinCall& c, int minimum, const QString& countSignature) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The name of the running built-in goes into the texts, so both source code reads can share one
  // table.
  const QString& name = c.Name;
  return Refused(
      c, {{c.Count() < minimum, kCountPrefix + countSignature, TRefusalCopy::ZeroComma},
          {s.OwnerAccountID != kPlatformAccountID,
           name + QStringLiteral(" is forbiden for this account"), TRefusalCopy::ZeroComma},
          {s.IsActiveSession == 0, name + QStringLiteral(" works only on an active user session"),
           TRefusalCopy::ZeroComma},
          {s.GUIType == 0, name + QStringLiteral(" works only on mobile application"),
           TRefusalCopy::ZeroComma},
          {!c.Compiler.InProduction, QStringLiteral("Alerte : ") + name + kSimulation,
           TRefusalCopy::ZeroComma}});
}

// Consent on exactly "1" sends the request item; any other answer stays in front of the refusal.
void ReadSourceCode(TBuiltinCall& c, const QString& englishPrompt, const TActionItem& request) {
  const TPromptTexts prompt{englishPrompt,
                            QStringLiteral(" veut acceder a vos donnees locales \"ZR\"")};
  // No answer to judge: the result stays as the confirmation left it.
  if (!AccessConfirmation(c, prompt)) return;
  if (c.Result.ResultString != u"1") {
    // An answer of "0" becomes "0, Access Denied."; the script can still see what the user chose.
    c.Result.ResultString += QStringLiteral(", Access Denied.");
    return;
  }
  // The request item replaces the consent screen only here, after the test above, so nothing is
  // asked of the device without a "1".
  TerminalRequest(c, ActionScreen(c, request));
  c.Result.TypeResult = QStringLiteral("STRING");
}

void SourceCodeVariable(TBuiltinCall& c) {
  // The minimum matches the highest argument read below, so Text(0) exists; further arguments are
  // ignored.
  if (SourceCodeRefused(c, 1, QStringLiteral("(CodeVariableName : String)]"))) return;
  ReadSourceCode(c, QStringLiteral(" wants to access your \"ZR\" local Code Variable"),
                 {c.Text(0), {}, QStringLiteral("72"), QStringLiteral("center")});
}

void SourceCodeFile(TBuiltinCall& c) {
  // Both the file name and its folder go into the request item, hence a minimum of two.
  if (SourceCodeRefused(c, 2, QStringLiteral("(CodeFileName, CodeFileFolder : String)]"))) return;
  ReadSourceCode(c, QStringLiteral(" wants to access your \"ZR\" local data"),
                 {c.Text(0), c.Text(1), QStringLiteral("73"), QStringLiteral("center")});
}

void UserGeoLocation(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // There is no test of the owner account here, so scripts of every account may ask for the
  // position. The count test is the reverse of the others: a single argument is enough to refuse.
  if (Refused(
          c,
          {{c.Count() > 0,
            QStringLiteral("Function has no parameters [/*Return String (Latitude:Longitude)*/]"),
            TRefusalCopy::ZeroComma},
           {s.IsActiveSession == 0, QStringLiteral("This is not an active user session"),
            TRefusalCopy::ZeroComma},
           {s.GUIType == 0,
            QStringLiteral("Alerte : GetUserLocation is supported only on graphical session."),
            TRefusalCopy::ZeroComma},
           {!c.Compiler.InProduction, QStringLiteral("Alerte : GetUserLocation") + kSimulation,
            TRefusalCopy::ZeroComma}}))
    return;
  // Set ahead of the screen, so the denial below needs no type of its own.
  c.Result.TypeResult = QStringLiteral("STRING");
  const TPromptTexts prompt{QStringLiteral(" wants to access your current location"),
                            QStringLiteral(" veut acceder a votre lieu")};
  // The user may take long to find the position: ten times the usual wait.
  if (!AccessConfirmation(c, prompt, TContextItems::GraphicOnly, {false, 10 * TerminalTimeOut(c)}))
    return;
  // Consent is exactly "1" here as on every other confirmation screen.
  if (c.Result.ResultString != u"1") {
    // Replaces the user's answer, where ReadSourceCode appends to it: "0" and "2" both end as the
    // same text.
    c.Result.ResultString = QStringLiteral("0, Access Denied.");
    return;
  }
  // A second, separate request: the confirmation above only asked for permission and did not fetch
  // the position.
  ShareRequest(c, {{}, QStringLiteral("1"), QStringLiteral("24"), {}},
               QStringLiteral("User Location"));
}

void CryptoJs(TBuiltinCall& c) {
  c.Result.TypeResult = QStringLiteral("STRING");
  // A host without a runtime layer gives an empty text, not a failure.
  const interp::IRuntimeLayer* layer = c.Compiler.Host().RuntimeLayer;
  c.Result.ResultString = layer ? layer->CryptoJS() : QString();
}

}  // namespace

// CRYPTOJS looks at no arguments, so whatever a script passes to it is ignored; it is also the
// only row here with the ZeroCommaFailure form.
std::vector<TBuiltinRow> DeviceReadRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  // The count messages name no built-in: each body checks its own count.
  return {UntypedRow({"DEVICESOURCECODEVARIABLE"}, AtLeast, 0, ")]", Outer, &SourceCodeVariable),
          UntypedRow({"DEVICESOURCECODEFILE"}, AtLeast, 0, ")]", Outer, &SourceCodeFile),
          UntypedRow({"GETUSERGEOLOCATION"}, AtLeast, 0, ")]", Outer, &UserGeoLocation),
          UntypedRow({"CRYPTOJS"}, AtLeast, 0, ")]", ZeroCommaFailure, &CryptoJs)};
}

}  // namespace zr::builtins
