// Texts, bars and chart points of the statistics windows.
#include "votes/statistics/StatisticsTexts.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "core/records/ReferenceLists.h"
#include "core/windows/logic/GridTotals.h"

namespace zr::votes {
namespace {

// Steps of a rates bar: rates are fractional, a bar counts in whole steps.
constexpr int kRateBarSteps = 1000;

// Converts reply texts into formatted numbers, percents, bar lengths, chart points and grid cells.
// Amounts pass through ReadNumber, which insists on the regional decimal separator, and its
// callers choose what stands in for unreadable text; chart values are read as integers instead.
// Here a bar length loses its fraction, and anything not above 0, including NaN, gives 0. Larger
// values stop at the int maximum, since converting a double beyond the int range is undefined.
int ToBar(double value) {
  if (!(value > 0)) return 0;
  return value >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                          : int(value);
}

// A rate's share of the highest rate, in steps of the bar.
int RateSteps(double rate, double highest) {
  // A rate of 3.5 against a highest of 5 gives 700 steps, and a rate above the highest stops at
  // 1000. The negated comparisons also catch NaN.
  if (!(highest > 0) || !(rate > 0)) return 0;
  return int(std::lround(std::min(rate / highest, 1.0) * kRateBarSteps));
}

}  // namespace

std::optional<double> ReadNumber(const QString& text, const settings::FormatSettings& fs) {
  QString plain = text.trimmed();
  if (fs.DecimalSeparator != QChar('.')) {
    if (plain.contains(QChar('.'))) return std::nullopt;
    plain.replace(fs.DecimalSeparator, QChar('.'));
  }
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString FormatNumber(const QString& text, const settings::FormatSettings& fs) {
  return core::windows::FormatTotal(ReadNumber(text, fs).value_or(0), fs);
}

QString FormatOr(const QString& text, const QString& fallback, const settings::FormatSettings& fs) {
  const auto value = ReadNumber(text, fs);
  return value ? core::windows::FormatTotal(*value, fs) : fallback;
}

QString PercentText(double value, double total) {
  if (total == 0 || !std::isfinite(total) || !std::isfinite(value)) return QStringLiteral("0");
  const double percent = value * 100 / total;
  // Even finite inputs can overflow, through the multiplication by 100 or a very small total.
  if (!std::isfinite(percent)) return QStringLiteral("0");
  // The default rounding mode takes halves to the even neighbour.
  std::fesetround(FE_TONEAREST);
  // 25 of 200 is 12.5 percent and prints "12"; 27 of 200 is 13.5 and prints "14".
  return QString::number(std::nearbyint(percent), 'f', 0);
}

TItemRowView ItemRowView(const TVoteItem& item, TVoteMode mode, const QString& totalVotes,
                         const QString& maxRate, const settings::FormatSettings& fs) {
  const bool rates = mode == TVoteMode::Rates;
  const QString& valueText = rates ? item.Rate : item.Vote;
  const double value = ReadNumber(valueText, fs).value_or(0);
  const double total = ReadNumber(totalVotes, fs).value_or(0);
  TItemRowView view;
  view.Number = item.ID;
  view.Name = item.Name;
  // The percent is taken of totalVotes in both modes; only the bar below turns to maxRate for
  // rates.
  view.Detail = FormatNumber(valueText, fs) + QStringLiteral(" - ") + PercentText(value, total) +
                QStringLiteral("%");
  if (rates) {
    const double highest = ReadNumber(maxRate, fs).value_or(0);
    view.BarMaximum = highest > 0 ? kRateBarSteps : 0;
    view.BarValue = RateSteps(value, highest);
  } else {
    // Votes are whole, so the bar counts them directly: 30 of 120 votes is 30 on a bar of 120. The
    // minimum keeps the value on the bar when an item exceeds the total.
    view.BarMaximum = ToBar(total);
    view.BarValue = std::min(ToBar(value), view.BarMaximum);
  }
  return view;
}

QString PointLabel(const QString& second, const QString& day) {
  return QStringLiteral("-") + second + QStringLiteral("-") + day;
}

TChartPoint Point(const QString& value, const QString& label) {
  return {core::SlotToInt(value).value_or(0), label};
}

TTrafficPoints TrafficPoints(const std::vector<TTrafficDay>& days) {
  TTrafficPoints points;
  // Both series get one point per day with the same label, so equal positions mean the same day.
  // Visits of 12 on day "3" give "-12-3".
  for (const TTrafficDay& day : days) {
    const QString label = PointLabel(day.Visits, day.Day);
    points.Bars.push_back(Point(day.Count, label));
    points.Line.push_back(Point(day.Visits, label));
  }
  return points;
}

TBillingPoints BillingPoints(const std::vector<TBillingDay>& days) {
  TBillingPoints points;
  for (const TBillingDay& day : days) {
    const QString label = PointLabel(day.Billings, day.Day);
    points.Credit.push_back(Point(day.Credit, label));
    points.GSM.push_back(Point(day.GSM, label));
  }
  return points;
}

QString VisitTypeText(const QString& code) {
  if (code == QLatin1String("0")) return QStringLiteral("Visit");
  if (code == QLatin1String("1")) return QStringLiteral("Actor");
  return code;
}

QString MediaText(const QString& code) {
  if (code == QLatin1String("0")) return QStringLiteral("Native");
  if (code == QLatin1String("1")) return QStringLiteral("Virtual");
  return code;
}

QString SourceText(const QString& zrAmount, const QString& gsmAmount,
                   const settings::FormatSettings& fs) {
  // The GSM amount is tested first, so a row with both amounts above 0 counts as GSM.
  if (ReadNumber(gsmAmount, fs).value_or(0) > 0) return QStringLiteral("GSM Credit");
  if (ReadNumber(zrAmount, fs).value_or(0) > 0) return QStringLiteral("ZR Credit");
  return {};
}

QStringList VisitorsHeaders() {
  return {"Type", "Name", "Phone", "Country", "City", "Time Stamp", "Media Type"};
}

QStringList BillingVisitorsHeaders() {
  return {"Source",     "Name",   "Cost",     "Currency",  "Phone",      "Country",    "City",
          "Time Stamp", "Expiry", "Duration", "Selection", "Media Type", "Credit Type"};
}

std::vector<QStringList> VisitorsCells(const std::vector<TVisitorRow>& rows) {
  std::vector<QStringList> cells;
  cells.reserve(rows.size());
  // The cells follow the order of VisitorsHeaders, and the two must change together. In these rows
  // TypeOrCredit holds the visit type and MediaOrGSM the media code.
  for (const TVisitorRow& r : rows)
    cells.push_back({VisitTypeText(r.TypeOrCredit), r.Name, r.Phone, r.Country, r.City, r.TimeStamp,
                     MediaText(r.MediaOrGSM)});
  return cells;
}

std::vector<QStringList> BillingVisitorsCells(const std::vector<TVisitorRow>& rows,
                                              const settings::FormatSettings& fs) {
  std::vector<QStringList> cells;
  cells.reserve(rows.size());
  // In billing rows the shared fields mean something else: TypeOrCredit is the cost and MediaOrGSM
  // the GSM amount, so the media code comes from Media. The order is that of
  // BillingVisitorsHeaders.
  for (const TVisitorRow& r : rows)
    cells.push_back({SourceText(r.TypeOrCredit, r.MediaOrGSM, fs), r.Name, r.TypeOrCredit,
                     r.Currency, r.Phone, r.Country, r.City, r.TimeStamp, r.Expiry, r.Duration,
                     r.Selection, MediaText(r.Media), r.CreditType});
  return cells;
}

}  // namespace zr::votes
