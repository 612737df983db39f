// The maths family's table: one row per built-in, the work of each above it.
#include "script/builtins/maths/MathBuiltins.h"

#include <cmath>
#include <limits>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/maths/MathOperations.h"
#include "script/services/GeometryService.h"

namespace zr::builtins {
namespace {

// Each body here reads argument texts from the call, sets the result type and stores the value in
// the result field of that type. ARITHMETIC and TRIGONOMETRIC go through RunOperation, which finds
// the named operation in a table, while the other built-ins do their own work. Errors travel as
// exceptions: some bodies let them escape to the frame, others catch them and write the failure
// themselves. MathRows ties each body to its name, argument count and type checks, and
// RegisterMathBuiltins passes the rows on.
const QString kString = QStringLiteral("STRING");
const QString kInteger = QStringLiteral("INTEGER");
const QString kDouble = QStringLiteral("DOUBLE");
// Built from the two strings above, so it has to stay below them: statics of one file are
// initialised from top to bottom.
const QStringList kNumber{kInteger, kDouble};

// The type message with the leading blank some bodies write.
TNamedText BlankTypeText(const QString& signature) {
  return {QStringLiteral(" Invalid parameters type for function call ["), signature};
}

// Goes by the declared type, not the text: "5" declared as DOUBLE takes the double path. It needs
// at least one argument, which the count rule of the calling rows demands.
bool IsInteger(const TBuiltinCall& c) {
  return c.Args[0].TypeVariable.text() == kInteger;
}

// The zero-comma form that keeps the result type set before the failure.
template <typename Work>
void KeepingType(TBuiltinCall& c, Work work) {
  // The caller sets TypeResult before calling this, because the handler leaves that field alone. A
  // CEIL of a DOUBLE that is too large thus fails with the type still DOUBLE.
  try {
    work();
  } catch (...) {
    const QString message = CurrentException().Message;
    c.Result.ResultString = QStringLiteral("0,") + message;
    c.Result.Errors = message;
  }
}

void UnknownOperation(TBuiltinCall& c, const QString& name, const QString& names) {
  c.Result.Errors = QStringLiteral(" Trigonometric function (") + name +
                    QStringLiteral(") not found or implemented. Uses these (") + names + u')';
  c.Result.ResultBoolean1 = false;
}

// Catches nothing itself, so a conversion or overflow error in an operation reaches the frame.
void RunOperation(TBuiltinCall& c, std::span<const TMathOperationRow> table, const QString& names,
                  TMathValues values) {
  // Set before the look-up, so a call with an unknown name also ends with the type DOUBLE.
  c.Result.TypeResult = kDouble;
  // Table names are upper case and matched exactly, so " sqrt " has to become "SQRT" first.
  const QString name = c.Text(0).trimmed().toUpper();
  const TMathOperationRow* operation = FindMathOperation(table, name);
  if (!operation) return UnknownOperation(c, name, names);
  // The operation works in extended precision throughout; this is the one step that rounds to
  // double.
  c.Result.ResultDouble = double(operation->Run(values));
}

void Arithmetic(TBuiltinCall& c) {
  const QString signature =
      QStringLiteral("(FunctionName : String, FloatValue1 : Double, FloatValue2 : Double) ]");
  // The row's type checks cover arguments 0 and 1 only, so the optional third one is checked here.
  if (c.Count() > 2 && !kNumber.contains(c.Args[2].TypeVariable.text())) {
    c.Result.Errors = BlankTypeText(signature).For(c.Name);
    c.Result.ResultBoolean1 = false;
    return;
  }
  TMathValues values{c.Text(1).trimmed(), std::nullopt};
  // With two arguments Y stays unset, which differs from an empty text: MOD then falls back on X,
  // while ROUNDTO and LOGN raise an error.
  if (c.Count() > 2) values.Y = c.Text(2);
  RunOperation(c, ArithmeticOperations(), ArithmeticNamesText(), std::move(values));
}

void Trigonometric(TBuiltinCall& c) {
  RunOperation(c, TrigonometricOperations(), TrigonometricNamesText(),
               {c.Text(1).trimmed(), std::nullopt});
}

void Abs(TBuiltinCall& c) {
  if (IsInteger(c)) {
    c.Result.TypeResult = kInteger;
    const qint32 v = StrToInt32(c.Text(0));
    // The minimum has no positive counterpart: 2147483648 is one more than a qint32 holds, so the
    // negation below would overflow.
    if (v == std::numeric_limits<qint32>::min()) RaiseIntegerOverflow();
    c.Result.ResultInteger = v < 0 ? -v : v;
    return;
  }
  c.Result.TypeResult = kDouble;
  c.Result.ResultDouble = double(std::fabs(ToExtended(c.Text(0))));
}

void Ceil(TBuiltinCall& c) {
  c.Result.TypeResult = c.Args[0].TypeVariable.text();
  KeepingType(c, [&c] {
    if (IsInteger(c)) {
      c.Result.ResultInteger = StrToInt32(c.Text(0));
      return;
    }
    const TExtended up = std::ceil(ToExtended(c.Text(0)));
    // A DOUBLE result is still held to the 32-bit range: 2147483647.5 rounds up to 2147483648 and
    // raises. Written as a negated range test, it also refuses NaN, for which both comparisons are
    // false.
    if (!(up >= -2147483648.0L && up <= 2147483647.0L)) RaiseIntegerOverflow();
    c.Result.ResultDouble = double(up);
  });
}

void Sqr(TBuiltinCall& c) {
  c.Result.TypeResult = c.Args[0].TypeVariable.text();
  KeepingType(c, [&c] {
    if (IsInteger(c)) {
      const qint32 v = StrToInt32(c.Text(0));
      qint32 product = 0;
      // The largest value that passes is 46340, with the square 2147395600; 46341 gives 2147488281
      // and raises.
      if (__builtin_mul_overflow(v, v, &product)) RaiseIntegerOverflow();
      c.Result.ResultInteger = product;
      return;
    }
    const TExtended v = ToExtended(c.Text(0));
    c.Result.ResultDouble = double(v * v);
  });
}

void Sqrt(TBuiltinCall& c) {
  c.Result.TypeResult = kDouble;
  // A negative value gives NaN and not an exception, so it is stored as a result; what KeepingType
  // catches here are conversion errors.
  KeepingType(c, [&c] { c.Result.ResultDouble = double(std::sqrt(ToExtended(c.Text(0)))); });
}

void Round(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  KeepingType(c, [&c] { c.Result.ResultInteger = RoundToInt64(ToExtended(c.Text(0))); });
}

void Pred(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  const qint32 v = StrToInt32(c.Text(0));
  // Subtracting 1 from the minimum would be undefined for a signed integer, so it is refused
  // first.
  if (v == std::numeric_limits<qint32>::min()) RaiseIntegerOverflow();
  c.Result.ResultInteger = v - 1;
}

void PolygonCentroid(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  try {
    c.Result.ResultString = GeometryServiceOf(c.Compiler).PolygonCentroid(c.Text(0));
  } catch (...) {
    // Whatever the service throws turns into this answer, and Errors is not written here, so the
    // script has to test for "-1".
    c.Result.ResultString = QStringLiteral("-1");
  }
}

void PointInPolygon(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  try {
    c.Result.ResultString =
        QString::number(GeometryServiceOf(c.Compiler).PointInPolygonZR(c.Text(0), c.Text(1)));
  } catch (...) {
    c.Result.ResultString = QStringLiteral("0");
  }
}

using enum TCountRule;
using enum TExceptionForm;

// Count and type failures quote their own signature texts; the type message takes a prefix.
TBuiltinRow Row(QStringList names, TCountRule rule, int count, const QString& countSignature,
                std::vector<TTypeCheck> types, TNamedText typeMessage, TExceptionForm form,
                TRowWork work) {
  // The two fixed values, 0 and TCountExtra::None, are the same for the whole family.
  return {std::move(names),       rule, count, CountText(countSignature), std::move(types),
          std::move(typeMessage), form, 0,     TCountExtra::None,         work};
}

// ARITHMETIC, TRIGONOMETRIC and ABS let their exceptions out under ZeroComma. CEIL, SQR, SQRT and
// ROUND are Outer but catch their own through KeepingType, so changing a row's form and changing
// its body belong together.
std::vector<TBuiltinRow> MathRows() {
  const QStringList S{kString};
  const QString value = QStringLiteral("(Integer or Double)]");
  return {
      Row({"ARITHMETIC"}, AtLeast, 2,
          "(FunctionName : String, FloatValue1 : Double, FloatValue2 : Double); // Return Double]",
          {{0, S}, {1, kNumber}},
          BlankTypeText("(FunctionName : String, , FloatValue1 : Double, FloatValue2 : Double) ]"),
          ZeroComma, &Arithmetic),
      Row({"TRIGONOMETRIC"}, Exactly, 2,
          "(FunctionName : String, FloatValue : Double); // Return Double]", {{0, S}, {1, kNumber}},
          BlankTypeText("(FunctionName : String, FloatValue : Double) ]"), ZeroComma,
          &Trigonometric),
      Row({"ABS"}, Exactly, 1, value, {{0, kNumber}}, BlankTypeText(value), ZeroComma, &Abs),
      Row({"CEIL"}, Exactly, 1, value, {{0, kNumber}}, BlankTypeText(value), Outer, &Ceil),
      Row({"SQR"}, Exactly, 1, value, {{0, kNumber}}, BlankTypeText(value), Outer, &Sqr),
      Row({"SQRT"}, Exactly, 1, value, {{0, kNumber}}, TypeText(value), Outer, &Sqrt),
      Row({"ROUND"}, Exactly, 1, value, {{0, kNumber}}, TypeText(value), Outer, &Round),
      Row({"PRED"}, Exactly, 1, "(Integer)]", {{0, {kInteger}}}, TypeText("(Integer)]"), Outer,
          &Pred),
      Row({"POLYGONCENTROID"}, AtLeast, 1, "(String)]", {{0, S}}, TypeText("(String)]"), Outer,
          &PolygonCentroid),
      Row({"POINTINPOLYGON"}, AtLeast, 2, "(PointStr : String, PolygonStr : String)]", {{0, S}},
          TypeText("(PointStr : String, PolygonStr : String)]"), Outer, &PointInPolygon),
  };
}

}  // namespace

void RegisterMathBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, MathRows());
}

}  // namespace zr::builtins
