// Products list. The filter boxes fill while the first load runs, so that
// load uses the filters as they stood.
#include "market/catalogue/windows/ProductsLit.h"

#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/GridHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/catalogue/CatalogueRequests.h"
#include "market/catalogue/windows/CatalogueWindows.h"
#include "market/catalogue/windows/SellerChoiceBoxes.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_ProductsLit.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::market {

// Shows the seller's products in a paged grid and starts the actions on them. The grid asks
// ActionLoad for a block, which reads the filter boxes, sends the request and hands the outcome
// back to the grid. Opening, deleting and serial numbers first go through ChosenProduct, which
// turns the current row into a product ID and name. Changes reported as successful reload the list
// from its first block. busy_ keeps a second load from starting, and each filter box depends on an
// ID list filled together with it.
TProductsLit::TProductsLit(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TProductsLit>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 642);
  grid_ = wallet::MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, ProductsListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  connect(ui_->BReload, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNew, &QPushButton::clicked, this, &TProductsLit::ActionNew);
  connect(ui_->BOpen, &QPushButton::clicked, this, &TProductsLit::ActionOpen);
  connect(grid_, &apps::TPagedGrid::rowDoubleClicked, this, &TProductsLit::ActionOpen);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TProductsLit::ActionDelete);
  connect(ui_->BSerialNumbers, &QPushButton::clicked, this, &TProductsLit::ActionSerialNumbers);
  connect(ui_->BDownload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TProductsLit::~TProductsLit() = default;

// Runs each time the window is shown, so the choices are fetched and the list is reloaded then
// too. The two requests are started one after the other without waiting.
void TProductsLit::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  core::StartRequestTask(
      this,
      [](core::TServerObject&) {
        // Comes in the same task as the choices, so the currencies have been asked for by the time
        // ShowChoices fills the currency box from the reference lists.
        core::Login().LoadCurrencies();
        return LoadSellerChoices(kChooseFamilies | kChooseCategories);
      },
      [](TProductsLit& window, const TSellerChoices& choices) { window.ShowChoices(choices); });
  grid_->FirstLoad();
}

// Each choice box is filled together with its own ID list. ActionLoad passes the same pairs to
// ChosenID, so a box must not be refilled without its list.
void TProductsLit::ShowChoices(const TSellerChoices& choices) {
  wallet::FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed);
  FillChoiceBox(ui_->ComboBoxFamilies, choices.Families, familyIDs_);
  FillChoiceBox(ui_->ComboBoxCategories, choices.Categories, categoryNames_);
}

// Does nothing while busy. The filters are read anew for each block, so paging after a changed
// filter already uses the new values.
void TProductsLit::ActionLoad(int block) {
  if (!busy_.TryBegin()) return;
  TProductsFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.FamilyID = ChosenID(ui_->ComboBoxFamilies, familyIDs_);
  f.Category = ChosenID(ui_->ComboBoxCategories, categoryNames_);
  f.Search = ui_->EditSearch->text();
  // 0 for all, 1 for the serials view, and -1 when neither of these two buttons is checked.
  f.View = ui_->RadioViewAll->isChecked() ? 0 : ui_->RadioViewSerials->isChecked() ? 1 : -1;
  f.Block = block;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, f,
       fs = settings::Regional()](core::TServerObject& server) {
        return ReadProductsList(RequestProductsList(server, account, f), fs);
      },
      [mine = ++generation_](TProductsLit& window, wallet::TListOutcome outcome) {
        // Ends the busy state before the generation check, so an outcome that is not shown still
        // releases the window.
        window.busy_.End();
        // A failed load keeps the rows and says nothing.
        if (mine == window.generation_)
          wallet::ShowListOutcome(*window.grid_, std::move(outcome), false);
      });
}

// On false, ProdID and name keep the caller's values. The row is tested before the privilege, so
// without a chosen row no privilege check takes place. The name comes from column 0 and is used in
// the delete question and the serial-number window.
bool TProductsLit::ChosenProduct(qint64& ProdID, QString& name) const {
  const int row = grid_->CurrentRow();
  if (grid_->Model().rowCount() == 0 || row < 0) return false;
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanCreateProduct)) return false;
  ProdID = grid_->CurrentKey().toLongLong();
  name = grid_->Model().Cell(row, 0);
  return true;
}

void TProductsLit::ActionNew() {
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanCreateProduct)) return;
  // Product ID 0 stands for a new product. The list is reloaded only when the form reports true,
  // so closing it without a save leaves the grid alone.
  if (LoadProductInfos(0, false)) grid_->FirstLoad();
}

void TProductsLit::ActionOpen() {
  qint64 ProdID = 0;
  QString name;
  if (ChosenProduct(ProdID, name) && LoadProductInfos(ProdID, false)) grid_->FirstLoad();
}

void TProductsLit::ActionSerialNumbers() {
  qint64 ProdID = 0;
  QString name;
  // The result is not used: the list is not reloaded after the serial-number window.
  if (ChosenProduct(ProdID, name)) LoadProductSN(ProdID, name);
}

void TProductsLit::ActionDelete() {
  qint64 ProdID = 0;
  QString name;
  if (!ChosenProduct(ProdID, name)) return;
  if (!core::windows::DialogProvider()->SelectAction(
          QStringLiteral("Do you confirm the delete of [") + name + QStringLiteral("]"), {}, 0))
    return;
  // Set only after the user has confirmed, so a declined question leaves no busy state behind.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [ProdID](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestProductDelete(server, ProdID));
      },
      [](TProductsLit& window, const apps::TOperationReply& reply) {
        // Must come before FirstLoad: the reload ends in ActionLoad, whose TryBegin refuses while
        // the window is still busy.
        window.busy_.End();
        // With a status other than OK or NO, nothing is shown and the list stays. Both of these
        // show the message, but only reply.Ok reloads.
        if (reply.Status != QLatin1String("OK") && reply.Status != QLatin1String("NO")) return;
        wallet::Tell(reply.Message, QStringLiteral("Server response"));
        if (reply.Ok) window.grid_->FirstLoad();
      });
}

}  // namespace zr::market
