// The script-test runners' shared output lines.
#include "tests/scripts/RunnerLines.h"

namespace zr::interp::test {

// Turns script runs into the text lines that runners return for comparison. RunCompiled drives an
// interpreter and lists through ErrorsAndVariables, while ListOutcome lists an outcome already at
// hand; both pass variable values through this function, so that each stays on one line.
QString Visible(QString text) {
  return text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

QStringList ErrorsAndVariables(const QString& Errors, const TiCodeSource& Source) {
  QStringList lines{QStringLiteral("errors: ") + Visible(Errors)};
  for (const TiVariableRecord& v : Source.Variables)
    lines.append(v.Nom + u' ' + v.TypeVariable + QStringLiteral(" = '") + Visible(v.Valeur) +
                 u'\'');
  return lines;
}

// Each stage needs what the one before left in the main expression and runs only if that one
// succeeded; after a failure the variables known so far are still listed.
QStringList RunCompiled(TiCompiler& compiler, const QString& script) {
  TAllResultTypeExtended result = compiler.NormaliserExpression(script);
  if (result.ResultBoolean1) result = compiler.AssignVariables(*compiler.iMainExpression, true);
  if (result.ResultBoolean1)
    result = compiler.GetFinalTotalResult(*compiler.iMainExpression, false, false);
  return ErrorsAndVariables(result.Errors, *compiler.iMainExpression);
}

QString ListOutcome(const tools::TScriptRunOutcome& outcome) {
  QStringList lines;
  // Empty parts are skipped, so a run without errors gives no errors line, where
  // ErrorsAndVariables writes an empty one.
  for (const QString& line : outcome.Errors.split(u'\n', Qt::SkipEmptyParts))
    lines.append(QStringLiteral("errors: ") + line);
  for (const auto& [name, value] : outcome.Variables)
    lines.append(name + QStringLiteral(" = '") + Visible(value) + u'\'');
  return lines.join(u'\n') + u'\n';
}

void AppendRequests(QStringList& lines, const std::vector<sim::BusinessRecord>& requests) {
  for (const sim::BusinessRecord& r : requests)
    lines.append(QStringLiteral("request: ") + r.method + u' ' + r.target + QStringLiteral(" '") +
                 r.body + u'\'');
}

}  // namespace zr::interp::test
