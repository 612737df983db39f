// Cash withdrawal window. Its loads and the withdrawal run in tasks and each
// outcome is applied once, in its completion.
#include "wallet/money/windows/NewWithdraw.h"

#include "apps/common/OperationReply.h"
#include "apps/common/windows/RowOpen.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/ProductServices.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/logic/GridTotals.h"
#include "ui_NewWithdraw.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"

namespace zr::wallet {

// Runs a cash withdrawal from a customer account chosen in a picker. A picked account starts two
// independent loads, one for its users and one for its balances, whose completions fill the
// signatory box, the grid and the currency box. Opening a grid row copies its currency and raw
// balance into the form. ActionDoWithdraw needs an account name, an idle window, the privilege and
// a chosen signatory, then sends a copy of the form, and Withdrawn closes the dialog on success.
// The indexes of users_ and rawBalances_ match those of their widgets, so each pair is filled and
// emptied together.
TNewWithdraw::TNewWithdraw(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TNewWithdraw>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BWithdraw);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  connect(ui_->BGetAccount, &QToolButton::clicked, this, &TNewWithdraw::PickAccount);
  // Emptying the name is enough to block both a reload and a withdrawal, since each tests this
  // text first.
  connect(ui_->BitBtn3, &QToolButton::clicked, ui_->EditAccount, &QLineEdit::clear);
  connect(ui_->BWithdraw, &QPushButton::clicked, this, &TNewWithdraw::ActionDoWithdraw);
  apps::OnRowOpen(ui_->StringGrid, [this](int row) { TakeBalance(row); });
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TNewWithdraw::~TNewWithdraw() = default;

// The argument is ignored. The switch is set back on before showing, because a dialog closed
// through it was left off and would have no further off toggle to react to.
bool TNewWithdraw::LoadWithdrawInfos(int) {
  ui_->SwitchClose->setChecked(true);
  exec();
  return validated_;
}

void TNewWithdraw::PickAccount() {
  const core::records::TAllResultType pick =
      core::windows::DialogProvider()->GetAccountName(ui_->EditAccount->text());
  // A cancelled pick keeps the current account and what is shown for it.
  if (!pick.ResultBoolean) return;
  ui_->EditAccount->setText(pick.ResultString);
  // The name and the number must both be set before ActionViewInfos, which returns at once if
  // either is missing.
  accountID_ = pick.ResultInteger;
  ActionViewInfos();
}

void TNewWithdraw::ActionViewInfos() {
  if (accountID_ == 0 || ui_->EditAccount->text().isEmpty()) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = accountID_](core::TServerObject& server) {
        return ReadAccountUsers(RequestAccountUsers(server, account));
      },
      [](TNewWithdraw& window, std::optional<std::vector<TAccountUser>> users) {
        if (users) window.ShowUsers(std::move(*users));
      },
      [](TNewWithdraw& window) { window.busy_.End(); });
  // This load has its own Begin, paired with the End in its completion, because it finishes
  // independently of the users load.
  busy_.Begin();
  core::StartPoolTask(
      this,
      [account = accountID_] {
        TBalances balances;
        core::services::GetAccountBalances(account, QString(), &balances.Currencies,
                                           &balances.Balances);
        return balances;
      },
      [](TNewWithdraw& window, const TBalances& balances) {
        // The pool task has a single completion, so the busy state is ended here rather than in a
        // separate last callback.
        window.busy_.End();
        window.ShowBalances(balances);
      });
}

// No signatory is chosen for the user: the agent picks one.
void TNewWithdraw::ShowUsers(std::vector<TAccountUser> users) {
  users_ = std::move(users);
  ui_->ComboBoxUsers->clear();
  for (const TAccountUser& user : users_) ui_->ComboBoxUsers->addItem(AccountUserItem(user));
  ui_->ComboBoxUsers->setCurrentIndex(-1);
}

void TNewWithdraw::ShowBalances(const TBalances& balances) {
  QTableWidget* grid = ui_->StringGrid;
  grid->setRowCount(0);
  rawBalances_.clear();
  ui_->ComboBoxCurrency->clear();
  const settings::FormatSettings fs = settings::Regional();
  // Stops at the shorter list, so a currency without a balance, or the reverse, gets no row.
  for (int i = 0; i < balances.Currencies.size() && i < balances.Balances.size(); ++i) {
    const std::optional<double> value = core::services::StrToFloatZR(balances.Balances[i]);
    // Stopping, rather than skipping, keeps the grid row, rawBalances_ and currency index equal.
    // With "100", "x", "50" only the first row appears; skipping "x" would call insertRow(2) on a
    // one-row grid, which inserts nothing, and item(2, 1) below would be null.
    if (!value) break;
    grid->insertRow(i);
    grid->setItem(i, 0, new QTableWidgetItem(balances.Currencies[i]));
    grid->setItem(i, 1, new QTableWidgetItem(core::windows::FormatTotal(*value, fs)));
    grid->item(i, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rawBalances_ << balances.Balances[i];
    ui_->ComboBoxCurrency->addItem(balances.Currencies[i]);
  }
  // An amount taken from the previous balances would otherwise remain beside the new ones.
  ui_->EditAmount->clear();
}

// The unformatted value: a thousands separator would be sent as typed.
void TNewWithdraw::TakeBalance(int row) {
  // Row numbers index rawBalances_ directly, so a row outside the list is ignored and the form
  // stays as it is.
  if (row < 0 || row >= rawBalances_.size()) return;
  ui_->ComboBoxCurrency->setCurrentIndex(row);
  ui_->EditAmount->setText(rawBalances_[row]);
}

void TNewWithdraw::ActionDoWithdraw() {
  if (ui_->EditAccount->text().isEmpty() || busy_.Busy()) return;
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanWithDraw)) return;
  const int signatory = ui_->ComboBoxUsers->currentIndex();
  // ShowUsers leaves the box at -1, so nothing is sent until a signatory is picked; the upper
  // bound protects the lookup in users_.
  if (signatory < 0 || signatory >= int(users_.size())) return;
  TCashWithdraw w{accountID_,
                  ui_->EditAccount->text(),
                  users_[signatory],
                  ui_->EditAmount->text(),
                  ui_->ComboBoxCurrency->currentText(),
                  ui_->EditFingerPrint->text()};
  // Begin comes after every early return, since a return after it would leave the window busy with
  // no task to end it.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(), w = std::move(w)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestCashWithdraw(server, session, w));
      },
      [](TNewWithdraw& window, const apps::TOperationReply& reply) { window.Withdrawn(reply); },
      [](TNewWithdraw& window) { window.busy_.End(); });
}

void TNewWithdraw::Withdrawn(const apps::TOperationReply& reply) {
  // With no answer the outcome is not reported here, and the dialog stays open with its fields.
  if (!reply.Answered) return;
  Tell(reply.Message, QStringLiteral("Server response"));
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

void TNewWithdraw::done(int result) {
  ui_->EditAccount->clear();
  ui_->EditAmount->clear();
  ui_->ComboBoxCurrency->clear();
  ui_->ComboBoxUsers->clear();
  ui_->StringGrid->setRowCount(0);
  // Emptied along with the combo box and the grid above, so that no index can refer to a user or
  // balance of the closed session.
  users_.clear();
  rawBalances_.clear();
  QDialog::done(result);
}

}  // namespace zr::wallet
