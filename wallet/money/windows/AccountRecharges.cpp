// Recharges list: its type, credit type, "New Only" and search filters, and
// the recharge and withdrawal buttons.
#include "wallet/money/windows/AccountRecharges.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/services/GridHelpers.h"
#include "ui_AccountRecharges.h"

namespace zr::wallet {

// Plugs the recharges into the shared money list window, which receives their columns and request.
// The base calls Showing before a showing's first load and AddFilters for each block it requests.
// Enter in the search or line count field starts again from the first load.
TAccountRecharges::TAccountRecharges(QWidget* parent)
    : TMoneyListWindow({RechargesColumns, RequestRecharges}, parent),
      ui_(std::make_unique<Ui::TAccountRecharges>()) {
  ui_->setupUi(this);
  // Must follow setupUi, since it finds the widgets by name, and come before the connections
  // below, which use the grid it creates.
  WireList(20);
  resize(1024, 600);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditMaxPagelines, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNewCode, &QPushButton::clicked, this, &TAccountRecharges::NewRecharge);
  connect(ui_->BNewWithdraw, &QPushButton::clicked, this, &TAccountRecharges::NewWithdraw);
  connect(ui_->BVisitorsDoanload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
}

TAccountRecharges::~TAccountRecharges() = default;

// Both settings last until the next call, because Showing resets only the search text.
void TAccountRecharges::Prepare(bool BNewWithdrawVisible, bool CheckBoxNewOnly) {
  ui_->BNewWithdraw->setVisible(BNewWithdrawVisible);
  ui_->CheckBoxNewOnly->setChecked(CheckBoxNewOnly);
}

void TAccountRecharges::Showing() {
  // Clearing the text does not emit returnPressed, so the only load is the one the base starts
  // next.
  ui_->EditSearch->clear();
}

void TAccountRecharges::AddFilters(TMoneyListFilter& f) const {
  f.Type = ui_->RadioGroupType->currentIndex();
  f.NewOnly = ui_->CheckBoxNewOnly->isChecked();
  f.Search = ui_->EditSearch->text();
  f.MaxPageLines = ui_->EditMaxPagelines->text();
  f.CreditType = ui_->PopupBoxCreditType->currentIndex();
}

void TAccountRecharges::NewRecharge() {
  openers_.Dial(QString::fromLatin1(kRechargeMenuCode));
}

void TAccountRecharges::NewWithdraw() {
  // Only agents (account type 2) withdraw for a customer from this list.
  if (core::Login().Identity.Get().AccountType != 2) return;
  // The list reloads only when the opener returns true; otherwise the current page stays.
  if (openers_.NewWithdraw(255)) grid_->FirstLoad();
}

}  // namespace zr::wallet
