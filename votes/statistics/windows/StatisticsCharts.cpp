// The charts' points, kept for the windows, and their drawing by the plot module.
#include "votes/statistics/windows/StatisticsCharts.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>

#include "platform/log/Log.h"
#include "platform/process/ProgramModule.h"

namespace zr::votes {
namespace {

// Turns daily chart points into value and label series, keeps a copy and passes them to the plot
// module when it is loaded. Without the module the two views are labels giving the reason, while
// the setters still store their series, so the getters answer the same either way. Saving grabs
// the traffic view as a picture.
constexpr int kPictureWidth = 960;
constexpr int kPictureHeight = 520;

// Splits each point into two parallel lists: the value and the label of one day share an index.
TSeriesPoints ToSeries(const std::vector<TChartPoint>& points) {
  TSeriesPoints series;
  for (const TChartPoint& p : points) {
    series.Values.push_back(p.Value);
    series.Labels.append(p.Label);
  }
  return series;
}

QWidget* MissingChart(QWidget* parent, const QString& reason) {
  auto* label = new QLabel(QStringLiteral("Charts are not available: ") + reason, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

TStatisticsCharts::TStatisticsCharts(QWidget* trafficParent, QWidget* billingParent,
                                     const QString& trafficBarsTitle) {
  // Must stand before entry, whose initializer writes it. Both are static, so the module is looked
  // up once per process and later windows reuse that result, failure text included.
  static QString problem;  // written once, with the entry
  static const auto entry = reinterpret_cast<StatisticsPlotEntry>(
      process::ProgramModuleEntry(kStatisticsPlotModule, kStatisticsPlotEntry, &problem));
  if (entry) {
    plot_.reset(entry(trafficParent, billingParent, trafficBarsTitle));
    trafficView_ = plot_->TrafficView();
    billingView_ = plot_->BillingView();
  } else {
    trafficView_ = MissingChart(trafficParent, problem);
    billingView_ = MissingChart(billingParent, problem);
  }
}

TStatisticsCharts::~TStatisticsCharts() = default;

void TStatisticsCharts::Clear() {
  SetTraffic({});
  SetBilling({});
}

void TStatisticsCharts::SetTraffic(const TTrafficPoints& points) {
  trafficBars_ = ToSeries(points.Bars);
  trafficLine_ = ToSeries(points.Line);
  if (plot_) plot_->SetTraffic(trafficBars_, trafficLine_);
}

void TStatisticsCharts::SetBilling(const TBillingPoints& points) {
  billingCredit_ = ToSeries(points.Credit);
  billingGSM_ = ToSeries(points.GSM);
  if (plot_) plot_->SetBilling(billingCredit_, billingGSM_);
}

bool TStatisticsCharts::SaveTraffic(const QString& fileName) const {
  // Lower case, so "graph.PNG" gives "png" and matches the writer's format names.
  const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(format)) {
    log::Write(QStringLiteral("votes.statistics"), QStringLiteral("Save Graph"),
               QStringLiteral("no picture format for the extension of ") + fileName);
    return false;
  }
  // A chart on a tab never shown has no size yet.
  const QSize size = trafficView_->size();
  // One side below 480 or 260 is enough to resize: 400 x 600 becomes 960 x 520, while 480 x 260
  // stays.
  if (size.width() < kPictureWidth / 2 || size.height() < kPictureHeight / 2)
    trafficView_->resize(kPictureWidth, kPictureHeight);
  const QImage picture = trafficView_->grab().toImage();
  return picture.save(fileName, format.constData());
}

}  // namespace zr::votes
