// The two charts' drawing over Qt Charts, built as a module of its own beside the program: its
// libraries load with the first statistics window, not at the start.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace zr::votes {

// One series as the windows fill it: values and their labels, in order.
struct TSeriesPoints {
  std::vector<int> Values;
  QStringList Labels;
};

class IStatisticsPlot {
 public:
  virtual ~IStatisticsPlot() = default;
  // Owned by their parents.
  virtual QWidget* TrafficView() const = 0;
  virtual QWidget* BillingView() const = 0;
  virtual void SetTraffic(const TSeriesPoints& bars, const TSeriesPoints& line) = 0;
  virtual void SetBilling(const TSeriesPoints& credit, const TSeriesPoints& gsm) = 0;
};

// The module's file name beside the program, and its one entry: the two charts in their
// parents, owned by the caller.
inline constexpr char kStatisticsPlotModule[] = "libzr_statistics_plot.so";
inline constexpr char kStatisticsPlotEntry[] = "ZrCreateStatisticsPlot";
using StatisticsPlotEntry = IStatisticsPlot* (*)(QWidget* trafficParent, QWidget* billingParent,
                                                 const QString& trafficBarsTitle);

}  // namespace zr::votes
