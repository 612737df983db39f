// The call of a registered function: what the frame does with a name no built-in carries.
#pragma once

#include <QString>
#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// The deployment key that bounds nesting (sub-routines calling sub-routines); 32 by default.
inline constexpr auto kSubRoutineMaxDepth = "SubRoutineMaxDepth";

// {"Parameters":[{"Param1":V1},...]}, each value through the JSON formatter, no blanks.
QString RegisteredParametersText(const std::vector<TiExpressionRecord>& ParamList);

// Looks FunctionName up (case ignored, first entry wins) among the run's registered functions,
// fetches its code (script services, or the database in production), runs it in a child
// interpreter on pooled service objects and answers the child's result text. False when the name
// is not registered: Result is left as the frame prepared it.
bool CallRegisteredFunction(TiCompiler& Compiler, const QString& FunctionName,
                            std::vector<TiExpressionRecord>& ParamList,
                            TAllResultTypeExtended& Result);

}  // namespace zr::builtins
