// The vote statistics' load and what its reply shows.
#include "votes/statistics/windows/VoteStatistics.h"

#include "core/login/SessionRequestTask.h"
#include "ui_VoteStatistics.h"
#include "votes/statistics/StatisticsTexts.h"
#include "votes/statistics/windows/StatisticsCharts.h"
#include "votes/statistics/windows/StatisticsPeriodBar.h"
#include "votes/statistics/windows/VoteStatisticsRow.h"

namespace zr::votes {

// Shows one vote's statistics: an opening stores the ID, resets the controls and starts a load,
// whose reply fills totals, item rows and both charts. Reload and the vote or rate buttons start
// the same load again. The base window's busy state lets one load run at a time, and the period
// and mode are read from the controls as it starts.
TVoteStatistics::TVoteStatistics(std::function<QDateTime()> clock, QWidget* parent)
    : TStatisticsWindow(std::move(clock), parent), ui_(std::make_unique<Ui::TVoteStatistics>()) {
  ui_->setupUi(this);
  // Needs the widgets that setupUi has just created; PeriodBar() below is valid only after this
  // call.
  Install({ui_->PeriodBarHost, ui_->TabTrafficGraphHost, ui_->TabTrafficUsersHost,
           ui_->TabBillingGraphHost, ui_->TabBillingUsersHost, ui_->ImageLoading, ui_->BSaveImage,
           QStringLiteral("Votes")});
  ui_->TextCount->clear();
  connect(&PeriodBar(), &TStatisticsPeriodBar::ReloadClicked, this, &TVoteStatistics::ActionLoad);
  // Either button's change reloads once: only the one turned on asks.
  for (QRadioButton* mode : {ui_->RadioButtonVoteOnly, ui_->RadioButtonRateOnly})
    connect(mode, &QRadioButton::toggled, this, [this](bool on) {
      if (on) ActionLoad();
    });
  connect(ui_->BClose, &QToolButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, &QDialog::reject);
}

TVoteStatistics::~TVoteStatistics() = default;

// The result is false however the window was closed.
bool TVoteStatistics::Open(qint64 ID) {
  Prepare(ID);
  exec();
  return false;
}

void TVoteStatistics::Prepare(qint64 ID) {
  id_ = ID;
  ui_->TabControl->setCurrentWidget(ui_->TabVotes);
  // Toggling this switch closes the window, so it is turned back on with its signals blocked;
  // otherwise preparing a reopened window would reject it.
  ui_->SwitchClose->blockSignals(true);
  ui_->SwitchClose->setChecked(true);
  ui_->SwitchClose->blockSignals(false);
  // Must come before the load: with a busy state left over, ActionLoad would return at once and
  // the new ID would show nothing.
  ResetBusy();
  ActionLoad();
}

TVoteMode TVoteStatistics::Mode() const {
  return ui_->RadioButtonRateOnly->isChecked() ? TVoteMode::Rates : TVoteMode::Votes;
}

// Hides the rows at once, since deleteLater removes them when control is back in the event loop.
// Clearing the list then keeps Rows() free of pointers about to die.
void TVoteStatistics::ClearRows() {
  for (TVoteStatisticsRow* row : rows_) {
    row->hide();
    row->deleteLater();
  }
  rows_.clear();
}

void TVoteStatistics::ActionLoad() {
  // While busy nothing is changed, so the rows on screen stay until a load really starts.
  if (!BeginLoad()) return;
  ClearRows();
  // ID, account, period and mode are copied into the request here; the reply and the end of the
  // busy state come back through the two callbacks on the window.
  core::StartRequestTask(
      this,
      [ask = TStatisticsAsk{id_, Account(), PeriodBar().Period()}, mode = Mode()](
          core::TServerObject& server) { return LoadVoteStatistics(server, ask, mode); },
      [](TVoteStatistics& window, std::optional<TVoteStatisticsReply> reply) {
        window.Loaded(std::move(reply));
      },
      [](TVoteStatistics& window) { window.EndLoad(); });
}

void TVoteStatistics::Loaded(std::optional<TVoteStatisticsReply> reply) {
  // Without a reply the totals keep their earlier texts, while rows and charts stay empty from the
  // start of the load.
  if (!reply) return;
  ShowTotals(*reply);
  // The mode chosen when the reply arrives.
  const TVoteMode mode = Mode();
  const settings::FormatSettings fs = Format();
  auto* layout = ui_->LayoutRows;
  for (const TVoteItem& item : reply->Items) {
    auto* row = new TVoteStatisticsRow(
        ItemRowView(item, mode, reply->TotalVotes, reply->MaxRate, fs), ui_->VertScrollBox);
    // Inserting before the last layout item keeps that item at the bottom: with one item the first
    // row goes to index 0, the next to index 1, so rows follow the reply's order.
    layout->insertWidget(layout->count() - 1, row);
    rows_.append(row);
  }
  Charts().SetTraffic(TrafficPoints(reply->Traffic));
  Charts().SetBilling(BillingPoints(reply->Billing));
}

void TVoteStatistics::ShowTotals(const TVoteStatisticsReply& reply) {
  const settings::FormatSettings fs = Format();
  ui_->TextVotes->setText(QStringLiteral("Votes: ") + FormatNumber(reply.TotalVotes, fs));
  ui_->TextVisits->setText(QStringLiteral("Visits: ") + FormatNumber(reply.Visits, fs));
  ui_->TextVisitors->setText(QStringLiteral("Visitors: ") + FormatNumber(reply.Visitors, fs));
  // Plain digits, unlike the other totals, which follow the regional format.
  ui_->TextCount->setText(QString::number(reply.Items.size()));
  const QString zero = QStringLiteral("0");
  ui_->TextBillingZR->setText(QStringLiteral("ZR Credit: ") + FormatOr(reply.ZRCredit, zero, fs));
  ui_->TextBillingGSM->setText(QStringLiteral("GSM Credit: ") +
                               FormatOr(reply.GSMCredit, zero, fs));
  ui_->TextFreeAccess->setText(QStringLiteral("Free Access: ") +
                               FormatOr(reply.FreeAccess, zero, fs));
}

}  // namespace zr::votes
