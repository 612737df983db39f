// Built-in registry and the executor that runs a registered body after the platform check.
#include "script/interpreter/DispatchRegistry.h"

#include <exception>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/PureBuiltin.h"

namespace zr::interp {
namespace {

// The outer form of an exception that escaped a body.
void FillOuterForm(TAllResultTypeExtended& result, const QString& FunctionName, const QString& kind,
                   const QString& message) {
  // The kind goes in brackets: kind "Exception", name "ABC" and message "x" give "Compiler
  // function [Exception] ABC :x".
  result.Errors = QStringLiteral("Compiler function [") + kind + QStringLiteral("] ") +
                  FunctionName + QStringLiteral(" :") + message;
  // The same text follows a leading "0,". The other fields keep whatever the body had written
  // before it threw.
  result.ResultString = QStringLiteral("0,") + result.Errors;
}

}  // namespace

void TBuiltinRegistry::Register(const QString& FunctionName, TBuiltinBody Body) {
  // Only registration folds the case. Registering a name a second time replaces the earlier body.
  bodies_.insert(FunctionName.toUpper(), std::move(Body));
}

const TBuiltinBody* TBuiltinRegistry::Find(const QString& FunctionName) const {
  const auto found = bodies_.constFind(FunctionName);
  // The pointer leads into the hash itself, so a later Register may invalidate it; look-ups belong
  // after the filling is over.
  return found == bodies_.cend() ? nullptr : &found.value();
}

void TBuiltinRegistry::RegisterPure(const QString& FunctionName,
                                    std::shared_ptr<const IPureBuiltin> Pure) {
  pures_.insert(FunctionName.toUpper(), std::move(Pure));
}

const IPureBuiltin* TBuiltinRegistry::FindPure(const QString& FunctionName) const {
  const auto found = pures_.constFind(FunctionName);
  // The registry keeps ownership through its shared pointer; the caller only borrows the object.
  return found == pures_.cend() ? nullptr : found.value().get();
}

TAllResultTypeExtended InitialBuiltinResult() {
  TAllResultTypeExtended result;
  result.TypeResult = vtype::STRING;
  result.ResultBoolean1 = true;
  return result;
}

TAllResultTypeExtended TRegistryExecutor::AssignFunctions(
    TiCompiler& Compiler, const QString& FunctionName, std::vector<TiExpressionRecord>& ParamList,
    bool /*InForDebug*/) {
  if (Compiler.Aborted || Compiler.Exited) return {};
  Compiler.RefreshClient();
  TAllResultTypeExtended result = InitialBuiltinResult();
  const TBuiltinBody* body = registry_.Find(FunctionName);
  if (!body) return result;
  const TAllResultTypeExtended check = Compiler.CheckPlatform(FunctionName);
  // The platform's answer is stored before the body runs, and the body receives the same record,
  // so it can still overwrite this flag.
  result.ResultBoolean = check.ResultBoolean;
  if (!check.ResultBoolean) {
    result.Errors = check.Errors;
    return result;
  }
  try {
    (*body)(Compiler, FunctionName, ParamList, result);
  } catch (const EDatabaseError& error) {
    FillOuterForm(result, FunctionName, QStringLiteral("EDatabaseError"), error.Message());
  } catch (const EZRException& error) {
    FillOuterForm(result, FunctionName, QStringLiteral("Exception"), error.Message());
  } catch (const std::exception& error) {
    FillOuterForm(result, FunctionName, QStringLiteral("Exception"),
                  QString::fromUtf8(error.what()));
  } catch (...) {
    FillOuterForm(result, FunctionName, QStringLiteral("Exception"), QString());
  }
  return result;
}

}  // namespace zr::interp
