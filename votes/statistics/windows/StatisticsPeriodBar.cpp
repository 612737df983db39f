// Period bar controls and their values.
#include "votes/statistics/windows/StatisticsPeriodBar.h"

#include "ui_StatisticsPeriodBar.h"

namespace zr::votes {

namespace {
// Presets the period controls from a given moment and reads them back as one value for the
// requests. The reload button is passed on as a signal, so the owning window decides what to load.
constexpr int kDaysBack = 20;
}

TStatisticsPeriodBar::TStatisticsPeriodBar(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TStatisticsPeriodBar>()) {
  ui_->setupUi(this);
  ui_->TimeEditFrom->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  ui_->TimeEditTo->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  connect(ui_->BReload, &QPushButton::clicked, this, &TStatisticsPeriodBar::ReloadClicked);
}

TStatisticsPeriodBar::~TStatisticsPeriodBar() = default;

void TStatisticsPeriodBar::Preset(const QDateTime& now) {
  ui_->DateEditFrom->setDate(now.date().addDays(-kDaysBack));
  ui_->DateEditTo->setDate(now.date());
  // Rebuilt from whole seconds to match the display format: 14:05:09.730 becomes 14:05:09.
  const QTime time(now.time().hour(), now.time().minute(), now.time().second());
  ui_->TimeEditFrom->setTime(time);
  ui_->TimeEditTo->setTime(time);
}

// The dates and times are filled in even when "All" is checked; the flag travels beside them.
TStatisticsPeriod TStatisticsPeriodBar::Period() const {
  return {ui_->CheckBoxAll->isChecked(), ui_->DateEditFrom->date(), ui_->DateEditTo->date(),
          ui_->TimeEditFrom->time(), ui_->TimeEditTo->time()};
}

}  // namespace zr::votes
