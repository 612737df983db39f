// INPUTTOPDF: a copy of a named menu, with the PDF output and options items, sent to the
// terminal, which makes the document; its answer is the result.
#include "script/builtins/devicerequests/DeviceRequestWork.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/MenuStore.h"

namespace zr::builtins {
namespace {

// The terminal gets a few seconds; the input shortens it for channels with less.
constexpr int kPdfWait = 10;

void AddRawItem(interp::TUssdMenu& menu, const QString& rawText, const char* input) {
  menu.AddItem(rawText, {}, {}, {}, QString::fromLatin1(input), {}, {}, {}, {}, {}, {});
}

}  // namespace

void InputToPdf(TBuiltinCall& c) {
  const interp::TUssdMenu* named = FindNamedMenu(c.Compiler, c.Text(0));
  if (!named) {
    ResultFailure(
        c, QStringLiteral("0. Menu \"") + AsciiUpper(c.Text(0)) + QStringLiteral("\" not found"));
    return;
  }
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The request is a copy: the named menu never grows.
  interp::TUssdMenu& menu = ScreenMenu(c);
  menu.CopyMenu(*named);
  const bool native = s.GUIType == 0 && s.VirtualAccountID == 0;
  if (!native) {
    AddRawItem(menu, QStringLiteral("1"), "61");
    AddProfileItems(c, menu);
    AddRawItem(menu, c.Text(1), "78");
  }
  TerminalRequest(c, menu, {native, kPdfWait});
}

}  // namespace zr::builtins
