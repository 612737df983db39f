// An item row filled from its view.
#include "votes/statistics/windows/VoteStatisticsRow.h"

#include "ui_VoteStatisticsRow.h"

namespace zr::votes {

TVoteStatisticsRow::TVoteStatisticsRow(const TItemRowView& view, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TVoteStatisticsRow>()) {
  ui_->setupUi(this);
  ui_->TextItemNumber->setText(view.Number);
  ui_->TextItem->setText(view.Name);
  ui_->TextDetail->setText(view.Detail);
  // A maximum of 0 would turn the bar into a busy indicator.
  ui_->ProgressBar->setRange(0, std::max(view.BarMaximum, 1));
  ui_->ProgressBar->setValue(view.BarValue);
}

TVoteStatisticsRow::~TVoteStatisticsRow() = default;

}  // namespace zr::votes
