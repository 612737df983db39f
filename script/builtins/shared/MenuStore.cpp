// A linear scan in creation order, like the array store: runs make few menus.
#include "script/builtins/shared/MenuStore.h"

#include <memory>

#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Finds a run's terminal menus by normalised name and adds one when NamedMenu meets a new name.
// MenusNames and MenuObjects are parallel, so an index must mean the same menu in both, and
// NBMenus bounds the scan.
interp::TUssdMenu* FindNamedMenu(interp::TRunState& Compiler, const QString& Name) {
  const QString key = ArrayStoreName(Name);
  for (int i = 0; i < Compiler.NBMenus && i < int(Compiler.MenusNames.size()); ++i)
    if (Compiler.MenusNames[std::size_t(i)] == key)
      return Compiler.MenuObjects[std::size_t(i)].get();
  return nullptr;
}

interp::TUssdMenu& NamedMenu(interp::TRunState& Compiler, const QString& Name,
                             const interp::TTerminalUserSession& Session) {
  if (interp::TUssdMenu* found = FindNamedMenu(Compiler, Name)) return *found;
  const QString key = ArrayStoreName(Name);
  // Object, name and count grow together; a menu left out of the count would not be found again.
  Compiler.MenuObjects.push_back(std::make_unique<interp::TUssdMenu>(
      Session.LanguageID, Session.VirtualAccountID, Session.GUIType));
  Compiler.MenusNames.emplace_back(key);
  ++Compiler.NBMenus;
  return *Compiler.MenuObjects.back();
}

}  // namespace zr::builtins
