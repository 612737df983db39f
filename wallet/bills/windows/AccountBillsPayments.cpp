// Paid bills list. Every load is its own task; only the newest one shows.
#include "wallet/bills/windows/AccountBillsPayments.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "platform/clock/Clock.h"
#include "ui_AccountBillsPayments.h"
#include "wallet/common/windows/ListLoad.h"

namespace zr::wallet {

// Runs the paid bills window: the load button, the search box and the page-size box ask the grid
// for its first page, and the grid calls back ActionLoad with a block number. ActionLoad starts a
// task whose outcome RunListLoad brings to the grid. In the constructor, grid_ must exist before
// signals are connected to it, and periods_ before SetToday, which forwards to it.
TAccountBillsPayments::TAccountBillsPayments(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountBillsPayments>()),
      openers_(DefaultBillOpeners()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 720);
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, BillsPaymentsColumns(),
      [this](int block) { ActionLoad(block); }, this);
  periods_ = MakeBillPeriods(*ui_, this);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  SetToday(clock::Today());
  ConnectAccountPicker(*ui_, this);
  connect(ui_->BLoad, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditMaxPagelines, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNewPayBill, &QPushButton::clicked, this, [this] { openers_.SearchBill(); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TAccountBillsPayments::~TAccountBillsPayments() = default;

void TAccountBillsPayments::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed);
  FillCountryBox(ui_->ComboBoxCountries);
  // Comes last because the load reads its filter from the form, so the currency and country boxes
  // must be filled first.
  grid_->FirstLoad();
}

void TAccountBillsPayments::ActionLoad(int block) {
  busy_.Begin();
  // Session, filter and settings are copied into the task when it is created, so it reads no
  // widget while the user edits the form. Nothing here turns away a second load, hence the shared
  // generation_.
  RunListLoad(this, grid_, &busy_, &generation_,
              [session = core::Login().Identity.Get(), f = PaidBillFilter(*ui_, periods_, block),
               fs = settings::Regional()](core::TServerObject& server) {
                return ReadListOutcome(BillsPaymentsColumns(),
                                       RequestBillsPayments(server, session, f), fs);
              });
}

}  // namespace zr::wallet
