// Variable binding: every variable element of a code to a script variable or a caller's code
// variable, declaring script variables from their VAR declarations on first sight.
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"

namespace zr::interp {
namespace {

QString NotFoundText(const TiExpressionRecord& e) {
  return QStringLiteral("Variable [") + e.Element.text() + QStringLiteral("] not found...");
}

// The value a declared variable starts with when its element carries none.
QString DefaultValue(const QString& type) {
  if (type == vtype::DOUBLE || type == vtype::INTEGER) return QStringLiteral("0");
  if (type == vtype::BOOLEAN) return QStringLiteral("False");
  return QString();
}

// The type name of the declaration that follows element i: the element after the first ":"
// met before any type name. False when a type name comes first or the code ends.
bool DeclaredType(const std::vector<TiExpressionRecord>& elements, std::size_t i, QString& type) {
  for (std::size_t j = i; j < elements.size(); ++j) {
    const TiExpressionRecord& e = elements[j];
    if (e.TypeElement == tag::TYPEVARIABLE) return false;
    // A quoted ":" is a string constant, not the colon of a declaration.
    if (!e.InQuotes && e.Element == QLatin1StringView(":")) {
      type = j + 1 < elements.size() ? elements[j + 1].Element.text() : QString();
      return true;
    }
  }
  return false;
}

void Bind(TiExpressionRecord& e, const TiVariableRecord& v, int index, int scope,
          TAllResultTypeExtended& result) {
  e.IndiceVariable = index;
  e.ElementValeur = v.Valeur;
  e.TypeVariable = v.TypeVariable;
  e.ScopeVariable = scope;
  result.ResultBoolean1 = true;
  result.TypeResult = v.TypeVariable;
}

void Declare(TiExpressionRecord& e, const QString& type, std::vector<TiVariableRecord>& variables,
             TAllResultTypeExtended& result) {
  TiVariableRecord& v = variables.emplace_back();
  v.Nom = e.Element.text();
  v.TypeVariable = type;
  v.Valeur = e.ElementValeur.isEmpty() ? DefaultValue(type) : e.ElementValeur;
  e.TypeVariable = type;
  e.ScopeVariable = kScopeMainVariables;
  e.IndiceVariable = int(variables.size()) - 1;
  result.ResultBoolean1 = true;
  result.TypeResult = type;
}

void Report(TiExpressionRecord& e, const QString& text, TAllResultTypeExtended& result) {
  result.Errors = text;
  e.Error = text;
}

}  // namespace

// Binds element i; false when the binding must stop there.
bool TiCompiler::BindVariableElement(std::vector<TiExpressionRecord>& elements, std::size_t i,
                                     bool InitCheck, TAllResultTypeExtended& result) {
  TiExpressionRecord& e = elements[i];
  const QString& name = e.Element.text();
  if (InitCheck && name == QLatin1StringView("VAR")) {
    Report(e, QStringLiteral("Invalide variable name [") + name + u']', result);
    result.ResultBoolean1 = false;
    return false;
  }
  const int main = iMainExpression->VariableIndex(name);
  const int code = main < 0 && CodeVariables ? CodeVariables->VariableIndex(name) : -1;
  if (main >= 0) {
    Bind(e, iMainExpression->Variables[std::size_t(main)], main, kScopeMainVariables, result);
  } else if (code >= 0) {
    Bind(e, CodeVariables->Variables[std::size_t(code)], code, kScopeCodeVariables, result);
  } else {
    if (InitCheck && i + 1 < elements.size() && elements[i + 1].TypeElement == tag::AFFECTATION)
      Report(e, NotFoundText(e), result);
    QString type;
    if (!DeclaredType(elements, i, type)) {
      Report(e, NotFoundText(e), result);
      return false;
    }
    Declare(e, type, iMainExpression->Variables, result);
  }
  if (InitCheck && e.TypeVariable.isEmpty()) Report(e, NotFoundText(e), result);
  return true;
}

TAllResultTypeExtended TiCompiler::AssignVariables(TiCodeSource& CodeSource, bool InitCheck) {
  TAllResultTypeExtended result;
  result.ResultString = QStringLiteral("Entry");
  if (Aborted || Exited) return result;
  RefreshClient();
  if (!iMainExpression) iMainExpression = std::make_unique<TiCodeSource>();
  std::vector<TiExpressionRecord>& elements = CodeSource.Expression;
  try {
    bool completed = true;
    for (std::size_t i = 0; i < elements.size() && completed; ++i)
      if (elements[i].TypeElement == tag::VARIABLE)
        completed = BindVariableElement(elements, i, InitCheck, result);
    if (completed && result.Errors.isEmpty()) result.ResultBoolean1 = true;
  } catch (const std::exception& ex) {
    WriteTimingLog(QStringLiteral("AssignVariables Exception : ") +
                   QString::fromLocal8Bit(ex.what()) + QStringLiteral(", Result = ") +
                   result.ResultString);
  }
  UpLoadConstructionMessages(CodeSource);
  return result;
}

}  // namespace zr::interp
