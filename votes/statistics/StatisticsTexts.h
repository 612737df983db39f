// What the statistics windows show of a reply: totals as "#,##0.0" in the
// regional separators, item percents and bars, chart labels and points, and
// the visitors grids' rows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/settings/RegionalSettings.h"
#include "votes/statistics/StatisticsRequests.h"

namespace zr::votes {

// A reply number read with the regional decimal separator; none otherwise.
std::optional<double> ReadNumber(const QString& text, const settings::FormatSettings& fs);
// "#,##0.0" of the text read as a number; "0.0" when it is none.
QString FormatNumber(const QString& text, const settings::FormatSettings& fs);
// "#,##0.0" of the text, or the fallback when it is no number.
QString FormatOr(const QString& text, const QString& fallback, const settings::FormatSettings& fs);

// value × 100 ÷ total, halves to even; "0" when the total is 0 or no number.
QString PercentText(double value, double total);

// What an item row shows.
struct TItemRowView {
  QString Number, Name, Detail;
  int BarMaximum = 0;
  int BarValue = 0;
};
TItemRowView ItemRowView(const TVoteItem& item, TVoteMode mode, const QString& totalVotes,
                         const QString& maxRate, const settings::FormatSettings& fs);

// A chart point: the value and its label.
struct TChartPoint {
  int Value = 0;
  QString Label;
};
// "-" + second + "-" + day.
QString PointLabel(const QString& second, const QString& day);
// A daily value that is no integer is a point of 0.
TChartPoint Point(const QString& value, const QString& label);

struct TTrafficPoints {
  std::vector<TChartPoint> Bars, Line;
};
struct TBillingPoints {
  std::vector<TChartPoint> Credit, GSM;
};
TTrafficPoints TrafficPoints(const std::vector<TTrafficDay>& days);
TBillingPoints BillingPoints(const std::vector<TBillingDay>& days);

// "0" "Visit", "1" "Actor"; other codes unchanged.
QString VisitTypeText(const QString& code);
// "0" "Native", "1" "Virtual"; other codes unchanged.
QString MediaText(const QString& code);
// "GSM Credit" above a GSM amount of 0, else "ZR Credit" above a platform
// amount of 0, else empty; an amount that is no number counts as 0.
QString SourceText(const QString& zrAmount, const QString& gsmAmount,
                   const settings::FormatSettings& fs);

QStringList VisitorsHeaders();
QStringList BillingVisitorsHeaders();
std::vector<QStringList> VisitorsCells(const std::vector<TVisitorRow>& rows);
std::vector<QStringList> BillingVisitorsCells(const std::vector<TVisitorRow>& rows,
                                              const settings::FormatSettings& fs);

}  // namespace zr::votes
