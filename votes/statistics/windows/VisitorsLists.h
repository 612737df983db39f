// The two visitors lists of a statistics window ("Users" under "Trafric" and
// under "Billing"): their filters, grids, "Reload", "Download" and the cell
// shown on a double-click.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "votes/statistics/StatisticsRequests.h"

namespace zr::core::windows {
class TBusyState;
}

namespace Ui {
class TVisitorsPane;
}

namespace zr::apps {
class TGridModel;
}

namespace zr::votes {

// One list's controls and grid; the billing one has no "Show Details".
class TVisitorsPane final : public QWidget {
  Q_OBJECT

 public:
  TVisitorsPane(bool billing, QWidget* parent = nullptr);
  ~TVisitorsPane() override;

  bool Billing() const { return billing_; }
  TVisitorsFilter Filter() const;
  apps::TGridModel& Model() { return *model_; }
  Ui::TVisitorsPane& Form() { return *ui_; }
  void ShowCell(const QModelIndex& index);
  void Download();

 private:
  std::unique_ptr<Ui::TVisitorsPane> ui_;
  apps::TGridModel* model_;
  bool billing_;
};

// What the lists take from their window.
struct TVisitorsHost {
  core::windows::TBusyState* Busy;  // the window's
  std::function<qint64()> ID;
  std::function<TStatisticsPeriod()> Period;
};

class TVisitorsLists final : public QObject {
  Q_OBJECT

 public:
  TVisitorsLists(TVisitorsHost host, QWidget* trafficUsers, QWidget* billingUsers);

  TVisitorsPane& Visitors() { return *visitors_; }
  TVisitorsPane& BillingVisitors() { return *billing_; }
  // ActionVisitorsLoad and the billing one: nothing while the window is busy.
  void Load(bool billing);
  // Both grids emptied and the visitors search text, as a main load does.
  void Clear();

 private:
  void Loaded(bool billing, std::optional<std::vector<QStringList>> cells);

  TVisitorsHost host_;
  TVisitorsPane* visitors_;
  TVisitorsPane* billing_;
};

}  // namespace zr::votes
