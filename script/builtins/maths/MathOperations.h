// The named operations of ARITHMETIC and TRIGONOMETRIC as tables, in the order the names are
// looked up, and the extended-precision arithmetic they share.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <optional>
#include <span>

namespace zr::builtins {

// Intermediate values keep a 64-bit mantissa; results are stored as doubles.
using TExtended = long double;

// The value texts an operation reads: the first trimmed, the second as given (absent with only
// two arguments). Each operation converts what it needs.
struct TMathValues {
  QString X;
  std::optional<QString> Y;
};

using TMathOperation = TExtended (*)(const TMathValues& Values);

struct TMathOperationRow {
  QLatin1StringView Name;
  TMathOperation Run;
};

std::span<const TMathOperationRow> ArithmeticOperations();
std::span<const TMathOperationRow> TrigonometricOperations();
// The first row of that exact name, or null.
const TMathOperationRow* FindMathOperation(std::span<const TMathOperationRow> Rows,
                                           const QString& Name);

// The names each family lists when a name is unknown.
QString ArithmeticNamesText();
QString TrigonometricNamesText();

// The locale number text (or "nan", "inf", "-inf") as an extended value; raises the conversion
// error.
TExtended ToExtended(const QString& Text);
// To the nearest integer, ties to the even neighbour; raises the overflow error outside 64 bits.
qint64 RoundToInt64(TExtended Value);
// Raise the platform's arithmetic errors.
[[noreturn]] void RaiseIntegerOverflow();
[[noreturn]] void RaiseDivisionByZero();

}  // namespace zr::builtins
