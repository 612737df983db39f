// Withdrawals list. Every load is its own task; only the newest one shows.
#include "wallet/money/windows/AccountWithDraws.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/windows/DialogChrome.h"
#include "ui_AccountWithDraws.h"
#include "wallet/common/windows/ListLoad.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

TAccountWithDraws::TAccountWithDraws(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountWithDraws>()),
      openers_(DefaultMoneyOpeners()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, WithdrawsListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  SetToday(QDate::currentDate());
  connect(ui_->BActualise, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNewWithdraw, &QPushButton::clicked, this, &TAccountWithDraws::NewWithdraw);
  connect(ui_->BNewCode, &QPushButton::clicked, this, &TAccountWithDraws::NewCode);
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TAccountWithDraws::~TAccountWithDraws() = default;

void TAccountWithDraws::SetToday(const QDate& today) {
  period_->SetDates(today, today);
}

void TAccountWithDraws::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed, true);
  grid_->FirstLoad();
}

TMoneyListFilter TAccountWithDraws::Filter(int block) const {
  TMoneyListFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Type = ui_->RadioGroupType->currentIndex();
  f.Block = block;
  return f;
}

void TAccountWithDraws::ActionLoad(int block) {
  busy_.Begin();
  RunListLoad(this, grid_, &busy_, &generation_,
              [session = core::Login().Identity.Get(), f = Filter(block),
               fs = settings::Regional()](core::TServerObject& server) {
                return ReadListOutcome(WithdrawsListColumns(),
                                       RequestWithdrawsList(server, session, f), fs);
              });
}

void TAccountWithDraws::NewWithdraw() {
  // Agents (type 2 and above) withdraw for customers from the recharges list.
  if (core::Login().Identity.Get().AccountType >= 2) return;
  openers_.OperatorWithdraw();
}

void TAccountWithDraws::NewCode() {
  if (openers_.CodeRecharge()) grid_->FirstLoad();
}

}  // namespace zr::wallet
