// Walking the statement structure: matching parenthesis, THEN, ELSE and the end of an IF, skip
// marks, statement count and the copy of a sub-code back into the main code.
#include "script/interpreter/StatementStructure.h"

#include <algorithm>

#include "script/interpreter/Compiler.h"

namespace zr::interp {

using structure::IsCloseParenthesis;
using structure::IsOpenParenthesis;
using structure::IsPointVirgule;
using structure::IsQuoteMark;

namespace {

// Finds the parts of a statement by position in a TiCodeSource's element list and marks elements
// to be passed over through their Jump flag. The IF helpers build on each other: GetAlors finds
// THEN, GetSinon uses it and GetParentheseFermee to reach ELSE, and GetIFInstructionEnd and
// SkipElseInstructions start from GetSinon. These finders return -1 when nothing is found but 0
// once Aborted or Exited is set, so callers must test those flags before reading 0 as a position.
// Sub-codes are tied to the main code by each record's Index, which the copy-back methods check
// with InRange.
bool InRange(const TiCodeSource& code, int index) {
  return index >= 0 && std::size_t(index) < code.Expression.size();
}

// Walks from `from` to the first ";" outside the quoted state, setting Jump on every element
// walked when mark is set; -1 at the end of the code.
int WalkToStatementEnd(TiCodeSource& code, int from, bool mark) {
  bool quoted = false;
  for (int i = std::max(from, 0); i < int(code.Expression.size()); ++i) {
    TiExpressionRecord& e = code.Expression[std::size_t(i)];
    // Marked before the tests, so the closing ";" carries Jump too, and so does the whole rest of
    // the code when no ";" is found.
    if (mark) e.Jump = true;
    if (IsQuoteMark(e)) quoted = !quoted;
    if (!quoted && IsPointVirgule(e)) return i;
  }
  return -1;
}

}  // namespace

// Counts nesting depth from the opening parenthesis, which the given index must point at. For "( a
// ( b ) )" at 0 to 5, depth is 2 at index 2, 1 at 4 and 0 at 5, so 5 is returned.
int TiCompiler::GetParentheseFermee(int IndexParentheseOuverte, TiCodeSource& CodeSource,
                                    bool Jump) {
  if (Aborted || Exited) return 0;
  if (!InRange(CodeSource, IndexParentheseOuverte)) return -1;
  int depth = 0;
  for (std::size_t i = std::size_t(IndexParentheseOuverte); i < CodeSource.Expression.size(); ++i) {
    TiExpressionRecord& e = CodeSource.Expression[i];
    if (Jump) e.Jump = true;
    if (IsOpenParenthesis(e)) {
      ++depth;
    } else if (IsCloseParenthesis(e) && --depth == 0) {
      return int(i);
    }
  }
  // The error sits on the opening element, the only known place, and is then passed up so that a
  // failure in a sub-code also shows in the main code.
  CodeSource.Expression[std::size_t(IndexParentheseOuverte)].Error =
      QStringLiteral("Parenthese fermée non trouvée...");
  UpLoadConstructionMessages(CodeSource);
  return -1;
}

// Starts after the IF and stops at the first THEN. The tag is compared as well as the text, so a
// string constant 'then' does not match.
int TiCompiler::GetAlors(int IndexSi, TiCodeSource& CodeSource, bool Jump) {
  if (Aborted || Exited) return 0;
  for (int i = std::max(IndexSi + 1, 0); i < int(CodeSource.Expression.size()); ++i) {
    TiExpressionRecord& e = CodeSource.Expression[std::size_t(i)];
    if (Jump) e.Jump = true;
    if (e.TypeElement == tag::CONDITIONNEL && e.Element == QLatin1StringView("THEN")) return i;
  }
  return -1;
}

// An ELSE counts only right after the ")" closing a parenthesised THEN part.
int TiCompiler::GetSinon(int IndexSi, TiCodeSource& CodeSource, bool Jump) {
  if (Aborted || Exited) return 0;
  try {
    // Searched without marking, so Jump here reaches the THEN part but not the condition.
    const int then = GetAlors(IndexSi, CodeSource, false);
    const int first = then + 1;
    if (then < 0 || !InRange(CodeSource, first)) return -1;
    // Without parentheses the THEN part is a single statement ending at ";", so there is no ELSE
    // to look for; the walk is made only for its marks.
    if (!IsOpenParenthesis(CodeSource.Expression[std::size_t(first)])) {
      WalkToStatementEnd(CodeSource, first, Jump);
      return -1;
    }
    const int close = GetParentheseFermee(first, CodeSource, Jump);
    if (close < 0 || !InRange(CodeSource, close + 1)) return -1;
    const TiExpressionRecord& next = CodeSource.Expression[std::size_t(close + 1)];
    if (IsPointVirgule(next) || next.Element != QLatin1StringView("ELSE")) return -1;
    return close + 1;
  } catch (const std::exception& e) {
    ReportDebugText(QStringLiteral("Compiler GetSinon: ") + QString::fromLocal8Bit(e.what()));
    return -1;
  }
}

// Returns the last element of the IF. In "IF a THEN ( b ) ELSE ( c ) ;" ELSE is at 6, so part is 7
// and the result is 9, the last ")", not the ";" at 10. In "IF a THEN b ;" the result is the ";"
// at 4.
int TiCompiler::GetIFInstructionEnd(int IndexSi, TiCodeSource& CodeSource, bool Jump) {
  if (Aborted || Exited) return 0;
  try {
    const int sinon = GetSinon(IndexSi, CodeSource, Jump);
    const int part = (sinon >= 0 ? sinon : GetAlors(IndexSi, CodeSource, Jump)) + 1;
    // A missing THEN gives -1 + 1 = 0, while a found one gives at least 1.
    if (sinon < 0 && part == 0) return -1;  // no THEN
    if (InRange(CodeSource, part) && IsOpenParenthesis(CodeSource.Expression[std::size_t(part)]))
      return GetParentheseFermee(part, CodeSource, Jump);
    return WalkToStatementEnd(CodeSource, part, Jump);
  } catch (const std::exception& e) {
    ReportDebugText(QStringLiteral("Compiler GetIFInstructionEnd: ") +
                    QString::fromLocal8Bit(e.what()));
    return -1;
  }
}

// Marks only what follows ELSE; the THEN part keeps its flags. The result is the last element
// skipped, or the ELSE itself when nothing follows it or no ";" ends its part.
int TiCompiler::SkipElseInstructions(int IndexSi, TiCodeSource& CodeSource) {
  if (Aborted || Exited) return 0;
  const int sinon = GetSinon(IndexSi, CodeSource, false);
  if (sinon < 0) return -1;
  const int part = sinon + 1;
  if (!InRange(CodeSource, part)) return sinon;
  if (IsOpenParenthesis(CodeSource.Expression[std::size_t(part)]))
    return GetParentheseFermee(part, CodeSource, true);
  const int end = WalkToStatementEnd(CodeSource, part, true);
  return end < 0 ? sinon : end;
}

// Unlike the finders, which only set the flag, this also clears it when Jump is false, from
// StartFrom to the end.
void TiCompiler::MarkJumpCode(TiCodeSource& CodeSource, bool Jump, int StartFrom) {
  if (Aborted || Exited) return;
  for (std::size_t i = std::size_t(std::max(StartFrom, 0)); i < CodeSource.Expression.size(); ++i)
    CodeSource.Expression[i].Jump = Jump;
}

// The appended ";" has no place in the main code (Index -1), so copying a statement back never
// writes it over a real element.
void TiCompiler::AddPointVirgule(TiCodeSource& CodeSource) {
  if (Aborted || Exited) return;
  TiExpressionRecord& e = CodeSource.Expression.emplace_back();
  e.Element = QStringLiteral(";");
  e.ElementValeur = QStringLiteral(";");
  // IsPointVirgule tests this tag and not the text, so the walks and the count depend on it.
  e.TypeElement = QString(tag::POINTVIRGULE);
  e.IndiceVariable = -1;
  e.ScopeVariable = -1;
  e.Index = -1;
}

// Counts ";" elements, nested ones included; a last statement without its ";" is not counted.
TAllResultTypeExtended TiCompiler::GetNBInstructions(const TiCodeSource& CodeSource) {
  TAllResultTypeExtended result;
  if (Aborted || Exited) return result;
  for (const TiExpressionRecord& e : CodeSource.Expression)
    if (IsPointVirgule(e)) ++result.ResultInteger;
  return result;
}

// Replaces whole records, flags and messages included, at the place given by each record's Index.
void TiCompiler::AssignSubCodeToMainCode(const TiCodeSource& CodeSource) {
  if (Aborted || Exited || !iMainExpression || &CodeSource == iMainExpression.get()) return;
  std::vector<TiExpressionRecord>& main = iMainExpression->Expression;
  for (const TiExpressionRecord& e : CodeSource.Expression)
    if (InRange(*iMainExpression, e.Index)) main[std::size_t(e.Index)] = e;
}

void TiCompiler::UpLoadConstructionMessages(const TiCodeSource& CodeSource) {
  if (Aborted || Exited || InProduction || !iMainExpression) return;
  if (&CodeSource == iMainExpression.get()) return;
  std::vector<TiExpressionRecord>& main = iMainExpression->Expression;
  for (const TiExpressionRecord& e : CodeSource.Expression) {
    if (!InRange(*iMainExpression, e.Index)) continue;
    // Only non-empty messages are copied, so a sub-code without a message does not erase one
    // already in the main code.
    if (!e.Error.isEmpty()) main[std::size_t(e.Index)].Error = e.Error;
    if (!e.Advice.isEmpty()) main[std::size_t(e.Index)].Advice = e.Advice;
  }
}

// Skipped elements are left out, and each message is preceded by a line break, so a non-empty
// result starts with one.
QString TiCompiler::GetErrors(const TiCodeSource& CodeSource) const {
  QString errors;
  if (Aborted || Exited) return errors;
  for (const TiExpressionRecord& e : CodeSource.Expression)
    if (!e.Jump && !e.Error.isEmpty()) errors += QStringLiteral("\r\n") + e.Error;
  return errors;
}

}  // namespace zr::interp
