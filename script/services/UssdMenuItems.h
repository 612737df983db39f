// Menu items every terminal screen may end with, shared by the protocol object and the built-ins.
#pragma once

#include <QString>

namespace zr::interp {
class TUssdMenu;
}

namespace zr::builtins {

// The label in the menu's language, which becomes "EN" when it has none; empty for languages
// other than "EN" and "FR".
QString MenuLanguageLabel(interp::TUssdMenu& Menu, const char* English, const char* French);

// GoBackChar (the protocol's go-back code) + ") Go Back" ("Retour" in French); unless SkipGraphic
// also its graphic item. Empty, and nothing added, for other languages.
QString UssdGoBack(interp::TUssdMenu& Menu, bool SkipGraphic,
                   const QString& GoBackChar = QStringLiteral("00"));

}  // namespace zr::builtins
