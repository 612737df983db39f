// Paid bills list. Every load is its own task; only the newest one shows.
#include "wallet/bills/windows/AccountBillsPayments.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "ui_AccountBillsPayments.h"

namespace zr::wallet {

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
  SetToday(QDate::currentDate());
  ConnectAccountPicker(*ui_, this);
  connect(ui_->BLoad, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditMaxPagelines, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNewPayBill, &QPushButton::clicked, this, [this] { openers_.SearchBill(); });
  connect(ui_->BMinimize, &QPushButton::clicked, this, [this] { MinimiseApplication(this); });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TAccountBillsPayments::~TAccountBillsPayments() = default;

void TAccountBillsPayments::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed);
  FillCountryBox(ui_->ComboBoxCountries);
  grid_->FirstLoad();
}

void TAccountBillsPayments::ActionLoad(int block) {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(), f = PaidBillFilter(*ui_, periods_, block),
       fs = settings::Regional()](core::TServerObject& server) {
        return ReadListOutcome(BillsPaymentsColumns(), RequestBillsPayments(server, session, f),
                               fs);
      },
      [generation = ++generation_](TAccountBillsPayments& window, TListOutcome outcome) {
        if (generation == window.generation_) ShowListOutcome(*window.grid_, std::move(outcome));
      },
      [](TAccountBillsPayments& window) { window.busy_.End(); });
}

}  // namespace zr::wallet
