// Statement evaluator: a code cut into statements, one statement walked left to right, assignment.
#include "script/interpreter/Arithmetic.h"
#include "script/interpreter/ArithmeticValues.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/EvaluatorElements.h"
#include "script/interpreter/EvaluatorStatement.h"
#include "script/interpreter/PreparedCalls.h"
#include "script/interpreter/PreparedRun.h"

namespace zr::interp {
namespace {

using elements::IsCloseParenthesis;
using elements::IsOpenParenthesis;
using elements::IsStatementEnd;

// Compared with the text of the pending operator, so an assignment is recognised by its element
// text and not by its tag.
const QString kAffectation = QStringLiteral(":=");

// Cuts a code into statements and runs them in order; the result is the last statement's.
class TStatementCutter final {
 public:
  // The cutter holds references only, so the code and the result must outlive it. The result is
  // written in place: if Run throws, the caller still has what the last completed statement left
  // there.
  TStatementCutter(TiCompiler& compiler, TiCodeSource& code, bool showResult, bool inForDebug,
                   TAllResultTypeExtended& result)
      : compiler_(compiler),
        code_(code),
        showResult_(showResult),
        inForDebug_(inForDebug),
        result_(result) {}

  // Collects copies of elements until a cut, then runs them as one statement. A cut falls on a
  // statement end outside any open DO body or IF, on the last element, or on a forced position.
  // For x := 1 ; y := 2 the cuts fall on the ";" at index 3 and on the "2" at index 6.
  void Run() {
    TiCodeSource statement;
    phase_ = 1;
    const auto& items = code_.Expression;
    const int n = int(items.size());
    statement.Expression.reserve(qMin(n + 1, 64));
    bool doOpen = false, ifOpen = false;
    int doClose = -1, ifEnd = -1, forcedCut = -1;
    // The position is a member because FailureText and PassControlOn need it outside this loop.
    for (index_ = 0; index_ < n; ++index_) {
      const int i = index_;
      step_ = 0;
      const TiExpressionRecord& e = items[i];
      if (e.Jump) continue;
      // Only the outermost DO is tracked. A DO met while one is open changes nothing, so a nested
      // loop and its semicolons stay inside the outer loop's statement.
      if (!doOpen && e.TypeElement == tag::IDO) {
        doOpen = true;
        doClose = i + 1 < n && IsOpenParenthesis(items[i + 1])
                      ? compiler_.GetParentheseFermee(i + 1, code_, false)
                      : -2;  // closed by the next ";"
      }
      step_ = 1;
      if (!ifOpen && e.TypeElement == tag::CONDITIONNEL) {
        // As with DO, only the outermost IF sets the end; an IF nested in it is carried along as
        // part of the same statement.
        ifOpen = true;
        ifEnd = compiler_.GetIFInstructionEnd(i, code_, false);
      }
      step_ = 2;
      if (ifOpen && i == ifEnd) {
        ifOpen = false;
        const bool semicolonNext =
            i + 1 < n && IsStatementEnd(items[i + 1]) && items[i + 1].Element == ";";
        // An IF inside an open loop body belongs to the loop's statement.
        if (!doOpen) forcedCut = semicolonNext ? i + 1 : i;
      }
      step_ = 3;
      // This must come before the cut test below, so that the statement end which closes an
      // unparenthesised body can also end the statement.
      if (doOpen && ((doClose == -2 && IsStatementEnd(e)) ||
                     (doClose != -2 && IsCloseParenthesis(e) && doClose == i)))
        doOpen = false;
      step_ = 4;
      statement.Expression.push_back(e);
      if (!(IsStatementEnd(e) && !doOpen && !ifOpen) && i != n - 1 && forcedCut != i) continue;
      forcedCut = -1;
      // A statement cut at the last element or at the end of an IF may lack its ";", so one is
      // added to the copy; the source code is not changed.
      if (e.Element != ";") compiler_.AddPointVirgule(statement);
      // A false answer ends the whole code; the statements after this one are not run.
      if (!RunStatement(statement)) return;
      step_ = 13;
      statement.Expression.clear();
      step_ = 14;
    }
    phase_ = 2;
  }

  // The phase is 1 while statements are cut and run and 2 afterwards; the step is the last one
  // entered. A failure while counting the instructions of a statement cut at element 7 reads
  // "(Level=1/0, Level1=6, i=7): " and the message.
  QString FailureText(const QString& message) const {
    return QStringLiteral("Compiler GetFinalTotalResult IN (Level=") + QString::number(phase_) +
           QStringLiteral("/0, Level1=") + QString::number(step_) + QStringLiteral(", i=") +
           QString::number(index_) + QStringLiteral("): ") + message;
  }

 private:
  // False when the code stops here.
  bool RunStatement(TiCodeSource& statement) {
    step_ = 5;
    TAllResultTypeExtended bound;
    try {
      bound = compiler_.AssignVariables(statement, false);
    } catch (const std::exception&) {
      // The flag stays as it stood.
    }
    if (!bound.ResultBoolean1) return false;
    step_ = 6;
    // Only a statement of fewer than two instructions has its functions assigned ahead here. The
    // parts of a loop or an IF come back through GetFinalTotalResult as codes of their own and are
    // counted there.
    const bool simple = compiler_.GetNBInstructions(statement).ResultInteger < 2;
    if (simple) {
      try {
        compiler_.AssignExpressionFunctions(statement, -1, -1, inForDebug_);
      } catch (const std::exception&) {
      }
    }
    step_ = 7;
    try {
      // Each statement overwrites the result. An exception leaves the previous one in place and
      // also skips the two steps that follow, yet the control flags below are still examined.
      result_ = compiler_.GetFinalResult(statement, showResult_, inForDebug_);
      step_ = 8;
      compiler_.AssignSubCodeToMainCode(statement);
      step_ = 9;
      compiler_.UpLoadConstructionMessages(statement);
    } catch (const std::exception&) {
    }
    step_ = 10;
    if (!PassControlOn(statement.Expression.front())) return false;
    step_ = 12;
    if (simple && showResult_) compiler_.ExpressionReload(statement, -1, -1, true);
    return true;
  }

  // BREAK and CONTINUE inside a loop, and EXIT anywhere, travel up on element 0 and stop the code.
  bool PassControlOn(const TiExpressionRecord& head) {
    // The head is the cut statement's copy, while this is element 0 of the code the caller passed
    // in. Loops and IF branches read their flags from there, so without this transfer a BREAK
    // would be lost with the copy.
    TiExpressionRecord& first = code_.Expression.front();
    // TakeBody sets InLoop on the elements of a loop body. Outside a loop a BREAK or CONTINUE is
    // therefore not passed on, and the cutter goes on to the next statement.
    if (head.InLoop && (head.Breaked || head.Continue)) {
      (head.Breaked ? first.Breaked : first.Continue) = true;
      compiler_.MarkJumpCode(code_, true, index_);
      return false;
    }
    step_ = 11;
    if (!head.Exited) return true;
    first.Exited = true;
    if (compiler_.iMainExpression && !compiler_.iMainExpression->Expression.empty())
      compiler_.iMainExpression->Expression.front().Exited = true;
    // From here on GetFinalTotalResult, GetFinalResult and the registry's executor return at
    // entry, which unwinds the nested evaluations.
    compiler_.Exited = true;
    return false;
  }

  TiCompiler& compiler_;
  TiCodeSource& code_;
  const bool showResult_;
  const bool inForDebug_;
  TAllResultTypeExtended& result_;
  int phase_ = 0;
  int step_ = 0;
  int index_ = 0;
};

}  // namespace

namespace evaluator {

TStatementWalk::TStatementWalk(TiCompiler& compiler, TiCodeSource& code, bool showResult,
                               TAllResultTypeExtended& result)
    : compiler_(compiler), code_(code), showResult_(showResult), result_(result) {}

// Answers false only when a step returns outright, in which case GetFinalResult does not collect
// errors or set Indexe. A step that merely ends the statement answers true.
bool TStatementWalk::Run() {
  auto& items = code_.Expression;
  for (int i = 0; i < int(items.size()); ++i) {
    // Consumed elements are passed over, except the last one, which is stepped even when it is
    // marked.
    if (items[i].Jump && i != int(items.size()) - 1) continue;
    const TStep step = Step(i);
    if (step == TStep::Return) return false;
    if (step == TStep::End) return true;
    items[i].Jump = true;
  }
  return true;
}

// The order of the tests matters. In x := 5 the x is merged as an operand, ":=" becomes the
// pending operator, and the 5 then finds it pending and starts the assignment. A parenthesis is
// tested first because it may open a group on the right of an operator.
TStep TStatementWalk::Step(int i) {
  const TiExpressionRecord& e = code_.Expression[i];
  if (IsOpenParenthesis(e)) return OpenParenthesis(i);
  // A declaration has no result to show, so GetFinalResult will set Indexe to "-1".
  if (e.TypeElement == tag::IDECVAR0) showResult_ = false;
  const TStep control = Control(i);
  if (control != TStep::GoOn) return control;
  if (e.TypeElement == tag::CONDITIONNEL && e.Element == "IF") return IfInstruction(i);
  if (e.TypeElement == tag::FUNCTION || e.TypeElement == tag::CONDITIONNEL) return TStep::GoOn;
  if (!operation_.isEmpty()) {
    compiler_.SousCalculs(i, code_, value_);
    if (operation_ == kAffectation) return Assignment(i);
    compiler_.AddResults(result_, value_, operation_, u"-1");
    return TStep::GoOn;
  }
  if (e.TypeElement == tag::OPERATEUR || e.TypeElement == tag::AFFECTATION) {
    operation_ = e.Element;
    return TStep::GoOn;
  }
  if (e.TypeElement == tag::PARENTHESE || e.TypeElement == tag::POINTVIRGULE) return TStep::GoOn;
  return Operand(i);
}

// BREAK, CONTINUE, EXIT and the loops; GoOn for any other element.
TStep TStatementWalk::Control(int i) {
  const TiExpressionRecord& e = code_.Expression[i];
  const bool isBreak = e.TypeElement == tag::IBREAK;
  if (isBreak || e.TypeElement == tag::ICONTINUE) {
    (isBreak ? code_.Expression.front().Breaked : code_.Expression.front().Continue) = true;
    compiler_.MarkJumpCode(code_, true, i);
    return TStep::Return;
  }
  if (e.TypeElement == tag::IEXIT) {
    code_.Expression.front().Exited = true;
    compiler_.Exited = true;
    return TStep::Return;
  }
  // After a loop the statement ends: its keyword is met as an operand without type.
  if (e.TypeElement == tag::IFOR) return ForLoop(i) == TStep::Return ? TStep::Return : TStep::End;
  if (e.TypeElement == tag::IWHILE && e.Element == "WHILE")
    return WhileLoop(i) == TStep::Return ? TStep::Return : TStep::End;
  return TStep::GoOn;
}

TStep TStatementWalk::OpenParenthesis(int i) {
  if (operation_ == kAffectation) return Assignment(i);
  // With no operator pending the parenthesis is simply stepped over, and the elements of the group
  // are walked like any others.
  if (operation_.isEmpty()) return TStep::GoOn;
  const TAllResultTypeExtended group = compiler_.GetSubResult(i + 1, code_, -1, false);
  // An empty result type means no operand has been merged yet, so there is nothing to compare the
  // group with.
  if (!result_.TypeResult.isEmpty() && group.TypeResult != result_.TypeResult) {
    result_.Errors = arithmetic::TypesIncompatibles(result_.TypeResult, group.TypeResult);
    code_.Expression[i].Error = result_.Errors;
    return TStep::End;
  }
  compiler_.AddResults(result_, group, operation_, u"-1");
  return TStep::GoOn;
}

// An operand met with no operator pending; one without type (a comparison, a keyword) ends the
// statement.
TStep TStatementWalk::Operand(int i) {
  compiler_.SousCalculs(i, code_, value_);
  if (value_.TypeResult.isEmpty()) return TStep::End;
  if (!result_.TypeResult.isEmpty() && result_.TypeResult != value_.TypeResult) {
    result_.Errors = arithmetic::TypesIncompatiblesOperand(result_.TypeResult, value_.TypeResult);
    code_.Expression[i].Error = result_.Errors;
    return TStep::End;
  }
  arithmetic::MergeOperand(result_, value_);
  return TStep::GoOn;
}

TStep TStatementWalk::Assignment(int i) {
  auto& items = code_.Expression;
  // The index is that of the first element on the right, so ":=" stands at i - 1 and the target at
  // i - 2. Below 2 there is no room for a target.
  if (i < 2 || items[i - 2].TypeElement != tag::VARIABLE) {
    result_.Errors = QStringLiteral("Left side must be a variable");
    items[i].Error = result_.Errors;
    // This stops the whole run and not just the statement: later evaluations return at entry once
    // Aborted is set.
    compiler_.Aborted = true;
    return TStep::Return;
  }
  // The right side stops before the next statement end, or at the end of the code if there is
  // none. In x := 5 ; the index is 2 and the end is 3, so only the 5 is copied.
  int end = elements::NextStatementEnd(code_, i);
  if (end < 0) end = int(items.size());
  TiCodeSource right;
  CopyAndMark(i, end - 1, right);
  // The copy gets a walk of its own, with its own pending operator and result, so the target's
  // value held in this result is not mixed into the right side.
  TAllResultTypeExtended value = compiler_.GetFinalResult(right, showResult_, false);
  // The result holds the variable's current value and type, merged as the first operand.
  const QString variableType =
      result_.TypeResult.isEmpty() ? items[i - 2].TypeVariable.text() : result_.TypeResult;
  // Only this widening is made: 3 assigned to a DOUBLE variable is stored as a double. A DOUBLE
  // for an INTEGER variable falls into the type error below, before the variable is written.
  if (value.TypeResult == vtype::INTEGER && variableType == vtype::DOUBLE) {
    value.ResultDouble = double(value.ResultInteger);
    value.TypeResult = vtype::DOUBLE;
  }
  if (!variableType.isEmpty() && value.TypeResult != variableType) {
    result_.Errors = arithmetic::TypesIncompatibles(variableType, value.TypeResult);
    return TStep::End;
  }
  TiExpressionRecord& variable = items[i - 2];
  variable.ElementValeur =
      compiler_
          .SetLocalGlobalVariableValue(variable.ScopeVariable, variable.Element, ValueText(value))
          .ResultString;
  // With ":=" still pending, the next element stepped would be taken for another right side.
  operation_.clear();
  showResult_ = false;
  return TStep::GoOn;
}

void TStatementWalk::CopyAndMark(int from, int to, TiCodeSource& into) {
  auto& items = code_.Expression;
  to = qMin(to, int(items.size()) - 1);
  if (from > to) return;
  into.Expression.reserve(into.Expression.size() + std::size_t(to - from + 1));
  for (int j = from; j <= to; ++j) {
    // The copy is taken before the original is marked. In the other order the copy would arrive
    // already consumed and its evaluation would skip it.
    into.Expression.push_back(items[j]);
    items[j].Jump = true;
  }
}

}  // namespace evaluator

TAllResultTypeExtended TiCompiler::GetFinalTotalResult(TiCodeSource& iCodeSource, bool ShowResult,
                                                       bool InForDebug) {
  TAllResultTypeExtended result;
  if (Aborted || Exited) return result;
  RefreshClient();
  prepared::TCallLog calls;
  // A debug run does not try the prepared road. When that road answers true, the result is already
  // complete and the cutter is not needed.
  if (!InForDebug && prepared::TryPreparedRoad(*this, iCodeSource, ShowResult, result, calls))
    return result;
  // The calls logged by the attempt above are handed to the replay, so the cutter can receive
  // those answers again instead of running the built-ins twice. The scope must last for the whole
  // cutter run.
  const prepared::TReplayScope replay(*this, calls);
  // This text remains when no statement writes a result, as with an empty code.
  result.ResultString = QStringLiteral("Entry");
  TStatementCutter cutter(*this, iCodeSource, ShowResult, InForDebug, result);
  try {
    cutter.Run();
  } catch (const std::exception& error) {
    // The failure is reported and not rethrown; the caller receives the result as it stood.
    ReportDebugText(cutter.FailureText(arithmetic::ExceptionMessage(error)));
  }
  return result;
}

TAllResultTypeExtended TiCompiler::GetFinalResult(TiCodeSource& CodeSource, bool ShowResult,
                                                  bool /*InForDebug*/) {
  TAllResultTypeExtended result;
  if (Aborted || Exited) return result;
  RefreshClient();
  try {
    evaluator::TStatementWalk walk(*this, CodeSource, ShowResult, result);
    if (walk.Run()) {
      result.Errors += GetErrors(CodeSource);
      result.Indexe = walk.ShowResult() ? QString() : QStringLiteral("-1");
    }
  } catch (const std::exception& error) {
    ReportDebugText(QStringLiteral("GetFinalResult ") + arithmetic::ExceptionMessage(error));
  }
  // Runs after a normal end, an outright return and an exception alike; only the early return for
  // an aborted or exited run bypasses it.
  arithmetic::FinishEvaluation(*this, CodeSource, result);
  return result;
}

}  // namespace zr::interp
