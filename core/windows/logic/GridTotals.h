// Column totals of a data grid, as the "Show grid total" window lists them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core::windows {

// A grid cell read as a number: the thousands separator and all blanks are
// dropped and the rest read with the decimal separator; none otherwise.
std::optional<double> ReadGridNumber(const QString& cell, const settings::FormatSettings& fs);

// "#,##0.0": grouped thousands, one decimal, halves away from zero; the one
// place this total format is written.
QString FormatTotal(double value, const settings::FormatSettings& fs);

// Headings "Column"/"Total", one row per column (empty total when the column
// holds no number) and "Rows Count". `rows` are the data rows only.
TGridTotals ComputeGridTotals(const QString& caption, const QStringList& headers,
                              const std::vector<QStringList>& rows,
                              const settings::FormatSettings& fs);

}  // namespace zr::core::windows
