// Refusal tables, the terminal time-out and the follow-up screen of the consent built-ins.
#include "script/builtins/shared/ConsentSteps.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/TerminalScreens.h"

namespace zr::builtins {

bool Refused(TBuiltinCall& Call, const std::vector<TRefusal>& Refusals) {
  // The caller builds the table beforehand, so every condition and text has been evaluated even
  // when an early entry applies. The order decides only which refusal is reported.
  for (const TRefusal& refusal : Refusals) {
    if (!refusal.Applies) continue;
    Call.Result.Errors = refusal.Text;
    Call.Result.ResultBoolean1 = false;
    // With TRefusalCopy::None neither test matches and ResultString keeps its earlier value.
    if (refusal.Copy == TRefusalCopy::Text) Call.Result.ResultString = refusal.Text;
    // The space after the comma is part of the answer: the text "Denied" becomes "0, Denied".
    if (refusal.Copy == TRefusalCopy::ZeroComma)
      Call.Result.ResultString = QStringLiteral("0, ") + refusal.Text;
    return true;
  }
  return false;
}

int TerminalTimeOut(const TBuiltinCall& Call) {
  const interp::IRuntimeLayer* layer = Call.Compiler.Host().RuntimeLayer;
  // A run without a runtime layer gets 0.
  return layer ? layer->InputTiming().InputsTimeOutTerminal : 0;
}

interp::TUssdMenu& ActionScreen(TBuiltinCall& Call, const TActionItem& Item) {
  // An existing scratch menu is reused, and only without one is the menu taken from ScreenMenu.
  // The reference stays usable for adding more items after this one.
  interp::TUssdMenu& menu = Call.TempMenu ? *Call.TempMenu : ScreenMenu(Call);
  menu.Clear();
  menu.AddItem(Item.RawText, Item.Text, Item.SelectID, Item.Hint, Item.Input, {}, {}, {},
               Item.TextAlign, {}, {});
  return menu;
}

void LogReceived(TBuiltinCall& Call, const QString& Label) {
  interp::IServiceObject* service = Call.Compiler.ServerObjectLight;
  // This test precedes CurrentException, so the message is fetched only when it will be written.
  if (!Call.Compiler.DEBUG || !service) return;
  service->WriteStationMessage(QStringLiteral("Compiler ") + Label +
                                   QStringLiteral(" received : ") + CurrentException().Message,
                               QStringLiteral("Server ipw"), QString());
}

void ShareRequest(TBuiltinCall& Call, const TActionItem& Item, const QString& Label) {
  try {
    interp::TUssdMenu& menu = ActionScreen(Call, Item);
    AddContextItems(Call, menu);
    // When the request reports false the result is left untouched, and the cancel test below is
    // not reached.
    if (!TerminalRequest(Call, menu)) return;
    // Only the exact answer "0" is rewritten; an answer such as "0, text" already carries its
    // reason and is kept.
    if (Call.Result.ResultString == u"0")
      Call.Result.ResultString = QStringLiteral("0, Share Cancelled.");
  } catch (...) {
    // The exception ends here, so a failed share request does not reach the built-in that called
    // it.
    LogReceived(Call, Label);
  }
}

}  // namespace zr::builtins
