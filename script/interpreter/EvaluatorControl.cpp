// FOR and WHILE loops and the IF instruction of the statement evaluator.
#include "script/interpreter/Arithmetic.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/EvaluatorElements.h"
#include "script/interpreter/EvaluatorStatement.h"

namespace zr::interp::evaluator {
namespace {

using elements::IsOpenParenthesis;
using elements::IsStatementEnd;

const QString kForMessage = QStringLiteral(
    "Expression de FOR non valide [FOR Integer=init (TO OR DOWNTO) (Integer Stop value) DO]");

// Returns the first match at or after the start, or -1. Passing the same tag twice searches for
// that tag alone, as the look-up of DO does.
int FirstTagged(const TiCodeSource& code, int from, QLatin1StringView tag1,
                QLatin1StringView tag2) {
  for (int j = from; j < int(code.Expression.size()); ++j) {
    const auto& type = code.Expression[j].TypeElement;
    if (type == tag1 || type == tag2) return j;
  }
  return -1;
}

// Flags set on element 0 before a failure stay on the code, so the caller can still read them
// afterwards.
void RunIgnoringFailure(TiCompiler& compiler, TiCodeSource& code) {
  try {
    compiler.GetFinalTotalResult(code, false, false);
  } catch (const std::exception&) {
    // A failing pass or branch does not stop the loop or the IF.
  }
}

}  // namespace

TStep TStatementWalk::ForError(int i) {
  result_.Errors = kForMessage;
  code_.Expression[i].Error = kForMessage;
  return TStep::End;
}

// In FOR k := 1 TO 3 DO the part k := 1 is run as a code of its own, the start value is read back
// from the variable, and the stop value is evaluated once, before the first pass. A body that
// changes what the stop was computed from does not move the limit.
TStep TStatementWalk::ForLoop(int i) {
  auto& items = code_.Expression;
  const int n = int(items.size());
  if (i + 2 >= n || items[i + 1].TypeVariable != vtype::INTEGER ||
      items[i + 2].TypeElement != tag::AFFECTATION)
    return ForError(i);
  const int to = FirstTagged(code_, i + 1, tag::ITO, tag::IDOWNTO);
  if (to < 0) return ForError(i);
  const bool down = items[to].TypeElement == tag::IDOWNTO;
  TiCodeSource part;
  CopyAndMark(i + 1, to - 1, part);
  // The copied range ends before TO or DOWNTO, so the keyword has to be marked consumed
  // separately.
  items[to].Jump = true;
  const TAllResultTypeExtended initial = compiler_.GetFinalTotalResult(part, showResult_, false);
  if (!initial.Errors.isEmpty()) {
    result_.Errors = initial.Errors;
    return TStep::End;
  }
  const TiExpressionRecord& variable = items[i + 1];
  const auto& mainVariables = compiler_.iMainExpression->Variables;
  if (variable.ScopeVariable != kScopeMainVariables || variable.IndiceVariable < 0 ||
      variable.IndiceVariable >= int(mainVariables.size()))
    return ForError(i);  // a loop variable of the caller's code is not writable
  bool ok = false;
  const int start = mainVariables[variable.IndiceVariable].Valeur.toInt(&ok);
  const int doIndex = FirstTagged(code_, to + 1, tag::IDO, tag::IDO);
  if (!ok || doIndex < 0) return ForError(i);
  // CopyAndMark appends, so the initialisation must be cleared out before the stop expression goes
  // in.
  part.Expression.clear();
  CopyAndMark(to + 1, doIndex - 1, part);
  TAllResultTypeExtended stop;
  try {
    stop = compiler_.GetFinalTotalResult(part, showResult_, false);
  } catch (const std::exception&) {
  }
  if (!stop.Errors.isEmpty()) {
    result_.Errors = stop.Errors;
    return TStep::End;
  }
  if (stop.TypeResult != vtype::INTEGER) return ForError(i);
  TiCodeSource body;
  // A loop with nothing after DO ends quietly, without the FOR message.
  if (!TakeBody(doIndex, body)) return TStep::End;
  // Only the low 32 bits of the stop value are kept, read as signed: 4294967297 becomes 1.
  return RunForPasses(i, start, qint32(quint32(quint64(stop.ResultInteger))), down, body);
}

TStep TStatementWalk::RunForPasses(int i, qint64 start, qint64 stop, bool down,
                                   TiCodeSource& body) {
  // A copy, so that the name and scope used in each pass do not depend on what happens to the
  // code's elements meanwhile.
  const TiExpressionRecord variable = code_.Expression[i + 1];
  TiCodeSource pass;
  // From 1 to 3 the passes use 1, 2 and 3; from 1 to 0 there is none. The counter is 64-bit, so it
  // can step beyond a stop of 2147483647 and end the loop. It is also separate from the script
  // variable: an assignment in the body does not change the number of passes, since the next pass
  // writes the counter again.
  for (qint64 v = start; down ? v >= stop : v <= stop; v += down ? -1 : 1) {
    if (compiler_.Aborted || compiler_.Exited) return TStep::Return;
    // Running a pass marks its elements consumed, so each pass needs a fresh copy; a reused one
    // would be skipped over.
    pass.Expression = body.Expression;
    compiler_.SetLocalGlobalVariableValue(variable.ScopeVariable, variable.Element,
                                          QString::number(v));
    RunIgnoringFailure(compiler_, pass);
    if (showResult_) compiler_.ExpressionReload(pass, -1, -1, true);
    TiExpressionRecord& head = pass.Expression.front();
    // BREAK leaves only this loop, so the method still answers End, whereas EXIT below answers
    // Return and stops the statement above as well.
    if (head.Breaked) {
      head.Breaked = false;
      compiler_.MarkJumpCode(code_, true, i);
      break;
    }
    if (head.Exited) {
      head.Exited = false;
      compiler_.Exited = true;
      return TStep::Return;
    }
    // The cutter already cut the pass short when it met CONTINUE; the loop only clears the flag
    // and takes the next value.
    if (head.Continue) {
      head.Continue = false;
      compiler_.MarkJumpCode(code_, true, i);
    }
  }
  return TStep::End;
}

TStep TStatementWalk::WhileLoop(int i) {
  auto& items = code_.Expression;
  const int open = i + 1;
  // The condition must be in parentheses. Without them, or without a closing one, the loop ends
  // without running and without an error text.
  if (open >= int(items.size()) || !IsOpenParenthesis(items[open])) return TStep::End;
  const int close = compiler_.GetParentheseFermee(open, code_, false);
  if (close < 0) return TStep::End;
  TiCodeSource condition;
  CopyAndMark(open + 1, close - 1, condition);
  TiCodeSource body;
  // The element right after the closing parenthesis is taken as the DO, and the body starts behind
  // it.
  if (condition.Expression.empty() || !TakeBody(close + 1, body)) return TStep::End;
  TiCodeSource conditionPass, bodyPass;
  conditionPass.Expression = condition.Expression;
  bodyPass.Expression = body.Expression;
  const int last = int(condition.Expression.size()) - 1;
  // The condition is evaluated before each pass, so a body whose condition is false at first does
  // not run at all.
  while (compiler_.GetLogicalResult(0, conditionPass, last, true).ResultBoolean) {
    if (compiler_.Aborted || compiler_.Exited) return TStep::Return;
    RunIgnoringFailure(compiler_, bodyPass);
    if (showResult_) compiler_.ExpressionReload(bodyPass, -1, -1, true);
    const TiExpressionRecord& head = bodyPass.Expression.front();
    if (head.Breaked) {
      compiler_.MarkJumpCode(code_, true, i);
      break;
    }
    if (head.Exited) {
      compiler_.Exited = true;
      return TStep::Return;
    }
    // Fresh copies: a condition marks its elements consumed, a run marks the body's.
    conditionPass.Expression = condition.Expression;
    bodyPass.Expression = body.Expression;
  }
  return TStep::End;
}

TStep TStatementWalk::IfInstruction(int i) {
  TAllResultTypeExtended condition;
  try {
    arithmetic::EvaluateCondition(compiler_, code_, i + 1, -1, true, condition);
  } catch (const std::exception&) {
    // The branch follows the Boolean the condition had reached.
  }
  // This comes before the Boolean is read, so the branch is chosen on the finished condition.
  arithmetic::FinishEvaluation(compiler_, code_, condition);
  TiCodeSource branch;
  if (condition.ResultBoolean) {
    const int thenIndex = compiler_.GetAlors(i, code_, false);
    // The THEN part is copied before the ELSE instructions are skipped. With true as last argument
    // an unparenthesised part stops at ELSE: IF c THEN a ELSE b copies only a.
    if (thenIndex >= 0) CopyPart(thenIndex + 1, branch, true);
    compiler_.SkipElseInstructions(i, code_);
  } else {
    const int elseIndex = compiler_.GetSinon(i, code_, false);
    // Without an ELSE the index is negative and the branch stays empty, so nothing is run and
    // BranchOutcome lets the walk go on.
    if (elseIndex >= 0) CopyPart(elseIndex + 1, branch, false);
  }
  if (!branch.Expression.empty()) RunIgnoringFailure(compiler_, branch);
  compiler_.GetIFInstructionEnd(i, code_, true);
  return BranchOutcome(i, branch);
}

// BREAK and CONTINUE inside a loop, and EXIT, travel on from the branch to this statement.
TStep TStatementWalk::BranchOutcome(int i, const TiCodeSource& branch) {
  if (branch.Expression.empty()) return TStep::GoOn;
  const TiExpressionRecord& head = branch.Expression.front();
  TiExpressionRecord& first = code_.Expression.front();
  // EXIT is tested first and without regard to InLoop, because it applies outside loops too.
  if (head.Exited) {
    first.Exited = true;
    compiler_.Exited = true;
    return TStep::Return;
  }
  if (head.InLoop && (head.Breaked || head.Continue)) {
    (head.Breaked ? first.Breaked : first.Continue) = true;
    compiler_.MarkJumpCode(code_, true, i);
    return TStep::Return;
  }
  return TStep::GoOn;
}

// Copies what follows DO and marks it consumed: a parenthesised group up to and including its
// closing parenthesis, otherwise everything through the next statement end. If no end is found,
// the rest of the code is the body. False means there is no body.
bool TStatementWalk::TakeBody(int doIndex, TiCodeSource& body) {
  auto& items = code_.Expression;
  const int first = doIndex + 1;
  if (first >= int(items.size())) return false;
  int last = IsOpenParenthesis(items[first]) ? compiler_.GetParentheseFermee(first, code_, false)
                                             : elements::NextStatementEnd(code_, first);
  if (last < 0) last = int(items.size()) - 1;
  CopyAndMark(first, last, body);
  // Set on every element because an IF in the body copies some of them into its branch, whose
  // first element must still show that it is in a loop.
  for (TiExpressionRecord& e : body.Expression) e.InLoop = true;
  return !body.Expression.empty();
}

// A group is copied from its opening parenthesis, so (a;b) arrives as (a;b; in the branch. An
// ungrouped part stops before its statement end, which is neither copied nor marked.
void TStatementWalk::CopyPart(int first, TiCodeSource& branch, bool thenPart) {
  auto& items = code_.Expression;
  const int n = int(items.size());
  if (first >= n) return;
  const bool grouped = IsOpenParenthesis(items[first]);
  int close = grouped ? compiler_.GetParentheseFermee(first, code_, false) : n;
  if (close < 0) close = n;
  for (int j = first; j < close; ++j) {
    TiExpressionRecord& e = items[j];
    // Only the THEN part passes over consumed elements; the ELSE part copies them too, with their
    // mark.
    if (thenPart && e.Jump) continue;
    if (!grouped && (IsStatementEnd(e) ||
                     (thenPart && e.TypeElement == tag::CONDITIONNEL && e.Element == "ELSE")))
      break;
    branch.Expression.push_back(e);
    e.Jump = true;
  }
  // The closing parenthesis is not copied: a ";" stands in its place.
  if (grouped) compiler_.AddPointVirgule(branch);
}

}  // namespace zr::interp::evaluator
