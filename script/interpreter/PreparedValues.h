// Tagged values of the prepared road: a value's type as a small code and the four fields the
// expression operations read, with the operations of the reference road on them.
#pragma once

#include <QString>
#include <limits>
#include <optional>

namespace zr::interp::prepared {

enum class TValueType : quint8 { None, String, Integer, Double, Boolean };

// The fields of a running result that the operations read and write; the others stay empty on
// the paths the prepared road takes.
struct TValue {
  TValueType type = TValueType::None;
  bool b = false;
  qint64 i = 0;
  double d = 0;
  QString s;
};

enum class TArith : quint8 { Add, Sub, Mul, IntDiv, Div };
enum class TCompare : quint8 { Eq, Ne, Lt, Gt, Le, Ge };
enum class TConnect : quint8 { And, Or, Xor };

// The step would raise or report an error on the reference road: the run goes back to it.
struct TLeave {};

// An arithmetic operator's INTEGER part, as Arith gives it ("/" not taken: its answer is a DOUBLE).
inline qint64 IntegerArith(qint64 left, qint64 right, TArith op) {
  qint64 r = 0;
  switch (op) {
    case TArith::Add:
      if (__builtin_add_overflow(left, right, &r)) throw TLeave{};
      return r;
    case TArith::Sub:
      if (__builtin_sub_overflow(left, right, &r)) throw TLeave{};
      return r;
    case TArith::Mul:
      if (__builtin_mul_overflow(left, right, &r)) throw TLeave{};
      return r;
    case TArith::IntDiv:
      if (left == std::numeric_limits<qint64>::min() && right == -1) throw TLeave{};
      return right == 0 ? 0 : left / right;
    case TArith::Div:
      break;
  }
  return 0;
}

// A comparison's outcome on two INTEGERs.
inline bool IntegerHolds(qint64 left, qint64 right, TCompare op) {
  switch (op) {
    case TCompare::Eq:
      return left == right;
    case TCompare::Ne:
      return left != right;
    case TCompare::Lt:
      return left < right;
    case TCompare::Gt:
      return left > right;
    case TCompare::Le:
      return left <= right;
    case TCompare::Ge:
      return left >= right;
  }
  return false;
}

TValueType TypeFromName(const QString& name);
QString TypeName(TValueType type);

// A value text read as the operand walk reads it; empty when the text does not convert.
std::optional<TValue> FromText(TValueType type, const QString& text);
// The text a variable holds after an assignment of value (of the variable's type).
QString ToText(const TValue& value);

// An operand met with no operator pending, merged into the running value.
void Merge(TValue& running, const TValue& operand);
// An arithmetic operator applied in place, as in a statement or a group.
void Arith(TValue& left, const TValue& right, TArith op);
// An arithmetic operator on a comparison's left side: numbers only, since a condition checks
// texts and Booleans there in its own way.
void NumberArith(TValue& left, const TValue& right, TArith op);
// A comparison in a condition: left's Boolean becomes the outcome.
void Compare(TValue& left, const TValue& right, TCompare op);

}  // namespace zr::interp::prepared
