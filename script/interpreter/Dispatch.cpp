// Platform check and built-in dispatch: calls evaluated innermost first, results written back as
// constants.
#include <climits>

#include "script/interpreter/ArithmeticValues.h"
#include "script/interpreter/BuiltinExecutor.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/EvaluatorElements.h"
#include "script/interpreter/ListText.h"
#include "script/interpreter/PreparedCalls.h"
#include "script/interpreter/catalogue/Catalogue.h"

namespace zr::interp {
namespace {

using elements::IsCloseParenthesis;
using elements::IsOpenParenthesis;
using elements::ParenthesisDelta;

// Evaluates the built-in calls of an expression in place. AssignExpressionFunctions asks
// DeepestCall for the next call again and again and hands it to AssignDirectParamFunction, which
// works out the arguments, runs the call through CallBuiltin and turns its element into a
// constant. Used-up parentheses and arguments are not removed but hidden with Jump, so element
// indexes stay valid throughout. CheckPlatform stands apart: it tells whether a function name is
// registered and allowed on the current platform.
bool IsArgumentSeparator(const TiExpressionRecord& e) {
  return e.TypeElement == tag::VIRGULE && e.Element == ",";
}

// Last element of the loop body opened by the DO at index, or -1.
int LoopBodyEnd(TiCompiler& compiler, TiCodeSource& code, int doIndex) {
  // A DO that is the last element has no body and gives -1, which the caller takes as a reason to
  // skip the rest of the range.
  const int first = doIndex + 1;
  if (first >= int(code.Expression.size())) return -1;
  if (IsOpenParenthesis(code.Expression[first]))
    return compiler.GetParentheseFermee(first, code, false);
  return elements::NextStatementEnd(code, first);
}

// The call to evaluate next: outside loop bodies, WHILE conditions and IF instructions, not
// skipped, deepest in parentheses, the later one on equal depth; -1 when none is left.
int DeepestCall(TiCompiler& compiler, TiCodeSource& code, int entry, int exit) {
  const auto& items = code.Expression;
  int depth = 0;
  // Parentheses opened before the range are counted too, so depth is measured from the start of
  // the expression.
  for (int j = 0; j < entry; ++j) depth += ParenthesisDelta(items[j]);
  int best = -1;
  // Starting at the lowest int lets the first call win at any depth, even a negative one left by
  // unbalanced parentheses.
  int bestDepth = INT_MIN;
  for (int j = entry; j < exit; ++j) {
    const TiExpressionRecord& e = items[j];
    int skipTo = -2;  // last element skipped; -2: this element is examined
    if (e.TypeElement == tag::IDO) {
      skipTo = LoopBodyEnd(compiler, code, j);
      if (skipTo < j) skipTo = exit;
    } else if (e.TypeElement == tag::IWHILE && j + 1 < int(items.size()) &&
               IsOpenParenthesis(items[j + 1])) {
      // The condition's calls are made before every pass, by the loop.
      skipTo = compiler.GetParentheseFermee(j + 1, code, false);
      if (skipTo < j) skipTo = exit;
    } else if (e.Element == "IF") {
      const int end = compiler.GetIFInstructionEnd(j, code, false);
      skipTo = end > j ? end - 1 : exit;  // the end element is examined normally
    }
    if (skipTo != -2) {
      // Skipped elements still change the depth, or later calls would be ranked wrongly. For j at
      // 4 and stop at 6 the inner loop ends at 7; the step back to 6 makes up for the outer loop's
      // own increment.
      for (const int stop = qMin(skipTo, exit - 1); j <= stop; ++j)
        depth += ParenthesisDelta(items[j]);
      --j;
      continue;
    }
    // In F(G(1),H(2)) both G and H lie at depth 1, so H is taken first, then G, and F last, when
    // its arguments are constants.
    if (e.TypeElement == tag::FUNCTION && !e.Jump && depth >= bestDepth) {
      best = j;
      bestDepth = depth;
    }
    depth += ParenthesisDelta(e);
  }
  return best;
}

TiExpressionRecord ArgumentRecord(const TAllResultTypeExtended& value) {
  TiExpressionRecord argument;
  argument.TypeVariable = value.TypeResult;
  argument.ElementValeur = ValueText(value);
  // The index of -1 marks a plain value with no variable behind it.
  argument.IndiceVariable = -1;
  return argument;
}

}  // namespace

TAllResultTypeExtended TiCompiler::CheckPlatform(const QString& FunctionName) {
  // ResultBoolean carries the verdict, whereas ResultBoolean1 is true on every path, refusals
  // included.
  TAllResultTypeExtended result;
  result.ResultBoolean1 = true;
  // A name checked before is met again in the same spelling in a loop: looked for as it is first.
  if (ListBoxFunctionsPFChecked && (ListBoxFunctionsPFChecked->contains(FunctionName) ||
                                    IndexOfText(*ListBoxFunctionsPFChecked, FunctionName) >= 0)) {
    result.ResultBoolean = true;
    return result;
  }
  const int index = ListBoxFunctions ? IndexOfText(*ListBoxFunctions, FunctionName) : -1;
  if (index < 0) {
    result.Errors = QStringLiteral("Function [") + FunctionName +
                    QStringLiteral("] is not a compiler registered function");
    return result;
  }
  // A platform list shorter than the function list gives an empty text for the missing entry, and
  // PlatformListAllows decides what that means.
  const QString platforms = ListBoxFunctionsPF && index < ListBoxFunctionsPF->size()
                                ? ListBoxFunctionsPF->at(index)
                                : QString();
  if (!catalogue::PlatformListAllows(platforms, ZRPlatform)) {
    result.Errors = QStringLiteral("Function [") + FunctionName +
                    QStringLiteral("] is not supported on this platform");
    return result;
  }
  result.ResultBoolean = true;
  // Only allowed names are remembered, in the caller's spelling. A refused name goes through the
  // whole check each time and gets its error text again.
  if (ListBoxFunctionsPFChecked) ListBoxFunctionsPFChecked->append(FunctionName);
  return result;
}

TAllResultTypeExtended CallBuiltin(TiCompiler& Compiler, const TBuiltinBody* Body,
                                   const QString& FunctionName,
                                   std::vector<TiExpressionRecord>& ParamList, bool InForDebug) {
  // Replay comes before the executor, so a replayed call does not run the built-in. When Replay
  // declines, the call goes on as usual.
  if (Compiler.CallReplay) {
    TAllResultTypeExtended replayed;
    if (Compiler.CallReplay->Replay(Compiler, FunctionName, replayed)) return replayed;
  }
  IBuiltinExecutor* executor = Compiler.Host().BuiltinExecutor;
  if (!executor) return InitialBuiltinResult();
  // A body that was already resolved is called directly; InForDebug reaches the executor only on
  // the road by name.
  if (Body) return executor->CallResolved(Compiler, Body, FunctionName, ParamList);
  return executor->AssignFunctions(Compiler, FunctionName, ParamList, InForDebug);
}

TAllResultTypeExtended TiCompiler::AssignFunctions(const QString& FunctionName,
                                                   std::vector<TiExpressionRecord>& ParamList,
                                                   bool InForDebug) {
  return CallBuiltin(*this, nullptr, FunctionName, ParamList, InForDebug);
}

void TiCompiler::AssignExpressionFunctions(TiCodeSource& CodeSource, int EntryIndex, int ExitIndex,
                                           bool InForDebug) {
  if (Aborted || Exited) return;
  RefreshClient();
  auto& items = CodeSource.Expression;
  const int entry = EntryIndex == -1 ? 0 : EntryIndex;
  // The end is exclusive for DeepestCall: with ten elements and an ExitIndex of -1 it is 9, so
  // indexes 0 to 8 are examined.
  const int exit = qMin(ExitIndex == -1 ? int(items.size()) - 1 : ExitIndex, int(items.size()));
  while (!Aborted && !Exited) {
    const int call = DeepestCall(*this, CodeSource, entry, exit);
    if (call < 0) break;
    AssignDirectParamFunction(call, CodeSource, -1, InForDebug);
    // A call that could not be evaluated (no closing parenthesis) would be picked forever.
    if (items[call].TypeElement == tag::FUNCTION) break;
  }
  // Covers the whole expression, not just the range, so elements still marked WasFunction are
  // visible again for whatever evaluates it next.
  for (TiExpressionRecord& e : items)
    if (e.WasFunction) e.Jump = false;
}

void TiCompiler::AssignDirectParamFunction(int StartIndex, TiCodeSource& CodeSource, int StopIndex,
                                           bool InForDebug) {
  if (Aborted || Exited) return;
  RefreshClient();
  auto& items = CodeSource.Expression;
  const int n = int(items.size());
  int endPosition = StopIndex == -1 ? n : StopIndex;
  if (StartIndex >= 0 && StartIndex < n && items[StartIndex].TypeElement == tag::FUNCTION) {
    TAllResultTypeExtended answer;
    // In a debug pass no built-in runs, so the call becomes a constant of this type made from the
    // otherwise untouched answer.
    answer.TypeResult = vtype::STRING;
    std::vector<TiExpressionRecord> arguments;
    const int open = StartIndex + 1;
    // A name with no parenthesis after it is called with an empty argument list, and its own
    // element is hidden.
    if (open >= n || !IsOpenParenthesis(items[open])) {
      if (!InForDebug) answer = AssignFunctions(items[StartIndex].Element, arguments, false);
      items[StartIndex].Jump = true;
    } else {
      const int close = GetParentheseFermee(open, CodeSource, false);
      // The element is left as a FUNCTION, which is how AssignExpressionFunctions notices the
      // failure and ends its loop.
      if (close < 0) {
        UpLoadConstructionMessages(CodeSource);
        return;
      }
      endPosition = close;
      arguments.reserve(4);
      int argumentStart = open + 1;
      for (int j = open + 1; j <= close; ++j) {
        TiExpressionRecord& e = items[j];
        // Hidden elements belong to calls already evaluated, so their commas do not split
        // arguments: F(G(1,2),3) gives F two, G's constant and 3. A quoted comma is text and does
        // not split either.
        if (e.Jump || e.InQuotes) continue;
        // The closing parenthesis ends the last argument just as a comma ends the others. F()
        // passes here once as well and so gets one argument, made from an empty range.
        if (IsArgumentSeparator(e) || j == close) {
          arguments.push_back(
              ArgumentRecord(GetSubResult(argumentStart, CodeSource, j, InForDebug)));
          argumentStart = j + 1;
        } else {
          e.WasFunction = false;  // an inner call already evaluated stays hidden
        }
      }
      if (!InForDebug) answer = AssignFunctions(items[StartIndex].Element, arguments, false);
      // The parentheses and everything between them are hidden, while the call's own element stays
      // visible to stand for the result.
      for (int j = open; j <= close; ++j) items[j].Jump = true;
    }
    TiExpressionRecord& call = items[StartIndex];
    call.Error = answer.Errors;
    // No longer a FUNCTION, the element is not picked again, and an outer call reads it as an
    // ordinary value.
    call.TypeElement = tag::CONSTANTE;
    call.TypeVariable = answer.TypeResult;
    call.ElementValeur = ValueText(answer);
  }
  for (int j = 0; j < qMin(endPosition, n); ++j)
    if (items[j].WasFunction) items[j].Jump = false;
  UpLoadConstructionMessages(CodeSource);
}

}  // namespace zr::interp
