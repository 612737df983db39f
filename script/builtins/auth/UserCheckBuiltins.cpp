// The terminal user's PIN or login password, asked on a confirmation screen and checked against
// the stored legacy form; neither the entered text nor the stored form is ever logged or shown.
#include "platform/crypto/Digest.h"
#include "platform/settings/Settings.h"
#include "script/builtins/auth/AuthBuiltins.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// What tells the PIN check from the login check.
struct TCheckKind {
  QString ProductionName;
  // This name is joined into the SELECT text as it stands and cannot be bound, so it has to be a
  // fixed column name from the code, not text from a script or a terminal.
  QString StoredColumn;
  QString EnglishWhy, FrenchWhy;
  QString EnglishAsk, FrenchAsk;
  // Serves as the raw text of the input item in BuildScreen; the item's input layout comes from
  // the English or French field text below.
  QString FieldName;
  QString EnglishField, FrenchField;
  // Defaults to false so that PinKind can leave it out of its initialiser; true makes AskUser
  // refuse a session whose GUIType is 0.
  bool GraphicOnly = false;
};

// Builds the PIN variant anew for each call, so the hint in both prompts is asked of the
// deployment settings each time, with a fallback when none is set there.
TCheckKind PinKind() {
  const QString hint = settings::Settings::instance().Deployment(QStringLiteral("DefaultPinHint"),
                                                                 QStringLiteral("95273"));
  // The values are matched to the fields by position, so a field added or moved in TCheckKind has
  // to be added or moved here and in LoginKind too. Two swapped texts would still compile.
  return {QStringLiteral("UserAuthentificationPIN"),
          QStringLiteral("UserPassWordFinancial"),
          QStringLiteral(" wants to authentificate you through PIN."),
          QStringLiteral(" veut vous authentifier par PIN."),
          QStringLiteral("Enter Pin (default ") + hint + u')',
          QStringLiteral("Entrer Pin (defaut ") + hint + u')',
          QStringLiteral("Pin"),
          QStringLiteral("1:1:1::5:center::Send:::0:0:4"),
          QStringLiteral("1:1:1::5:center::Envoyer:::0:0:4")};
}

TCheckKind LoginKind() {
  return {QStringLiteral("UserAuthentificationLOGIN"),
          QStringLiteral("UserPassWord"),
          QStringLiteral(" wants to authentificate you through Login password."),
          QStringLiteral(" veut vous authentifier par mot de passe login."),
          QStringLiteral("Enter Login"),
          QStringLiteral("Entrer Login"),
          QStringLiteral("Login"),
          QStringLiteral("1:1:1:::center::Send::"),
          QStringLiteral("1:1:1:::center::Envoyer::"),
          true};
}

// Fills only three of the eleven AddItem arguments: the text first, the input layout fifth and the
// alignment ninth. The defaults let plain lines pass the text alone.
void AddLine(interp::TUssdMenu& menu, const QString& rawText, const QString& input = {},
             const QString& textAlign = {}) {
  menu.AddItem(rawText, {}, {}, {}, input, {}, {}, {}, textAlign, {}, {});
}

// The screen: title, description, the prompt and field in EN/FR, go-back, context when graphic.
void BuildScreen(TBuiltinCall& c, const TCheckKind& kind, interp::TUssdMenu& menu,
                 const QString& requester) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const bool english = s.LanguageID == u"EN";
  const bool french = s.LanguageID == u"FR";
  // The rows accept a call without arguments, so the count is checked before the first argument is
  // read.
  QString description = c.Count() > 0 ? c.Text(0) : QString();
  // Only EN and FR have a sentence naming the requester; with another language the description
  // stays the script's own text.
  if (english || french)
    description +=
        QStringLiteral("\r\n") + requester + (english ? kind.EnglishWhy : kind.FrenchWhy);
  const QString crLf = QStringLiteral("\r\n");
  AddLine(menu, QStringLiteral("Confirmation"), {}, QStringLiteral("center"));
  AddLine(menu, crLf);
  AddLine(menu, description, {}, QStringLiteral("center"));
  AddLine(menu, crLf);
  // The prompt and its field are added together and in the same language as the description, so
  // these two tests must change together when a language is added.
  if (english || french) {
    AddLine(menu, english ? kind.EnglishAsk : kind.FrenchAsk);
    AddLine(menu, kind.FieldName, english ? kind.EnglishField : kind.FrenchField);
  }
  AddLine(menu, crLf);
  UssdGoBack(menu, false);
  if (IsGraphicLayout(s)) AddContextItems(c, menu);
}

// The entered text in the stored legacy form, computed by the database with the text bound.
QString LegacyForm(TRunState& compiler, const QString& entered) {
  // This is the same query object that AskUser read the stored form with, so opening it here drops
  // that row. Binding the text keeps quotes in an entered password from changing the statement.
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  OpenLines(query, {QStringLiteral("SELECT PASSWORD(OLD_PASSWORD(:Entered)) AS Form")},
            {{QStringLiteral("Entered"), entered}});
  return query.FieldByName(QStringLiteral("Form"));
}

// Runs the check up to the answer; false when the call ends before any comparison.
bool AskUser(TBuiltinCall& c, const TCheckKind& kind, QString& stored) {
  // The refusals come cheapest first: the mode, then the terminal kind, then the user row. No
  // screen is sent to the user until all three have passed.
  if (!c.Compiler.InProduction) {
    c.Result.Errors = QStringLiteral("Alerte : ") + kind.ProductionName +
                      QStringLiteral(" works only on production...");
    c.Result.ResultString = c.Result.Errors;
    c.Result.ResultBoolean1 = false;
    return false;
  }
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  if (kind.GraphicOnly && s.GUIType == 0) {
    c.Result.Errors = QStringLiteral("Alerte : Function do not work on native ussd.");
    c.Result.ResultString = c.Result.Errors;
    c.Result.ResultBoolean1 = false;
    return false;
  }
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const QStringList lines{
      QStringLiteral("SELECT ") + kind.StoredColumn + QStringLiteral(" FROM zraccountsusers"),
      QStringLiteral("WHERE NEng=:UserID"), QStringLiteral("LIMIT 1")};
  // OpenLines gives the row count. For user 57 without a row the script gets "0, UserID (57) not
  // found.", whose leading 0 matches the answer for a failed check.
  if (OpenLines(query, lines, {{QStringLiteral("UserID"), s.UserID}}) == 0) {
    c.Result.ResultString =
        QStringLiteral("0, UserID (") + QString::number(s.UserID) + QStringLiteral(") not found.");
    return false;
  }
  // Copied into the caller's string before anything else runs, because LegacyForm later reopens
  // the same query.
  stored = query.FieldByName(kind.StoredColumn);
  const QString requester = RequesterName(c.Compiler);
  interp::TUssdMenu& menu = ScreenMenu(c);
  BuildScreen(c, kind, menu, requester);
  // On success the user's entry is in c.Result.ResultString, where PinCheck and LoginCheck pick it
  // up. They must overwrite it before they return, or the script would receive the secret itself.
  if (!TerminalRequest(c, menu, {!IsGraphicLayout(s), -1})) return false;
  c.Result.TypeResult = QStringLiteral("STRING");
  return true;
}

// Answers "1" for a match, "0" for a mismatch and "2" when the user entered 00. A call that ends
// inside AskUser keeps the result set there.
void PinCheck(TBuiltinCall& c) {
  QString stored;
  if (!AskUser(c, PinKind(), stored)) return;
  const QString entered = c.Result.ResultString;
  // The whole entry is compared, so a PIN such as 0042 still goes on to the check; only exactly 00
  // ends here, before the database is asked.
  if (entered == u"00") {
    c.Result.ResultString = QStringLiteral("2");
    return;
  }
  // Never left in the result, not even when the check fails with an exception.
  c.Result.ResultString = QStringLiteral("0");
  if (!SameSecret(LegacyForm(c.Compiler, entered), stored)) return;
  c.Result.ResultString = QStringLiteral("1");
  // The longer answer is given only after a match and only when the second argument is exactly
  // "1"; otherwise the script gets the bare "1".
  if (c.Count() < 2 || c.Text(1) != u"1") return;
  // A short PIN reads back from its digest at once: only the platform's own scripts get it.
  const bool headOffice = SessionOf(c.Compiler).OwnerAccountID == kPlatformAccountID;
  // Appended to the "1" already set, giving 1,{"Status":"True","Password":"..."}. Other owners get
  // the same shape with an empty Password, so a script can read both alike.
  c.Result.ResultString += QStringLiteral(",{\"Status\":\"True\",\"Password\":\"") +
                           (headOffice ? crypto::Md5Hex(entered) : QString()) +
                           QStringLiteral("\"}");
}

// Gives the same three answers as PinCheck but has no longer form, so further arguments after the
// description change nothing.
void LoginCheck(TBuiltinCall& c) {
  QString stored;
  if (!AskUser(c, LoginKind(), stored)) return;
  const QString entered = c.Result.ResultString;
  // A wider test than in PinCheck: any entry that begins with 0 gives "2" without a comparison.
  if (entered.startsWith(u'0')) {
    c.Result.ResultString = QStringLiteral("2");
    return;
  }
  // Not redundant with the next statement: its right side runs first, and if LegacyForm raised
  // there, the entered password would still be in the result without this line.
  c.Result.ResultString = QStringLiteral("0");
  c.Result.ResultString = SameSecret(LegacyForm(c.Compiler, entered), stored) ? QStringLiteral("1")
                                                                              : QStringLiteral("0");
}

}  // namespace

// Both rows ask for at least 0 arguments, which is why the code above tests the count before each
// argument it reads.
std::vector<TBuiltinRow> UserCheckRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  return {UntypedRow({"USERAUTHENTIFICATIONPIN"}, AtLeast, 0, ")]", Outer, &PinCheck),
          UntypedRow({"USERAUTHENTIFICATIONLOGIN"}, AtLeast, 0, ")]", Outer, &LoginCheck)};
}

}  // namespace zr::builtins
