// The call of a registered function: what the frame does with a name no built-in carries.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// The deployment key that bounds nesting (sub-routines calling sub-routines); 32 by default.
inline constexpr auto kSubRoutineMaxDepth = "SubRoutineMaxDepth";

// The owner a code reply names, honoured: code from the service arrives unauthenticated, so it may
// name the platform's own account only when the caller already runs for that account.
qint64 HonouredOwner(TRunState& Caller, qint64 Named);

// {"Parameters":[{"Param1":V1},...]}, each value through the JSON formatter, no blanks.
QString RegisteredParametersText(const std::vector<TiExpressionRecord>& ParamList);

// A child interpreter for code the caller runs: the caller's host, engine, run identity, input
// count and output settings, reporting to the caller's root. Everything else is the child's own.
std::unique_ptr<TRunState> MakeChildCompiler(TRunState& Caller);

// Looks FunctionName up (case ignored, first entry wins) among the run's registered functions,
// fetches its code (script services, or the database in production), runs it in a child
// interpreter on pooled service objects and answers the child's result text. False when the name
// is not registered: Result is left as the frame prepared it.
bool CallRegisteredFunction(TRunState& Compiler, const QString& FunctionName,
                            std::vector<TiExpressionRecord>& ParamList,
                            TAllResultTypeExtended& Result);

}  // namespace zr::builtins
