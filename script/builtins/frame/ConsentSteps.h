// What the consent built-ins share: their ordered refusal tables, the terminal time-out and the
// follow-up screen sent on the cleared confirmation menu.
#pragma once

#include <QString>
#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TUssdMenu;
}

namespace zr::builtins {

// What a refusal leaves in ResultString besides Errors.
enum class TRefusalCopy { None, Text, ZeroComma };

// One check of a refusal table: when Applies, the call fails with Text.
struct TRefusal {
  bool Applies;
  QString Text;
  TRefusalCopy Copy = TRefusalCopy::None;
};

// The first refusal that applies, in table order: Errors takes its text, the call fails and
// ResultString takes what its Copy says. False when none applies.
bool Refused(TBuiltinCall& Call, const std::vector<TRefusal>& Refusals);

// The runtime layer's input time-out of graphical terminals, in seconds.
int TerminalTimeOut(const TBuiltinCall& Call);

// The one item of a follow-up screen; fields not named are empty.
struct TActionItem {
  QString RawText;
  QString Text;
  QString Input;
  QString TextAlign;
  QString SelectID = {};
  QString Hint = {};
};

// Clears the confirmation menu in the scratch slot (its item count goes on, as the terminal
// expects) and adds Item; the menu for any further items.
interp::TUssdMenu& ActionScreen(TBuiltinCall& Call, const TActionItem& Item);

}  // namespace zr::builtins
