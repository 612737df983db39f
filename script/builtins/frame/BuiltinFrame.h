// The executor frame every built-in runs in: entry, dispatch through the registry, platform
// check, the outer exception handlers and the shared end.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

// A name the registry lacks: true when the hook ran it (a registered function) into Result.
using TUnregisteredHook =
    std::function<bool(interp::TiCompiler& Compiler, const QString& FunctionName,
                       std::vector<TiExpressionRecord>& ParamList, TAllResultTypeExtended& Result)>;

class TFrameExecutor final : public interp::IBuiltinExecutor {
 public:
  // Names without a body go to the registered-function call.
  explicit TFrameExecutor(const interp::TBuiltinRegistry& Registry);

  // Set before the first run; read-only afterwards.
  void SetUnregisteredHook(TUnregisteredHook Hook) { unregistered_ = std::move(Hook); }

  TAllResultTypeExtended AssignFunctions(interp::TiCompiler& Compiler, const QString& FunctionName,
                                         std::vector<TiExpressionRecord>& ParamList,
                                         bool InForDebug) override;
  const interp::TBuiltinBody* Resolve(const QString& FunctionName) const override;
  TAllResultTypeExtended CallResolved(interp::TiCompiler& Compiler,
                                      const interp::TBuiltinBody* Body, const QString& FunctionName,
                                      std::vector<TiExpressionRecord>& ParamList) override;
  const interp::IPureBuiltin* ResolvePure(const QString& FunctionName) const override;

 private:
  TAllResultTypeExtended Run(interp::TiCompiler& Compiler, const interp::TBuiltinBody* Body,
                             const QString& FunctionName,
                             std::vector<TiExpressionRecord>& ParamList);
  void Dispatch(interp::TiCompiler& Compiler, TBuiltinCall& Call, const interp::TBuiltinBody* Body);

  const interp::TBuiltinRegistry& registry_;
  TUnregisteredHook unregistered_;
};

// The call the frame is running on this thread (innermost), or null.
TBuiltinCall* CurrentBuiltinCall();

}  // namespace zr::builtins
