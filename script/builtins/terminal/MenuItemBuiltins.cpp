// MENUITEMADD and its kinds, MENUITEMADDFILEUPLOADER, MENUITEMADDNULL and MENUITEMCLEAR over the
// interpreter's named menus.
#include "script/builtins/terminal/MenuItemBuiltins.h"

#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/shared/MenuStore.h"
#include "script/services/StoreName.h"

namespace zr::builtins {
namespace {

// The eleven values AddItem takes, in its order.
struct TMenuItemValues {
  // The values are filled by position and all have the same type, so a changed order compiles and
  // silently puts texts in the wrong place. Input carries the kind code, which the built-ins
  // supply themselves; script arguments after Hint therefore sit one place further on here.
  QString RawText, Text, SelectID, Hint, Input, Color, Blink, Height, TextAlign, ImageNEngAndClick,
      Others;
};

// Gives a null string for an argument the call left out, so that the index is not read past the
// count.
QString OptionalText(const TBuiltinCall& c, int index) {
  return c.Count() > index ? c.Text(index) : QString();
}

// The menu named by the first argument, which is upper-cased in place; made on first use.
interp::TUssdMenu& CallMenu(TBuiltinCall& c) {
  // A reference into the call's arguments: the upper-cased name replaces the one the script passed
  // for the rest of the call.
  QString& name = c.Args[0].ElementValeur;
  name = UpperStoreText(name);
  return NamedMenu(c.Compiler, name, SessionOf(c.Compiler));
}

// The text result is whatever AddItem returns for the new item; the integer result is 1 on this
// path.
void AddToMenu(TBuiltinCall& c, const TMenuItemValues& v) {
  interp::TUssdMenu& menu = CallMenu(c);
  SetString(c, menu.AddItem(v.RawText, v.Text, v.SelectID, v.Hint, v.Input, v.Color, v.Blink,
                            v.Height, v.TextAlign, v.ImageNEngAndClick, v.Others));
  c.Result.ResultInteger = 1;
}

// MENUITEMADD, MENUITEMADD2 and MENUITEMADDINPUT differ only in the kind code.
void AddOrdinary(TBuiltinCall& c, const QString& kind) {
  // The rows demand nine arguments, so indexes 0 to 8 can be read directly and just 9 and 10 need
  // the test. TextAlign is lower-cased, so "CENTER" is stored as "center".
  AddToMenu(c, {c.Text(1), c.Text(2), c.Text(3), c.Text(4), kind, c.Text(5), c.Text(6), c.Text(7),
                AsciiLower(c.Text(8)), OptionalText(c, 9), OptionalText(c, 10)});
}

void MenuItemAdd(TBuiltinCall& c) {
  AddOrdinary(c, QString());
}

void MenuItemAdd2(TBuiltinCall& c) {
  AddOrdinary(c, QStringLiteral("97"));
}

void MenuItemAddInput(TBuiltinCall& c) {
  AddOrdinary(c, QStringLiteral("101"));
}

void MenuItemAddFileUploader(TBuiltinCall& c) {
  // The uploader's arguments travel in fields named for other things: IP in Text, Port in
  // SelectID, ScriptID in Hint, ScriptShareKey in Color and Margins in Height. Others is argument
  // 6 and goes last.
  AddToMenu(c, {c.Text(1), c.Text(2), c.Text(3), c.Text(4), QStringLiteral("105"), c.Text(5),
                QString(), c.Text(7), QString(), QString(), c.Text(6)});
}

void MenuItemAddNull(TBuiltinCall& c) {
  // The four-letter text "Null", not a null string, fills each value but the kind code.
  const QString null = QStringLiteral("Null");
  AddToMenu(c, {null, null, null, null, QStringLiteral("69"), null, null, null, null, null, null});
}

// Empties the items and restarts the numbering, so the next item is "_1" again.
void MenuItemClear(TBuiltinCall& c) {
  QString& name = c.Args[0].ElementValeur;
  name = UpperStoreText(name);
  // Looks the menu up without going through CallMenu, so a name that is not found is reported as
  // an error.
  interp::TUssdMenu* menu = FindNamedMenu(c.Compiler, name);
  if (!menu)
    return ErrorsFailure(
        c, c.Name + QStringLiteral(" MenuName \"") + name + QStringLiteral(" not found\""));
  menu->Reset();
  SetString(c, QStringLiteral("1"));
  c.Result.ResultInteger = 1;
}

}  // namespace

std::vector<TBuiltinRow> MenuItemRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  // Shared by the three ordinary kinds, which take the same arguments.
  const QString ordinary = QStringLiteral(
      "(MenuName : String; RawText : String; Text : String; SelectID : String; Hint : String; "
      "Color : String; Blink : String; Height : String; TextAlign : String; ImageNEngAndClick : "
      "String = '; Others : String = ')]");
  const QString menuName = QStringLiteral("(MenuName : String)]");
  return {
      UntypedRow({"MENUITEMADD"}, AtLeast, 9, ordinary, Outer, &MenuItemAdd),
      UntypedRow({"MENUITEMADD2"}, AtLeast, 9, ordinary, Outer, &MenuItemAdd2),
      UntypedRow({"MENUITEMADDINPUT"}, AtLeast, 9, ordinary, Outer, &MenuItemAddInput),
      UntypedRow({"MENUITEMADDFILEUPLOADER"}, AtLeast, 8,
                 "(MenuName, RawText, IP, Port, ScriptID, ScriptShareKey, Others, Margins : "
                 "String)]",
                 Outer, &MenuItemAddFileUploader),
      UntypedRow({"MENUITEMADDNULL"}, Exactly, 1, menuName, Outer, &MenuItemAddNull),
      UntypedRow({"MENUITEMCLEAR"}, Exactly, 1, menuName, Outer, &MenuItemClear),
  };
}

}  // namespace zr::builtins
