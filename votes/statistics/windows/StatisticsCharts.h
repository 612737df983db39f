// The traffic and billing charts of the statistics windows: bars and a line
// per day, each point keeping its label, and the traffic chart saved whole as
// a picture. Drawn by the plot module, loaded with the first window; without
// it each chart is a line saying why.
#pragma once

#include <QString>
#include <memory>

#include "votes/statistics/StatisticsTexts.h"
#include "votes/statistics/windows/StatisticsPlot.h"

namespace zr::votes {

class TStatisticsCharts final {
 public:
  // trafficBarsTitle: "Votes", or empty for the inquiries' untitled bars.
  TStatisticsCharts(QWidget* trafficParent, QWidget* billingParent,
                    const QString& trafficBarsTitle);
  ~TStatisticsCharts();

  QWidget* TrafficView() const { return trafficView_; }
  QWidget* BillingView() const { return billingView_; }

  void Clear();
  void SetTraffic(const TTrafficPoints& points);
  void SetBilling(const TBillingPoints& points);

  TSeriesPoints TrafficBars() const { return trafficBars_; }
  TSeriesPoints TrafficLine() const { return trafficLine_; }
  TSeriesPoints BillingCredit() const { return billingCredit_; }
  TSeriesPoints BillingGSM() const { return billingGSM_; }

  // The whole traffic chart to the file, in the format its extension names;
  // false (and a log line) when the extension names no known format.
  bool SaveTraffic(const QString& fileName) const;

 private:
  std::unique_ptr<IStatisticsPlot> plot_;  // null without the module
  QWidget* trafficView_;
  QWidget* billingView_;
  TSeriesPoints trafficBars_, trafficLine_, billingCredit_, billingGSM_;
};

}  // namespace zr::votes
