// "Vote Statitics:": totals, one row per voting item, the daily traffic and
// billing charts and the visitors lists of one vote service.
#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "votes/statistics/StatisticsRequests.h"
#include "votes/statistics/windows/StatisticsWindow.h"

namespace Ui {
class TVoteStatistics;
}

namespace zr::votes {

class TVoteStatisticsRow;

class TVoteStatistics final : public TStatisticsWindow {
  Q_OBJECT

 public:
  explicit TVoteStatistics(std::function<QDateTime()> clock = {}, QWidget* parent = nullptr);
  ~TVoteStatistics() override;

  // Prepares, shows modally; nothing in the window validates.
  bool Open(qint64 ID);
  // Everything before the modal show.
  void Prepare(qint64 ID);
  void ActionLoad();

  Ui::TVoteStatistics& Form() { return *ui_; }
  const QList<TVoteStatisticsRow*>& Rows() const { return rows_; }

 private:
  TVoteMode Mode() const;
  void ClearRows();
  void Loaded(std::optional<TVoteStatisticsReply> reply);
  void ShowTotals(const TVoteStatisticsReply& reply);

  std::unique_ptr<Ui::TVoteStatistics> ui_;
  QList<TVoteStatisticsRow*> rows_;
};

}  // namespace zr::votes
