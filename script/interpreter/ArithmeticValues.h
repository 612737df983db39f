// Script values as text: reading value texts into numbers and Booleans, writing typed values back.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "script/interpreter/ResultRecord.h"

namespace zr::interp {

// "-1", "True" and any other non-zero integer are true; "0", "False", empty text and anything else
// are false.
bool BooleanFromValueText(QStringView text);

// A DOUBLE value text, written with "." or "," as decimal separator.
std::optional<double> DoubleFromValueText(const QString& text);

// A DOUBLE as value text: general format, at most 15 significant digits, the regional decimal
// separator.
QString DoubleToValueText(double value);

// A typed value as an element or a variable holds it: INTEGER in decimal, DOUBLE as above, BOOLEAN
// "-1" or "0", anything else the text value.
QString ValueText(const TAllResultTypeExtended& value);

// A double rounded half to even; 0 outside the 64-bit range.
qint64 RoundHalfEven(double value);

// A side of a numeric comparison: an integer stands for itself, else the double rounded.
void CompleteSide(qint64& integer, double& real);

// 64-bit arithmetic that raises EZRException("Integer overflow") instead of wrapping.
qint64 CheckedAdd(qint64 a, qint64 b);
qint64 CheckedSub(qint64 a, qint64 b);
qint64 CheckedMul(qint64 a, qint64 b);

}  // namespace zr::interp
