// Recharges list. Every load is its own task; only the newest one shows.
#include "wallet/money/windows/AccountRecharges.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/services/GridHelpers.h"
#include "core/windows/DialogChrome.h"
#include "ui_AccountRecharges.h"
#include "wallet/common/windows/ListLoad.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

TAccountRecharges::TAccountRecharges(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountRecharges>()),
      openers_(DefaultMoneyOpeners()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 600);
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, RechargesColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  SetToday(QDate::currentDate());
  connect(ui_->BActualise, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditMaxPagelines, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNewCode, &QPushButton::clicked, this, &TAccountRecharges::NewRecharge);
  connect(ui_->BNewWithdraw, &QPushButton::clicked, this, &TAccountRecharges::NewWithdraw);
  connect(ui_->BVisitorsDoanload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TAccountRecharges::~TAccountRecharges() = default;

void TAccountRecharges::Prepare(bool BNewWithdrawVisible, bool CheckBoxNewOnly) {
  ui_->BNewWithdraw->setVisible(BNewWithdrawVisible);
  ui_->CheckBoxNewOnly->setChecked(CheckBoxNewOnly);
}

void TAccountRecharges::SetToday(const QDate& today) {
  period_->SetDates(today.addDays(-20), today);
}

void TAccountRecharges::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->EditSearch->clear();
  ui_->SwitchClose->setChecked(true);
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed, true);
  grid_->FirstLoad();
}

TMoneyListFilter TAccountRecharges::Filter(int block) const {
  TMoneyListFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Type = ui_->RadioGroupType->currentIndex();
  f.NewOnly = ui_->CheckBoxNewOnly->isChecked();
  f.Search = ui_->EditSearch->text();
  f.MaxPageLines = ui_->EditMaxPagelines->text();
  f.CreditType = ui_->PopupBoxCreditType->currentIndex();
  f.Block = block;
  return f;
}

void TAccountRecharges::ActionLoad(int block) {
  busy_.Begin();
  RunListLoad(this, grid_, &busy_, &generation_,
              [session = core::Login().Identity.Get(), f = Filter(block),
               fs = settings::Regional()](core::TServerObject& server) {
                return ReadListOutcome(RechargesColumns(), RequestRecharges(server, session, f),
                                       fs);
              });
}

void TAccountRecharges::NewRecharge() {
  openers_.Dial(QString::fromLatin1(kRechargeMenuCode));
}

void TAccountRecharges::NewWithdraw() {
  // Only agents (account type 2) withdraw for a customer from this list.
  if (core::Login().Identity.Get().AccountType != 2) return;
  if (openers_.NewWithdraw(255)) grid_->FirstLoad();
}

}  // namespace zr::wallet
