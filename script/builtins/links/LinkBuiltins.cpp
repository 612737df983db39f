// Terminal links and codes: contact identifiers, script terminal links, session codes shown on
// the terminal and search sessions.
#include "script/builtins/links/LinkBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/links/SearchSessionOptions.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// The protocol's special separator: twelve characters, not one.
const QString kSpecialSeparator = QStringLiteral("csSpecialsep");

// The signatures start right after the built-in's name and end with the "]" that closes the
// bracket FailArgument opens, so both ends must stay as they are for the message to read
// correctly.
const QString kContactsSignature = QStringLiteral("(Options : String)]");
const QString kLinkSignature = QStringLiteral("(ScriptID : String; ScriptParams : String)]");
const QString kCodeSignature =
    QStringLiteral("(UssdCode : String; Header : String; DisplayOptions : String)]");
const QString kSearchSignature = QStringLiteral("(Options : String, DeepCatching : Integer = 0)]");
const QString kFunctionSignature = QStringLiteral(
    "(FunctionID : String; FunctionParamter : String; Header : String; DisplayOptions : String)]");

// This overload sets only the type; the caller fills ResultString itself where it has a text to
// return.
void SetString(TBuiltinCall& c) {
  c.Result.TypeResult = QStringLiteral("STRING");
}

// "Invalid parameters " + What + " for function call [" + name + Signature; the call fails.
void FailArgument(TBuiltinCall& c, const char* what, const QString& signature) {
  // For an empty ScriptID the text is: Invalid parameters ScriptID for function call
  // [NAME(ScriptID : String; ScriptParams : String)], where NAME is c.Name. ResultString is not
  // touched here, and the caller must return by itself.
  c.Result.Errors = QStringLiteral("Invalid parameters ") + QLatin1StringView(what) +
                    QStringLiteral(" for function call [") + c.Name + signature;
  c.Result.ResultBoolean1 = false;
}

void AddKindItem(interp::TUssdMenu& menu, const QString& rawText, const QString& input,
                 const QString& textAlign = {}) {
  // AddItem takes its values by position: the input code is fifth and the alignment ninth.
  // ShowCode fills the same two places and adds the header as second and the display options as
  // tenth.
  menu.AddItem(rawText, {}, {}, {}, input, {}, {}, {}, textAlign, {}, {});
}

void ContactsIDs(TBuiltinCall& c) {
  // The session is tested before production mode, so without an active session the call fails in
  // either mode, with the same text in Errors and ResultString.
  if (SessionOf(c.Compiler).IsActiveSession == 0) {
    SetString(c);
    c.Result.Errors = c.Name + QStringLiteral(" works only on real session");
    c.Result.ResultString = c.Result.Errors;
    c.Result.ResultBoolean1 = false;
    return;
  }
  // Outside production no screen is built, and the script simply gets its Options text back.
  if (!c.Compiler.InProduction) {
    SetString(c);
    c.Result.ResultString = c.Text(0);
    return;
  }
  interp::TUssdMenu& menu = ScreenMenu(c);
  // Items are added in this order, and TerminalRequest comes last because it is handed the
  // finished menu.
  AddKindItem(menu, QStringLiteral("\r\n"), {});
  UssdGoBack(menu, false);
  AddProfileItems(c, menu);
  AddKindItem(menu, c.Text(0), QStringLiteral("80"));
  AddReturnedValueItem(c, menu);
  TerminalRequest(c, menu);
}

void ScriptTerminalLink(TBuiltinCall& c) {
  if (c.Text(0).isEmpty()) {
    FailArgument(c, "ScriptID", kLinkSignature);
    c.Result.ResultString = c.Result.Errors;
    return;
  }
  SetString(c);
  // ScriptID 12 with parameters a=b gives *zrfaststart*csSpecialsep12csSpecialsepa=bcsSpecialsep#.
  // The separator also follows the parameters, so empty ones leave two separators side by side and
  // the number of parts stays the same. No screen is opened, so neither gate is needed here.
  c.Result.ResultString = QStringLiteral("*zrfaststart*") + kSpecialSeparator + c.Text(0) +
                          kSpecialSeparator + c.Text(1) + kSpecialSeparator + u'#';
}

// One centred session-code item carrying the header and the display options.
void ShowCode(TBuiltinCall& c, const QString& code, const QString& header,
              const QString& displayOptions) {
  interp::TUssdMenu& menu = ScreenMenu(c);
  menu.AddItem(code, header, {}, {}, QStringLiteral("46"), {}, {}, {}, QStringLiteral("center"),
               displayOptions, {});
  TerminalRequest(c, menu);
}

void DisplayUssdCode(TBuiltinCall& c) {
  if (c.Text(0).isEmpty()) return FailArgument(c, "USSDCODE", kCodeSignature);
  // The argument is tested first, then the session, then production; a refusal at one step skips
  // the later ones and returns before the screen menu is touched. The other two display built-ins
  // keep the same order.
  if (!RealSessionGate(c) || !ProductionGate(c)) return;
  SetString(c);
  ShowCode(c, c.Text(0), c.Text(1), c.Text(2));
}

// The platform's prefix of script session codes; empty without its row.
QString DynamicLinkPrefix(TRunState& compiler) {
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  const QStringList lines{QStringLiteral("SELECT ValueString FROM zrparameters"),
                          QStringLiteral("WHERE ParamName=:ParamName"), QStringLiteral("LIMIT 1")};
  // A count of 0 means there is no such parameter row, so the function returns before reading a
  // field from an empty result.
  if (OpenLines(query, lines,
                {{QStringLiteral("ParamName"), QStringLiteral("ZR_SCRIPT_DYNAMIC_LINK_PREFIX")}}) ==
      0)
    return {};
  return query.FieldByName(QStringLiteral("ValueString"));
}

void DisplayFunctionUssdCode(TBuiltinCall& c) {
  if (c.Text(0).isEmpty()) return FailArgument(c, "FunctionID", kFunctionSignature);
  if (!RealSessionGate(c) || !ProductionGate(c)) return;
  SetString(c);
  // With the prefix *123, function 7 and parameter 5, the code is *123*7*5#. An empty prefix gives
  // *7*5#, and an empty parameter still keeps its star, as in *123*7*#.
  const QString code = DynamicLinkPrefix(c.Compiler) + u'*' + c.Text(0) + u'*' + c.Text(1) + u'#';
  ShowCode(c, code, c.Text(2), c.Text(3));
}

void DisplaySearchSession(TBuiltinCall& c) {
  if (c.Text(0).isEmpty()) return FailArgument(c, "USSDCODE", kSearchSignature);
  if (!RealSessionGate(c) || !ProductionGate(c)) return;
  interp::TUssdMenu& menu = ScreenMenu(c);
  // The header's identifier goes in as the first item, before the search options.
  AddKindItem(menu, QStringLiteral("*#ZRMHID#*=") + menu.MenuHeaderID, QStringLiteral("90"));
  AddKindItem(menu, c.Text(0), QStringLiteral("62"), QStringLiteral("center"));
  // The row demands only one argument, so the second may be read only after this test; without it
  // the menu has one item fewer.
  if (c.Count() > 1) AddKindItem(menu, c.Text(1), QStringLiteral("61"));
  SetString(c);
  TRequestOptions options;
  // Only a non-blocking search gets its own time-out; any other keeps the default of
  // TRequestOptions.
  if (IsNonBlockingSearch(c.Text(0))) options.TimeOut = kNonBlockingTimeOut;
  TerminalRequest(c, menu, options);
}

// A row whose first argument must be declared as a text.
TBuiltinRow CodeRow(const char* name, int count, const QString& signature, TRowWork work) {
  // Exactly makes all arguments compulsory, so a script passes an empty text for a header or
  // option it does not use. The type check covers argument 0 alone.
  TBuiltinRow row = UntypedRow({QLatin1StringView(name)}, TCountRule::Exactly, count, signature,
                               TExceptionForm::StationLog, work);
  row.TypeChecks = {{0, {QStringLiteral("STRING")}}};
  row.TypeMessage = TypeText(signature);
  return row;
}

std::vector<TBuiltinRow> LinkRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  // The exact counts let the works read their arguments without testing Count:
  // DisplayFunctionUssdCode reads up to Text(3) and so needs 4. DISPLAYSEARCHSESSION is the one
  // row with a minimum, because its DeepCatching argument is optional.
  return {UntypedRow({"GETCONTACTSIDS"}, Exactly, 1, kContactsSignature, Outer, &ContactsIDs),
          UntypedRow({"GENERATESCRIPTTERMINALLINK"}, Exactly, 2, kLinkSignature, StationLog,
                     &ScriptTerminalLink),
          CodeRow("DISPLAYUSSDCODE", 3, kCodeSignature, &DisplayUssdCode),
          CodeRow("DISPLAYFUNCTIONUSSDCODE", 4, kFunctionSignature, &DisplayFunctionUssdCode),
          UntypedRow({"DISPLAYSEARCHSESSION"}, AtLeast, 1, kSearchSignature, StationLog,
                     &DisplaySearchSession)};
}

}  // namespace

void RegisterLinkBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, LinkRows());
}

}  // namespace zr::builtins
