// The traffic and billing charts of the statistics windows: bars and a line
// per day, each point keeping its label, and the traffic chart saved whole as
// a picture.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "votes/statistics/StatisticsTexts.h"

class QWidget;

QT_BEGIN_NAMESPACE
class QBarSet;
class QBarCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

namespace zr::votes {

// One series as the windows fill it: values and their labels, in order.
struct TSeriesPoints {
  std::vector<int> Values;
  QStringList Labels;
};

class TStatisticsCharts final {
 public:
  // trafficBarsTitle: "Votes", or empty for the inquiries' untitled bars.
  TStatisticsCharts(QWidget* trafficParent, QWidget* billingParent,
                    const QString& trafficBarsTitle);

  QChartView* TrafficView() const { return trafficView_; }
  QChartView* BillingView() const { return billingView_; }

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
  QChartView* trafficView_;
  QChartView* billingView_;
  QBarSet* trafficBarSet_;
  QLineSeries* trafficLineSeries_;
  QBarSet* creditSet_;
  QBarSet* gsmSet_;
  QBarCategoryAxis* trafficAxis_;
  QBarCategoryAxis* billingAxis_;
  TSeriesPoints trafficBars_, trafficLine_, billingCredit_, billingGSM_;
};

}  // namespace zr::votes
