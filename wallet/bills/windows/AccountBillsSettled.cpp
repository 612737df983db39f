// Settled bills list. One load at a time; a failed load shows nothing.
#include "wallet/bills/windows/AccountBillsSettled.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/GridHelpers.h"
#include "core/windows/DialogChrome.h"
#include "platform/clock/Clock.h"
#include "ui_AccountBillsSettled.h"
#include "wallet/common/windows/ListLoad.h"

namespace zr::wallet {

// Runs the settled bills window with one load at a time. The load button and both edit boxes go
// through ActionLoad, which asks the grid for its first page; the grid then calls LoadPage with a
// block, and LoadPage reads the form and starts the task. Unlike the paid bills window, showing
// this one starts no load: LoadBillsSettlementsView does that.
TAccountBillsSettled::TAccountBillsSettled(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountBillsSettled>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 715);
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, BillsSettledColumns(),
      [this](int block) { LoadPage(block); }, this);
  periods_ = MakeBillPeriods(*ui_, this);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  SetToday(clock::Today());
  ConnectAccountPicker(*ui_, this);
  connect(ui_->BLoad, &QPushButton::clicked, this, &TAccountBillsSettled::ActionLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, this, &TAccountBillsSettled::ActionLoad);
  connect(ui_->EditMaxPagelines, &QLineEdit::returnPressed, this,
          &TAccountBillsSettled::ActionLoad);
  connect(ui_->BDownload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TAccountBillsSettled::~TAccountBillsSettled() = default;

void TAccountBillsSettled::LoadBillsSettlementsView() {
  // Comes before exec, which returns only once the window closes. A SetNewOnly call must come
  // earlier still to affect this load, because LoadPage reads the check box.
  ActionLoad();
  exec();
}

void TAccountBillsSettled::SetNewOnly(bool CheckBoxNewOnly) {
  ui_->CheckBoxNewOnly->setChecked(CheckBoxNewOnly);
}

void TAccountBillsSettled::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed);
  FillCountryBox(ui_->ComboBoxCountries);
}

void TAccountBillsSettled::ActionLoad() {
  if (Busy()) return;
  grid_->FirstLoad();
}

void TAccountBillsSettled::LoadPage(int block) {
  // The grid can call this without passing through ActionLoad, as when another page is asked for,
  // so it needs its own guard. A request made while busy is dropped.
  if (!busy_.TryBegin()) return;
  TBillListFilter f = PaidBillFilter(*ui_, periods_, block);
  // Completes the filter for this window, since the settled list is the one that sends NewOnly, in
  // slot 14.
  f.NewOnly = ui_->CheckBoxNewOnly->isChecked();
  RunListLoad(
      this, grid_, &busy_, &generation_,
      [session = core::Login().Identity.Get(), f,
       fs = settings::Regional()](core::TServerObject& server) {
        return ReadListOutcome(BillsSettledColumns(), RequestBillsSettled(server, session, f), fs);
      },
      false);
}

}  // namespace zr::wallet
