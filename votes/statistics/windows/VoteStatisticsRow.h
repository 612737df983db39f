// One voting item's row in "Votes": number, name, bar and detail.
#pragma once

#include <QFrame>
#include <memory>

#include "votes/statistics/StatisticsTexts.h"

namespace Ui {
class TVoteStatisticsRow;
}

namespace zr::votes {

class TVoteStatisticsRow final : public QFrame {
  Q_OBJECT

 public:
  explicit TVoteStatisticsRow(const TItemRowView& view, QWidget* parent = nullptr);
  ~TVoteStatisticsRow() override;

  Ui::TVoteStatisticsRow& Form() { return *ui_; }

 private:
  std::unique_ptr<Ui::TVoteStatisticsRow> ui_;
};

}  // namespace zr::votes
