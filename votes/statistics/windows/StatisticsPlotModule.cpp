// Qt Charts behind the statistics windows' two charts (see StatisticsPlot.h).

#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "votes/statistics/CountAxis.h"
#include "votes/statistics/windows/StatisticsPlot.h"

namespace zr::votes {
namespace {

// Builds the traffic chart (bars with a line over them) and the billing chart (two bar sets side
// by side), then refills them on demand. The constructor creates series, axes and views once; each
// later update replaces the values, sets the day categories and refits the vertical range. Callers
// reach it through the exported C function and see just the interface.
QChartView* MakeView(QWidget* parent, QChart* chart) {
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

// The series takes ownership of the set; the returned pointer is for refilling it later.
QBarSet* AddBarSet(QBarSeries* series, const QString& title, const QColor& colour) {
  auto* set = new QBarSet(title);
  set->setColor(colour);
  series->append(set);
  return set;
}

// A bottom category axis (hidden) and a left value axis.
QBarCategoryAxis* AddAxes(QChart* chart, const QList<QAbstractSeries*>& series) {
  auto* bottom = new QBarCategoryAxis(chart);
  auto* left = new QValueAxis(chart);
  left->setLabelFormat(QStringLiteral("%d"));
  // Axes have to belong to the chart before a series can attach to them, and the series must have
  // been added to the chart by then too.
  chart->addAxis(bottom, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  for (QAbstractSeries* s : series) {
    s->attachAxis(bottom);
    s->attachAxis(left);
  }
  bottom->setVisible(false);
  return bottom;
}

// Without a set, every marker of the series is hidden; with one, just the marker of that bar set.
// The markers exist once the series is in the chart, so call this after addSeries.
void HideFromLegend(QChart* chart, QAbstractSeries* series, QBarSet* only = nullptr) {
  for (QLegendMarker* marker : chart->legend()->markers(series)) {
    auto* bar = qobject_cast<QBarLegendMarker*>(marker);
    if (!only || (bar && bar->barset() == only)) marker->setVisible(false);
  }
}

void FitRange(QChart* chart, const std::vector<const TSeriesPoints*>& all) {
  // Starting from 0 and 1 keeps zero in view and the range non-empty: no points or all zeros give
  // 0 to 1, values 3 and 7 give 0 to 7, and -2 and 5 give -2 to 5.
  int low = 0;
  int high = 1;
  for (const TSeriesPoints* points : all)
    for (int v : points->Values) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
  const TCountAxis ticks = CountAxis(low, high);
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
    axis->setRange(ticks.Low, ticks.High);
    if (auto* values = qobject_cast<QValueAxis*>(axis)) values->setTickCount(ticks.TickCount());
    // The label room is measured when the axis shows, not on a new range.
    axis->setVisible(false);
    axis->setVisible(true);
  }
}

void FillBars(QBarSet* set, const TSeriesPoints& points) {
  QList<qreal> values;
  for (int v : points.Values) values.append(v);
  set->append(values);
}

// Holds plain pointers into the charts. The views belong to their parent widgets and own the
// charts, so deleting this object leaves the widgets in place, and the setters need those views
// still alive.
class TStatisticsPlot final : public IStatisticsPlot {
 public:
  TStatisticsPlot(QWidget* trafficParent, QWidget* billingParent, const QString& trafficBarsTitle) {
    auto* traffic = new QChart();
    auto* bars = new QBarSeries(traffic);
    trafficBarSet_ = AddBarSet(bars, trafficBarsTitle, QColor(0x70, 0x80, 0x90));
    trafficLineSeries_ = new QLineSeries(traffic);
    trafficLineSeries_->setName(QStringLiteral("Visits"));
    // The near-white is darkened to a mid grey: 245 * 100 / 160 is about 153 per channel.
    trafficLineSeries_->setColor(QColor(0xF5, 0xF5, 0xF5).darker(160));
    trafficLineSeries_->setPointsVisible(true);
    traffic->addSeries(bars);
    traffic->addSeries(trafficLineSeries_);
    trafficAxis_ = AddAxes(traffic, {bars, trafficLineSeries_});
    HideFromLegend(traffic, trafficLineSeries_);
    // An untitled bar set would leave a marker without text in the legend.
    if (trafficBarsTitle.isEmpty()) HideFromLegend(traffic, bars);
    trafficView_ = MakeView(trafficParent, traffic);

    auto* billing = new QChart();
    // "Daily Billing" is a hidden title: a title text, even transparent, takes room.
    billing->setObjectName(QStringLiteral("Daily Billing"));
    auto* credit = new QBarSeries(billing);
    creditSet_ = AddBarSet(credit, QStringLiteral("ZR Credit"), QColor(0x1E, 0x6F, 0xD9));
    gsmSet_ = AddBarSet(credit, QStringLiteral("GSM Credit"), QColor(0xFF, 0x8C, 0x00));
    billing->addSeries(credit);
    billingAxis_ = AddAxes(billing, {credit});
    HideFromLegend(billing, credit, gsmSet_);
    billingView_ = MakeView(billingParent, billing);
  }

  QWidget* TrafficView() const override { return trafficView_; }
  QWidget* BillingView() const override { return billingView_; }

  void SetTraffic(const TSeriesPoints& bars, const TSeriesPoints& line) override {
    // append adds at the end, so the previous days are removed first.
    trafficBarSet_->remove(0, trafficBarSet_->count());
    FillBars(trafficBarSet_, bars);
    QList<QPointF> points;
    // The category axis places category i at x = i, so the third point, at x = 2, sits over the
    // third bar.
    for (int i = 0; i < int(line.Values.size()); ++i)
      points.append(QPointF(i, line.Values[size_t(i)]));
    trafficLineSeries_->replace(points);
    // The bars' labels name the days for the line as well, which relies on both series listing the
    // same days in the same order.
    trafficAxis_->setCategories(bars.Labels);
    // Both series share one vertical axis, so the range must cover the two together.
    FitRange(trafficView_->chart(), {&bars, &line});
  }

  void SetBilling(const TSeriesPoints& credit, const TSeriesPoints& gsm) override {
    creditSet_->remove(0, creditSet_->count());
    gsmSet_->remove(0, gsmSet_->count());
    FillBars(creditSet_, credit);
    FillBars(gsmSet_, gsm);
    billingAxis_->setCategories(credit.Labels);
    FitRange(billingView_->chart(), {&credit, &gsm});
  }

 private:
  QChartView* trafficView_;
  QChartView* billingView_;
  QBarSet* trafficBarSet_;
  QLineSeries* trafficLineSeries_;
  QBarSet* creditSet_;
  QBarSet* gsmSet_;
  QBarCategoryAxis* trafficAxis_;
  QBarCategoryAxis* billingAxis_;
};

}  // namespace
}  // namespace zr::votes

// C linkage keeps the symbol name as written, so it can be found by the text in
// kStatisticsPlotEntry. The parameters must match StatisticsPlotEntry, because the cast on the
// loading side checks nothing. The caller deletes the result through the interface's virtual
// destructor.
extern "C" Q_DECL_EXPORT zr::votes::IStatisticsPlot* ZrCreateStatisticsPlot(
    QWidget* trafficParent, QWidget* billingParent, const QString& trafficBarsTitle) {
  return new zr::votes::TStatisticsPlot(trafficParent, billingParent, trafficBarsTitle);
}
