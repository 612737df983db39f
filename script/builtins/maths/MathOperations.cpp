// The operation tables of ARITHMETIC and TRIGONOMETRIC and their extended arithmetic.
#include "script/builtins/maths/MathOperations.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/IntegerText.h"

namespace zr::builtins {
namespace {

// Two tables map upper-case names to functions that turn argument texts into an extended value;
// FindMathOperation returns the row and the caller runs it. Each operation converts its own texts
// through ToExtended, so a missing or malformed second value matters only to operations that read
// it. Errors leave as exceptions, but many values outside a function's domain simply give NaN or
// an infinity. The check on this line guards the byte layout that Extended writes and the 64-bit
// mantissa the range tests rely on.
static_assert(LDBL_MANT_DIG == 64, "the maths family needs the 80-bit extended type");

// An extended value from its 80-bit pattern: sign and exponent, then the 64-bit mantissa.
TExtended Extended(quint16 signExponent, quint64 mantissa) {
  // The mantissa fills the low eight bytes and the sign and exponent the next two, as x87 stores
  // them. The top mantissa bit is explicit and the exponent is biased by 16383, so 0x3FFF with
  // 0x8000000000000000 is 1.0.
  TExtended value = 0;
  std::memcpy(&value, &mantissa, sizeof mantissa);
  std::memcpy(reinterpret_cast<char*>(&value) + sizeof mantissa, &signExponent,
              sizeof signExponent);
  return value;
}

const TExtended kTwoPi = Extended(0x4001, 0xC90FDAA22168C235);
const TExtended kPiOver180 = Extended(0x3FF9, 0x8EFA351294E9C8AE);
const TExtended kPiOver200 = Extended(0x3FF9, 0x80ADFC90B938CE36);
const TExtended k180OverPi = Extended(0x4004, 0xE52EE0D31E0FBDC3);
const TExtended k200OverPi = Extended(0x4004, 0xFEA5DD5C5A4A6111);
// A double, so it carries 53 mantissa bits, where the constants above carry 64. The PI row and
// ArcCot use this one.
constexpr double kPi = std::bit_cast<double>(quint64(0x400921FB54442D18));
constexpr TExtended kZeroTolerance = 1E-16L;

// The tolerance is absolute here, and NaN is not near zero because the comparison is false.
bool NearZero(TExtended x) {
  return std::fabs(x) <= kZeroTolerance;
}

// Equality within the library's default relative tolerance for extended values.
bool SameValue(TExtended a, TExtended b) {
  // The tolerance grows with the smaller magnitude but never drops below 1E-16: around 1000 it is
  // 1E-13, around 0.001 it is still 1E-16. A NaN on either side compares as different.
  const TExtended epsilon =
      std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * kZeroTolerance, kZeroTolerance);
  return a > b ? a - b <= epsilon : b - a <= epsilon;
}

qint32 ToInt32Checked(TExtended value) {
  // The test comes before the cast because casting a value out of range is undefined. FLOOR of
  // 2147483647.2 passes as 2147483647, CEIL of it raises, and NaN raises too.
  if (!(value >= -2147483648.0L && value <= 2147483647.0L)) RaiseIntegerOverflow();
  return qint32(value);
}

TExtended X(const TMathValues& v) {
  return ToExtended(v.X);
}

// The second value an operation cannot do without.
const QString& NeededY(const TMathValues& v, const char* operation) {
  // Only an absent Y is refused here; an empty text goes on to the conversion. The returned
  // reference points into v and lives as long as v does.
  if (!v.Y)
    throw interp::EZRException(QStringLiteral("Operation ") + QLatin1String(operation) +
                               QStringLiteral(" needs a second value"));
  return *v.Y;
}

TExtended Mod(const TMathValues& v) {
  // Both values are rounded before dividing, so 7.5 and 2.5 become 8 and 2 and give 0. The
  // remainder takes the sign of the dividend: -7 and 3 give -1.
  const qint64 dividend = RoundToInt64(X(v));
  // Without a second value the number is divided by itself, giving 0, or the division error when
  // it rounds to 0.
  const qint64 divisor = v.Y ? RoundToInt64(ToExtended(*v.Y)) : dividend;
  if (divisor == 0) RaiseDivisionByZero();
  // The remainder by -1 is 0 for every dividend, so leaving early does not change the answer.
  if (divisor == -1) return 0;  // the one quotient that overflows
  return TExtended(dividend % divisor);
}

TExtended RoundTo(const TMathValues& v) {
  // The digit is the power of ten to round to: 2 means hundreds, -2 means two decimals.
  const qint32 digit = StrToInt32(NeededY(v, "ROUNDTO"));
  if (digit < -20 || digit > 20)
    throw interp::EZRException(QStringLiteral("Invalid argument: digit ") + QString::number(digit) +
                               QStringLiteral(" outside -20 to 20"));
  const TExtended x = X(v);
  // 1234.567 with digit -2 is scaled to 123456.7, rounded to 123457 and scaled back to 1234.57.
  // The scaled value has to fit 64 bits, so 1 with digit -20 overflows although the digit is
  // allowed.
  return TExtended(RoundToInt64(x * std::pow(10.0L, TExtended(-digit)))) *
         std::pow(10.0L, TExtended(digit));
}

TExtended LogN(const TMathValues& v) {
  // The base is read first, so a missing or malformed base is reported before a malformed X. For 8
  // in base 2 the quotient is 3 / 1 = 3.
  const TExtended base = ToExtended(NeededY(v, "LOGN"));
  return std::log2(X(v)) / std::log2(base);
}

// Names must be upper case to match what RunOperation looks up. INT stays in extended, so 1E30
// passes, while CEIL and FLOOR are held to 32 bits and ROUND and ODD to 64. ODD tests for a
// non-zero remainder because -3 % 2 is -1.
constexpr std::array kArithmetic{
    TMathOperationRow{QLatin1StringView("ABS"),
                      [](const TMathValues& v) { return std::fabs(X(v)); }},
    TMathOperationRow{QLatin1StringView("MOD"), &Mod},
    TMathOperationRow{
        QLatin1StringView("CEIL"),
        [](const TMathValues& v) { return TExtended(ToInt32Checked(std::ceil(X(v)))); }},
    TMathOperationRow{QLatin1StringView("EXP"),
                      [](const TMathValues& v) { return std::exp(X(v)); }},
    TMathOperationRow{
        QLatin1StringView("FLOOR"),
        [](const TMathValues& v) { return TExtended(ToInt32Checked(std::floor(X(v)))); }},
    TMathOperationRow{QLatin1StringView("INT"),
                      [](const TMathValues& v) { return std::trunc(X(v)); }},
    TMathOperationRow{QLatin1StringView("ISINFINITE"),
                      [](const TMathValues& v) { return TExtended(std::isinf(X(v)) ? 1 : 0); }},
    TMathOperationRow{QLatin1StringView("ISNAN"),
                      [](const TMathValues& v) { return TExtended(std::isnan(X(v)) ? 1 : 0); }},
    TMathOperationRow{QLatin1StringView("ISZERO"),
                      [](const TMathValues& v) { return TExtended(NearZero(X(v)) ? 1 : 0); }},
    TMathOperationRow{QLatin1StringView("LOG10"),
                      [](const TMathValues& v) { return std::log10(X(v)); }},
    TMathOperationRow{QLatin1StringView("LOG2"),
                      [](const TMathValues& v) { return std::log2(X(v)); }},
    TMathOperationRow{QLatin1StringView("LOGN"), &LogN},
    TMathOperationRow{
        QLatin1StringView("ODD"),
        [](const TMathValues& v) { return TExtended(RoundToInt64(X(v)) % 2 != 0 ? 1 : 0); }},
    TMathOperationRow{QLatin1StringView("ROUND"),
                      [](const TMathValues& v) { return TExtended(RoundToInt64(X(v))); }},
    TMathOperationRow{QLatin1StringView("ROUNDTO"), &RoundTo},
    TMathOperationRow{QLatin1StringView("SQR"),
                      [](const TMathValues& v) {
                        const TExtended x = X(v);
                        return x * x;
                      }},
    TMathOperationRow{QLatin1StringView("SQRT"),
                      [](const TMathValues& v) { return std::sqrt(X(v)); }},
};

TExtended ArcCosh(TExtended x) {
  // For x from 1 up the product equals the root of x * x - 1, without squaring x. For 2 it gives
  // log(2 + 1.732) = 1.317; below 1 the result is NaN.
  return std::log(x + std::sqrt((x - 1) / (x + 1)) * (x + 1));
}
TExtended ArcCot(TExtended x) {
  // Zero is handled apart because of 1 / x. Negative values give negative angles: -1 gives minus a
  // quarter of pi, not three quarters.
  return NearZero(x) ? TExtended(kPi) / 2 : std::atan(1 / x);
}
TExtended ArcCoth(TExtended x) {
  // The quotient below breaks down at 1 and -1, so both ends are answered first. Between them the
  // logarithm gets a negative number and the result is NaN.
  if (SameValue(x, 1)) return INFINITY;
  if (SameValue(x, -1)) return -INFINITY;
  return 0.5L * std::log((x + 1) / (x - 1));
}
TExtended ArcCsc(TExtended x) {
  return NearZero(x) ? TExtended(INFINITY) : std::asin(1 / x);
}
TExtended ArcCsch(TExtended x) {
  if (NearZero(x)) return INFINITY;
  const TExtended root = std::sqrt(1 + x * x);
  // Each branch keeps the quotient positive. For -1 it is (1 - 1.414) / -1 = 0.414, with logarithm
  // -0.881, the mirror of 0.881 for 1.
  return x < 0 ? std::log((1 - root) / x) : std::log((1 + root) / x);
}
TExtended ArcSec(TExtended x) {
  return NearZero(x) ? TExtended(INFINITY) : std::acos(1 / x);
}
TExtended ArcSech(TExtended x) {
  if (NearZero(x)) return INFINITY;
  // A value a hair above 1 would put a negative number under the root below and give NaN.
  if (SameValue(x, 1)) return 0;
  return std::log((std::sqrt(1 - x * x) + 1) / x);
}
TExtended ArcTanh(TExtended x) {
  if (SameValue(x, 1)) return INFINITY;
  if (SameValue(x, -1)) return -INFINITY;
  return 0.5L * std::log((1 + x) / (1 - x));
}
TExtended Trunc(TExtended x) {
  const TExtended t = std::trunc(x);
  // The upper bound is exclusive because 2^63 itself does not fit a qint64, while -2^63 does. NaN
  // and infinities also raise.
  if (!(t >= -9223372036854775808.0L && t < 9223372036854775808.0L)) RaiseIntegerOverflow();
  return TExtended(qint64(t));
}

// A trigonometric row over the converted first value.
#define ZR_TRIG(NAME, EXPR)                                          \
  TMathOperationRow {                                                \
    QLatin1StringView(NAME), [](const TMathValues& v) -> TExtended { \
      [[maybe_unused]] const TExtended x = X(v);                     \
      return EXPR;                                                   \
    }                                                                \
  }

// ZR_TRIG converts the text before evaluating its expression, so malformed text raises in each of
// its rows; the PI row skips the macro and ignores its value. Unit conversions pass through
// radians or cycles: DEGTOGRAD of 90 becomes 1.5708 and then 100. COSH and SINH answer exactly 1
// and 0 near zero.
const std::array kTrigonometric{
    ZR_TRIG("ARCCOS", std::acos(x)),
    ZR_TRIG("ARCCOSH", ArcCosh(x)),
    ZR_TRIG("ARCCOT", ArcCot(x)),
    ZR_TRIG("ARCCOTH", ArcCoth(x)),
    ZR_TRIG("ARCCSC", ArcCsc(x)),
    ZR_TRIG("ARCCSCH", ArcCsch(x)),
    ZR_TRIG("ARCSEC", ArcSec(x)),
    ZR_TRIG("ARCSECH", ArcSech(x)),
    ZR_TRIG("ARCSIN", std::asin(x)),
    ZR_TRIG("ARCSINH", std::log(x + std::sqrt(x * x + 1))),
    ZR_TRIG("ARCTAN", std::atan(x)),
    ZR_TRIG("ARCTANH", ArcTanh(x)),
    ZR_TRIG("COS", std::cos(x)),
    ZR_TRIG("COSECANT", 1 / std::sin(x)),
    ZR_TRIG("CSC", 1 / std::sin(x)),
    ZR_TRIG("COSH", NearZero(x) ? TExtended(1) : std::cosh(x)),
    ZR_TRIG("COT", 1 / std::tan(x)),
    ZR_TRIG("COTAN", 1 / std::tan(x)),
    ZR_TRIG("COTH", 1 / std::tanh(x)),
    ZR_TRIG("CSCH", 1 / std::sinh(x)),
    ZR_TRIG("CYCLETODEG", x* kTwoPi* k180OverPi),
    ZR_TRIG("CYCLETOGRAD", x* kTwoPi* k200OverPi),
    ZR_TRIG("CYCLETORAD", x* kTwoPi),
    ZR_TRIG("DEGTOCYCLE", x* kPiOver180 / kTwoPi),
    ZR_TRIG("DEGTOGRAD", x* kPiOver180* k200OverPi),
    ZR_TRIG("DEGTORAD", x* kPiOver180),
    ZR_TRIG("GRADTOCYCLE", x* kPiOver200 / kTwoPi),
    ZR_TRIG("GRADTODEG", x* kPiOver200* k180OverPi),
    ZR_TRIG("GRADTORAD", x* kPiOver200),
    TMathOperationRow{QLatin1StringView("PI"), [](const TMathValues&) { return TExtended(kPi); }},
    ZR_TRIG("RADTOCYCLE", x / kTwoPi),
    ZR_TRIG("RADTODEG", x* k180OverPi),
    ZR_TRIG("RADTOGRAD", x* k200OverPi),
    ZR_TRIG("SEC", 1 / std::cos(x)),
    ZR_TRIG("SECANT", 1 / std::cos(x)),
    ZR_TRIG("SECH", 1 / std::cosh(x)),
    ZR_TRIG("SIN", std::sin(x)),
    ZR_TRIG("SINH", NearZero(x) ? TExtended(0) : std::sinh(x)),
    ZR_TRIG("TAN", std::tan(x)),
    ZR_TRIG("TANH", std::tanh(x)),
    ZR_TRIG("TRUNC", Trunc(x)),
};

#undef ZR_TRIG

}  // namespace

// The span refers to a table with static lifetime, so it and the row pointers found through it
// stay valid.
std::span<const TMathOperationRow> ArithmeticOperations() {
  return kArithmetic;
}

std::span<const TMathOperationRow> TrigonometricOperations() {
  return kTrigonometric;
}

const TMathOperationRow* FindMathOperation(std::span<const TMathOperationRow> Rows,
                                           const QString& Name) {
  for (const TMathOperationRow& row : Rows)
    if (Name == row.Name) return &row;
  return nullptr;
}

// Plain text for messages, separate from the look-up: a row added to the table does not appear
// here by itself.
QString ArithmeticNamesText() {
  return QStringLiteral(
      "Abs,Ceil,Exp,Floor,Int,IsInfinite,IsNan,IsZero,Log10,Log2,LogN,Odd,Round,RoundTo,Sqr,Sqrt");
}

QString TrigonometricNamesText() {
  return QStringLiteral(
             "ArcTanh,ArcSin,Cosecant,Cosh,Cotan,CotH,Csc,Cos,CscH,CycleToDeg,CycleToGrad,"
             "CycleToRad,DegToCycle,") +
         QStringLiteral(
             "DegToGrad,DegToRad,GradToCycle,GradToDeg,GradToRad,RadToCycle,RadToDeg,"
             "RadToGrad,") +
         QStringLiteral("Sec,Secant,Sin,Sinh,Tan,Tanh,Trunc");
}

TExtended ToExtended(const QString& Text) {
  // A NaN or an infinity comes back as the text the interpreter writes for it.
  const QString word = Text.trimmed().toLower();
  // The special words are matched in any case and with blanks around them, before the number
  // conversion sees the text. Ordinary numbers are passed on untrimmed.
  if (word == u"nan") return NAN;
  if (word == u"inf" || word == u"+inf") return INFINITY;
  if (word == u"-inf") return -INFINITY;
  return TExtended(ArgToFloat(Text));
}

qint64 RoundToInt64(TExtended Value) {
  const TExtended rounded = std::nearbyint(Value);  // the default mode: ties to even
  // Checked after rounding and before the cast, which would be undefined out of range. NaN fails
  // both comparisons and raises.
  if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L))
    RaiseIntegerOverflow();
  return qint64(rounded);
}

void RaiseIntegerOverflow() {
  throw interp::EZRException(QStringLiteral("Integer overflow"));
}

void RaiseDivisionByZero() {
  throw interp::EZRException(QStringLiteral("Division by zero"));
}

}  // namespace zr::builtins
