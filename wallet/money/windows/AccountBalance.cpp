// Balances window. Each load owns its reply, so two loads never mix rows.
#include "wallet/money/windows/AccountBalance.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/GridTotals.h"
#include "ui_AccountBalance.h"
#include "wallet/money/BalanceRequests.h"

namespace zr::wallet {

// Shows an account's balances in one chosen currency. Each showing fills the currency box and then
// loads, in that order, because ActionLoad reads the selected currency. The request runs in a task
// whose reply returns to the window, where Display rebuilds the grid. Loads share the busy state
// and a generation counter that tells a late reply from the current one.
TAccountBalance::TAccountBalance(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountBalance>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  resize(500, 564);
  // Column 3 is the operator: Display still fills it, so the value is in the grid but not on view.
  ui_->StringGrid->setColumnHidden(3, true);
  connect(ui_->BActualise, &QPushButton::clicked, this, &TAccountBalance::ActionLoad);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TAccountBalance::~TAccountBalance() = default;

void TAccountBalance::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  FillCurrencies();
  ActionLoad();
}

void TAccountBalance::FillCurrencies() {
  core::TLogin& session = core::Login();
  // When the currency load fails, a box that already has entries keeps them and its selection; an
  // empty one is still filled from the session's list.
  if (!session.LoadCurrencies() && ui_->ComboBoxCurrency->count() > 0) return;
  ui_->ComboBoxCurrency->clear();
  ui_->ComboBoxCurrency->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesUsed));
  // findText gives -1 when the default currency is not in the list, and ActionLoad then sends
  // nothing.
  ui_->ComboBoxCurrency->setCurrentIndex(
      ui_->ComboBoxCurrency->findText(session.Identity.Get().DefaultCurrency));
}

void TAccountBalance::ActionLoad() {
  // Without a selection the load does not go and the grid stays as it is.
  if (ui_->ComboBoxCurrency->currentIndex() < 0) return;
  busy_.Begin();
  // Account and currency are copied into the task, so changing the selection meanwhile does not
  // alter a running request.
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID,
       currency = ui_->ComboBoxCurrency->currentText()](core::TServerObject& server) {
        return ReadBalances(RequestBalances(server, account, currency));
      },
      [generation = ++generation_](TAccountBalance& window,
                                   const std::optional<std::vector<TBalanceRow>>& rows) {
        // Two quick loads get generations 1 and 2; if reply 1 comes last, 1 differs from 2 and it
        // is dropped. A reply without rows leaves the grid as it was.
        if (rows && generation == window.generation_) window.Display(*rows);
      },
      [](TAccountBalance& window) { window.busy_.End(); });
}

void TAccountBalance::Display(const std::vector<TBalanceRow>& rows) {
  QTableWidget* grid = ui_->StringGrid;
  grid->setRowCount(0);
  const settings::FormatSettings fs = settings::Regional();
  for (const TBalanceRow& row : rows) {
    const int r = grid->rowCount();
    grid->insertRow(r);
    // The row came but its balance reads as no number: it stays empty and ends the display.
    const QStringList cells =
        row.Balance ? QStringList{row.Currency, core::windows::FormatTotal(*row.Balance, fs),
                                  row.CreditType, row.Operator}
                    : QStringList(4);
    for (int c = 0; c < 4; ++c) grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    grid->item(r, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With three rows and no balance in the second, the grid ends with two rows, the second blank.
    if (!row.Balance) break;
  }
}

}  // namespace zr::wallet
