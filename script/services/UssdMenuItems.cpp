// The go-back item and the language of menu labels.
#include "script/services/UssdMenuItems.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

// Builds the go-back entry of a menu in the menu's own language, UssdGoBack taking its word from
// MenuLanguageLabel. Asking for a label can change the menu, because an empty LanguageID is set to
// EN and stays so.
QString MenuLanguageLabel(interp::TUssdMenu& Menu, const char* English, const char* French) {
  if (Menu.LanguageID.isEmpty()) Menu.LanguageID = QStringLiteral("EN");
  if (Menu.LanguageID == QLatin1StringView("EN")) return QString::fromLatin1(English);
  if (Menu.LanguageID == QLatin1StringView("FR")) return QString::fromLatin1(French);
  return {};
}

QString UssdGoBack(interp::TUssdMenu& Menu, bool SkipGraphic, const QString& GoBackChar) {
  const QString label = MenuLanguageLabel(Menu, "Go Back", "Retour");
  if (label.isEmpty()) return {};
  // The default code gives "00) Go Back", or "00) Retour" in French.
  const QString text = GoBackChar + QStringLiteral(") ") + label;
  if (!SkipGraphic)
    Menu.AddItem(text, label, GoBackChar + QStringLiteral(":0:0:0"), {}, {},
                 QStringLiteral("$FF252222"), QStringLiteral("1"), QStringLiteral("50:1:50:7"),
                 QStringLiteral("center"), {}, {});
  return text;
}

}  // namespace zr::builtins
