// Script value texts: Booleans, locale-independent DOUBLE reading, 15-digit DOUBLE writing.
#include "script/interpreter/ArithmeticValues.h"

#include <charconv>
#include <cmath>

#include "platform/settings/RegionalSettings.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/Errors.h"

namespace zr::interp {
namespace {

// Converts between script value texts and typed values, and holds the integer rules the operators
// rely on. Reading and writing agree on Booleans: true is written "-1", which reads back as true.
// The checked operations raise on overflow instead of wrapping, and CompleteSide prepares mixed
// numbers for comparison.
const QString kOverflow = QStringLiteral("Integer overflow");
const QString kTrueText = QStringLiteral("-1");
const QString kFalseText = QStringLiteral("0");

// The double nearest to value's 15-significant-digit decimal form, so that the shortest text of
// the result carries at most 15 digits.
double RoundedTo15Digits(double value) {
  // For example 0.1 + 0.2, held as 0.30000000000000004, is written as 0.3 and read back as the
  // double nearest to 0.3.
  char buffer[40];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  double rounded = value;
  std::from_chars(buffer, written.ptr, rounded);
  return rounded;
}

}  // namespace

bool BooleanFromValueText(QStringView text) {
  const QStringView trimmed = text.trimmed();
  if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0) return true;
  bool ok = false;
  const qint64 number = trimmed.toLongLong(&ok);
  // Text that is not a whole number is false, "1.5" included; " 2 " is true.
  return ok && number != 0;
}

std::optional<double> DoubleFromValueText(const QString& text) {
  return settings::TextToFloat(text);
}

QString DoubleToValueText(double value) {
  // Infinities and NaN have no digits to round and go straight to the formatter.
  if (!std::isfinite(value)) return settings::FloatToText(value, settings::Regional());
  return settings::FloatToText(RoundedTo15Digits(value), settings::Regional());
}

QString ValueText(const TAllResultTypeExtended& value) {
  const QString& type = value.TypeResult;
  if (type == vtype::INTEGER) return QString::number(value.ResultInteger);
  if (type == vtype::DOUBLE) return DoubleToValueText(value.ResultDouble);
  if (type == vtype::BOOLEAN) return value.ResultBoolean ? kTrueText : kFalseText;
  return value.ResultString;
}

qint64 RoundHalfEven(double value) {
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  // The negated test also catches NaN. The limit lies just under 2^63, so the cast below stays in
  // range; larger values give 0.
  if (!(std::fabs(rounded) < 9.2e18)) return 0;
  return qint64(rounded);
}

// A non-zero integer wins: (3, 0.0) becomes (3, 3.0), while (0, 3.5) becomes (4, 3.5).
void CompleteSide(qint64& integer, double& real) {
  if (integer != 0)
    real = double(integer);
  else
    integer = RoundHalfEven(real);
}

qint64 CheckedAdd(qint64 a, qint64 b) {
  qint64 sum = 0;
  // The builtin returns true when the exact sum does not fit, and the wrapped value is then
  // discarded.
  if (__builtin_add_overflow(a, b, &sum)) throw EZRException(kOverflow);
  return sum;
}

qint64 CheckedSub(qint64 a, qint64 b) {
  qint64 difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) throw EZRException(kOverflow);
  return difference;
}

qint64 CheckedMul(qint64 a, qint64 b) {
  qint64 product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw EZRException(kOverflow);
  return product;
}

}  // namespace zr::interp
