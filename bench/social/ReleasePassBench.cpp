// The page's picture release over 1,000 filled feed items of 4 pictures,
// the view moved between the two halves each round so that every round
// releases 500 items and brings 500 back, against the same pass doing only
// the geometry test in the same run (counter "x_geometry_only").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <chrono>

#include "bench/support/RatioMeasure.h"
#include "social/page/PageScrollRules.h"
#include "social/page/windows/ImageRelease.h"

namespace {

using namespace zr::social::page;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 1000;
constexpr int kItemHeight = 100;
constexpr int kPictures = 4;

struct TFeed {
  QTemporaryDir dir;
  QWidget contents;
  std::vector<TReleasable> rows;
  double viewHeight = kItems * kItemHeight / 2.0;

  TFeed() {
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(file);
    contents.resize(400, kItems * kItemHeight);
    for (int i = 0; i < kItems; ++i) {
      auto* layer = new QFrame(&contents);
      layer->setGeometry(0, i * kItemHeight, 400, kItemHeight - 4);
      TReleasable row;
      row.Layer = layer;
      for (int p = 0; p < kPictures; ++p) {
        auto* picture = new QLabel(layer);
        picture->setProperty("StyleName", file);
        picture->setPixmap(QPixmap(file));
        row.Pictures.push_back(picture);
        if (p > 0) row.Fitted.push_back(picture);
      }
      rows.push_back(std::move(row));
    }
  }
  // The top half in view at 0, the bottom half at the half's height.
  double Position(int round) const { return round % 2 == 0 ? 1 : viewHeight + 1; }
};

TFeed& Feed() {
  static TFeed feed;
  return feed;
}

double GeometryOnlySeconds() {
  static const double seconds = [] {
    TFeed& feed = Feed();
    constexpr int kRounds = 20;
    int in = 0;
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
      for (const TReleasable& row : feed.rows) {
        const double top = row.Layer->mapTo(&feed.contents, QPoint(0, 0)).y();
        in += ItemView(top, row.Layer->height(), feed.viewHeight, feed.Position(round)) ==
              TItemView::In;
      }
    benchmark::DoNotOptimize(in);
    return std::chrono::duration<double>(Clock::now() - start).count() / kRounds;
  }();
  return seconds;
}

void BM_ReleasePass(benchmark::State& state) {
  TFeed& feed = Feed();
  int round = 0;
  zr::bench::MeasureRatio(state, "x_geometry_only", GeometryOnlySeconds, [&] {
    const TReleaseView view{&feed.contents, feed.viewHeight, feed.Position(round++)};
    for (const TReleasable& row : feed.rows) ReleaseRow(row, view, false);
  });
}
BENCHMARK(BM_ReleasePass)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
