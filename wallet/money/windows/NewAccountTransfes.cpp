// Transfer window. The result shows once, from the task's completion; the
// typed code leaves with the window.
#include "wallet/money/windows/NewAccountTransfes.h"

#include "apps/activation/ActivationRequests.h"
#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_NewAccountTransfes.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/NoDefaultCode.h"
#include "wallet/money/TransferRequests.h"

namespace zr::wallet {
namespace {

// Collects a transfer, checks it, sends it and tells the caller whether it was accepted.
// DoTransfer first calls Prepare, which resets the result, asks for the credit types and fills the
// currencies, and then blocks in exec. The transfer button checks the typed values before a task
// sends them, and Transferred handles the reply. The credit type load and the transfer share one
// busy state, so no transfer starts while either is running.
const QString kNoPrivileges = QStringLiteral("You have no privileges for this operation...");

}  // namespace

TNewAccountTransfes::TNewAccountTransfes(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TNewAccountTransfes>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BTransfer);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  resize(490, 325);
  ui_->EditCode->setPlaceholderText(apps::FinancialCodePrompt());
  connect(ui_->BTransfer, &QPushButton::clicked, this, &TNewAccountTransfes::ActionDoTransfer);
  connect(ui_->BGetAccount, &QToolButton::clicked, this, &TNewAccountTransfes::PickAccount);
  connect(ui_->BClearSearch, &QToolButton::clicked, this, [this] {
    ui_->EditAccount->clear();
    // The ID goes with the name; otherwise a later transfer would still carry the account just
    // removed.
    receiverID_ = 0;
  });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TNewAccountTransfes::~TNewAccountTransfes() = default;

bool TNewAccountTransfes::DoTransfer() {
  Prepare();
  exec();
  return validated_;
}

void TNewAccountTransfes::Prepare() {
  validated_ = false;
  ActionLoadCreditTypes();
  core::TLogin& session = core::Login();
  session.LoadCurrencies();
  QStringList currencies = session.ReferenceLists.Get(core::TRefList::CurrenciesUsed);
  // removeFirst must not run on an empty list, hence the test. A blank entry and two currencies
  // leave two, with the first selected below.
  if (!currencies.isEmpty()) currencies.removeFirst();  // the session's empty entry
  ui_->ComboBoxCurrency->clear();
  ui_->ComboBoxCurrency->addItems(currencies);
  ui_->ComboBoxCurrency->setCurrentIndex(currencies.isEmpty() ? -1 : 0);
}

void TNewAccountTransfes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  ui_->EditCode->clear();
}

// Runs on accept and reject alike, so no receiver or code survives into another opening.
// validated_ is left alone because DoTransfer reads it after exec returns.
void TNewAccountTransfes::done(int result) {
  for (QLineEdit* edit : {ui_->EditAccount, ui_->EditAmount, ui_->EditCode, ui_->EditFingerPrint})
    edit->clear();
  receiverID_ = 0;
  QDialog::done(result);
}

void TNewAccountTransfes::ActionLoadCreditTypes() {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return ReadCreditTypes(RequestCreditTypes(server, account));
      },
      [](TNewAccountTransfes& window, std::optional<TCreditTypes> types) {
        // A reply without types keeps the names and IDs already held.
        if (types) window.ApplyCreditTypes(std::move(*types));
      },
      [](TNewAccountTransfes& window) { window.busy_.End(); });
}

void TNewAccountTransfes::ApplyCreditTypes(TCreditTypes types) {
  // Names and IDs are replaced together, since the box's index is later used to look up the ID.
  creditTypes_ = std::move(types);
  ui_->PopupBoxCreditType->clear();
  ui_->PopupBoxCreditType->addItems(creditTypes_.Names);
  ui_->PopupBoxCreditType->setCurrentIndex(creditTypes_.Names.isEmpty() ? -1 : 0);
}

void TNewAccountTransfes::PickAccount() {
  const core::records::TAllResultType pick =
      core::windows::DialogProvider()->GetAccountName(ui_->EditAccount->text());
  // A pick that was not confirmed leaves both the account text and its ID untouched.
  if (!pick.ResultBoolean) return;
  ui_->EditAccount->setText(pick.ResultString);
  receiverID_ = pick.ResultInteger;
}

void TNewAccountTransfes::ActionDoTransfer() {
  if (busy_.Busy()) return;
  const int typeIndex = ui_->PopupBoxCreditType->currentIndex();
  // The box shows names but the request needs the ID at the same index: index 1 takes the second
  // ID. No selection gives an empty ID.
  TTransfer transfer{ui_->EditAccount->text(),
                     receiverID_,
                     ui_->EditAmount->text(),
                     ui_->ComboBoxCurrency->currentText(),
                     ui_->EditFingerPrint->text(),
                     ui_->EditCode->text(),
                     typeIndex >= 0 ? creditTypes_.IDs.value(typeIndex) : QString()};
  // Checked before the busy state begins, so the early returns have nothing to undo.
  switch (CheckTransfer(core::Login().Privileges.Get(), transfer)) {
    case TTransferStop::None:
      break;
    case TTransferStop::Silent:
      return;
    case TTransferStop::NoCurrency:
      Tell(QStringLiteral("Select a currency."), QStringLiteral("Information"));
      return;
    case TTransferStop::NoTransferPrivilege:
    case TTransferStop::NoWithdrawPrivilege:
      Tell(kNoPrivileges, QStringLiteral("Information"));
      return;
  }
  busy_.Begin();
  // The transfer is moved into the task, so the local one must not be read after this call.
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(),
       transfer = std::move(transfer)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestTransfer(server, session, transfer));
      },
      [](TNewAccountTransfes& window, const apps::TOperationReply& reply) {
        window.Transferred(reply);
      },
      [](TNewAccountTransfes& window) { window.busy_.End(); });
}

void TNewAccountTransfes::Transferred(const apps::TOperationReply& reply) {
  // Without an answer nothing is shown here, and the window stays open with its fields filled.
  if (!reply.Answered) return;
  // Tested before the general message, so this status brings the offer to change the code instead,
  // and the window stays open.
  if (IsNoDefaultCode(reply.Status)) {
    OfferFinancialCodeChange(reply.Message);
    return;
  }
  Tell(reply.Message, QStringLiteral("Server response"));
  // A refusal also keeps the window and its fields, so the user can correct them and press again.
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

}  // namespace zr::wallet
