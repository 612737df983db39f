// Operations of the prepared road's tagged values, step for step those of the reference road.
#include "script/interpreter/PreparedValues.h"

#include <limits>

#include "script/interpreter/ArithmeticValues.h"
#include "script/interpreter/ElementTags.h"

namespace zr::interp::prepared {
namespace {

bool IsTextOrBoolean(TValueType t) {
  return t == TValueType::String || t == TValueType::Boolean;
}
bool IsNumber(TValueType t) {
  return t == TValueType::Integer || t == TValueType::Double;
}

// 64-bit arithmetic where an overflow leaves the prepared road.
qint64 Add(qint64 a, qint64 b) {
  return IntegerArith(a, b, TArith::Add);
}

// The sign of left against right: negative, 0 or positive, read in the type logical, which Compare
// sets to left's type. The number fields are completed on copies, so neither operand changes here.
int Order(TValue& left, const TValue& right, TCompare op, TValueType logical) {
  qint64 li = left.i, ri = right.i;
  double ld = left.d, rd = right.d;
  if (IsNumber(logical)) {
    CompleteSide(li, ld);
    CompleteSide(ri, rd);
  }
  switch (logical) {
    case TValueType::Boolean:
      return int(left.b) - int(right.b);
    case TValueType::Double:
      return ld < rd ? -1 : (ld > rd ? 1 : 0);
    case TValueType::Integer:
      return li < ri ? -1 : (li > ri ? 1 : 0);
    default:  // STRING
      // For = and <> only equality matters, so 1 stands for any difference and says nothing about
      // which text sorts first.
      return (op == TCompare::Eq || op == TCompare::Ne)
                 ? (left.s == right.s ? 0 : 1)
                 : left.s.compare(right.s, Qt::CaseSensitive);
  }
}

// Tests the sign from Order against 0: an order of -1 with Le asks -1 <= 0 and holds.
bool Holds(TCompare op, int order) {
  return IntegerHolds(order, 0, op);
}

}  // namespace

// An unknown name gives None, which FromText then refuses with an empty result.
TValueType TypeFromName(const QString& name) {
  if (name == vtype::STRING) return TValueType::String;
  if (name == vtype::INTEGER) return TValueType::Integer;
  if (name == vtype::DOUBLE) return TValueType::Double;
  if (name == vtype::BOOLEAN) return TValueType::Boolean;
  return TValueType::None;
}

QString TypeName(TValueType type) {
  switch (type) {
    case TValueType::String:
      return vtype::STRING;
    case TValueType::Integer:
      return vtype::INTEGER;
    case TValueType::Double:
      return vtype::DOUBLE;
    case TValueType::Boolean:
      return vtype::BOOLEAN;
    default:
      return QString();
  }
}

// Fills only the field that belongs to type. An INTEGER text such as "12a", or one outside 64
// bits, gives an empty result, while the BOOLEAN branch has no failing case.
std::optional<TValue> FromText(TValueType type, const QString& text) {
  TValue v;
  v.type = type;
  switch (type) {
    case TValueType::Double: {
      const std::optional<double> number = DoubleFromValueText(text);
      if (!number) return std::nullopt;
      v.d = *number;
      break;
    }
    case TValueType::Integer: {
      bool ok = false;
      v.i = text.toLongLong(&ok);
      if (!ok) return std::nullopt;
      break;
    }
    case TValueType::String:
      v.s = text;
      break;
    case TValueType::Boolean:
      v.b = BooleanFromValueText(text);
      break;
    default:
      return std::nullopt;
  }
  return v;
}

QString ToText(const TValue& value) {
  switch (value.type) {
    case TValueType::Integer:
      return QString::number(value.i);
    case TValueType::Double:
      return DoubleToValueText(value.d);
    case TValueType::Boolean:
      return value.b ? kBooleanTrueText : kBooleanFalseText;
    default:
      return value.s;
  }
}

void Merge(TValue& running, const TValue& operand) {
  // Summed before anything is written, so an overflow throws with running still unchanged.
  const qint64 sum = Add(running.i, operand.i);
  const bool hadType = running.type != TValueType::None;
  running.type = operand.type;
  running.i = sum;
  running.d += operand.d;
  if (!operand.s.isNull()) running.s += operand.s;
  // A fresh running value has b false, so a plain AND would turn a first operand of true into
  // false; the first operand is therefore taken as is.
  running.b = hadType ? running.b && operand.b : operand.b;
}

// Works on all value fields side by side; the resulting type tells which one counts. Text and
// BOOLEAN operands pass only with Add.
void Arith(TValue& left, const TValue& right, TArith op) {
  TValueType lt = left.type, rt = right.type;
  if (op != TArith::Add && (IsTextOrBoolean(lt) || IsTextOrBoolean(rt))) throw TLeave{};
  // "/" always works in doubles: 7 / 2 converts both sides and gives d = 3.5, i = 0 and type
  // DOUBLE.
  const bool doubles = op == TArith::Div || lt == TValueType::Double || rt == TValueType::Double;
  const double l = doubles && lt == TValueType::Integer ? double(left.i) : left.d;
  const double r = doubles && rt == TValueType::Integer ? double(right.i) : right.d;
  if (doubles) {
    if (lt == TValueType::Integer) lt = TValueType::Double;
    if (rt == TValueType::Integer) rt = TValueType::Double;
  }
  switch (op) {
    case TArith::Add:
      // b and s are already changed when the integer sum overflows and throws, so left must not be
      // used after a TLeave.
      left.b = left.b && right.b;
      left.s += right.s;
      left.i = Add(left.i, right.i);
      left.d = l + r;
      break;
    case TArith::Sub:
      left.i = IntegerArith(left.i, right.i, op);
      left.d = l - r;
      break;
    case TArith::Mul:
      left.b = left.b && right.b;
      left.i = IntegerArith(left.i, right.i, op);
      left.d = l * r;
      break;
    case TArith::IntDiv:
      if (doubles) throw TLeave{};
      left.i = IntegerArith(left.i, right.i, op);
      left.b = left.b && right.b;
      left.d = 0;
      break;
    case TArith::Div:
      left.b = left.b && right.b;
      left.i = 0;
      // A zero divisor gives 0 instead of infinity, as IntegerArith does for whole division.
      left.d = r == 0 ? 0 : l / r;
      break;
  }
  // Left's type wins, after INTEGER became DOUBLE where needed, so 1 + 2.5 is a DOUBLE; an untyped
  // left takes right's type.
  left.type = lt == TValueType::None ? rt : lt;
}

// Stricter than Arith, which lets an untyped operand through.
void NumberArith(TValue& left, const TValue& right, TArith op) {
  if (!IsNumber(left.type) || !IsNumber(right.type)) throw TLeave{};
  Arith(left, right, op);
}

void Compare(TValue& left, const TValue& right, TCompare op) {
  const TValueType lt = left.type, rt = right.type;
  if ((lt == TValueType::String && IsNumber(rt)) || (rt == TValueType::String && IsNumber(lt)))
    throw TLeave{};
  // The outcome goes into b while the type stays left's: 3 < 5 leaves an INTEGER with b true. An
  // untyped left is not compared; it keeps its b and takes right's type.
  if (lt != TValueType::None) left.b = Holds(op, Order(left, right, op, lt));
  left.type = lt == TValueType::None ? rt : lt;
}

}  // namespace zr::interp::prepared
