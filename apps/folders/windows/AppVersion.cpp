// The version dialog.
#include "apps/folders/windows/AppVersion.h"

#include "apps/common/OperationReply.h"
#include "apps/folders/AppFolderRequests.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_AppVersion.h"

namespace zr::apps {

// Edits a version as four spin boxes: Prepare sets a starting version and loads the saved one,
// Fill puts it in the boxes, and Complete sends the boxes' texts with the description. Load and
// save share busy_, so Complete does nothing until the load has ended. A successful save sets
// validated_ and closes the window, and Open hands that flag to its caller.
TAppVersion::TAppVersion(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAppVersion>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BComplete);
  core::windows::PrepareDialogWindow(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  setFixedSize(382, 420);
  connect(ui_->BComplete, &QPushButton::clicked, this, &TAppVersion::Complete);
  connect(ui_->BX, &QToolButton::clicked, this, &QDialog::reject);
}

TAppVersion::~TAppVersion() = default;

bool TAppVersion::Open(qint64 AppID) {
  if (!Prepare(AppID)) return false;
  exec();
  return validated_;
}

bool TAppVersion::Prepare(qint64 AppID) {
  if (AppID == 0) return false;
  appID_ = AppID;
  ui_->MemoDescription->clear();
  const int start[] = {1, 0, 0, 1};
  QSpinBox* boxes[] = {ui_->SpinMajor, ui_->SpinMinor, ui_->SpinRelease, ui_->SpinBuild};
  for (int i = 0; i < 4; ++i) {
    // The minimum goes down first: with a minimum of 5 left by the previous application,
    // setValue(1) would be clamped to 5.
    boxes[i]->setMinimum(0);
    boxes[i]->setValue(start[i]);
  }
  ui_->AniIndicator->hide();
  busy_.Begin();
  core::StartRequestTask(
      this,
      [AppID, account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return LoadAppVersion(server, AppID, account);
      },
      [](TAppVersion& window, const TAppVersionInfo& info) { window.Fill(info); },
      [](TAppVersion& window) { window.busy_.EndAll(); });
  return true;
}

// Each part is also its box's minimum: a version can only be raised.
void TAppVersion::Fill(const TAppVersionInfo& info) {
  if (!info.Ok) return;
  ui_->MemoDescription->setPlainText(info.Description);
  QSpinBox* boxes[] = {ui_->SpinMajor, ui_->SpinMinor, ui_->SpinRelease, ui_->SpinBuild};
  // Missing parts leave their boxes at the starting values; parts after the fourth are ignored.
  for (size_t i = 0; i < info.Parts.size() && i < 4; ++i) {
    // The maximum is widened before the value is set, or the box would clamp it: with a maximum of
    // 99, a part of 120 would turn into 99.
    boxes[i]->setMaximum(std::max(boxes[i]->maximum(), info.Parts[i]));
    boxes[i]->setValue(info.Parts[i]);
    boxes[i]->setMinimum(info.Parts[i]);
  }
}

QStringList TAppVersion::Parts() const {
  return {ui_->SpinMajor->text(), ui_->SpinMinor->text(), ui_->SpinRelease->text(),
          ui_->SpinBuild->text()};
}

void TAppVersion::Complete() {
  if (busy_.Busy()) return;
  if (ui_->MemoDescription->toPlainText().isEmpty()) {
    ShowBoxMessage(QStringLiteral("Invalid description..."), QStringLiteral("Alert"));
    return;
  }
  busy_.Begin();
  core::StartRequestTask(
      this,
      [app = appID_, parts = Parts(), description = ui_->MemoDescription->toPlainText(),
       account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return SaveAppVersion(server, app, parts, description, account);
      },
      [](TAppVersion& window, const TOperationReply& reply) {
        // An unanswered or refused save keeps the window open, so the entries can be sent again.
        if (!reply.Answered) return;
        ShowBoxMessage(reply.Message, QStringLiteral("Server response"));
        if (!reply.Ok) return;
        window.validated_ = true;
        window.accept();
      },
      [](TAppVersion& window) { window.busy_.EndAll(); });
}

}  // namespace zr::apps
