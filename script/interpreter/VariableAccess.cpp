// Reading and writing variable values by scope and name for the evaluator.
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"

namespace zr::interp {

// A code variable of the same name overrides a script variable; the last of several wins.
TAllResultTypeExtended TiCompiler::GetLocalGlobalVariableValue(int VarScope,
                                                               const QString& VarName) {
  TAllResultTypeExtended result;
  if (Aborted || Exited) return result;
  RefreshClient();
  const QString name = VarName.toUpper();
  if (VarScope == kScopeMainVariables && iMainExpression) {
    const int index = iMainExpression->VariableIndex(name);
    if (index >= 0) {
      result.ResultString = iMainExpression->Variables[std::size_t(index)].Valeur;
      result.ResultBoolean = true;
    }
  }
  if (CodeVariables) {
    for (const TiVariableRecord& v : CodeVariables->Variables) {
      if (v.Nom != name) continue;
      result.ResultString = v.Valeur;
      result.ResultBoolean = true;
    }
  }
  return result;
}

// Only script variables are written; the caller's code variables are read-only here.
TAllResultTypeExtended TiCompiler::SetLocalGlobalVariableValue(int VarScope, const QString& VarName,
                                                               const QString& VarValue) {
  TAllResultTypeExtended result;
  if (Aborted || Exited || VarScope != kScopeMainVariables || !iMainExpression) return result;
  const QString name = VarName.toUpper();
  for (TiVariableRecord& v : iMainExpression->Variables) {
    if (v.Nom != name) continue;
    v.Valeur = VarValue;
    result.ResultString = VarValue;
    result.ResultBoolean = true;
  }
  return result;
}

}  // namespace zr::interp
