// The period bar of the statistics windows: "All", the dates and the times
// that every statistics request of the window sends.
#pragma once

#include <QDateTime>
#include <QWidget>
#include <memory>

#include "votes/statistics/StatisticsRequests.h"

namespace Ui {
class TStatisticsPeriodBar;
}

namespace zr::votes {

class TStatisticsPeriodBar final : public QWidget {
  Q_OBJECT

 public:
  explicit TStatisticsPeriodBar(QWidget* parent = nullptr);
  ~TStatisticsPeriodBar() override;

  // The dates from today minus 20 days to today, both times the time given.
  void Preset(const QDateTime& now);
  TStatisticsPeriod Period() const;
  Ui::TStatisticsPeriodBar& Form() { return *ui_; }

 signals:
  void ReloadClicked();

 private:
  std::unique_ptr<Ui::TStatisticsPeriodBar> ui_;
};

}  // namespace zr::votes
