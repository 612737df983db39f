// Deliveries list. Every load is its own task; only the newest one shows.
#include "market/purchase/windows/ZRDeliveries.h"

#include "apps/common/windows/PagedGrid.h"
#include "apps/common/windows/SharedWindow.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "market/purchase/DeliveryRequests.h"
#include "market/purchase/windows/ZRDeliveriesPrices.h"
#include "market/purchase/windows/ZRDeliveryForm.h"
#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_ZRDeliveries.h"
#include "wallet/common/windows/ListWindowParts.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::market {
namespace {

// Lists deliveries in a paged grid, filtered by currency, text and dates, and opens a sale or the
// price window through replaceable functions. Reload, Enter in the search and showing the window
// go through the grid's FirstLoad, and the grid asks for blocks through a callback to ActionLoad.
// That method collects the filter, sends it in a task and gives the outcome to the grid. Loads may
// overlap, and generation_ decides which reply is shown.
TZRDeliveriesOpeners SharedOpeners(TZRDeliveriesOpeners openers) {
  if (!openers.OpenDelivery)
    openers.OpenDelivery = [](qint64 SaleID) {
      return apps::SharedWindow<TZRDeliveryForm>().LoadProductInfos(SaleID);
    };
  if (!openers.ShowPrices)
    openers.ShowPrices = [] { apps::SharedWindow<TZRDeliveriesPrices>().exec(); };
  return openers;
}

}  // namespace

TZRDeliveries::TZRDeliveries(TZRDeliveriesOpeners openers, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TZRDeliveries>()),
      openers_(SharedOpeners(std::move(openers))) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 720);
  grid_ = wallet::MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, DeliveriesColumns(),
      [this](int block) { ActionLoad(block); }, this);
  purchase_ = new wallet::TPeriodEdits(
      {ui_->EditDebutEnregistrement, ui_->BSelectDebutEnregistrement, "Select start purchase date"},
      {ui_->EditFinEnregistrement, ui_->BSelectFinEnregistrement, "Select stop purchase date"},
      this);
  market_ = new wallet::TPeriodEdits(
      {ui_->EditMarketStart, ui_->BitBtn2, "Select start market date"},
      {ui_->EditMarketStop, ui_->BitBtn1, "Select stop market date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  // Needs both period objects, so it comes after they are created.
  SetToday(clock::Today());
  connect(ui_->BReload, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BOpen, &QPushButton::clicked, this, &TZRDeliveries::ActionOpen);
  connect(grid_, &apps::TPagedGrid::rowDoubleClicked, this, &TZRDeliveries::ActionOpen);
  connect(ui_->BPrices, &QPushButton::clicked, this, [this] { openers_.ShowPrices(); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TZRDeliveries::~TZRDeliveries() = default;

void TZRDeliveries::SetToday(const QDate& today) {
  // Both ends get the same day, so each period starts out as that single day.
  purchase_->SetDates(today, today);
  market_->SetDates(today, today);
}

void TZRDeliveries::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // All currencies by default: the first item stays empty and chosen.
  QComboBox* box = ui_->ComboBoxCurrency;
  // The box is refilled only when the currencies were loaded anew or it is empty; otherwise the
  // currency chosen earlier survives a reopening.
  if (core::Login().LoadCurrencies() || box->count() == 0) {
    box->clear();
    box->addItem(QString());
    box->addItems(core::Login().ReferenceLists.Get(core::TRefList::CurrenciesUsed));
  }
  // Comes after the currency box is filled, because ActionLoad reads its current text.
  grid_->FirstLoad();
  ui_->SwitchClose->setChecked(true);
}

void TZRDeliveries::ActionLoad(int block) {
  TDeliveriesFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.Search = ui_->EditSearch->text();
  f.Begin = purchase_->BeginID();
  f.End = purchase_->EndID();
  f.IncludeMarketDay = ui_->CheckBoxIncludeMarketDay->isChecked();
  f.MarketBegin = market_->BeginID();
  f.MarketEnd = market_->EndID();
  f.NewOnly = ui_->CheckBoxNewOnly->isChecked();
  f.Block = block;
  // Loads are not refused while one runs: each begins the indicator once and its own reply ends it
  // once.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, f,
       fs = settings::Regional()](core::TServerObject& server) {
        return ReadDeliveriesOutcome(RequestDeliveries(server, account, f), fs);
      },
      [mine = ++generation_](TZRDeliveries& window, wallet::TListOutcome outcome) {
        // Ended before the comparison, so an outdated reply still releases its share of the
        // indicator.
        window.busy_.End();
        if (mine == window.generation_) wallet::ShowListOutcome(*window.grid_, std::move(outcome));
      });
}

void TZRDeliveries::ActionOpen() {
  // A negative row means none is selected, so there is no key to read.
  if (grid_->CurrentRow() < 0) return;
  const qint64 SaleID = grid_->CurrentKey().toLongLong();
  // The list changes only when the delivery window reports an accepted code; it then starts again
  // from the first page.
  if (openers_.OpenDelivery(SaleID)) grid_->FirstLoad();
}

}  // namespace zr::market
