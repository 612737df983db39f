// Sales list. Loads are not guarded; only the newest one shows.
#include "market/catalogue/windows/ProductsSales.h"

#include "apps/alerts/windows/SMSSettings.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/GridHelpers.h"
#include "core/windows/DialogChrome.h"
#include "market/catalogue/CatalogueRequests.h"
#include "market/catalogue/windows/SellerChoiceBoxes.h"
#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_ProductsSales.h"
#include "wallet/common/windows/ListWindowParts.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::market {

// Shows the seller's sales in a paged grid, filtered by currency, text, publication, product and
// two date periods. The reload button and Enter in the search or page-lines box ask the grid for
// its first block; the grid then calls ActionLoad, which gathers the filters and sends the
// request. Loads may overlap, so each one takes a number from generation_ and only the outcome
// with the latest number reaches the grid. The choice boxes are filled by a separate task that the
// first load does not wait for.
TProductsSales::TProductsSales(std::function<void()> ShowPublished, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TProductsSales>()),
      showPublished_(std::move(ShowPublished)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 720);
  grid_ = wallet::MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, SalesListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  purchase_ = new wallet::TPeriodEdits(
      {ui_->EditDebutEnregistrement, ui_->BSelectDebutEnregistrement, "Select start purchase date"},
      {ui_->EditFinEnregistrement, ui_->BSelectFinEnregistrement, "Select stop purchase date"},
      this);
  market_ = new wallet::TPeriodEdits(
      {ui_->EditMarketStart, ui_->BitBtn2, "Select start market date"},
      {ui_->EditMarketStop, ui_->BitBtn1, "Select stop market date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  // Has to follow the creation of purchase_ and market_, since SetToday uses both pointers.
  SetToday(clock::Today());
  connect(ui_->BReload, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditMaxPagelines, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BMonitor, &QPushButton::clicked, this, [this] {
    // The callback may be empty, and calling an empty std::function throws; the button then does
    // nothing.
    if (showPublished_) showPublished_();
  });
  connect(ui_->BSMSSettings, &QPushButton::clicked, this, [] { apps::alerts::ShowSMSSettings(); });
  connect(ui_->BDownload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TProductsSales::~TProductsSales() = default;

// Both periods run from 20 days back up to the given day: for 21 March they start on 1 March.
void TProductsSales::SetToday(const QDate& today) {
  purchase_->SetDates(today.addDays(-20), today);
  market_->SetDates(today.addDays(-20), today);
}

void TProductsSales::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  // No currency chosen: all of them.
  QComboBox* box = ui_->ComboBoxCurrency;
  // LoadCurrencies runs on each show because it stands first in the condition. When it returns
  // false and the box has entries, the box is left alone and the chosen currency survives.
  if (core::Login().LoadCurrencies() || box->count() == 0) {
    box->clear();
    box->addItems(core::Login().ReferenceLists.Get(core::TRefList::CurrenciesUsed));
    // Adding items to an empty combo box selects the first one, so the selection is removed.
    // currentText() is then empty, and that is what ActionLoad sends as the currency.
    box->setCurrentIndex(-1);
  }
  core::StartRequestTask(
      this,
      [products = ui_->ComboBoxProdNames->count() == 0](core::TServerObject&) {
        return LoadSellerChoices(kChoosePublications | (products ? kChooseProducts : 0u));
      },
      [](TProductsSales& window, const TSellerChoices& choices) { window.ShowChoices(choices); });
  grid_->FirstLoad();
}

// Keeps each box and its ID list in step; ActionLoad looks up the chosen entry through the same
// pairs.
void TProductsSales::ShowChoices(const TSellerChoices& choices) {
  FillChoiceBox(ui_->ComboBoxProdNames, choices.Products, productIDs_);
  FillChoiceBox(ui_->ComboBoxPublication, choices.Publications, pubIDs_);
}

// Reads the filters at the moment of the call, so a block asked for later uses what the boxes hold
// by then.
void TProductsSales::ActionLoad(int block) {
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
  f.Seller =
      TSellerSalesFilter{ui_->EditMaxPagelines->text(), ChosenID(ui_->ComboBoxPublication, pubIDs_),
                         ChosenID(ui_->ComboBoxProdNames, productIDs_)};
  // Each load calls Begin, and its outcome calls End even when it is outdated, so the calls stay
  // paired when loads overlap.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, f,
       fs = settings::Regional()](core::TServerObject& server) {
        return ReadSalesList(RequestDeliveries(server, account, f), fs);
      },
      [mine = ++generation_](TProductsSales& window, wallet::TListOutcome outcome) {
        window.busy_.End();
        if (mine == window.generation_) wallet::ShowListOutcome(*window.grid_, std::move(outcome));
      });
}

}  // namespace zr::market
