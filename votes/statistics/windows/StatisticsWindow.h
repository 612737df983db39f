// What the vote and inquiry statistics windows share: the period bar, the
// visitors lists, the two charts, the busy indicator guarding every load of
// the window and "Save Graph".
#pragma once

#include <QDateTime>
#include <QDialog>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"
#include "platform/settings/RegionalSettings.h"

class QAbstractButton;
class QLabel;

namespace zr::votes {

class TStatisticsCharts;
class TStatisticsPeriodBar;
class TVisitorsLists;

class TStatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  ~TStatisticsWindow() override;

  bool Busy() const;
  qint64 ID() const { return id_; }
  TStatisticsPeriodBar& PeriodBar() { return *periodBar_; }
  TVisitorsLists& VisitorsLists() { return *lists_; }
  TStatisticsCharts& Charts() { return *charts_; }
  // BSaveImageClick: the traffic chart, whatever tab is shown.
  void SaveGraph();

 protected:
  // Where the shared parts go in the window's form; every host widget has a
  // layout.
  struct THosts {
    QWidget* Period;
    QWidget* TrafficGraph;
    QWidget* TrafficUsers;
    QWidget* BillingGraph;
    QWidget* BillingUsers;
    QLabel* BusyIndicator;
    QAbstractButton* SaveImage;
    QString TrafficBarsTitle;
  };
  explicit TStatisticsWindow(std::function<QDateTime()> clock, QWidget* parent);
  // After the form is set up.
  void Install(const THosts& hosts);
  // The first steps of a main load: the busy state, charts cleared, grids and
  // the visitors search emptied; false while the window is busy.
  bool BeginLoad();
  void EndLoad() { busy_.End(); }
  // No load running, as each opening starts.
  void ResetBusy() { busy_.EndAll(); }
  static qint64 Account();
  static settings::FormatSettings Format();

  qint64 id_ = 0;

 private:
  std::function<QDateTime()> clock_;
  core::windows::TBusyState busy_;
  TStatisticsPeriodBar* periodBar_ = nullptr;
  TVisitorsLists* lists_ = nullptr;
  std::unique_ptr<TStatisticsCharts> charts_;
};

}  // namespace zr::votes
