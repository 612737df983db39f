// Account privileges and alerts window. Only the root user saves: others see
// the boxes read-only, and the platform judges every save anyway.
#include "wallet/users/windows/AccountPrivAndAlerts.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_AccountPrivAndAlerts.h"
#include "wallet/users/UserRequests.h"

namespace zr::wallet {

// Loads the account's flags before it shows itself, lets the root user edit them, and sends the
// whole set in one update. LoadAccountPrivAlertsInfos leads to Loaded, which fills the boxes and
// opens the window; ActionUpdate leads to Saved, which reports the answer and closes on success.
// setupUi runs inside the initialiser of boxes_, so the widgets exist before boxes_ and saving_
// are built, and the members must keep their declared order.
TAccountPrivAndAlerts::TAccountPrivAndAlerts(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountPrivAndAlerts>()),
      boxes_((ui_->setupUi(this), this)),
      saving_(ui_->ImageLoading) {
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("General privileges and alerts"));
  setWindowModality(Qt::ApplicationModal);
  SetReadOnly(ui_->CheckBoxDisabled, true);
  SetReadOnly(ui_->CheckBoxRootUser, true);
  connect(ui_->BSave, &QPushButton::clicked, this, &TAccountPrivAndAlerts::ActionUpdate);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TAccountPrivAndAlerts::~TAccountPrivAndAlerts() = default;

void TAccountPrivAndAlerts::showEvent(QShowEvent* event) {
  // Switching this off closes the window, so it must be on again at each show, or the next click
  // would only turn it on.
  ui_->SwitchClose->setChecked(true);
  const bool root = core::Login().Identity.Get().RootUser == 1;
  ui_->BSave->setVisible(root);
  boxes_.SetEditable(root);
  QDialog::showEvent(event);
}

void TAccountPrivAndAlerts::LoadAccountPrivAlertsInfos(qint64 AccountID) {
  accountID_ = AccountID;
  // A count rather than a flag, so with two loads under way Loading() stays true until both have
  // ended.
  ++loads_;
  core::StartRequestTask(
      this,
      [AccountID](core::TServerObject& server) {
        const core::RequestResult result = RequestPrivAlertInfos(server, AccountID);
        return result ? ReadFlags(*result) : std::nullopt;
      },
      [](TAccountPrivAndAlerts& w, const std::optional<TFlagValues>& flags) { w.Loaded(flags); });
}

void TAccountPrivAndAlerts::Loaded(const std::optional<TFlagValues>& flags) {
  --loads_;
  // Without flags a hidden window stays hidden, and an open one keeps its boxes.
  if (!flags) return;
  boxes_.Show(*flags);
  if (!isVisible()) show();
}

void TAccountPrivAndAlerts::ActionUpdate() {
  const core::TSessionIdentity session = core::Login().Identity.Get();
  // Hiding the button is not enough, since ActionUpdate is public.
  if (session.RootUser != 1) return;
  const TFlagValues flags = boxes_.Read();
  saving_.Begin();
  core::StartRequestTask(
      this,
      [account = session.AccountID, name = session.AccountName, flags](core::TServerObject& s) {
        return apps::ReadOperationReply(RequestPrivAndAlertsUpdate(s, account, name, flags));
      },
      [](TAccountPrivAndAlerts& w, const apps::TOperationReply& reply) { w.Saved(reply); });
}

void TAccountPrivAndAlerts::Saved(const apps::TOperationReply& reply) {
  // Ended before any return, so an unanswered save does not leave the window busy.
  saving_.End();
  if (!reply.Answered) return;
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Informations"), 0, 0,
                                               -1);
  // After a refusal the window stays open with the edited boxes, ready for another try.
  if (reply.Ok) accept();
}

}  // namespace zr::wallet
