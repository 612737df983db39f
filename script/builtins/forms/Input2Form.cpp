// INPUT2: a named form of fields added beforehand, on the desktop dialog or the session's terminal.
#include <QStringList>

#include "script/builtins/forms/FormEnvelope.h"
#include "script/builtins/forms/FormWorks.h"
#include "script/builtins/forms/NamedFields.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

using TFields = std::vector<const interp::TInputField*>;

// One INPUT2 call's working data, filled in steps: Input2Work sets the fields, name and return
// separator, then PrepareDesktop or TerminalText supplies the rest. Fields points at objects owned
// by the run state, so the pointers serve to build texts before the hand-over and must not outlive
// the run's field list.
struct TNamedForm {
  TFields Fields;
  QString Name;  // upper-cased
  QString FieldSeparator;
  QString ReturnSeparator;
  QString PropertySeparator;
  QString FieldList;  // desktop only
  QString Options;    // desktop only
};

// The id "ab12cd34" becomes "*+*:-ab12cd34-:*+*", a mark unlikely to turn up inside a field's own
// text.
QString Wrapped(const QString& id) {
  return QStringLiteral("*+*:-") + id + QStringLiteral("-:*+*");
}

// A fresh short id from the database for each form, so answers cannot be split by an old one.
QString UniqueInputID(TRunState& compiler) {
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  OpenLines(query, {QStringLiteral("SELECT LEFT(UUID(),8) AS UniqueInputID")}, {});
  return query.FieldByName(QStringLiteral("UniqueInputID"));
}

// Joins at two levels: the property separator inside one field's options, the field separator
// between fields. The two must differ, or the options could not be split back into fields.
void PrepareDesktop(TBuiltinCall& c, TNamedForm& form) {
  form.FieldSeparator = QStringLiteral("*+*:-+-:*+*");
  const qint64 now = ServiceObjectOf(c.Compiler).Protocol().GetIDDateTime();
  // Has to be set before the loop, which builds it into every option string.
  form.PropertySeparator = Wrapped(QString::number(now));
  QStringList names, options;
  for (const interp::TInputField* field : form.Fields) {
    names.append(field->FieldName);
    options.append(FieldOptionString(*field, form.PropertySeparator));
  }
  form.FieldList = interp::ZRGetDelimitedText(names, QStringLiteral(","), QString());
  form.Options = interp::ZRGetDelimitedText(options, form.FieldSeparator, QString());
}

QString NamesLine(const TFields& fields) {
  QStringList names;
  for (const interp::TInputField* field : fields) names.append(field->FieldName);
  return FormNamesLine(names);
}

// Adds the items that precede the visible form. The property separator must already be final,
// because it is sent here as an item of its own and the field items that follow are joined with
// it.
void AddHeadItems(TBuiltinCall& c, interp::TUssdMenu& menu, const TNamedForm& form) {
  const QString& image = c.Text(4);
  AddReturnedValueItem(c, menu);
  if (!image.isEmpty() && image != u"0") AddBackgroundImageItem(c, menu, image);
  AddKindItem(menu, image, QStringLiteral("39"));
  AddKindItem(menu, form.ReturnSeparator, QStringLiteral("38"));
  AddKindItem(menu, form.PropertySeparator, QStringLiteral("49"));
  AddKindItem(menu, c.Text(2), QStringLiteral("54"));
  // Fields.back() needs at least one field; FormFound has already turned an empty form away.
  if (c.Count() == 7)
    menu.AddItem(c.Text(6), form.Fields.back()->BodyID, {}, {}, QStringLiteral("76"), {}, {}, {},
                 {}, {}, {});
}

// Native sessions get plain lines: header, blank line, names, go-back. The other kinds get coded
// items, and a virtual session gets the names line as well. Changes form.PropertySeparator for
// non-native sessions, so the caller must read it after this call.
QString TerminalText(TBuiltinCall& c, TNamedForm& form) {
  interp::TUssdMenu& menu = ScreenMenu(c);
  const TFormSession session = FormSessionOf(c.Compiler);
  const bool hidden = c.Count() > 6 && GoBackHidden(c.Text(6));
  if (session == TFormSession::Native) {
    AddFormLine(menu, c.Text(1));
    AddEmptyFormLine(menu);
    AddFormLine(menu, NamesLine(form.Fields));
    AddFormGoBack(menu, hidden);
    return RenderForm(c, menu, true);
  }
  // Replaces any separator PrepareDesktop made, and comes before the head items, the delimiter and
  // the field items because all three carry it.
  form.PropertySeparator = Wrapped(UniqueInputID(c.Compiler));
  AddHeadItems(c, menu, form);
  menu.DefautInputDelimiter = form.PropertySeparator;
  if (!c.Text(1).isEmpty()) AddFormLine(menu, c.Text(1));
  // The kind is "1" followed by the field's fifteen properties, all joined by the separator, so
  // splitting on it yields "1" first and Visible second.
  for (const interp::TInputField* field : form.Fields)
    AddKindItem(menu, field->FieldName,
                QStringLiteral("1") + form.PropertySeparator +
                    FieldOptionString(*field, form.PropertySeparator));
  if (session == TFormSession::Virtual) {
    AddEmptyFormLine(menu);
    AddFormLine(menu, NamesLine(form.Fields));
  }
  AddFormGoBack(menu, hidden);
  AddProfileItems(c, menu);
  return RenderForm(c, menu, false);
}

// Guards the later steps against an empty field list. The message quotes the upper-cased name,
// which may differ from what the script wrote.
bool FormFound(TBuiltinCall& c, const TNamedForm& form) {
  if (!form.Fields.empty()) return true;
  c.Result.TypeResult = QStringLiteral("STRING");
  c.Result.ResultString =
      QStringLiteral("0. Input fields with name \"") + form.Name + QStringLiteral("\" not found");
  c.Result.ResultBoolean1 = false;
  // Appended after a blank, so earlier error text is kept.
  c.Result.Errors += u' ' + c.Result.ResultString;
  return false;
}

}  // namespace

void Input2Work(TBuiltinCall& Call) {
  // The look-up upper-cases the name itself; FormName is applied again to keep the same key for
  // the header and messages.
  TNamedForm form{NamedFormFields(Call.Compiler, Call.Text(0)), FormName(Call.Text(0))};
  if (!FormFound(Call, form)) return;
  form.ReturnSeparator = Call.Text(3).isEmpty() ? QStringLiteral("*") : Call.Text(3);
  // Depends on InProduction alone, so a stand-alone engine outside production also passes here
  // although its form goes to the terminal; the field list and options are then left unused.
  if (!Call.Compiler.InProduction) PrepareDesktop(Call, form);
  const QString& image = Call.Text(4);
  if (Call.Compiler.InProduction && !image.isEmpty() && image != u"0" &&
      !BackgroundImageFound(Call, image))
    return;
  // Throws when the text is not a 32-bit integer. Coming after the image check, it lets a missing
  // image be reported first.
  const int timeOut = ArgToInt32(Call.Text(5));
  if (!FormsOnTerminal(Call.Compiler)) {
    HandOverForm(Call, {form.Name, form.FieldList, QString(), timeOut, form.Options,
                        form.FieldSeparator, form.ReturnSeparator, form.PropertySeparator});
    return;
  }
  // Kept as a separate statement because TerminalText may replace the property separator that the
  // next call passes on.
  const QString text = TerminalText(Call, form);
  HandOverForm(Call, {form.Name, QString(), text, timeOut, QString(), QString(),
                      form.ReturnSeparator, form.PropertySeparator});
}

}  // namespace zr::builtins
