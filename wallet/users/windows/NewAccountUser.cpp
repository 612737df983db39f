// New user dialog. The password leaves the edit when the dialog closes.
#include "wallet/users/windows/NewAccountUser.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_NewAccountUser.h"
#include "wallet/users/UserRequests.h"

namespace zr::wallet {

// Asks for a login and a password, has the server create the user in the signed-in account, and
// closes as accepted only when the reply is Ok. ActionDoCreate checks the edits and starts the
// task; Created takes its answer, keeps the new ID and shows the server's message.
TNewAccountUser::TNewAccountUser(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TNewAccountUser>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BChange);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("New User"));
  connect(ui_->BChange, &QPushButton::clicked, this, &TNewAccountUser::ActionDoCreate);
  connect(ui_->BCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TNewAccountUser::~TNewAccountUser() = default;

void TNewAccountUser::Prepare() {
  ui_->EditLogin->clear();
  ui_->EditPassword->clear();
}

// Accept and reject both end up here, so the password is cleared on either way out; the login
// stays until Prepare.
void TNewAccountUser::done(int result) {
  ui_->EditPassword->clear();
  QDialog::done(result);
}

void TNewAccountUser::ActionDoCreate() {
  if (Busy()) return;
  const QString login = ui_->EditLogin->text();
  const QString password = ui_->EditPassword->text();
  // Nothing is trimmed, so a login made of spaces passes this check and is sent.
  if (login.isEmpty() || password.isEmpty()) {
    core::windows::DialogProvider()->ShowMessage(QStringLiteral("Field value missing..."),
                                                 QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  busy_.Begin();
  core::StartRequestTask(
      this,
      [login, password,
       account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return ReadNewUser(RequestNewUser(server, login, password, account));
      },
      [](TNewAccountUser& w, const std::optional<TNewUserReply>& reply) { w.Created(reply); });
}

void TNewAccountUser::Created(const std::optional<TNewUserReply>& reply) {
  // Ended before the message and before the empty-reply return, so the button works again after a
  // failure.
  busy_.End();
  if (!reply) return;
  // Stored before Ok is checked, so the dialog's result, not UserID(), tells whether the user was
  // created.
  userID_ = reply->UserID;
  core::windows::DialogProvider()->ShowMessage(reply->Message, QStringLiteral("Server response"), 0,
                                               0, -1);
  if (reply->Ok) accept();
}

}  // namespace zr::wallet
