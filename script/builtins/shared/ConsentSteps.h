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

// Only inside a catch block: logs "Compiler " + Label + " received : " + the message in flight
// when the run is debugging; the result stays as it stood.
void LogReceived(TBuiltinCall& Call, const QString& Label);

// The device request after consent: Item on the cleared confirmation menu, then the context
// items. The answer "0" (cancelled on the device) becomes "0, Share Cancelled.", any other
// answer stays as sent. Failures are logged under Label and leave the result as it stood.
void ShareRequest(TBuiltinCall& Call, const TActionItem& Item, const QString& Label);

}  // namespace zr::builtins
