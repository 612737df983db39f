// Qt Charts behind the statistics windows' two charts.
#include "votes/statistics/windows/StatisticsCharts.h"

#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QImageWriter>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "platform/log/Log.h"

namespace zr::votes {
namespace {

constexpr int kPictureWidth = 960;
constexpr int kPictureHeight = 520;

QChartView* MakeView(QWidget* parent, QChart* chart) {
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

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
  chart->addAxis(bottom, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  for (QAbstractSeries* s : series) {
    s->attachAxis(bottom);
    s->attachAxis(left);
  }
  bottom->setVisible(false);
  return bottom;
}

void HideFromLegend(QChart* chart, QAbstractSeries* series, QBarSet* only = nullptr) {
  for (QLegendMarker* marker : chart->legend()->markers(series)) {
    auto* bar = qobject_cast<QBarLegendMarker*>(marker);
    if (!only || (bar && bar->barset() == only)) marker->setVisible(false);
  }
}

void FitRange(QChart* chart, const std::vector<const TSeriesPoints*>& all) {
  int low = 0;
  int high = 1;
  for (const TSeriesPoints* points : all)
    for (int v : points->Values) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
    axis->setRange(low, high);
    // The label room is measured when the axis shows, not on a new range.
    axis->setVisible(false);
    axis->setVisible(true);
  }
}

TSeriesPoints ToSeries(const std::vector<TChartPoint>& points) {
  TSeriesPoints series;
  for (const TChartPoint& p : points) {
    series.Values.push_back(p.Value);
    series.Labels.append(p.Label);
  }
  return series;
}

void FillBars(QBarSet* set, const TSeriesPoints& points) {
  QList<qreal> values;
  for (int v : points.Values) values.append(v);
  set->append(values);
}

}  // namespace

TStatisticsCharts::TStatisticsCharts(QWidget* trafficParent, QWidget* billingParent,
                                     const QString& trafficBarsTitle) {
  auto* traffic = new QChart();
  auto* bars = new QBarSeries(traffic);
  trafficBarSet_ = AddBarSet(bars, trafficBarsTitle, QColor(0x70, 0x80, 0x90));
  trafficLineSeries_ = new QLineSeries(traffic);
  trafficLineSeries_->setName(QStringLiteral("Visits"));
  trafficLineSeries_->setColor(QColor(0xF5, 0xF5, 0xF5).darker(160));
  trafficLineSeries_->setPointsVisible(true);
  traffic->addSeries(bars);
  traffic->addSeries(trafficLineSeries_);
  trafficAxis_ = AddAxes(traffic, {bars, trafficLineSeries_});
  HideFromLegend(traffic, trafficLineSeries_);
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

void TStatisticsCharts::Clear() {
  SetTraffic({});
  SetBilling({});
}

void TStatisticsCharts::SetTraffic(const TTrafficPoints& points) {
  trafficBars_ = ToSeries(points.Bars);
  trafficLine_ = ToSeries(points.Line);
  trafficBarSet_->remove(0, trafficBarSet_->count());
  FillBars(trafficBarSet_, trafficBars_);
  QList<QPointF> line;
  for (int i = 0; i < int(trafficLine_.Values.size()); ++i)
    line.append(QPointF(i, trafficLine_.Values[size_t(i)]));
  trafficLineSeries_->replace(line);
  trafficAxis_->setCategories(trafficBars_.Labels);
  FitRange(trafficView_->chart(), {&trafficBars_, &trafficLine_});
}

void TStatisticsCharts::SetBilling(const TBillingPoints& points) {
  billingCredit_ = ToSeries(points.Credit);
  billingGSM_ = ToSeries(points.GSM);
  creditSet_->remove(0, creditSet_->count());
  gsmSet_->remove(0, gsmSet_->count());
  FillBars(creditSet_, billingCredit_);
  FillBars(gsmSet_, billingGSM_);
  billingAxis_->setCategories(billingCredit_.Labels);
  FitRange(billingView_->chart(), {&billingCredit_, &billingGSM_});
}

bool TStatisticsCharts::SaveTraffic(const QString& fileName) const {
  const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(format)) {
    log::Write(QStringLiteral("votes.statistics"), QStringLiteral("Save Graph"),
               QStringLiteral("no picture format for the extension of ") + fileName);
    return false;
  }
  // A chart on a tab never shown has no size yet.
  const QSize size = trafficView_->size();
  if (size.width() < kPictureWidth / 2 || size.height() < kPictureHeight / 2)
    trafficView_->resize(kPictureWidth, kPictureHeight);
  const QImage picture = trafficView_->grab().toImage();
  return picture.save(fileName, format.constData());
}

}  // namespace zr::votes
