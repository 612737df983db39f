// Weight price bands. The busy indicator keeps a load and a save apart.
#include "market/purchase/windows/ZRDeliveriesPrices.h"

#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/purchase/DeliveryRequests.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_ZRDeliveriesPrices.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::market {

// Lists weight price bands in a paged grid and edits one at a time in a panel of the same window.
// ActionNew and ActionModify fill the panel and set weigthID_, to 0 or to the row's key, and
// ActionSave sends the fields with that ID. An accepted save hides the panel and reloads the page.
// Loads and saves share one busy state, so either is dropped, not queued, while the other runs.
TZRDeliveriesPrices::TZRDeliveriesPrices(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TZRDeliveriesPrices>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(800, 560);
  grid_ = wallet::MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, WeightBandColumns(),
      [this](int block) { ActionLoad(block); }, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  connect(ui_->BNewWeigth, &QPushButton::clicked, this, &TZRDeliveriesPrices::ActionNew);
  connect(ui_->BModifyWeigth, &QPushButton::clicked, this, &TZRDeliveriesPrices::ActionModify);
  connect(grid_, &apps::TPagedGrid::rowDoubleClicked, this, &TZRDeliveriesPrices::ActionModify);
  connect(ui_->BSaveWeigth, &QPushButton::clicked, this, &TZRDeliveriesPrices::ActionSave);
  // Cancel leaves weigthID_ as it is; that does no harm, since New and Modify both set it before
  // showing the panel.
  connect(ui_->BCancelWeigth, &QPushButton::clicked, ui_->PanelNewWeigth, &QWidget::hide);
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TZRDeliveriesPrices::~TZRDeliveriesPrices() = default;

void TZRDeliveriesPrices::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  // Refilled only after a fresh currency load or when empty, so reopening the window otherwise
  // keeps the selected currency.
  if (core::Login().LoadCurrencies() || ui_->ComboBoxCurrency->count() == 0) {
    ui_->ComboBoxCurrency->clear();
    ui_->ComboBoxCurrency->addItems(
        core::Login().ReferenceLists.Get(core::TRefList::CurrenciesAll));
    SelectCurrency(core::Login().Identity.Get().DefaultCurrency);
  }
  grid_->FirstLoad();
}

void TZRDeliveriesPrices::SelectCurrency(const QString& prefix) {
  QStringList items;
  for (int i = 0; i < ui_->ComboBoxCurrency->count(); ++i)
    items << ui_->ComboBoxCurrency->itemText(i);
  // The items were copied in box order, so a position in the list is also one in the box: a match
  // on the second item gives 1.
  ui_->ComboBoxCurrency->setCurrentIndex(core::services::LocateItemIndexFromPrefix(items, prefix));
}

void TZRDeliveriesPrices::ActionLoad(int block) {
  if (!busy_.TryBegin()) return;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, block,
       fs = settings::Regional()](core::TServerObject& server) {
        return ReadWeightBands(RequestWeightPrices(server, account, block), fs);
      },
      [](TZRDeliveriesPrices& window, std::optional<wallet::TListPage> page) {
        window.busy_.End();
        // When the read fails, the grid keeps the rows it had.
        if (page) window.grid_->Show(std::move(page->Rows), page->Pages);
      });
}

void TZRDeliveriesPrices::ActionNew() {
  // Zero tells the save that this is a new band and not a change to a listed one.
  weigthID_ = 0;
  // Zeros, unlike blanks, pass the empty-field test in ActionSave.
  for (QLineEdit* edit : {ui_->EditFrom, ui_->EditTo, ui_->EditCost})
    edit->setText(QStringLiteral("0"));
  SelectCurrency(core::Login().Identity.Get().DefaultCurrency);
  ui_->PanelNewWeigth->show();
}

void TZRDeliveriesPrices::ActionModify() {
  const int row = grid_->CurrentRow();
  if (row < 0) return;
  weigthID_ = grid_->CurrentKey().toLongLong();
  // Cells are read by position: from, to, cost, currency. A change in the column order must be
  // matched here.
  const apps::TGridRow& cells = grid_->Model().Rows()[size_t(row)];
  ui_->EditFrom->setText(cells.Cells.value(0));
  ui_->EditTo->setText(cells.Cells.value(1));
  ui_->EditCost->setText(cells.Cells.value(2));
  // The cell text is matched as a prefix, so it need only be the start of a currency item.
  SelectCurrency(cells.Cells.value(3));
  ui_->PanelNewWeigth->show();
}

void TZRDeliveriesPrices::ActionSave() {
  // Only tested here; Begin() waits until every check has passed, so the early returns leave
  // nothing to release.
  if (busy_.Busy()) return;
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanCreateProduct)) return;
  // Only emptiness is tested; the texts go into the request as typed.
  if (ui_->EditCost->text().isEmpty() || ui_->EditFrom->text().isEmpty() ||
      ui_->EditTo->text().isEmpty() || ui_->ComboBoxCurrency->currentText().isEmpty()) {
    core::windows::DialogProvider()->ShowMessage(QStringLiteral("Field value missing..."),
                                                 QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  const core::TSessionIdentity session = core::Login().Identity.Get();
  TWeightBand band;
  band.WeigthID = weigthID_;
  band.AccountID = session.AccountID;
  band.AccountName = session.AccountName;
  band.From = ui_->EditFrom->text();
  band.To = ui_->EditTo->text();
  band.Cost = ui_->EditCost->text();
  band.CurrencyItem = ui_->ComboBoxCurrency->currentText();
  band.Disabled = ui_->CheckBoxDisableWeigth->isChecked();
  busy_.Begin();
  core::StartRequestTask(
      this,
      [band](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestWeightPriceSave(server, band));
      },
      [](TZRDeliveriesPrices& window, const apps::TOperationReply& answer) {
        // Must come before ReloadPage, because ActionLoad gives up when it finds the busy state
        // taken.
        window.busy_.End();
        // With no answer or a refusal the panel stays open with its values and ID, so the save can
        // be repeated.
        if (!answer.Answered) return;
        if (!answer.Ok) {
          core::windows::DialogProvider()->ShowMessage(answer.Message, QStringLiteral("Alert"), 0,
                                                       0, -1);
          return;
        }
        window.ui_->PanelNewWeigth->hide();
        window.weigthID_ = 0;
        // Reloads the page in view instead of going back to the first, so the user keeps their
        // place.
        window.grid_->ReloadPage();
      });
}

}  // namespace zr::market
