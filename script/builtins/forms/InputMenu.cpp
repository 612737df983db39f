// INPUTMENU: a named menu shown as a choice form; the items it adds stay on the menu.
#include <QStringList>

#include "script/builtins/forms/FormEnvelope.h"
#include "script/builtins/forms/FormWorks.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/MenuStore.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// A menu first met here gets a placeholder item so that the terminal has something to list.
interp::TUssdMenu& MenuOf(TBuiltinCall& c) {
  // A known menu is returned as it stands, so the placeholder is added just once, when the menu is
  // made.
  if (interp::TUssdMenu* known = FindNamedMenu(c.Compiler, c.Text(0))) return *known;
  interp::TUssdMenu& made = NamedMenu(c.Compiler, c.Text(0), SessionOf(c.Compiler));
  // This is the literal text "Null", not a null string; it fills ten of the item's eleven values,
  // around the kind "69".
  const QString null = QStringLiteral("Null");
  made.AddItem(null, null, null, null, QStringLiteral("69"), null, null, null, null, null, null);
  return made;
}

// Only a Max:Min pair of integers makes a list item; anything else is silently left out.
bool ListOptionsRead(const QString& options) {
  QStringList parts;
  interp::GetIDListDyn(options, parts, QStringLiteral(":"), false, false, false);
  qint32 value = 0;
  // "3:1:;" passes because its first two parts are integers; "3" fails for want of a second part
  // and "a:1" because the first is no number. Parts after the second are not looked at.
  return parts.size() >= 2 && TryStrToInt32(parts[0], value) && TryStrToInt32(parts[1], value);
}

// Adds what non-native sessions need beside the choices. Arguments 2, 3 and 6 are optional, and an
// absent or empty one adds no item.
void AddTerminalItems(TBuiltinCall& c, interp::TUssdMenu& menu, qint32 deepCatching) {
  AddKindItem(menu, QStringLiteral("*#ZRMHID#*=") + menu.MenuHeaderID, QStringLiteral("90"));
  AddKindItem(menu, QString::number(deepCatching), QStringLiteral("61"));
  AddProfileItems(c, menu);
  AddReturnedValueItem(c, menu);
  // The whole option text is sent, not just the tested pair, so the separator, caption and later
  // parts travel with it.
  if (c.Count() > 2 && ListOptionsRead(c.Text(2)))
    AddKindItem(menu, c.Text(2), QStringLiteral("27"));
  if (c.Count() > 3 && !c.Text(3).isEmpty()) AddKindItem(menu, c.Text(3), QStringLiteral("37"));
  if (c.Count() > 6 && !c.Text(6).isEmpty()) AddKindItem(menu, c.Text(6), QStringLiteral("64"));
}

}  // namespace

// Works directly on the stored menu rather than on a copy, so calling it twice with the same name
// adds the go-back and terminal items a second time.
void InputMenuWork(TBuiltinCall& Call) {
  const QString message =
      QStringLiteral("Invalid parameters type for function call [") + Call.Name +
      QStringLiteral("(String, String, Integer(Timeout in ms), String(FieldsOptions))]");
  if (!ArgumentTypeFits(Call, 0, QStringLiteral("STRING"), message) ||
      !ArgumentTypeFits(Call, 1, QStringLiteral("INTEGER"), message))
    return;
  interp::TUssdMenu& menu = MenuOf(Call);
  const bool hidden = Call.Count() > 4 && Call.Text(4) == u"1";
  // Converted before the go-back and terminal items are added, so a text that is no integer throws
  // without leaving those on the menu. Left out, it counts as 1.
  const qint32 deepCatching = Call.Count() > 5 ? ArgToInt32(Call.Text(5)) : 1;
  if (!hidden) UssdGoBack(menu, false);
  const bool native = FormSessionOf(Call.Compiler) == TFormSession::Native;
  if (!native) AddTerminalItems(Call, menu, deepCatching);
  // Rendering has to follow the last added item, since the text is built from the menu's items at
  // this moment. Only native sessions have it filtered.
  const QString text = RenderForm(Call, menu, native);
  // The same rendering serves as header, inputs and terminal text, so this built-in needs no
  // separate desktop and terminal branches.
  HandOverForm(Call, {text, text, text, ArgToInt32(Call.Text(1)), QString(), QStringLiteral(","),
                      QStringLiteral("*"), QStringLiteral(":")});
}

}  // namespace zr::builtins
