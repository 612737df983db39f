// The inquiry statistics' load and what its reply shows.
#include "votes/statistics/windows/InquiryStatistics.h"

#include "core/login/SessionRequestTask.h"
#include "ui_InquiryStatistics.h"
#include "votes/statistics/StatisticsTexts.h"
#include "votes/statistics/windows/StatisticsCharts.h"
#include "votes/statistics/windows/StatisticsPeriodBar.h"

namespace zr::votes {

// Loads the statistics of one inquiry and shows them as totals and charts in a modal dialog.
// Prepare sets the inquiry and starts the first load, and the period bar's reload button runs the
// same ActionLoad again. The reply comes back to Loaded, which fills the labels and charts.
// setupUi has to run before Install, which is handed the widgets it creates.
TInquiryStatistics::TInquiryStatistics(std::function<QDateTime()> clock, QWidget* parent)
    : TStatisticsWindow(std::move(clock), parent), ui_(std::make_unique<Ui::TInquiryStatistics>()) {
  ui_->setupUi(this);
  Install({ui_->PeriodBarHost, ui_->TabTrafficGraphHost, ui_->TabTrafficUsersHost,
           ui_->TabBillingGraphHost, ui_->TabBillingUsersHost, ui_->ImageLoading, ui_->BSaveImage,
           QString()});
  connect(&PeriodBar(), &TStatisticsPeriodBar::ReloadClicked, this,
          &TInquiryStatistics::ActionLoad);
  connect(ui_->BClose, &QToolButton::clicked, this, &QDialog::reject);
}

TInquiryStatistics::~TInquiryStatistics() = default;

bool TInquiryStatistics::Open(qint64 ID) {
  Prepare(ID);
  // exec returns only when the dialog closes; its result is dropped and the caller gets false
  // however it was closed.
  exec();
  return false;
}

void TInquiryStatistics::Prepare(qint64 ID) {
  // The ID must be stored before ActionLoad, which copies it into the request.
  id_ = ID;
  ui_->TabControl->setCurrentWidget(ui_->TabTraffic);
  ResetBusy();
  ActionLoad();
}

void TInquiryStatistics::ActionLoad() {
  // When BeginLoad declines, no task is started.
  if (!BeginLoad()) return;
  // The ask is captured by value, so the request keeps the period chosen at its start even if the
  // bar changes while it runs.
  core::StartRequestTask(
      this,
      [ask = TStatisticsAsk{id_, Account(), PeriodBar().Period()}](core::TServerObject& server) {
        return LoadInquiryStatistics(server, ask);
      },
      [](TInquiryStatistics& window, std::optional<TInquiryStatisticsReply> reply) {
        window.Loaded(std::move(reply));
      },
      [](TInquiryStatistics& window) { window.EndLoad(); });
}

void TInquiryStatistics::Loaded(std::optional<TInquiryStatisticsReply> reply) {
  // Without a reply the texts and charts already shown stay as they are.
  if (!reply) return;
  const settings::FormatSettings fs = Format();
  ui_->TextBillingZR->setText(QStringLiteral("ZR Credit: ") + FormatNumber(reply->ZRCredit, fs));
  ui_->TextBillingGSM->setText(QStringLiteral("GSM Credit: ") + FormatNumber(reply->GSMCredit, fs));
  ui_->TextFreeAccess->setText(QStringLiteral("Free Access: ") +
                               FormatNumber(reply->FreeAccess, fs));
  ui_->TextVisits->setText(QStringLiteral("Visits: ") + FormatNumber(reply->Visits, fs));
  ui_->TextVisitors->setText(QStringLiteral("Visitors: ") + FormatNumber(reply->Visitors, fs));
  ui_->TextHeader->setText(reply->Header);
  Charts().SetTraffic(TrafficPoints(reply->Traffic));
  Charts().SetBilling(BillingPoints(reply->Billing));
}

}  // namespace zr::votes
