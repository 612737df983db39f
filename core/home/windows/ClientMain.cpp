// The sign-in's reply is applied to the session on the main thread, where
// the password road then runs.
#include "core/home/windows/ClientMain.h"

#include <QCoreApplication>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/EnterButton.h"
#include "core/windows/StyleNames.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/logic/SystemAlert.h"
#include "ui_ClientMain.h"

namespace zr::core::home {

// Signs in with the credentials held in its fields and starts the steps that follow. The
// constructor fills the fields from the saved settings; DoConnection copies them into a request
// and runs it as a pool task. The completion applies the reply to the session and hands the result
// to Outcome, which runs the password road or ends the attempt.
TClientMain::TClientMain(TClientMainContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::ClientMain>()),
      context_(std::move(context)) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BConnect);
  windows::ApplyStyleName(ui_->PanelHeader, QStringLiteral("ZRPanelStyle7"));
  windows::ApplyStyleName(ui_->CornerButton3, QStringLiteral("CornerButtonstyleZR2"));
  // The file name is later added with its own slash, so the folder is given without a trailing
  // one.
  if (context_.SoundFolder.isEmpty()) context_.SoundFolder = QCoreApplication::applicationDirPath();
  resize(width(), 550);
  TLogin& session = Login();
  const TSignInSettings saved = session.SignInSettings();
  ui_->EditUser->setText(saved.LastUser);
  ui_->EditPwd->setText(session.AutoLoginPwd());
  ui_->CheckBoxSaveSession->setChecked(saved.SaveSession);
  connect(ui_->BConnect, &QPushButton::clicked, this, [this] { DoConnection(0); });
  // The window is only hidden, so its fields stay available to a later DoConnection.
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QWidget::hide);
  connect(ui_->BAbout, &QPushButton::clicked, this, [this] {
    if (context_.ShowAbout) context_.ShowAbout(this);
  });
}

TClientMain::~TClientMain() = default;

void TClientMain::DoConnection(qint64 LinkTag) {
  TPasswordSignIn request;
  request.User = ui_->EditUser->text();
  request.Password = ui_->EditPwd->text();
  request.SaveSession = ui_->CheckBoxSaveSession->isChecked();
  // With the box unticked, SavedPassword keeps its default value.
  if (request.SaveSession) request.SavedPassword = Login().AutoLoginPwd();
  request.LinkTag = LinkTag;
  // Outcome does not read this property: it gets the tag from the copied request.
  ui_->EditUser->setProperty("Tag", LinkTag);
  ui_->ImageLoading->show();
  // Both callbacks hold the request by value, so the session is updated with the credentials that
  // were sent, even if the fields have changed meanwhile.
  StartRequestTask(
      this, [request](TServerObject& server) { return RequestPasswordSignIn(server, request); },
      [request](TClientMain& window, const RequestResult& result) {
        const TSignInOutcome outcome =
            ApplyUserLogin(Login(), result, request.User, request.Password, window.ServerMessage_);
        window.Outcome(outcome, request.LinkTag, request.User, request.Password);
      });
}

void TClientMain::Outcome(TSignInOutcome outcome, qint64 LinkTag, const QString& user,
                          const QString& password) {
  if (outcome == TSignInOutcome::SignedIn) {
    signin::UpdateUssdTerminalUser(context_.Windows);
    signin::TPasswordRoad road;
    // Tag 0 is an ordinary sign-in; a tag of 25, say, marks a switch to a linked account.
    road.LinkedAccountSwitch = LinkTag != 0;
    road.UserField = user;
    road.PasswordField = password;
    // On success this branch does not hide the indicator itself but leaves the moment to the road
    // through this callback.
    road.HideBusyIndicator = [this] { ui_->ImageLoading->hide(); };
    road.ClearPasswordField = [this] { ui_->EditPwd->clear(); };
    road.PlayLogOnSound = [this] {
      windows::SoundPlayer()->Play(context_.SoundFolder + QStringLiteral("/logon.wav"));
    };
    road.NewAccountForm = context_.NewAccountForm;
    road.PresenceAlert = context_.PresenceAlert;
    signin::RunPasswordPostLogin(context_.Windows, road);
  } else {
    ui_->ImageLoading->hide();
    // Only a refusal shows the server's text, which ApplyUserLogin put in ServerMessage_; the
    // other failures just stop the indicator.
    if (outcome == TSignInOutcome::Refused)
      windows::DialogProvider()->ShowMessage(ServerMessage_, QStringLiteral("Alert"), 0, 0, -1);
  }
  // Sent for every outcome, after the road or the alert call has returned.
  emit SignInFinished(int(outcome));
}

void TClientMain::ActionMessagesExecute() {
  Login().Messages().ConsumeReady(this, [](const TZRMessagesQueue&) { return true; });
}

}  // namespace zr::core::home
