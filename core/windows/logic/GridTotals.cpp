// Column totals: reading grid cells and formatting the sums.
#include "core/windows/logic/GridTotals.h"

#include <cmath>

#include "platform/settings/FloatPicture.h"

namespace zr::core::windows {

// Turns grid cell text into numbers, adds them up per column and formats the sums.
// ComputeGridTotals sends each cell through ReadGridNumber and a column's sum through FormatTotal,
// with the same settings for both, so a column read with decimal commas is also written with them.
// A cell that is no number is left out of the sum.
std::optional<double> ReadGridNumber(const QString& cell, const settings::FormatSettings& fs) {
  QString text;
  text.reserve(cell.size());
  for (QChar c : cell) {
    if (c == fs.ThousandSeparator || c.isSpace()) continue;
    text += c == fs.DecimalSeparator ? QChar('.') : c;
  }
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = text.toDouble(&ok);
  // The conversion also accepts words such as "inf" and "nan", and one such cell would spoil the
  // whole column's sum.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString FormatTotal(double value, const settings::FormatSettings& fs) {
  return settings::FormatFloatPicture(QStringLiteral("#,##0.0"), value, fs.DecimalSeparator,
                                      fs.ThousandSeparator);
}

TGridTotals ComputeGridTotals(const QString& caption, const QStringList& headers,
                              const std::vector<QStringList>& rows,
                              const settings::FormatSettings& fs) {
  TGridTotals totals;
  totals.Caption = caption;
  totals.Rows.push_back({QStringLiteral("Column"), QStringLiteral("Total")});
  for (qsizetype col = 0; col < headers.size(); ++col) {
    // Staying empty marks a column without numbers, which differs from one that adds up to zero.
    std::optional<double> sum;
    for (const QStringList& row : rows) {
      // A row may have fewer cells than there are headers.
      if (col >= row.size()) continue;
      if (const auto value = ReadGridNumber(row.at(col), fs)) sum = sum.value_or(0) + *value;
    }
    totals.Rows.push_back({headers.at(col), sum ? FormatTotal(*sum, fs) : QString()});
  }
  totals.Rows.push_back(
      {QStringLiteral("Rows Count"), FormatTotal(static_cast<double>(rows.size()), fs)});
  return totals;
}

}  // namespace zr::core::windows
