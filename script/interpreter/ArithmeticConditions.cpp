// Conditions: comparisons left to right, AND, OR and XOR binding loosest and grouping to the right.
#include "script/interpreter/Arithmetic.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/EvaluatorElements.h"

namespace zr::interp {
namespace {

using elements::IsOpenParenthesis;

// Evaluates a condition by walking its elements once, from left to right, into a running value
// whose Boolean is the answer. Operands are loaded with SousCalculs and combined with AddResults,
// parenthesised operands go through GetSubResult, and AND, OR and XOR evaluate the rest of the
// condition by recursion. The walks share the Jump flag of the elements: a set flag means
// consumed, so an outer walk passes over what an inner one has read. The flags stay set
// afterwards, and a second walk over the same range finds nothing until they are cleared.
bool IsValueOperator(const QString& op) {
  static const QLatin1StringView kOperators[] = {
      QLatin1StringView("+"),  QLatin1StringView("-"),  QLatin1StringView("*"),
      QLatin1StringView("X"),  QLatin1StringView("/"),  QLatin1StringView("DIV"),
      QLatin1StringView("="),  QLatin1StringView("<"),  QLatin1StringView(">"),
      QLatin1StringView("<>"), QLatin1StringView("<="), QLatin1StringView(">=")};
  for (QLatin1StringView known : kOperators)
    if (op == known) return true;
  return false;
}

bool IsComparisonOperator(const QString& op) {
  return op == u"=" || op == u"<>" || op == u"<" || op == u">" || op == u"<=" || op == u">=";
}

class TConditionWalk final {
 public:
  TConditionWalk(TiCompiler& compiler, TiCodeSource& code, TAllResultTypeExtended& running)
      : compiler_(compiler), code_(code), items_(code.Expression), running_(running) {}

  void Run(int entry, int exit) {
    // An element is marked after its step even when the step ends the condition, so no later walk
    // reads it again.
    for (int i = entry; i <= exit && i < int(items_.size()); ++i) {
      if (items_[i].Jump) continue;
      const bool goOn = Step(i, exit);
      items_[i].Jump = true;
      if (!goOn) return;
    }
  }

 private:
  // False when a type error ends the condition.
  bool Step(int i, int exit) {
    TiExpressionRecord& e = items_[i];
    // Kept from before the step, because Apply empties operation_ through AddResults and Connect
    // must still run after a comparison.
    const bool pending = !operation_.isEmpty();
    if (IsOpenParenthesis(e)) {
      if (pending && IsValueOperator(operation_)) {
        e.Jump = true;
        TAllResultTypeExtended group = compiler_.GetSubResult(i + 1, code_, -1, false);
        Apply(i, exit, group);
      } else if (!pending) {
        // With nothing pending, the nested condition takes everything up to exit, not just up to
        // the closing parenthesis, and its result replaces the running value. The walk then finds
        // the remaining elements consumed.
        TAllResultTypeExtended nested;
        e.Jump = true;
        arithmetic::EvaluateCondition(compiler_, code_, i + 1, exit, false, nested);
        running_ = std::move(nested);
      }
    } else if (pending && IsValueOperator(operation_)) {
      compiler_.SousCalculs(i, code_, operand_);
      Apply(i, exit, operand_);
    }
    if (pending) {
      Connect(i, exit);
      return true;
    }
    if (IsOpenParenthesis(e)) return true;
    if (e.TypeElement == tag::OPERATEUR || e.TypeElement == tag::COMPARATEUR) {
      // Upper case lets "and", "x" or "div" match the operator names used here and in
      // ParseOperation.
      operation_ = e.Element.text().toUpper();
    } else if (e.TypeElement == tag::VARIABLE || e.TypeElement == tag::CONSTANTE) {
      compiler_.SousCalculs(i, code_, operand_);
      // Stops with Errors set and with the Boolean reached so far still in the running value.
      if (!arithmetic::TypesMatch(running_, operand_)) return false;
      arithmetic::MergeOperand(running_, operand_);
    }
    return true;
  }

  // The pending operator applied to the operand at i; a comparison first takes the arithmetic
  // that follows its right side, so that "a = b + 1" compares a with the sum.
  void Apply(int i, int exit, TAllResultTypeExtended& right) {
    if (IsComparisonOperator(operation_)) ExtendRightSide(right, i, exit);
    // The running value's own type is passed as the comparison type, so the left side decides how
    // both are compared.
    compiler_.AddResults(running_, right, operation_, running_.TypeResult);
    items_[i].Error = running_.Errors;
  }

  // Operators are applied in reading order, without precedence: in "a = 2 + 3 * 4" the right side
  // goes from 2 to 5 to 20, and a is compared with 20.
  void ExtendRightSide(TAllResultTypeExtended& right, int i, int exit) {
    for (int j = NextUnconsumed(i + 1, exit); j >= 0 && items_[j].TypeElement == tag::OPERATEUR;) {
      // A copy, since AddResults empties the operator it is given and the element must keep its
      // text.
      QString op = items_[j].Element;
      items_[j].Jump = true;
      const int k = NextUnconsumed(j + 1, exit);
      if (k < 0) return;
      TAllResultTypeExtended operand;
      items_[k].Jump = true;
      if (IsOpenParenthesis(items_[k]))
        operand = compiler_.GetSubResult(k + 1, code_, -1, false);
      else
        compiler_.SousCalculs(k, code_, operand);
      compiler_.AddResults(right, operand, op, u"-1");
      // GetSubResult has consumed a group including its closing parenthesis, so the search lands
      // on whatever follows it.
      j = NextUnconsumed(k + 1, exit);
    }
  }

  // AND, OR and XOR take the rest of the condition as their right side.
  void Connect(int i, int exit) {
    const bool isAnd = operation_ == u"AND", isOr = operation_ == u"OR",
               isXor = operation_ == u"XOR";
    if (isAnd || isOr || isXor) {
      TAllResultTypeExtended nested;
      // Starts at i, the first operand of the right side, which is not yet consumed. "a AND b OR
      // c" is therefore a AND (b OR c). The right side is evaluated whatever the left one is.
      arithmetic::EvaluateCondition(compiler_, code_, i, exit, false, nested);
      const bool left = running_.ResultBoolean;
      running_.ResultBoolean = isAnd  ? left && nested.ResultBoolean
                               : isOr ? left || nested.ResultBoolean
                                      : left != nested.ResultBoolean;
    }
    // Once compared, the left side's number and text are dropped, so that they do not add to a
    // later operand. The Boolean and the type remain.
    if (i > 0 && items_[i - 1].TypeElement == tag::COMPARATEUR) {
      running_.ResultDouble = 0;
      running_.ResultInteger = 0;
      running_.ResultString.clear();
    }
    operation_.clear();
  }

  int NextUnconsumed(int from, int exit) const {
    for (int j = from; j <= exit && j < int(items_.size()); ++j)
      if (!items_[j].Jump) return j;
    return -1;
  }

  TiCompiler& compiler_;
  TiCodeSource& code_;
  std::vector<TiExpressionRecord>& items_;
  TAllResultTypeExtended& running_;
  // Reused between operands: when a text does not convert, SousCalculs leaves the type of the
  // operand before it.
  TAllResultTypeExtended operand_;
  QString operation_;
};

}  // namespace

void arithmetic::EvaluateCondition(TiCompiler& compiler, TiCodeSource& code, int EntryIndex,
                                   int ExitIndex, bool AssignFunctions,
                                   TAllResultTypeExtended& running) {
  if (compiler.Aborted || compiler.Exited) return;
  int exit = ExitIndex;
  // -1 means up to the THEN, searched from the element before the entry, where the IF stands. With
  // IF at 0, entry 1 and THEN at 5, the exit is 4. Without a THEN nothing is evaluated.
  if (exit == -1) {
    const int thenIndex = compiler.GetAlors(EntryIndex - 1, code, false);
    if (thenIndex < 0) return;
    exit = thenIndex - 1;
  }
  // The range of the calls ends before its exit index: one further so that a call written last
  // in the condition is made too.
  if (AssignFunctions) compiler.AssignExpressionFunctions(code, EntryIndex, exit + 1, false);
  TConditionWalk(compiler, code, running).Run(EntryIndex, exit);
}

}  // namespace zr::interp
