// The dialog's request runs in a pool task; the reply is handled here on
// the main thread. Typed passwords never reach the log.
#include "core/home/windows/AccountOpen.h"

#include <QKeyEvent>

#include "core/home/SessionRequests.h"
#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/StyleNames.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_AccountOpen.h"

namespace zr::core::home {

// Asks for credentials and has them checked, or signs the session in, depending on
// CheckCreateOnly_. LoadForm sets the mode and blocks in exec; the button or Enter leads through
// ActionConnectExecute and DoConnection to a pool task, whose reply comes back to ReplyArrived. A
// good reply sets Validated_ and closes the dialog, after which LoadForm turns the stored state
// into its result.
TAccountOpen::TAccountOpen(QObject* passwordWindow, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AccountOpen>()), passwordWindow_(passwordWindow) {
  ui_->setupUi(this);
  windows::PrepareDialogWindow(this);
  core::windows::SetEnterButton(this, ui_->BOpen);
  windows::ApplyStyleName(ui_->PanelHeader, QStringLiteral("ZRPanelStyle7"));
  windows::ApplyStyleName(ui_->CornerButton3, QStringLiteral("CornerButtonstyleZR2"));
  resize(332, 210);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BOpen, &QPushButton::clicked, this, &TAccountOpen::ActionConnectExecute);
  connect(ui_->BNew, &QPushButton::clicked, this, &TAccountOpen::BNewClick);
  connect(ui_->CheckBoxFingerPrint, &QCheckBox::toggled, ui_->BBio, &QWidget::setVisible);
  // The switch works as a close control: turning it off rejects, and showEvent turns it on again
  // for the next showing.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TAccountOpen::~TAccountOpen() = default;

records::TAllResultType TAccountOpen::LoadForm(int CheckCreateOnly) {
  CheckCreateOnly_ = CheckCreateOnly;
  Validated_ = false;
  // Sign-in mode never fills AllResultType_, so there only ResultBoolean says anything about this
  // showing.
  records::TAllResultType result = AllResultType_;
  try {
    exec();
    result = AllResultType_;
    // Overrides whatever flag AllResultType_ kept from an earlier run, so a cancelled dialog gives
    // false.
    result.ResultBoolean = Validated_;
  } catch (...) {
    result.ResultBoolean = false;
  }
  return result;
}

void TAccountOpen::showEvent(QShowEvent* event) {
  Validated_ = false;
  ui_->EditUser->clear();
  ui_->EditUser->setFocus();
  ui_->SwitchClose->setChecked(true);
  QDialog::showEvent(event);
}

// Accept and reject both end here, so the typed credentials are wiped on either way out.
void TAccountOpen::done(int result) {
  ui_->EditUser->clear();
  ui_->EditPwd->clear();
  ui_->EditFingerPrint->clear();
  QDialog::done(result);
}

void TAccountOpen::keyPressEvent(QKeyEvent* event) {
  // Enter is not passed on, otherwise QDialog could press its default button as well and send a
  // second request.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ActionConnectExecute();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape closes
}

void TAccountOpen::ActionConnectExecute() {
  // An empty field ends the attempt without a message. The text is not trimmed, so a lone space
  // counts as filled in.
  if (ui_->EditUser->text().isEmpty() || ui_->EditPwd->text().isEmpty()) return;
  ui_->ImageLoading->show();
  DoConnection();
}

void TAccountOpen::DoConnection() {
  // The fields are read here on the main thread; the task works on these copies and touches no
  // widget.
  const QString user = ui_->EditUser->text();
  const QString password = ui_->EditPwd->text();
  // Only -1 signs in: mode 0, for example, gives checkOnly true.
  const bool checkOnly = CheckCreateOnly_ != kSignInMode;
  StartRequestTask(
      this,
      [user, password, checkOnly](TServerObject& server) {
        return RequestAuthentication(server, user, password, checkOnly);
      },
      [user, password](TAccountOpen& window, const RequestResult& result) {
        window.ReplyArrived(result, user, password);
      });
}

void TAccountOpen::ReplyArrived(const RequestResult& result, const QString& user,
                                const QString& password) {
  ui_->ImageLoading->hide();
  // Without a usable reply the dialog stays open with its fields as typed, so the user can try
  // again.
  if (!result || result->Size() == 0) {
    emit ReplyHandled();
    return;
  }
  const Reply& reply = *result;
  const bool ok = reply.Text(0) == QStringLiteral("OK");
  // Runs before the test of ok, so ApplyUserLogin gets a refused reply as well.
  if (CheckCreateOnly_ == kSignInMode) {
    QString message;
    ApplyUserLogin(Login(), result, user, password, message);
  }
  if (!ok) {
    windows::DialogProvider()->ShowMessage(reply.Text(1), QStringLiteral("Alert"), 0, 0, -1);
    emit ReplyHandled();
    return;
  }
  if (CheckCreateOnly_ == kSignInMode) {
    SignedIn();
  } else {
    AllResultType_ = AuthenticationResult(reply);
  }
  // LoadForm reads this flag once accept has ended exec.
  Validated_ = true;
  emit ReplyHandled();
  accept();
}

// Runs while the dialog is still open, as ReplyArrived accepts only afterwards. A password window
// that is absent or already destroyed gets no notice.
void TAccountOpen::SignedIn() {
  TLogin& session = Login();
  if (passwordWindow_) session.ZRPostMessage(passwordWindow_, 4, kMsgNotCarriedOut, {}, {});
  // The question is asked only when the flag is 1, and only a yes opens the password window.
  if (session.Identity.Get().ReInitializePassword == 1 &&
      windows::DialogProvider()->SelectAction(
          QStringLiteral("Welcome back to zandorel. Would you like to modify your password now? "
                         "This current password will expire soon."),
          QStringLiteral("Confirmation"), 0))
    OnNeighbour(neighbours::Neighbours().Wallet, [](neighbours::IWalletWindows& w) {
      w.ShowChangePassword(neighbours::TPasswordTab::Login);
    });
}

void TAccountOpen::BNewClick() {
  const auto& wallet = neighbours::Neighbours().Wallet;
  if (!wallet) return;
  // In sign-in mode the wallet's window opens and this dialog stays as it is. In the other modes
  // the wallet's result becomes this dialog's own and closes it.
  if (CheckCreateOnly_ == kSignInMode) {
    Swallowed([&] { wallet->LoadForm(Login().Identity.Get().AccountID, 1, 0); });
    return;
  }
  Swallowed([&] {
    AllResultType_ = wallet->LoadForm(0, CheckCreateOnly_, 0);
    Validated_ = AllResultType_.ResultBoolean;
  });
  // Kept across accept, so nothing that closing sets off can change what LoadForm reads.
  const bool validated = Validated_;
  accept();
  Validated_ = validated;
}

bool UserAuthentification(TAccountOpen& dialog) {
  if (Login().UserConnected) return true;
  dialog.SetCheckCreateOnly(kSignInMode);
  // Both tests are needed: an "OK" reply alone sets Validated_, whatever ApplyUserLogin made of
  // the session.
  return dialog.LoadForm(kSignInMode).ResultBoolean && Login().UserConnected;
}

}  // namespace zr::core::home
