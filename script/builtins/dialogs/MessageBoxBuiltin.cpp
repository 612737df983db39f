// MESSAGEBOX: the desktop road asks the input dialog with one "Select" row; the terminal road sends
// a screen of the header, the body, the choices and the go-back item and waits for the answer.
#include "script/builtins/dialogs/MessageBoxBuiltin.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// Shows a header, a body and up to three numbered choices, and gets the user's pick by one of two
// routes. MessageBox checks the argument types first, then chooses the route from the run state.
// The desktop route asks the host's input dialog and stores its answer in the same call; the
// terminal route fills the session's menu and hands it to TerminalRequest. Both take their choices
// from one table whose order follows arguments 2 to 4.
const QString kBoxCrLf = QStringLiteral("\r\n");
constexpr int kDesktopTimeOut = 5000;

struct TChoice {
  const char* DesktopLine;
  const char* English;
  const char* EnglishText;
  const char* French;
  const char* FrenchText;
  const char* SelectID;
};

// Yes, no, cancel: the arguments 2, 3 and 4.
constexpr TChoice kChoices[] = {
    {"1. Yes", "1) Yes", "Yes", "1) Oui", "Oui", "1"},
    {"2. No", "2) No", "No", "2) Non", "Non", "2"},
    {"3. Cancel", "3) Cancel", "Cancel", "3) Annuler", "Annuler", "3"},
};
// kChoices[i] belongs to argument 2 + i, so the table and the argument list must change together:
// index 2, cancel, reads argument 4.
constexpr int kFirstChoiceArgument = 2;

// Compares text, so just "1" shows a choice; another integer such as "2" hides it without an
// error.
bool ChoiceShown(const TBuiltinCall& c, int choice) {
  return c.Text(kFirstChoiceArgument + choice) == u"1";
}

// Each argument's element type, in order; the first mismatch names its argument.
bool ArgumentTypesFit(TBuiltinCall& c) {
  static const struct {
    const char* Type;
    const char* Literal;
  } kTypes[] = {{"STRING", "(MessageHeader : String)]"},
                {"STRING", "(MessageBody : String)]"},
                {"INTEGER", "(YesButton : Integer (0 or 1))]"},
                {"INTEGER", "(NoButton : Integer (0 or 1))]"},
                {"INTEGER", "(CancelButton : Integer (0 or 1))]"}};
  // Five fixed indexes are in range because the row asks for exactly five arguments.
  for (int i = 0; i < 5; ++i) {
    if (c.Args[std::size_t(i)].TypeVariable.text() == QLatin1StringView(kTypes[i].Type)) continue;
    c.Result.Errors = TypeText(QString::fromLatin1(kTypes[i].Literal)).For(c.Name);
    c.Result.ResultBoolean1 = false;
    return false;
  }
  return true;
}

void DesktopBox(TBuiltinCall& c) {
  // The body's own line break plus the one before each choice leaves a blank line above the first
  // choice only.
  QString text = c.Text(0) + kBoxCrLf + kBoxCrLf + c.Text(1) + kBoxCrLf;
  for (int i = 0; i < 3; ++i)
    if (ChoiceShown(c, i)) text += kBoxCrLf + QLatin1StringView(kChoices[i].DesktopLine);
  // Set before the dialog is looked up, so a cancelled box also ends with a STRING result.
  c.Result.TypeResult = QStringLiteral("STRING");
  interp::IUserInput* dialog = c.Compiler.Host().UserInput;
  if (!dialog) {
    // Nobody to ask on this desktop: the box ends as cancelled.
    c.Result.ResultString = interp::kInputsCancelled;
    c.Compiler.Aborted = true;
    return;
  }
  c.Result.ResultString =
      c.Compiler.DialogInput(*dialog, text, QStringLiteral("Select"), kDesktopTimeOut, QString(),
                             QStringLiteral(","), QStringLiteral("*"), QStringLiteral(":"));
}

void AddLine(interp::TUssdMenu& menu, const QString& rawText, const QString& text = {},
             const QString& selectID = {}, const QString& textAlign = {}) {
  menu.AddItem(rawText, text, selectID, {}, {}, {}, {}, {}, textAlign, {}, {});
}

void TerminalBox(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  interp::TUssdMenu& menu = ScreenMenu(c);
  AddLine(menu, c.Text(0), {}, {}, QStringLiteral("center"));
  AddLine(menu, kBoxCrLf);
  AddLine(menu, c.Text(1));
  AddLine(menu, kBoxCrLf);
  // The table has terminal wording for EN and FR only; another language needs its own columns and
  // a branch here.
  const bool english = s.LanguageID == QLatin1StringView("EN");
  if (english || s.LanguageID == QLatin1StringView("FR")) {
    for (int i = 0; i < 3; ++i) {
      if (!ChoiceShown(c, i)) continue;
      // Numbers are not closed up when a choice is hidden: with yes and cancel shown the lines
      // read 1 and 3, so "3" still means cancel.
      const TChoice& choice = kChoices[i];
      AddLine(menu, QLatin1StringView(english ? choice.English : choice.French),
              QLatin1StringView(english ? choice.EnglishText : choice.FrenchText),
              QLatin1StringView(choice.SelectID));
    }
  }
  AddLine(menu, kBoxCrLf);
  UssdGoBack(menu, false);
  const bool graphic = IsGraphicLayout(s);
  if (graphic) AddContextItems(c, menu);
  TerminalRequest(c, menu, {!graphic, -1});
}

void MessageBox(TBuiltinCall& c) {
  if (!ArgumentTypesFit(c)) return;
  const TRunState& k = c.Compiler;
  // Both conditions must hold for the desktop; production, or a non-zero engine type, goes to the
  // terminal.
  if (!k.InProduction && k.StandAloneEngineType == 0) return DesktopBox(c);
  TerminalBox(c);
}

}  // namespace

std::vector<TBuiltinRow> MessageBoxRows() {
  return {UntypedRow({"MESSAGEBOX"}, TCountRule::Exactly, 5,
                     "(MessageHeader : String, MessageBody : String, YesButton : Integer(0 or 1), "
                     "NoButton : Integer(0 or 1), CancelButton : Integer(0 or 1))]",
                     TExceptionForm::Outer, &MessageBox)};
}

}  // namespace zr::builtins
