// The executor of built-in functions, which the dispatcher calls for every built-in.
#pragma once

#include <QString>
#include <vector>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {

class TiCompiler;

class IBuiltinExecutor {
 public:
  virtual ~IBuiltinExecutor() = default;
  // Runs the built-in FunctionName (upper case) with its arguments; never throws.
  // A built-in may change an argument's ElementValeur in place.
  virtual TAllResultTypeExtended AssignFunctions(TiCompiler& Compiler, const QString& FunctionName,
                                                 std::vector<TiExpressionRecord>& ParamList,
                                                 bool InForDebug) = 0;
};

}  // namespace zr::interp
