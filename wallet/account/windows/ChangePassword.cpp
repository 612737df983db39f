// Password and financial code change window. The typed values never outlive
// a showing: the edits are emptied when it opens and when it closes.
#include "wallet/account/windows/ChangePassword.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_ChangePassword.h"
#include "wallet/account/PasswordRequests.h"

namespace zr::wallet {

// Changes either the login password or the financial code, depending on the active tab.
// ActionChange picks that tab's three edits, has ChangeInputProblem check them, and sends the old
// and new values with the identity of the session; Changed then handles the reply. The tab is read
// once per press, so switching tabs during a request has no effect on it. busy_ spans the request
// and turns away a second press until it ends.
TChangePassword::TChangePassword(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TChangePassword>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Change Passwords"));
  ui_->TabControlType->setCurrentWidget(ui_->TabItemFinancial);
  connect(ui_->BCreate, &QPushButton::clicked, this, &TChangePassword::ActionChange);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TChangePassword::~TChangePassword() = default;

void TChangePassword::Open(std::optional<core::neighbours::TPasswordTab> tab) {
  if (tab) SelectTab(*tab);
  exec();
}

void TChangePassword::SelectTab(core::neighbours::TPasswordTab tab) {
  // Any value other than Login selects the financial tab.
  ui_->TabControlType->setCurrentWidget(
      tab == core::neighbours::TPasswordTab::Login ? ui_->TabItemLogin : ui_->TabItemFinancial);
}

void TChangePassword::ClearEdits() {
  for (QLineEdit* edit : {ui_->EditOld, ui_->EditNew, ui_->EditNewRetype, ui_->EditOldFinancial,
                          ui_->EditNewFinancial, ui_->EditNewRetypeFinancial})
    edit->clear();
}

void TChangePassword::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ClearEdits();
}

void TChangePassword::done(int result) {
  // accept(), reject() and the title bar's close button all end in done(), so emptying the edits
  // here covers each of them. A request already sent has its own copy of the values.
  ClearEdits();
  QDialog::done(result);
}

void TChangePassword::ActionChange() {
  if (busy_.Busy()) return;
  const bool login = ui_->TabControlType->currentWidget() == ui_->TabItemLogin;
  QLineEdit* current = login ? ui_->EditOld : ui_->EditOldFinancial;
  QLineEdit* next = login ? ui_->EditNew : ui_->EditNewFinancial;
  QLineEdit* retype = login ? ui_->EditNewRetype : ui_->EditNewRetypeFinancial;
  // A problem found locally is shown and nothing is sent; the typed values stay for correction.
  if (const auto problem = ChangeInputProblem(current->text(), next->text(), retype->text())) {
    core::windows::DialogProvider()->ShowMessage(*problem, QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  const core::TSessionIdentity session = core::Login().Identity.Get();
  // The members are filled by position. The current and the new value are neighbours of the same
  // type, so swapping them would still compile.
  TPasswordChange change{session.UserID,
                         session.UserLogin,
                         session.AccountName,
                         current->text(),
                         next->text(),
                         session.AccountID,
                         login ? TCodeKind::Login : TCodeKind::Financial};
  busy_.Begin();
  core::StartRequestTask(
      this,
      [change = std::move(change)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestChangePassword(server, change));
      },
      [](TChangePassword& window, const apps::TOperationReply& reply) { window.Changed(reply); },
      [](TChangePassword& window) { window.busy_.End(); });
}

// A refusal of either kind keeps the window open for another try.
void TChangePassword::Changed(const apps::TOperationReply& reply) {
  // Without an answer this method shows nothing, and the window stays open with its values.
  if (!reply.Answered) return;
  if (reply.Ok) {
    // Closing comes first, so the edits are already emptied and the window hidden when the message
    // below appears. The session flag is changed only after the platform has confirmed.
    accept();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.ReInitializePassword = 0; });
  }
  // Reached by a success and by an answered refusal alike; both show the platform's status text.
  core::windows::DialogProvider()->ShowMessage(reply.Status, QStringLiteral("Server response"), 0,
                                               0, -1);
}

}  // namespace zr::wallet
