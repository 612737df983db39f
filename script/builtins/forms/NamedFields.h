// The run's named input fields: the fields of one named form, in the order they were added.
#pragma once

#include <QString>
#include <vector>

namespace zr::interp {
class TRunState;
struct TInputField;
}  // namespace zr::interp

namespace zr::builtins {

// The form's name as fields keep it: upper-cased, a to z only.
QString FormName(const QString& Name);

std::vector<const interp::TInputField*> NamedFormFields(const interp::TRunState& Compiler,
                                                        const QString& Name);

// The field's properties from Visible to Options, joined by Separator.
QString FieldOptionString(const interp::TInputField& Field, const QString& Separator);

}  // namespace zr::builtins
