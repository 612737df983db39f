// Named input fields: INPUTFIELDADD and INPUT2_BODYID, and the look-up INPUT2 shares with them.
#include "script/builtins/forms/NamedFields.h"

#include <QStringList>
#include <memory>

#include "script/builtins/forms/FormWorks.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Keeps the run's input fields in one flat list, where a form is simply the set of fields that
// share an upper-cased name. InputFieldAddWork appends to the list, and NamedFormFields filters it
// for the body ID look-up and for INPUT2. Both sides pass the name through FormName, so "Login"
// and "LOGIN" mean the same form. Fields must be added before a form is looked up, and an empty
// look-up is reported as a failure.
QString FormName(const QString& Name) {
  return AsciiUpper(Name);
}

std::vector<const interp::TInputField*> NamedFormFields(const interp::TRunState& Compiler,
                                                        const QString& Name) {
  const QString key = FormName(Name);
  std::vector<const interp::TInputField*> fields;
  // Bounds the scan by both the counter and the real list size: a counter of 5 over 3 objects
  // scans 3, and a negative one scans none.
  const std::size_t count = std::min(std::size_t(std::max(Compiler.NBInputFields, 0)),
                                     Compiler.InputFieldsObjects.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The returned pointers stay owned by the run state. They survive later additions, because
    // growing the list moves the owning pointers and not the fields.
    const interp::TInputField* field = Compiler.InputFieldsObjects[i].get();
    if (field && field->InputName == key) fields.push_back(field);
  }
  return fields;
}

// Position carries the meaning here, so empty properties keep their place. Separator is not
// escaped inside the values and should be a text they do not contain.
QString FieldOptionString(const interp::TInputField& Field, const QString& Separator) {
  return QStringList{Field.Visible,   Field.Password, Field.Default,  Field.Length,
                     Field.Align,     Field.PickList, Field.Data,     Field.Color,
                     Field.TextColor, Field.Disabled, Field.ReadOnly, Field.DigitsOnly,
                     Field.InputID,   Field.BodyID,   Field.Options}
      .join(Separator);
}

void InputFieldAddWork(TBuiltinCall& Call) {
  const auto optional = [&](int index) {
    return Call.Count() > index ? Call.Text(index) : QString();
  };
  // An ID given by the script is used unchanged; an absent or empty one is replaced by a new GUID.
  const QString inputID = optional(14).isEmpty() ? interp::CreateGuidID() : Call.Text(14);
  TRunState& compiler = Call.Compiler;
  // Nothing checks for duplicates, so adding the same field twice gives the form two fields. The
  // ID "x1" gets the body ID "Body_x1".
  compiler.InputFieldsObjects.push_back(std::make_unique<interp::TInputField>(
      FormName(Call.Text(0)), Call.Text(1), Call.Text(2), Call.Text(3), Call.Text(4), Call.Text(5),
      Call.Text(6), Call.Text(7), Call.Text(8), Call.Text(9), Call.Text(10), optional(11),
      optional(12), optional(13), inputID, QStringLiteral("Body_") + inputID, optional(15)));
  // Must follow the append, because NamedFormFields stops at this counter and would otherwise miss
  // the new field.
  compiler.NBInputFields = int(compiler.InputFieldsObjects.size());
  Call.Result.TypeResult = QStringLiteral("STRING");
  Call.Result.ResultString = inputID;
  Call.Result.ResultInteger = 1;
}

void InputBodyIDWork(TBuiltinCall& Call) {
  Call.Result.TypeResult = QStringLiteral("STRING");
  const std::vector<const interp::TInputField*> fields =
      NamedFormFields(Call.Compiler, Call.Text(0));
  if (!fields.empty()) {
    // A form with several fields answers with the body ID of the one added first.
    Call.Result.ResultString = fields.front()->BodyID;
    return;
  }
  Call.Result.ResultString =
      QStringLiteral("0. Input fields with name \"") + FormName(Call.Text(0)) +
      QStringLiteral("\" MUST have at least one field, call InputFieldAdd before");
  Call.Result.ResultBoolean1 = false;
  Call.Result.Errors += u' ' + Call.Result.ResultString;
}

}  // namespace zr::builtins
