// The syntax check of a tokenised script, parenthesis counts and the debug view of its elements.
#include <algorithm>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/StatementStructure.h"

namespace zr::interp {

using structure::IsCloseParenthesis;
using structure::IsOpenParenthesis;

namespace {

// Checks a tokenised script by comparing neighbouring elements and lists its elements for
// debugging. VerifierExpression first compares the two parenthesis totals, then runs ElementCheck
// over the list until one element fails, and writes the error text both into its result and into
// the element concerned. ExpressionReload is independent of the check: it only reads the elements
// and the main expression's variables and prints them into two monitors.
const QString kOperatorLayout = QStringLiteral("Verifier l'agencement des opérateurs");
const QString kParenthesesLayout = QStringLiteral("Verifier l'agencement des Parentheses");
const QString kIncompleteFormula = QStringLiteral("Incomplete Formula");

// The error of element i, or an empty text; checks in order, the first failure wins.
QString ElementCheck(const std::vector<TiExpressionRecord>& elements, std::size_t i) {
  const TiExpressionRecord& e = elements[i];
  const TiExpressionRecord* previous = i > 0 ? &elements[i - 1] : nullptr;
  const bool last = i + 1 == elements.size();
  if (e.TypeElement == tag::OPERATEUR) {
    // Tested before the missing predecessor, so a lone operator reports an incomplete formula, not
    // a wrong initialization.
    if (last) return kIncompleteFormula;
    // An operator directly after "(" fails like one after another operator, so a sign tokenised as
    // OPERATEUR is not accepted there.
    if (previous && (previous->Element == e.Element || previous->TypeElement == tag::OPERATEUR ||
                     IsOpenParenthesis(*previous)))
      return kOperatorLayout;
    if (!previous) return QStringLiteral("Wrong initialization");
  }
  if (e.TypeElement == tag::CONDITIONNEL && last) return kIncompleteFormula;
  // Both empty "()" and adjoining ")(" are refused; something must stand between the two.
  if (previous && IsOpenParenthesis(e) && IsCloseParenthesis(*previous)) return kParenthesesLayout;
  if (previous && IsCloseParenthesis(e) && IsOpenParenthesis(*previous)) return kParenthesesLayout;
  if (previous && e.TypeElement == tag::VARIABLE && previous->TypeElement == tag::VARIABLE)
    return QStringLiteral("Verifier les agencements des Variables4");
  return QString();
}

// One line of the element monitor.
QString ElementLine(const TiExpressionRecord& e, int position) {
  // The cut applies to text and arrow together: a 42-character element keeps only the two blanks
  // of the arrow.
  return (e.Element.text() + QStringLiteral("  ->")).left(44) + e.ElementValeur +
         QStringLiteral("  ->  [") + e.TypeElement.text() + QStringLiteral("]-[") +
         e.TypeVariable.text() + QStringLiteral("]->[") + QString::number(position) +
         (e.Jump ? QStringLiteral("]->[1]->[") : QStringLiteral("]->[0]->[")) +
         QString::number(e.IndiceVariable) + QStringLiteral("]->[L=") +
         QString::number(e.EditorLine) + QStringLiteral(",C=") + QString::number(e.EditorCol) +
         u']';
}

}  // namespace

// Gives 0 after an abort or exit whatever the elements hold, so compare it with the closing count
// only while neither flag is set.
int TiCompiler::GetNbParentheseOuvertes(const TiCodeSource& CodeSource) const {
  if (Aborted || Exited) return 0;
  return int(
      std::count_if(CodeSource.Expression.begin(), CodeSource.Expression.end(), IsOpenParenthesis));
}

int TiCompiler::GetNbParentheseFermees(const TiCodeSource& CodeSource) const {
  return int(std::count_if(CodeSource.Expression.begin(), CodeSource.Expression.end(),
                           IsCloseParenthesis));
}

// ResultBoolean1 carries the verdict and Errors the reason; ResultString is "Entry" for a pass and
// a failure alike.
TAllResultTypeExtended TiCompiler::VerifierExpression(TiCodeSource& CodeSource) {
  TAllResultTypeExtended result;
  if (Aborted || Exited) return result;
  result.ResultString = QStringLiteral("Entry");
  result.ResultBoolean1 = true;
  std::vector<TiExpressionRecord>& elements = CodeSource.Expression;
  try {
    // Only totals are compared here; the order of neighbours is left to ElementCheck.
    if (GetNbParentheseOuvertes(CodeSource) != GetNbParentheseFermees(CodeSource)) {
      result.Errors = QStringLiteral("Verifier les parenthèses de l'expression0");
      // A wrong total has no single place, so the first element carries the error.
      if (!elements.empty()) elements.front().Error = result.Errors;
    } else {
      // Stops at the first error, so one call marks at most one element; elements that pass keep
      // the Error they already had.
      for (std::size_t i = 0; i < elements.size() && result.Errors.isEmpty(); ++i) {
        result.Errors = ElementCheck(elements, i);
        if (!result.Errors.isEmpty()) elements[i].Error = result.Errors;
      }
    }
    if (!result.Errors.isEmpty()) result.ResultBoolean1 = false;
  } catch (const std::exception& e) {
    // Errors may still be empty after an exception, so callers have to test ResultBoolean1.
    result.ResultBoolean1 = false;
    WriteTimingLog(QStringLiteral("VerifierExpression Exception : ") +
                   QString::fromLocal8Bit(e.what()) + QStringLiteral(", Result = ") +
                   result.ResultString);
  }
  // Runs after a pass, a failure or a caught exception, once the Error fields are set.
  UpLoadConstructionMessages(CodeSource);
  return result;
}

// Shows the half-open range from EntryIndex to ExitIndex; a negative ExitIndex means up to the
// end. With 10 elements, -1 and 4 show positions 0 to 3, while 4 and -1 show 4 to 9.
void TiCompiler::ExpressionReload(const TiCodeSource& CodeSource, int EntryIndex, int ExitIndex,
                                  bool ShowJumps) {
  if (!iExpressionMonitor || !iExpressionVarMonitor) return;
  const int count = int(CodeSource.Expression.size());
  const int from = std::max(EntryIndex, 0);
  const int to = ExitIndex < 0 ? count : std::min(ExitIndex, count);
  iExpressionMonitor->Clear();
  for (int i = from; i < to; ++i) {
    const TiExpressionRecord& e = CodeSource.Expression[std::size_t(i)];
    // The printed position stays the index in the full list, so hidden jumps show as gaps in the
    // numbering.
    if (e.Jump && !ShowJumps) continue;
    if (ShowJumps)
      iExpressionMonitor->AddCheckedLine(ElementLine(e, i), e.Jump);
    else
      iExpressionMonitor->AddLine(ElementLine(e, i));
  }
  iExpressionVarMonitor->Clear();
  // The variable monitor is already cleared, so without a main expression it stays empty.
  if (!iMainExpression) return;
  for (const TiVariableRecord& v : iMainExpression->Variables)
    iExpressionVarMonitor->AddLine(v.Nom + QStringLiteral("  ->  [") + v.TypeVariable +
                                   QStringLiteral("]-[") + v.Valeur + u']');
}

}  // namespace zr::interp
