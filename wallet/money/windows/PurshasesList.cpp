// Purchases list: its search and market-period filters and "New".
#include "wallet/money/windows/PurshasesList.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/windows/EnterButton.h"
#include "platform/clock/Clock.h"
#include "ui_PurshasesList.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

// Narrows the paged purchases list by search text and by a second date range for the market, on
// top of the base window's period. The base calls for filters through AddFilters, which reads ui_
// and market_, so both must exist before a load is made. New opens the market and reloads the
// list.
TPurshasesList::TPurshasesList(QWidget* parent)
    : TMoneyListWindow({PurchasesListColumns, RequestPurchasesList}, parent),
      ui_(std::make_unique<Ui::TPurshasesList>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BActualise);
  // Parented to this window, which therefore deletes it; it must exist before SetToday below uses
  // it.
  market_ =
      new TPeriodEdits({ui_->EditMarketStart, ui_->BMarketStart, "Select start market date"},
                       {ui_->EditMarketStop, ui_->BMarketStop, "Select stop market date"}, this);
  WireList(0);
  SetToday(clock::Today());
  resize(1024, 720);
  connect(ui_->BNew, &QPushButton::clicked, this, &TPurshasesList::New);
}

TPurshasesList::~TPurshasesList() = default;

void TPurshasesList::SetToday(const QDate& today) {
  SetPeriod(today, today);
  market_->SetDates(today, today);
}

void TPurshasesList::AddFilters(TMoneyListFilter& f) const {
  f.Search = ui_->EditSearch->text();
  f.MarketDays = ui_->CheckBoxIncludeMarketDay->isChecked();
  // The market bounds are filled in whatever the check box says; MarketDays carries whether it is
  // ticked.
  f.MarketBegin = market_->BeginID();
  f.MarketEnd = market_->EndID();
}

void TPurshasesList::New() {
  // The list is reloaded from its first page only when the opener returns true.
  if (openers_.Market()) grid_->FirstLoad();
}

}  // namespace zr::wallet
