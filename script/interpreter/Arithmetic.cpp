// Operand values and operator application: the arithmetic and comparisons of the script language.
#include "script/interpreter/Arithmetic.h"

#include <cmath>
#include <limits>

#include "script/interpreter/ArithmeticValues.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/MonitorView.h"

namespace zr::interp {
namespace {

// Loads element values into result records and combines two records under an operator, for plain
// arithmetic and for conditions. SousCalculs fills a record from one expression element;
// AddResults then parses the operator, applies any arithmetic and, outside arithmetic mode, any
// comparison, writing into the left record. A LogicalType of "-1" selects arithmetic mode; any
// other text names the type a comparison is made in. A completed step empties the operator, which
// is how the walks over an expression know that nothing is pending. Refusals go to the left
// record's Errors, while exceptions are reported and stop in AddResults.
enum class TOperation { Add, Sub, Mul, IntDiv, Div, Assign, Eq, Ne, Lt, Gt, Le, Ge, Other };

// The match is case-sensitive: "DIV" and "X" are found, "div" and "x" give Other. Other is no
// error by itself: AddResults calculates nothing for it and the left value stands.
TOperation ParseOperation(const QString& text) {
  static const struct {
    QLatin1StringView text;
    TOperation operation;
  } kOperations[] = {
      {QLatin1StringView("+"), TOperation::Add},      {QLatin1StringView("-"), TOperation::Sub},
      {QLatin1StringView("*"), TOperation::Mul},      {QLatin1StringView("X"), TOperation::Mul},
      {QLatin1StringView("DIV"), TOperation::IntDiv}, {QLatin1StringView("/"), TOperation::Div},
      {QLatin1StringView(":="), TOperation::Assign},  {QLatin1StringView("="), TOperation::Eq},
      {QLatin1StringView("<>"), TOperation::Ne},      {QLatin1StringView("<"), TOperation::Lt},
      {QLatin1StringView(">"), TOperation::Gt},       {QLatin1StringView("<="), TOperation::Le},
      {QLatin1StringView(">="), TOperation::Ge},
  };
  for (const auto& entry : kOperations)
    if (text == entry.text) return entry.operation;
  return TOperation::Other;
}

bool IsArithmetic(TOperation op) {
  return op == TOperation::Add || op == TOperation::Sub || op == TOperation::Mul ||
         op == TOperation::IntDiv || op == TOperation::Div;
}

// Relies on Eq to Ge standing together in TOperation; a value inserted between them would count as
// a comparison.
bool IsComparison(TOperation op) {
  return op >= TOperation::Eq && op <= TOperation::Ge;
}

bool IsTextOrBoolean(const QString& type) {
  return type == vtype::STRING || type == vtype::BOOLEAN;
}

bool IsNumber(const QString& type) {
  return type == vtype::INTEGER || type == vtype::DOUBLE;
}

QString NotApplicable(const QString& left, const QString& right) {
  return QStringLiteral("Opération non applicable sur [") + left + QStringLiteral("]-[") + right +
         u']';
}

// The arithmetic step: INTEGER sides count as DOUBLE beside a DOUBLE (always for "/"). False, with
// Errors set, for DIV on doubles.
bool ApplyArithmetic(TAllResultTypeExtended& left, const TAllResultTypeExtended& right,
                     TOperation op, QString& leftType, QString& rightType) {
  const bool doubles =
      op == TOperation::Div || leftType == vtype::DOUBLE || rightType == vtype::DOUBLE;
  // Both reals are read before the types are promoted below, because the INTEGER test decides
  // which field holds the number. INTEGER 2 + DOUBLE 1.5 gives l = 2.0, r = 1.5 and a DOUBLE of
  // 3.5.
  const double l =
      doubles && leftType == vtype::INTEGER ? double(left.ResultInteger) : left.ResultDouble;
  const double r =
      doubles && rightType == vtype::INTEGER ? double(right.ResultInteger) : right.ResultDouble;
  // These are the caller's copies of the types: AddResults stores the promoted left one as the
  // result type, so INTEGER 7 / INTEGER 2 ends as DOUBLE 3.5.
  if (doubles) {
    if (leftType == vtype::INTEGER) leftType = vtype::DOUBLE;
    if (rightType == vtype::INTEGER) rightType = vtype::DOUBLE;
  }
  switch (op) {
    case TOperation::Add:
      // The fields are combined without looking at the type, which later tells the reader which
      // one counts: texts are joined, Booleans are ANDed.
      left.ResultBoolean = left.ResultBoolean && right.ResultBoolean;
      left.ResultString += right.ResultString;
      left.ResultInteger = CheckedAdd(left.ResultInteger, right.ResultInteger);
      left.ResultDouble = l + r;
      return true;
    case TOperation::Sub:
      left.ResultInteger = CheckedSub(left.ResultInteger, right.ResultInteger);
      left.ResultDouble = l - r;
      return true;
    case TOperation::Mul:
      left.ResultBoolean = left.ResultBoolean && right.ResultBoolean;
      left.ResultInteger = CheckedMul(left.ResultInteger, right.ResultInteger);
      left.ResultDouble = l * r;
      return true;
    case TOperation::IntDiv:
      if (doubles) {
        left.Errors = NotApplicable(leftType, rightType);
        return false;
      }
      left.ResultBoolean = left.ResultBoolean && right.ResultBoolean;
      // The quotient, 2^63, does not fit a qint64 and the division itself would be undefined in
      // C++, so it is raised before dividing.
      if (left.ResultInteger == std::numeric_limits<qint64>::min() && right.ResultInteger == -1)
        throw EZRException(QStringLiteral("Integer overflow"));
      // A zero divisor gives 0 rather than an error. Otherwise the quotient is cut toward zero: 7
      // DIV 2 is 3 and -7 DIV 2 is -3.
      left.ResultInteger = right.ResultInteger == 0 ? 0 : left.ResultInteger / right.ResultInteger;
      left.ResultDouble = 0;
      return true;
    default:  // "/"
      left.ResultBoolean = left.ResultBoolean && right.ResultBoolean;
      // CompleteSide prefers a non-zero integer over the real. With the 7 of 7 / 2 left here, a
      // following comparison would use 7.0 instead of 3.5.
      left.ResultInteger = 0;
      left.ResultDouble = r == 0 ? 0 : l / r;
      return true;
  }
}

// Only the sign of order matters, so the result of a text compare can be passed as it is.
bool Holds(TOperation op, int order) {
  switch (op) {
    case TOperation::Eq:
      return order == 0;
    case TOperation::Ne:
      return order != 0;
    case TOperation::Lt:
      return order < 0;
    case TOperation::Gt:
      return order > 0;
    case TOperation::Le:
      return order <= 0;
    default:
      return order >= 0;  // ">="
  }
}

// The comparison steps of condition mode. False, with Errors set, for a text against a number.
bool ApplyComparison(TAllResultTypeExtended& left, const TAllResultTypeExtended& right,
                     TOperation op, QStringView logicalType, const QString& leftType,
                     const QString& rightType) {
  // Tested before the operator is looked at, so an arithmetic operator between a text and a number
  // also ends with Errors in condition mode.
  if ((leftType == vtype::STRING && IsNumber(rightType)) ||
      (rightType == vtype::STRING && IsNumber(leftType))) {
    left.Errors = NotApplicable(leftType, rightType);
    return false;
  }
  if (!IsComparison(op)) return true;
  qint64 li = left.ResultInteger, ri = right.ResultInteger;
  double ld = left.ResultDouble, rd = right.ResultDouble;
  // Works on copies, so the operands keep their own fields. The left type decides the comparison:
  // INTEGER 4 against DOUBLE 3.5 completes the right side to 4 and finds them equal.
  if (logicalType == vtype::INTEGER || logicalType == vtype::DOUBLE) {
    CompleteSide(li, ld);
    CompleteSide(ri, rd);
  }
  int order = 0;
  // False ranks below true. For "=" and "<>" on texts only sameness counts, so the 1 merely means
  // different; the other operators need the real ordering.
  if (logicalType == vtype::BOOLEAN)
    order = int(left.ResultBoolean) - int(right.ResultBoolean);
  else if (logicalType == vtype::DOUBLE)
    order = ld < rd ? -1 : (ld > rd ? 1 : 0);
  else if (logicalType == vtype::STRING)
    order = (op == TOperation::Eq || op == TOperation::Ne)
                ? (left.ResultString == right.ResultString ? 0 : 1)
                : left.ResultString.compare(right.ResultString, Qt::CaseSensitive);
  else if (logicalType == vtype::INTEGER)
    order = li < ri ? -1 : (li > ri ? 1 : 0);
  else
    return true;  // no left type: the Boolean stays as it was
  left.ResultBoolean = Holds(op, order);
  return true;
}

}  // namespace

namespace arithmetic {

void MergeOperand(TAllResultTypeExtended& running, const TAllResultTypeExtended& operand) {
  // Computed before anything is written, so an overflow leaves the running value untouched.
  const qint64 sum = CheckedAdd(running.ResultInteger, operand.ResultInteger);
  // Read before the type is overwritten on the next line, since the Boolean rule below depends on
  // the former state.
  const bool hadType = !running.TypeResult.isEmpty();
  running.TypeResult = operand.TypeResult;
  running.ResultInteger = sum;
  running.ResultDouble += operand.ResultDouble;
  running.ResultString += operand.ResultString;
  running.ResultBoolean =
      hadType ? running.ResultBoolean && operand.ResultBoolean : operand.ResultBoolean;
}

QString TypesIncompatibles(const QString& a, const QString& b) {
  return QStringLiteral("Types incompatibles [") + a + u'-' + b + u']';
}

QString TypesIncompatiblesOperand(const QString& a, const QString& b) {
  return QStringLiteral("Types incompatibles [") + a + QStringLiteral("]-[") + b + u']';
}

// Only an empty type on the running side is let through: an operand without a type fails against a
// running value that has one.
bool TypesMatch(TAllResultTypeExtended& running, const TAllResultTypeExtended& operand) {
  if (running.TypeResult.isEmpty() || running.TypeResult == operand.TypeResult) return true;
  running.Errors = TypesIncompatibles(running.TypeResult, operand.TypeResult);
  return false;
}

void FinishEvaluation(TiCompiler& compiler, const TiCodeSource& code,
                      const TAllResultTypeExtended& result) {
  compiler.UpLoadConstructionMessages(code);
  if (!compiler.InProduction && !result.Errors.isEmpty() && compiler.iExpressionErrorsMonitor)
    compiler.iExpressionErrorsMonitor->AddLine(result.Errors);
}

QString ExceptionMessage(const std::exception& error) {
  if (const auto* own = dynamic_cast<const EZRException*>(&error)) return own->Message();
  return QString::fromUtf8(error.what());
}

}  // namespace arithmetic

// Fills Value from element i and returns the same record. TypeResult is not reset, so after a
// failed conversion or an index out of range the caller finds zeros and empty texts under the type
// of the previous value. Once the run is aborted or exited, Value is not touched at all.
TAllResultTypeExtended& TiCompiler::SousCalculs(int i, TiCodeSource& CodeSource,
                                                TAllResultTypeExtended& Value) {
  if (Aborted || Exited) return Value;
  RefreshClient();
  Value.Errors.clear();
  Value.Comment.clear();
  Value.ResultString.clear();
  Value.ResultString1.clear();
  Value.ResultInteger = 0;
  Value.ResultDouble = 0;
  Value.ResultBoolean = false;
  if (i < 0 || i >= int(CodeSource.Expression.size())) return Value;
  TiExpressionRecord& e = CodeSource.Expression[i];
  // A variable is read again at each evaluation and its current text stored in the element, so the
  // conversion below works on today's value, not on one left from an earlier pass.
  if (e.IndiceVariable != -1 && e.TypeElement == tag::VARIABLE)
    e.ElementValeur = GetLocalGlobalVariableValue(e.ScopeVariable, e.Element).ResultString;
  const QString& type = e.TypeVariable;
  if (type == vtype::DOUBLE) {
    const std::optional<double> number = DoubleFromValueText(e.ElementValeur);
    if (!number) return Value;  // a text that does not convert leaves the type as it was
    Value.ResultDouble = *number;
  } else if (type == vtype::INTEGER) {
    bool ok = false;
    const qint64 number = e.ElementValeur.toLongLong(&ok);
    // The whole text must be an integer: "12" converts, "12.5" stops here with ResultInteger at 0.
    if (!ok) return Value;
    Value.ResultInteger = number;
  } else if (type == vtype::STRING) {
    Value.ResultString = e.ElementValeur;
  } else if (type == vtype::BOOLEAN) {
    Value.ResultBoolean = BooleanFromValueText(e.ElementValeur);
  }
  Value.TypeResult = type;
  // Reached only when no conversion failed; the early returns above leave this flag as it was.
  Value.ResultBoolean1 = true;
  return Value;
}

// Result1 is both left operand and result. Operation is emptied when the step completes, but keeps
// its text when the step is refused or raises.
void TiCompiler::AddResults(TAllResultTypeExtended& Result1, const TAllResultTypeExtended& Result2,
                            QString& Operation, QStringView LogicalType) {
  if (Aborted || Exited) return;
  RefreshClient();
  if (Operation.isEmpty()) {
    Result1 = Result2;
    return;
  }
  try {
    const TOperation op = ParseOperation(Operation);
    // LogicalType may be a view of Result1.TypeResult, as the conditions pass it, so that field
    // must not be written before the last use of LogicalType.
    const bool arithmeticMode = LogicalType == u"-1";
    QString leftType = Result1.TypeResult;
    QString rightType = Result2.TypeResult;
    // In arithmetic mode texts and Booleans only take "+": "a" + "b" gives "ab", while "a" - "b"
    // sets Errors and leaves Result1 otherwise unchanged.
    if (arithmeticMode && op != TOperation::Add &&
        (IsTextOrBoolean(leftType) || IsTextOrBoolean(rightType))) {
      Result1.Errors = NotApplicable(leftType, rightType);
      return;
    }
    if (op == TOperation::Assign) {
      Result1 = Result2;
      Operation.clear();
      return;
    }
    if (IsArithmetic(op) && !ApplyArithmetic(Result1, Result2, op, leftType, rightType)) return;
    if (!arithmeticMode && !ApplyComparison(Result1, Result2, op, LogicalType, leftType, rightType))
      return;
    Result1.Comment += Result2.Comment;
    // The line break is added even if only one side has an error, so a lone right-hand error
    // starts with a break and a lone left-hand one ends with it.
    if (!Result1.Errors.isEmpty() || !Result2.Errors.isEmpty())
      Result1.Errors += QStringLiteral("\r\n") + Result2.Errors;
    // A left side without type adopts the right one's. After a comparison this is still the type
    // of the operands, and the answer is in ResultBoolean alone.
    Result1.TypeResult = leftType.isEmpty() ? rightType : leftType;
    Operation.clear();
  } catch (const std::exception& error) {
    // The exception ends here: the caller carries on with Result1 as far as it was changed, its
    // type not updated.
    ReportDebugText(QStringLiteral("AddResults ") + arithmetic::ExceptionMessage(error));
  }
}

}  // namespace zr::interp
