// The form built-ins' work, one file each; the family's table binds them to their names.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void InputWork(TBuiltinCall& Call);
void InputMenuWork(TBuiltinCall& Call);
void InputFieldAddWork(TBuiltinCall& Call);
void InputBodyIDWork(TBuiltinCall& Call);
void Input2Work(TBuiltinCall& Call);

}  // namespace zr::builtins
