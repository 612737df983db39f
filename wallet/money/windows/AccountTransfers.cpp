// Transfers list: its search and user filters and "New Transfer".
#include "wallet/money/windows/AccountTransfers.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/services/GridHelpers.h"
#include "ui_AccountTransfers.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {

// Plugs the transfers into the shared money list window, adding a search text and a user to its
// filters. Enter in the search field, or a transfer the opener reports as done, starts again from
// the first load.
TAccountTransfers::TAccountTransfers(QWidget* parent)
    : TMoneyListWindow({TransfersListColumns, RequestTransfersList}, parent),
      ui_(std::make_unique<Ui::TAccountTransfers>()) {
  ui_->setupUi(this);
  WireList(20);
  resize(1024, 600);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNewTransfer, &QPushButton::clicked, this, &TAccountTransfers::NewTransfer);
  connect(ui_->BDownload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
}

TAccountTransfers::~TAccountTransfers() = default;

void TAccountTransfers::Showing() {
  // The user box is filled before the first load because AddFilters reads its text. The search
  // text is not reset here, so it carries over to the next showing.
  FillUsersBox(ui_->ComboBoxUsers);
}

void TAccountTransfers::AddFilters(TMoneyListFilter& f) const {
  f.Search = ui_->EditSearch->text();
  f.User = ui_->ComboBoxUsers->currentText();
}

void TAccountTransfers::NewTransfer() {
  if (openers_.NewTransfer()) grid_->FirstLoad();
}

}  // namespace zr::wallet
