// The executor of built-in functions, which the dispatcher calls for every built-in.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {

class TiCompiler;
class IPureBuiltin;

// One built-in's work. The executor has already reset Result to the initial values (TypeResult
// "STRING", ResultBoolean1 true) and checked the platform; a body fills the value field its
// TypeResult names and Errors, and may raise (the executor turns that into the outer form).
using TBuiltinBody =
    std::function<void(TiCompiler& Compiler, const QString& FunctionName,
                       std::vector<TiExpressionRecord>& ParamList, TAllResultTypeExtended& Result)>;

class IBuiltinExecutor {
 public:
  virtual ~IBuiltinExecutor() = default;
  // Runs the built-in FunctionName (upper case) with its arguments; never throws.
  // A built-in may change an argument's ElementValeur in place.
  virtual TAllResultTypeExtended AssignFunctions(TiCompiler& Compiler, const QString& FunctionName,
                                                 std::vector<TiExpressionRecord>& ParamList,
                                                 bool InForDebug) = 0;

  // The body a name runs, looked up once for a call made again and again; null when the
  // executor has none for it (CallResolved then runs the name as AssignFunctions does).
  virtual const TBuiltinBody* Resolve(const QString& /*FunctionName*/) const { return nullptr; }
  // AssignFunctions with the look-up done: Body is Resolve's answer for FunctionName.
  virtual TAllResultTypeExtended CallResolved(TiCompiler& Compiler, const TBuiltinBody* /*Body*/,
                                              const QString& FunctionName,
                                              std::vector<TiExpressionRecord>& ParamList) {
    return AssignFunctions(Compiler, FunctionName, ParamList, false);
  }
  // The answer from values alone for a name whose built-in reads and changes nothing of the run;
  // null when the name needs the full call.
  virtual const IPureBuiltin* ResolvePure(const QString& /*FunctionName*/) const { return nullptr; }
};

}  // namespace zr::interp
