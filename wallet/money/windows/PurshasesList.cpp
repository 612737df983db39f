// Purchases list. Every load is its own task; only the newest one shows.
#include "wallet/money/windows/PurshasesList.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/windows/DialogChrome.h"
#include "ui_PurshasesList.h"
#include "wallet/common/windows/ListLoad.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

TPurshasesList::TPurshasesList(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TPurshasesList>()),
      openers_(DefaultMoneyOpeners()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 720);
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, PurchasesListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  market_ =
      new TPeriodEdits({ui_->EditMarketStart, ui_->BMarketStart, "Select start market date"},
                       {ui_->EditMarketStop, ui_->BMarketStop, "Select stop market date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  SetToday(QDate::currentDate());
  connect(ui_->BActualise, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNew, &QPushButton::clicked, this, &TPurshasesList::New);
  connect(ui_->BMinimize, &QPushButton::clicked, this, [this] { MinimiseApplication(this); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TPurshasesList::~TPurshasesList() = default;

void TPurshasesList::SetToday(const QDate& today) {
  period_->SetDates(today, today);
  market_->SetDates(today, today);
}

void TPurshasesList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed, true);
  grid_->FirstLoad();
}

TMoneyListFilter TPurshasesList::Filter(int block) const {
  TMoneyListFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Search = ui_->EditSearch->text();
  f.MarketDays = ui_->CheckBoxIncludeMarketDay->isChecked();
  f.MarketBegin = market_->BeginID();
  f.MarketEnd = market_->EndID();
  f.Block = block;
  return f;
}

void TPurshasesList::ActionLoad(int block) {
  busy_.Begin();
  RunListLoad(this, grid_, &busy_, &generation_,
              [session = core::Login().Identity.Get(), f = Filter(block),
               fs = settings::Regional()](core::TServerObject& server) {
                return ReadListOutcome(PurchasesListColumns(),
                                       RequestPurchasesList(server, session, f), fs);
              });
}

void TPurshasesList::New() {
  if (openers_.Market()) grid_->FirstLoad();
}

}  // namespace zr::wallet
