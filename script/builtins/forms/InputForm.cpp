// INPUT: one form of named fields, asked on the desktop dialog or on the session's terminal.
#include <QStringList>

#include "script/builtins/forms/FormEnvelope.h"
#include "script/builtins/forms/FormWorks.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/TerminalScreens.h"

namespace zr::builtins {
namespace {

// Asks a form whose field names and options arrive as delimited texts in the call itself.
// InputWork checks argument types, settles the separators, compares the two counts and, in
// production, looks up the image before anything is shown. Terminal sessions then get a rendered
// menu, while the desktop gets an empty terminal text and works from the raw names and options.
// This default stands in for a field that has no option string.
const QString kDefaultFieldOptions = QStringLiteral("1:0:::left::Send::");

// These values hold when the call leaves the separators out; SeparatorsOf replaces them one by
// one.
struct TInputSeparators {
  QString Field = QStringLiteral(",");
  QString Return = QStringLiteral("*");
  QString Property = QStringLiteral(":");
};

// An empty field or return separator keeps its default. A return separator of "," is ignored too,
// so "*" stays in force.
TInputSeparators SeparatorsOf(const TBuiltinCall& c) {
  TInputSeparators s;
  if (c.Count() > 5 && !c.Text(5).isEmpty()) s.Field = c.Text(5);
  if (c.Count() > 6 && !c.Text(6).isEmpty() && c.Text(6) != u",") s.Return = c.Text(6);
  if (c.Count() > 7) s.Property = c.Text(7);
  return s;
}

QStringList Split(const QString& text, const QString& separator) {
  QStringList pieces;
  interp::GetIDListDyn(text, pieces, separator, false, false, false);
  return pieces;
}

QString ImageOf(const TBuiltinCall& c) {
  return c.Count() > 4 ? c.Text(4) : QString();
}
// Both an empty text and "0" mean no image.
bool HasImage(const QString& image) {
  return !image.isEmpty() && image != u"0";
}

// The chain stops at the first mismatch. Arguments 3 and 4 may be absent, and those from 5 on are
// not type-checked.
bool TypesFit(TBuiltinCall& c) {
  const QString message = QStringLiteral("Invalid parameters type for function call [") + c.Name +
                          QStringLiteral(
                              "(String, String, Integer(Timeout in ms), String(FieldsOptions)), "
                              "ImageID : String]");
  const QString string = QStringLiteral("STRING");
  return ArgumentTypeFits(c, 0, string, message) && ArgumentTypeFits(c, 1, string, message) &&
         ArgumentTypeFits(c, 2, QStringLiteral("INTEGER"), message) &&
         ArgumentTypeFits(c, 3, string, message) && ArgumentTypeFits(c, 4, string, message);
}

// Names are split at commas but options at the chosen field separator. With ";" as that separator,
// names "a,b" fit options "x;y", while "x;y;z" fails with three against two. Absent or empty
// options pass, since AddFieldItems fills in defaults.
bool CountsMatch(TBuiltinCall& c, const TInputSeparators& separators) {
  if (c.Count() < 4 || c.Text(3).isEmpty()) return true;
  if (Split(c.Text(1), QStringLiteral(",")).size() == Split(c.Text(3), separators.Field).size())
    return true;
  const QString message = QStringLiteral(
      "Invalid parameters: Input fields count and Input FieldsOptions count MUST Match.");
  c.Result.Errors = message;
  c.Result.ResultString = message;
  c.Result.ResultBoolean1 = false;
  return false;
}

// One item per name; a name without its own option string takes the default one.
void AddFieldItems(TBuiltinCall& c, interp::TUssdMenu& menu, const TInputSeparators& separators) {
  const QStringList names = Split(c.Text(1), QStringLiteral(","));
  QStringList options = c.Count() > 3 ? Split(c.Text(3), separators.Field) : QStringList();
  // Padding options up to i + 1 entries before use keeps options[i] in range even when the option
  // text was left out.
  for (int i = 0; i < names.size(); ++i) {
    while (options.size() < i + 1) options.append(kDefaultFieldOptions);
    // A call with exactly three arguments sends the bare "1". Otherwise the options follow: a
    // padded entry with ":" as property separator gives "1:1:0:::left::Send::".
    const QString kind = c.Count() == 3 ? QStringLiteral("1")
                                        : QStringLiteral("1") + separators.Property + options[i];
    AddKindItem(menu, names[i], kind);
  }
}

// A native session has its lines filtered and returns early. The other kinds get coded items
// first, then the header and one item per field; a virtual session also gets the names as a plain
// line.
QString TerminalText(TBuiltinCall& c, const TInputSeparators& separators) {
  interp::TUssdMenu& menu = ScreenMenu(c);
  const TFormSession session = FormSessionOf(c.Compiler);
  const QString namesLine = FormNamesLine(Split(c.Text(1), QStringLiteral(",")));
  const bool hidden = c.Count() > 8 && GoBackHidden(c.Text(8));
  if (session == TFormSession::Native) {
    AddFormLine(menu, c.Text(0));
    AddEmptyFormLine(menu);
    AddFormLine(menu, namesLine);
    AddFormGoBack(menu, hidden);
    return RenderForm(c, menu, true);
  }
  AddReturnedValueItem(c, menu);
  if (HasImage(ImageOf(c))) AddBackgroundImageItem(c, menu, ImageOf(c));
  // The separator items are added only when the call passed the argument concerned, so a short
  // call sends none of them.
  if (c.Count() > 5) AddKindItem(menu, c.Text(5), QStringLiteral("39"));
  if (c.Count() > 6) AddKindItem(menu, c.Text(6), QStringLiteral("38"));
  if (c.Count() > 7) AddKindItem(menu, separators.Property, QStringLiteral("49"));
  if (!c.Text(0).isEmpty()) AddFormLine(menu, c.Text(0));
  AddFieldItems(c, menu, separators);
  if (session == TFormSession::Virtual) {
    AddEmptyFormLine(menu);
    AddFormLine(menu, namesLine);
  }
  AddFormGoBack(menu, hidden);
  AddProfileItems(c, menu);
  return RenderForm(c, menu, false);
}

}  // namespace

// The checks run from cheap to costly, with the database look-up last, and each one that fails has
// already written its answer into the result.
void InputWork(TBuiltinCall& Call) {
  if (!TypesFit(Call)) return;
  const TInputSeparators separators = SeparatorsOf(Call);
  if (!CountsMatch(Call, separators)) return;
  if (Call.Compiler.InProduction && HasImage(ImageOf(Call)) &&
      !BackgroundImageFound(Call, ImageOf(Call)))
    return;
  // On the desktop the menu is left untouched and the dialog receives the raw names and options
  // instead.
  const QString text = FormsOnTerminal(Call.Compiler) ? TerminalText(Call, separators) : QString();
  HandOverForm(Call, {Call.Text(0), Call.Text(1), text, ArgToInt32(Call.Text(2)),
                      Call.Count() > 3 ? Call.Text(3) : QString(), separators.Field,
                      separators.Return, separators.Property});
}

}  // namespace zr::builtins
