// Groups (parenthesised groups and built-in arguments) and conditions, read left to right.
#include "script/interpreter/Arithmetic.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/EvaluatorElements.h"

namespace zr::interp {
namespace {

using arithmetic::MergeOperand;
using arithmetic::TypesMatch;
using elements::IsCloseParenthesis;
using elements::IsOpenParenthesis;

// Evaluates groups of elements to one value and provides the two entry points, GetSubResult for
// groups and GetLogicalResult for conditions. A group walk keeps a running value, the last operand
// and a pending operator: an operand is applied through AddResults if an operator waits, and
// merged otherwise. Nested groups recurse into GetSubResult, which consumes elements up to its
// closing parenthesis through their Jump flags, so the outer walk resumes after it. Both entry
// points finish by passing on messages and errors, but only GetSubResult stops exceptions.
const QStringView kArithmeticMode = u"-1";

// Copies the code's messages to the main code on every way out, exceptions included.
class TFinishGuard final {
 public:
  TFinishGuard(TiCompiler& compiler, const TiCodeSource& code, const TAllResultTypeExtended& result)
      : compiler_(compiler), code_(code), result_(result) {}
  // Runs during unwinding too. Destructors are noexcept by default, so an exception leaving
  // FinishEvaluation here would end the program.
  ~TFinishGuard() { arithmetic::FinishEvaluation(compiler_, code_, result_); }
  TFinishGuard(const TFinishGuard&) = delete;
  TFinishGuard& operator=(const TFinishGuard&) = delete;

 private:
  TiCompiler& compiler_;
  const TiCodeSource& code_;
  const TAllResultTypeExtended& result_;
};

// One group: strict types, "(" after an operator as one operand, an IF inside as a value.
class TGroupWalk final {
 public:
  TGroupWalk(TiCompiler& compiler, TiCodeSource& code, TAllResultTypeExtended& running)
      : compiler_(compiler), code_(code), items_(code.Expression), running_(running) {}

  // A stop of -1 means no limit: the group then ends at its closing parenthesis, at a type error
  // or at the end of the expression.
  void Run(int start, int stop) {
    if (stop != -1 && start > stop) return;
    const int n = int(items_.size());
    for (int i = start; i < n && (stop == -1 || i <= stop); ++i) {
      if (items_[i].Jump) continue;
      const bool goOn = Step(i, stop);
      items_[i].Jump = true;
      if (!goOn) return;
    }
  }

 private:
  // False when the group ends at this element.
  bool Step(int i, int stop) {
    const TiExpressionRecord& e = items_[i];
    if (IsOpenParenthesis(e)) return OpenParenthesis(i);
    // Must come before the next test, which passes over the other conditional elements, THEN and
    // ELSE among them if they are tagged so.
    if (e.TypeElement == tag::CONDITIONNEL && e.Element == "IF") {
      InlineIf(i);
      return true;
    }
    if (e.TypeElement == tag::FUNCTION || e.TypeElement == tag::CONDITIONNEL) return true;
    // The element at stop ends the group like a closing parenthesis does, without being computed.
    if (IsCloseParenthesis(e) || i == stop) return false;
    if (!operation_.isEmpty()) {
      compiler_.SousCalculs(i, code_, last_);
      hasLast_ = true;
      if (!TypesMatch(running_, last_)) return false;
      // In "2 + 3 )" the 2 is merged, "+" waits, and the 3 makes 5 here. AddResults empties
      // operation_, so the next value is merged unless another operator comes first.
      compiler_.AddResults(running_, last_, operation_, kArithmeticMode);
      return true;
    }
    if (e.TypeElement == tag::OPERATEUR || e.TypeElement == tag::AFFECTATION) {
      operation_ = e.Element;
      return true;
    }
    // Separators leave the running value alone, so values on both sides of one are merged as
    // neighbours: numbers add up and texts are joined.
    if (e.TypeElement == tag::POINTVIRGULE || e.TypeElement == tag::PARENTHESE) return true;
    compiler_.SousCalculs(i, code_, last_);
    hasLast_ = true;
    if (!TypesMatch(running_, last_)) return false;
    MergeOperand(running_, last_);
    return true;
  }

  bool OpenParenthesis(int i) {
    if (!operation_.isEmpty()) {
      items_[i].Jump = true;
      // For "2 * ( 3 + 4 )" the inner call returns 7 and consumes up to the closing parenthesis,
      // and the running 2 becomes 14.
      last_ = compiler_.GetSubResult(i + 1, code_, -1, false);
      hasLast_ = true;
      if (!TypesMatch(running_, last_)) return false;
      compiler_.AddResults(running_, last_, operation_, kArithmeticMode);
      return true;
    }
    // The last value computed counts once more; the parenthesis' elements follow one by one.
    if (!hasLast_) return true;
    if (!TypesMatch(running_, last_)) return false;
    MergeOperand(running_, last_);
    return true;
  }

  // IF condition THEN ( value ) ELSE ( value ): the part not taken is marked consumed.
  void InlineIf(int i) {
    // The -1 lets the condition run up to its THEN, and its elements are consumed on return. The
    // part taken is left unconsumed, and Run then reads it as ordinary elements of this group.
    const TAllResultTypeExtended condition = compiler_.GetLogicalResult(i + 1, code_, -1, true);
    const int thenIndex = compiler_.GetAlors(i, code_, false);
    if (thenIndex < 0) return;
    const int elseIndex = compiler_.GetSinon(i, code_, false);
    items_[thenIndex].Jump = true;
    if (elseIndex >= 0) items_[elseIndex].Jump = true;
    // With THEN at 4 and ELSE at 8, a true condition skips the part opening at 9 and a false one
    // the part opening at 5.
    const int skipped = condition.ResultBoolean ? elseIndex + 1 : thenIndex + 1;
    // Without an ELSE, elseIndex + 1 would be 0 and point at the start of the expression, so a
    // true condition has nothing to skip.
    if ((condition.ResultBoolean && elseIndex < 0) || skipped >= int(items_.size())) return;
    if (IsOpenParenthesis(items_[skipped])) compiler_.GetParentheseFermee(skipped, code_, true);
  }

  TiCompiler& compiler_;
  TiCodeSource& code_;
  std::vector<TiExpressionRecord>& items_;
  TAllResultTypeExtended& running_;
  TAllResultTypeExtended last_;  // the last value computed; SousCalculs keeps its type on failure
  bool hasLast_ = false;
  QString operation_;
};

}  // namespace

TAllResultTypeExtended TiCompiler::GetSubResult(int StartIndex, TiCodeSource& CodeSource,
                                                int StopIndex, bool /*InForDebug*/) {
  TAllResultTypeExtended running;
  if (Aborted || Exited) return running;
  RefreshClient();
  {
    // The inner scope ends the guard before the return, so FinishEvaluation reads running while it
    // still holds its errors.
    TFinishGuard finish(*this, CodeSource, running);
    try {
      TGroupWalk(*this, CodeSource, running).Run(StartIndex, StopIndex);
    } catch (const std::exception& error) {
      // The group yields the value reached before the exception, and the enclosing evaluation goes
      // on with it.
      ReportDebugText(QStringLiteral("GetSubResult ") + arithmetic::ExceptionMessage(error));
    }
  }
  return running;
}

// Exceptions pass through to the caller after the guard has run. For an IF inside a group, they
// are caught by the GetSubResult that walks that group.
TAllResultTypeExtended TiCompiler::GetLogicalResult(int EntryIndex, TiCodeSource& CodeSource,
                                                    int ExitIndex, bool AssignFunctions) {
  TAllResultTypeExtended running;
  if (Aborted || Exited) return running;
  RefreshClient();
  TFinishGuard finish(*this, CodeSource, running);
  arithmetic::EvaluateCondition(*this, CodeSource, EntryIndex, ExitIndex, AssignFunctions, running);
  return running;
}

}  // namespace zr::interp
