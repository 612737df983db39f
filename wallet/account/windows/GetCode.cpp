// Code access dialog. The typed code leaves with the dialog: it is emptied on
// every opening and closing.
#include "wallet/account/windows/GetCode.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_GetCode.h"
#include "wallet/account/PasswordRequests.h"

namespace zr::wallet {

// Asks for a code and lets the platform judge it. AccessGranted prepares the dialog, runs it
// modally and returns validated_, which only a positive reply in Checked sets to true.
// CheckAccess, reached by the button or the Enter key, sends the code together with the session's
// account and user. The dialog can also pass the user on to the code change through openChange_.
TGetCode::TGetCode(std::function<void(core::neighbours::TPasswordTab)> openChange, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TGetCode>()), openChange_(std::move(openChange)) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  connect(ui_->BOK, &QPushButton::clicked, this, &TGetCode::CheckAccess);
  connect(ui_->EditCode, &QLineEdit::returnPressed, this, &TGetCode::CheckAccess);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BGo, &QToolButton::clicked, this, &TGetCode::OpenChange);
}

TGetCode::~TGetCode() = default;

bool TGetCode::AccessGranted(int CodeType) {
  Prepare(CodeType);
  exec();
  return validated_;
}

void TGetCode::Prepare(int CodeType) {
  // The dialog object can be used again, so a grant from an earlier call must not count for this
  // one.
  validated_ = false;
  codeType_ = CodeType;
  ui_->EditCode->clear();
  const QString caption = CodeType == 1   ? QStringLiteral("Login Code")
                          : CodeType == 2 ? QStringLiteral("Financial Code")
                                          : QString();
  // A type other than 1 or 2, say 3, keeps the title and label of the previous call but is still
  // stored and sent with the check.
  if (caption.isEmpty()) return;
  setWindowTitle(caption);
  ui_->Label1->setText(caption);
}

void TGetCode::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->EditCode->setFocus();
}

void TGetCode::done(int result) {
  ui_->EditCode->clear();
  QDialog::done(result);
}

// The indicator keeps a second check from starting while one runs.
void TGetCode::CheckAccess() {
  // An empty code is never sent and gives no message.
  if (ui_->EditCode->text().isEmpty() || busy_.Busy()) return;
  const core::TSessionIdentity session = core::Login().Identity.Get();
  // The code is copied into the request, so emptying the edit on closing does not affect a check
  // under way.
  TCodeCheck check{session.AccountID, session.UserID, codeType_, ui_->EditCode->text()};
  busy_.Begin();
  core::StartRequestTask(
      this,
      [check = std::move(check)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestCheckCodeAccess(server, check));
      },
      [](TGetCode& window, const apps::TOperationReply& reply) { window.Checked(reply); },
      [](TGetCode& window) { window.busy_.End(); });
}

void TGetCode::Checked(const apps::TOperationReply& reply) {
  // No answer is neither a grant nor a refusal: nothing is shown here and the dialog stays open.
  if (!reply.Answered) return;
  if (reply.Ok) {
    validated_ = true;
    accept();
    return;
  }
  // After a refusal the dialog stays open with the typed code, ready for another try.
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Alert"), 0, 0, -1);
}

void TGetCode::OpenChange() {
  if (!openChange_) return;
  // Type 1 opens the login tab, any other type the financial one. This dialog stays open beneath.
  openChange_(codeType_ == 1 ? core::neighbours::TPasswordTab::Login
                             : core::neighbours::TPasswordTab::Financial);
}

}  // namespace zr::wallet
