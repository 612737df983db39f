// SHOWMESSAGE (message box, plain dialog or terminal screen), ALERT and KILLPROCESS. Boxes and
// dialogs go through the dialog provider, which carries calls from worker threads to the main
// thread and waits there.
#include "script/builtins/terminal/MessageBuiltins.h"

#include "core/windows/logic/DialogProvider.h"
#include "platform/process/ConsoleCommands.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"

namespace zr::builtins {
namespace {

// Shows a message by the route that fits the run and also ends local processes. SHOWMESSAGE tests
// the run state in a fixed order: a simulated run gets a box and its own text back, a threaded one
// shows nothing, a desk platform gets a plain dialog, and the remaining runs get a one-button
// terminal screen built as menu items. ALERT knows just the box and refuses elsewhere. The order
// of the tests decides the route, as one run can meet several of them.
const QString kMessageCrLf = QStringLiteral("\r\n");
const QString kMessageCenter = QStringLiteral("center");
constexpr int kMessageFontSize = 24;

// The header argument, or "Alert" when only the body was given.
QString BoxHeader(const TBuiltinCall& c) {
  return c.Count() >= 2 ? c.Text(1) : QStringLiteral("Alert");
}

void ShowBox(const TBuiltinCall& c) {
  core::windows::DialogProvider()->ShowMessage(c.Text(0), BoxHeader(c), kMessageFontSize, 0, -1);
}

// Names just the values a message screen uses and passes empty strings for the rest of AddItem's
// eleven.
void AddMessageItem(interp::TUssdMenu& menu, const QString& rawText, const QString& text = {},
                    const QString& selectID = {}, const QString& input = {},
                    const QString& textAlign = {}) {
  menu.AddItem(rawText, text, selectID, {}, input, {}, {}, {}, textAlign, {}, {});
}

// "34" for DisplayOptions "1"; "35" for "2" when the platform's own account owns the script.
QString DisplayKind(const TBuiltinCall& c, const interp::TTerminalUserSession& s) {
  // The option is the third argument and is compared as exact text, so " 1" or "01" gives no kind.
  // A "2" from another owner is not refused; the message is shown without a kind.
  if (c.Count() < 3) return {};
  if (c.Text(2) == u"1") return QStringLiteral("34");
  if (c.Text(2) == u"2" && s.OwnerAccountID == kPlatformAccountID) return QStringLiteral("35");
  return {};
}

// Items are added in the order they are to appear, with line breaks as items of their own. The OK
// item is the one given a select ID, "1".
void TextScreen(interp::TUssdMenu& menu, const QString& header, const QString& body) {
  AddMessageItem(menu, header, {}, {}, {}, kMessageCenter);
  AddMessageItem(menu, kMessageCrLf);
  AddMessageItem(menu, body);
  AddMessageItem(menu, kMessageCrLf);
  AddMessageItem(menu, QStringLiteral("1) OK"), QStringLiteral("OK"), QStringLiteral("1"));
  AddMessageItem(menu, kMessageCrLf);
}

void GraphicScreen(TBuiltinCall& c, interp::TUssdMenu& menu, const QString& header,
                   const interp::TTerminalUserSession& s) {
  AddMessageItem(menu, kMessageCrLf);
  AddMessageItem(menu, header, {}, {}, {}, kMessageCenter);
  // The display kind goes into the item's input value, and only the body carries it.
  AddMessageItem(menu, c.Text(0), {}, {}, DisplayKind(c, s), kMessageCenter);
  AddMessageItem(menu, kMessageCrLf);
  AddMessageItem(menu, QStringLiteral("1) OK"), QStringLiteral("OK"), QStringLiteral("1"));
  AddMessageItem(menu, kMessageCrLf);
  AddContextItems(c, menu);
}

// A one-button screen on the session's terminal; the user's answer is the result.
void TerminalMessage(TBuiltinCall& c) {
  // The default header follows the session's language here, "Alerte" for "FR", while boxes and
  // plain dialogs use "Alert" throughout.
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  interp::TUssdMenu& menu = ScreenMenu(c);
  const QString header = c.Count() >= 2                            ? c.Text(1)
                         : s.LanguageID == QLatin1StringView("FR") ? QStringLiteral("Alerte")
                                                                   : QStringLiteral("Alert");
  // Both values must be zero for the text screen; a virtual account gets the graphic one even with
  // GUIType 0.
  const bool text = s.GUIType == 0 && s.VirtualAccountID == 0;
  if (text)
    TextScreen(menu, header, c.Text(0));
  else
    GraphicScreen(c, menu, header, s);
  TerminalRequest(c, menu, {text, -1});
}

bool OnDeskPlatform(const TBuiltinCall& c) {
  return OnPlatform(c, QLatin1StringView("PF_COUNTER_DESK")) ||
         OnPlatform(c, QLatin1StringView("PF_STAND_ALONE"));
}

void ShowMessage(TBuiltinCall& c) {
  // Set before the routes part, because the threaded and the desk route return without setting a
  // result.
  c.Result.TypeResult = QStringLiteral("STRING");
  const TRunState& k = c.Compiler;
  if (!k.InProduction && k.StandAloneEngineType == 0) {
    // A server script skips the box but still gets its text back, so the script's result is the
    // same either way.
    if (!k.IsServerScript) ShowBox(c);
    return SetString(c, c.Text(0));
  }
  // Stands after the simulation branch, so a threaded script in simulation can still show a box,
  // but before the dialog and the terminal, which it must not reach.
  if (k.IsThreadedScript) return;
  if (k.InProduction && k.StandAloneEngineType == 0 && OnDeskPlatform(c)) {
    core::windows::DialogProvider()->ShowPlainMessage(BoxHeader(c) + kMessageCrLf + kMessageCrLf +
                                                      c.Text(0));
    return;
  }
  TerminalMessage(c);
}

// A refusal keeps the success flag: the text is the answer, not an error to reword.
void AlertRefusal(TBuiltinCall& c, const char* reason) {
  // For the name ALERT the first refusal reads "0, ALERT Cannot execute in thread". The reasons
  // begin with a space because nothing else separates them from the name.
  const QString text = QStringLiteral("0, ") + c.Name + QLatin1StringView(reason);
  c.Result.Errors = text;
  c.Result.ResultString = text;
}

void Alert(TBuiltinCall& c) {
  c.Result.TypeResult = QStringLiteral("STRING");
  if (c.Compiler.IsServerScript) return AlertRefusal(c, " Cannot execute in thread");
  if (!OnPlatform(c, QLatin1StringView("PF_STAND_ALONE")))
    return AlertRefusal(c, " Cannot execute in this environment");
  if (c.Compiler.IsThreadedScript)
    return AlertRefusal(c, " Cannot display alert on threaded script");
  // Reached on the stand-alone platform outside server and threaded scripts. A shown alert writes
  // no result text, so an empty answer differs from the "0, " refusals.
  ShowBox(c);
}

void KillProcess(TBuiltinCall& c) {
  // The row's type check lets an empty string through, so it is caught here and answered with the
  // wording of a type failure.
  if (c.Text(0).isEmpty())
    return ErrorsFailure(c, TypeText(QStringLiteral("(String)]")).For(c.Name));
  SetString(c, process::KillProcess(c.Text(0)) ? QStringLiteral("1, Process Killed")
                                               : QStringLiteral("0, Failed"));
}

}  // namespace

std::vector<TBuiltinRow> MessageRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  // Built apart from the list because UntypedRow sets no type checks; they and their message are
  // added afterwards.
  TBuiltinRow kill =
      UntypedRow({"KILLPROCESS"}, Exactly, 1, "(ProcessName : String)]", Outer, &KillProcess);
  kill.TypeChecks = {{0, {QStringLiteral("STRING")}}};
  kill.TypeMessage = TypeText(QStringLiteral("(String)]"));
  return {
      UntypedRow({"SHOWMESSAGE"}, AtLeast, 1,
                 "(Body : String; Header : String; DisplayOptions : String)]", Outer, &ShowMessage),
      UntypedRow({"ALERT"}, AtLeast, 1, "(Body : String; Header : String)]", Outer, &Alert),
      kill,
  };
}

}  // namespace zr::builtins
