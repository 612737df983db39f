// The form envelope: session kind, shared items, image check and the hand-over to the input wait.
#include "script/builtins/forms/FormEnvelope.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/runtime/protocol/JsonHelpers.h"
#include "script/services/TextProtocol.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {

// Supplies the steps that the form built-ins combine into a screen: classify the session, add
// items to a menu, render the menu to text and hand that text to the input wait. The menu collects
// items in call order, so callers decide the layout by the order of their calls. The checks return
// false after writing the failure into the call's result, which lets a caller simply return.
// HandOverForm comes last, since it produces the built-in's answer.
TFormSession FormSessionOf(TRunState& Compiler) {
  const interp::TTerminalUserSession& s = SessionOf(Compiler);
  // GUIType is tested first, so a session that has both a GUI type and a virtual account counts as
  // Graphical.
  if (s.GUIType != 0) return TFormSession::Graphical;
  return s.VirtualAccountID != 0 ? TFormSession::Virtual : TFormSession::Native;
}

bool FormsOnTerminal(const TRunState& Compiler) {
  return Compiler.InProduction || Compiler.StandAloneEngineType > 0;
}

void AddFormLine(interp::TUssdMenu& Menu, const QString& Line) {
  Menu.AddItem(Line, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
}

void AddEmptyFormLine(interp::TUssdMenu& Menu) {
  AddFormLine(Menu, QStringLiteral("\r\n"));
}

void AddKindItem(interp::TUssdMenu& Menu, const QString& RawText, const QString& Kind) {
  Menu.AddItem(RawText, {}, {}, {}, Kind, {}, {}, {}, {}, {}, {});
}

// {" a", "b "} gives "a*b" and {"", "a"} gives "a", but an empty name after the first filled one
// keeps its place: {"a", "", "b"} gives "a**b".
QString FormNamesLine(const QStringList& Names) {
  QString line;
  for (const QString& name : Names) {
    const QString trimmed = name.trimmed();
    line = line.isEmpty() ? trimmed : line + u'*' + trimmed;
  }
  return line;
}

void AddBackgroundImageItem(TBuiltinCall& Call, interp::TUssdMenu& Menu, const QString& ImageID) {
  const qint64 owner = SessionOf(Call.Compiler).OwnerAccountID;
  // Owner 42 with image 7 gives the raw text "42:7".
  AddKindItem(Menu, QString::number(owner) + u':' + ImageID, QStringLiteral("26"));
}

bool GoBackHidden(const QString& Options) {
  if (Options.isEmpty()) return false;
  QString value;
  if (!runtime::GetSimpleJSonValue(Options, QStringLiteral("HideGoBack"), value, QString(), 0))
    return false;
  return value == u"1";
}

void AddFormGoBack(interp::TUssdMenu& Menu, bool Hidden) {
  if (Hidden) return;
  AddEmptyFormLine(Menu);
  UssdGoBack(Menu, false);
}

// Matches the image against the session's owner account, so another account's image with the same
// ID is not found.
bool BackgroundImageFound(TBuiltinCall& Call, const QString& ImageID) {
  const QStringList lines{QStringLiteral("SELECT NEng FROM zrimages"),
                          QStringLiteral("WHERE AccountID=:AccountID"),
                          QStringLiteral("AND ImageID=:ImageID"),
                          QStringLiteral("AND ImageType='1'"), QStringLiteral("LIMIT 1")};
  const qint64 owner = SessionOf(Call.Compiler).OwnerAccountID;
  if (OpenLines(GeneralQuery(Call.Compiler), lines,
                {{QStringLiteral("AccountID"), QString::number(owner)},
                 {QStringLiteral("ImageID"), ImageID}}) > 0)
    return true;
  const QString missing =
      QStringLiteral("Background Image (") + ImageID + QStringLiteral(") not found");
  Call.Result.Errors = missing;
  Call.Result.ResultString = QStringLiteral("0, ") + missing;
  return false;
}

// An absent argument counts as fitting, which lets callers check optional arguments without
// testing the count first.
bool ArgumentTypeFits(TBuiltinCall& Call, int Index, const QString& Type, const QString& Message) {
  if (Index >= Call.Count() || Call.Args[std::size_t(Index)].TypeVariable.text() == Type)
    return true;
  Call.Result.Errors = Message;
  Call.Result.ResultString = Message;
  Call.Result.ResultBoolean1 = false;
  return false;
}

void HandOverForm(TBuiltinCall& Call, const TFormRequest& Request) {
  Call.Compiler.GetCoreInput(Request.Header, Request.Inputs, Request.TerminalText, Request.TimeOut,
                             Request.FieldsOptions, Request.FieldSeparator, Request.ReturnSeparator,
                             Request.PropertySeparator, Call.Result);
  // Set after GetCoreInput, which receives the same result object, so the type is STRING whatever
  // that call left there.
  Call.Result.TypeResult = QStringLiteral("STRING");
}

// The text stays in the menu as well as being returned; with Filter on, both hold the filtered
// version.
QString RenderForm(TBuiltinCall& Call, interp::TUssdMenu& Menu, bool Filter) {
  Menu.Text = Menu.GetUssdParselledResult();
  if (Filter) Menu.Text = TextProtocolOf(Call.Compiler).USSDStringFilter(Menu.Text);
  return Menu.Text;
}

}  // namespace zr::builtins
