// CHANGELANGUAGE: the user picks English or French on a two-item screen; the choice is stored by
// the platform's language service, or in the users table in production.
#include <QStringList>
#include <memory>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/scriptservice/ScriptServiceBuiltins.h"
#include "script/builtins/scriptservice/ScriptServiceRoad.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// Lets a user switch language: ChangeLanguage reads the current one from the run's code variables,
// shows a menu built in that language and turns the answer 1 or 2 into EN or FR. The code is then
// stored by an UPDATE in production or by the compiler service elsewhere. Both ways also update a
// code variable of the run and answer in the newly chosen language. The steps depend on their
// order, since the terminal's answer and the final message share ResultString.
const QString kLanguageCrLf = QStringLiteral("\r\n");

// The run's code variables named exactly Name; the last one's value, or every one set to Value.
QString LastVariable(const TRunState& compiler, const QString& name) {
  // Stays empty when there are no variables or none has the name, which ChangeLanguage takes as
  // not found. Each match overwrites the one before, so EN followed by FR gives FR; the comparison
  // is case-sensitive.
  QString value;
  if (compiler.CodeVariables)
    for (const interp::TiVariableRecord& v : compiler.CodeVariables->Variables)
      if (v.Nom == name) value = v.Valeur;
  return value;
}

// Changes only variables that exist already; none is added when the name is missing.
void SetVariables(TRunState& compiler, const QString& name, const QString& value) {
  if (!compiler.CodeVariables) return;
  for (interp::TiVariableRecord& v : compiler.CodeVariables->Variables)
    if (v.Nom == name) v.Valeur = value;
}

// Fills the remaining AddItem arguments with empty values. Title and line-break items pass only
// the raw text and so carry no select ID.
void AddLanguageItem(interp::TUssdMenu& menu, const QString& rawText, const QString& text = {},
                     const QString& selectID = {}) {
  menu.AddItem(rawText, text, selectID, {}, {}, {}, {}, {}, {}, {}, {});
}

// The screen in the current language as written; items only for English and French.
interp::TUssdMenu& LanguageScreen(TBuiltinCall& c, const QString& current) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The call owns the menu, so the returned reference outlives this function, but building another
  // screen for the same call would replace it.
  c.TempMenu = std::make_unique<interp::TUssdMenu>(current, s.VirtualAccountID, s.GUIType);
  interp::TUssdMenu& menu = *c.TempMenu;
  // Upper-cased so that "fr" is accepted as well as "FR". Any other language returns the menu
  // without items.
  const QString upper = current.toUpper();
  const bool english = upper == u"EN";
  if (!english && upper != u"FR") return menu;
  AddLanguageItem(menu,
                  english ? QStringLiteral("Select language") : QStringLiteral("Choix de langue"));
  // Two breaks in a row leave a blank line between the title and the choices.
  AddLanguageItem(menu, kLanguageCrLf);
  AddLanguageItem(menu, kLanguageCrLf);
  // The select IDs are what ChangeLanguage compares: 1 is English and 2 is French whichever
  // language the screen is in. Reordering the items means changing that mapping too.
  AddLanguageItem(menu, english ? QStringLiteral("1.English") : QStringLiteral("1.Anglais"),
                  english ? QStringLiteral("English") : QStringLiteral("Anglais"),
                  QStringLiteral("1"));
  AddLanguageItem(menu, english ? QStringLiteral("2.French") : QStringLiteral("2.Francais"),
                  english ? QStringLiteral("French") : QStringLiteral("Francais"),
                  QStringLiteral("2"));
  AddLanguageItem(menu, kLanguageCrLf);
  UssdGoBack(menu, false);
  return menu;
}

void StoreByService(TBuiltinCall& c, const QString& code) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString account = QString::number(s.AccountID);
  PostCompilerService(c, QStringLiteral("USER/LANGUAGE"),
                      account + u'&' + QString::number(s.UserID) + u'&' + code,
                      QStringLiteral("&Password=") + account);
  // Any answer but "1" is passed on to the script as it came, and the variable keeps its old
  // value. The test must come before ResultString is overwritten below.
  if (c.Result.ResultString != u"1") return;
  c.Result.ResultString =
      code == u"EN"
          ? QStringLiteral("1, You changed your system Languague to English")
          : QStringLiteral("1, Vous avez chang\u00e9 votre langue systeme pour le francais");
  SetVariables(c.Compiler, QStringLiteral("LANGUAGEID"), code);
}

void StoreInDatabase(TBuiltinCall& c, const QString& code) {
  interp::TZRSADOQuery& query = SecondQuery(c.Compiler);
  // The query object belongs to the run and is reused, so it is closed before its SQL is replaced.
  query.Close();
  query.SQL = QStringList{QStringLiteral("UPDATE ZRAccountsUsers SET LanguageID=:LanguageID"),
                          QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")};
  // The values are bound as parameters and not joined into the SQL. The user comes from the
  // session, so a script cannot name another one.
  query.SetParamValue(QStringLiteral("LanguageID"), code);
  query.SetParamValue(QStringLiteral("NEng"), QString::number(SessionOf(c.Compiler).UserID));
  // An exception here leaves the function before the variable and the success text are set, so the
  // run does not show a language that was not stored.
  query.ExecSQL();
  SetVariables(c.Compiler, QStringLiteral("USER_LANGUAGE"), code);
  SetString(c,
            code == u"EN"
                ? QStringLiteral("1, You changed your system Languague to English")
                : QStringLiteral("1, Vous avez chang\u00e9 votre langue systeme pour le fracais"));
}

void ChangeLanguage(TBuiltinCall& c) {
  const QString current = LastVariable(c.Compiler, QStringLiteral("USER_LANGUAGE"));
  // Without a current language there is no telling which screen to show, so the call fails before
  // anything is sent to the terminal.
  if (current.isEmpty()) {
    c.Result.Errors = QStringLiteral("Function failed. Language variable not found.");
    c.Result.ResultString = QStringLiteral("0, ") + c.Result.Errors;
    c.Result.ResultBoolean1 = false;
    return;
  }
  // On false the function ends with nothing stored, and the result is left as TerminalRequest set
  // it.
  if (!TerminalRequest(c, LanguageScreen(c, current))) return;
  // Copied because the storing functions write their own answer into ResultString.
  const QString answer = c.Result.ResultString;
  if (answer != u"1" && answer != u"2") {
    SetString(c, QStringLiteral("0, Invalid Language Selection"));
    c.Result.Errors = c.Result.ResultString;
    return;
  }
  // Only "1" and "2" get this far, so whatever is not "1" is French.
  const QString code = answer == u"1" ? QStringLiteral("EN") : QStringLiteral("FR");
  if (c.Compiler.InProduction) return StoreInDatabase(c, code);
  StoreByService(c, code);
}

}  // namespace

// The Outer form leaves exceptions, such as one from the UPDATE, to the caller's report, as no
// handler here catches them.
std::vector<TBuiltinRow> LanguageSwitchRows() {
  TBuiltinRow row = UntypedRow({QStringLiteral("CHANGELANGUAGE")}, TCountRule::None, 0, {},
                               TExceptionForm::Outer, &ChangeLanguage);
  row.CountMessage = {QStringLiteral("No parameter for function call ["), QStringLiteral(");]")};
  row.CountExtra = TCountExtra::CopyMessage;
  return {row};
}

}  // namespace zr::builtins
