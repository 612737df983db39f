// The menu-item family behind the frame executor, on a service object with host services (the
// platform-account guard asks them), a graphic session of a real user, and readers of the items.
#pragma once

#include <QSqlDatabase>

#include "script/builtins/menus/MenuBuiltins.h"
#include "script/builtins/shared/MenuStore.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/HostServiceObject.h"

namespace zr::builtins::test {

struct MenuFixture : FamilyFixture<HostServiceObject> {
  MenuFixture() : FamilyFixture(&RegisterMenuBuiltins) {
    interp::TTerminalUserSession& s = service.session;
    s.GUIType = 1;
    s.IsActiveSession = 1;
    s.LanguageID = QStringLiteral("EN");
    s.OwnerAccountID = 57;
    s.AppID = 70;
    s.AccountID = 20;
    s.UserID = 21;
  }
  ~MenuFixture() { service.DropDataBase(); }

  TAllResultTypeExtended Call(const char* name, const QStringList& texts) {
    return CallTexts(name, texts);
  }
  interp::TiCompiler& Compiler() { return *run.compiler; }
  interp::TUssdMenu* Menu(const QString& name) { return FindNamedMenu(Compiler(), name); }
  // Column of the menu's only item, without its closing back quote; "<no menu>" or "<no item>".
  QString Only(const QString& name, int column) {
    interp::TUssdMenu* menu = Menu(name);
    if (!menu) return QStringLiteral("<no menu>");
    if (menu->ItemsCount != 1) return QStringLiteral("<no item>");
    return menu->Items.value(column).chopped(1);
  }
  // The eleven values of the menu's only item as AddItem stored them, joined by "|".
  QString Item(const QString& name) {
    static const int columns[] = {
        interp::TUssdMenu::ColRawText,   interp::TUssdMenu::ColText,
        interp::TUssdMenu::ColSelectID,  interp::TUssdMenu::ColHint,
        interp::TUssdMenu::ColInput,     interp::TUssdMenu::ColColor,
        interp::TUssdMenu::ColBlink,     interp::TUssdMenu::ColHeight,
        interp::TUssdMenu::ColTextAlign, interp::TUssdMenu::ColImageNEngAndClick,
        interp::TUssdMenu::ColOthers};
    QStringList values;
    for (int column : columns) values.append(Only(name, column));
    return values.join(u'|');
  }
};

}  // namespace zr::builtins::test
