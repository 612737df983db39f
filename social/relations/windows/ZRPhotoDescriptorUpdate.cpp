// The description is saved in a request task; the online text only needs
// the client online. Offline or refused, the dialog stays open with the text.
#include "social/relations/windows/ZRPhotoDescriptorUpdate.h"

#include <QCoreApplication>
#include <QPointer>

#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/WindowPlacement.h"
#include "ui_ZRPhotoDescriptorUpdate.h"

namespace zr::social::relations {
namespace {

// Runs one text dialog in two modes, told apart by ActionType. A Prepare method sets the mode,
// title, text and a cleared result; the modal loop then runs, and ActionSave starts the request
// task that fits the mode. Only a successful reply marks the result and accepts, so a dialog that
// is left returns the cleared result. Both modes share the memo and the busy state, which is why
// an entry refuses to start while the dialog is visible.
constexpr int kPhotoDescription = 1;
constexpr int kOnlineText = 2;

}  // namespace

TZRPhotoDescriptorUpdate::TZRPhotoDescriptorUpdate(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TZRPhotoDescriptorUpdate>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  core::windows::CentreOnScreenWhenShown(this);
  setFixedSize(440, 200);
  ui_->AniIndicatorSaving->hide();
  busy_ = core::windows::TBusyState(ui_->AniIndicatorSaving);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BValidatre, &QPushButton::clicked, this, &TZRPhotoDescriptorUpdate::ActionSave);
}

TZRPhotoDescriptorUpdate::~TZRPhotoDescriptorUpdate() = default;

void TZRPhotoDescriptorUpdate::PrepareDescription(const TZRImageDescription& description) {
  ZRImageDescription = description;
  // Cleared even if the caller's copy had it set, since only a save made in this dialog may report
  // Saved.
  ZRImageDescription.Saved = false;
  ui_->TextZrText->setText(QStringLiteral("Photo Description"));
  ActionType = kPhotoDescription;
  ui_->MemoDescription->setPlainText(description.Description);
}

TZRImageDescription TZRPhotoDescriptorUpdate::UpdatePhotDescription(
    const TZRImageDescription& description) {
  // A second entry would overwrite the text and mode of the one still running, so it gets an empty
  // description instead.
  if (isVisible()) return {};
  PrepareDescription(description);
  exec();
  return ZRImageDescription;
}

void TZRPhotoDescriptorUpdate::PrepareOnlineMessage(const QString& CurrentMessage) {
  ActionType = kOnlineText;
  // The dialog is reused, so a confirmation from an earlier use has to be cleared here.
  Resultat = false;
  ui_->TextZrText->setText(QStringLiteral("Update Online Status"));
  ui_->MemoDescription->setPlainText(CurrentMessage);
}

TOnlineMessageResult TZRPhotoDescriptorUpdate::UpdateOnlineMessage(const QString& CurrentMessage) {
  if (isVisible()) return {};
  PrepareOnlineMessage(CurrentMessage);
  exec();
  // The memo's text comes back even when the dialog was cancelled; only the flag tells whether it
  // was confirmed.
  return {Resultat, ui_->MemoDescription->toPlainText()};
}

void TZRPhotoDescriptorUpdate::ActionSave() {
  if (!busy_.TryBegin()) return;
  if (ActionType == kPhotoDescription) UpdateDescription();
  if (ActionType == kOnlineText) UpdateOnlineText();
}

void TZRPhotoDescriptorUpdate::StopSaving() {
  // The one place here that releases the busy state taken in ActionSave; both tasks are given it
  // as their last callback.
  busy_.EndAll();
}

void TZRPhotoDescriptorUpdate::UpdateDescription() {
  const QString text = ui_->MemoDescription->toPlainText();
  // The description and text are captured by value, so the reply stores exactly the text that was
  // sent, even if the memo has been edited since.
  core::StartRequestTask(
      this,
      [image = ZRImageDescription, text](core::TServerObject& server) {
        return feed::UpdatePhotoDescription(server, image, text);
      },
      [text](TZRPhotoDescriptorUpdate& self, bool saved) {
        // A refusal leaves Saved False and the dialog open, with the text still in the memo.
        if (!saved) return;
        self.ZRImageDescription.Description = text;
        self.ZRImageDescription.Saved = true;
        self.accept();
      },
      [](TZRPhotoDescriptorUpdate& self) { self.StopSaving(); });
}

void TZRPhotoDescriptorUpdate::UpdateOnlineText() {
  core::StartRequestTask(
      this, [](core::TServerObject&) { return true; },
      [](TZRPhotoDescriptorUpdate& self, bool) {
        self.Resultat = true;
        self.accept();
      },
      [](TZRPhotoDescriptorUpdate& self) { self.StopSaving(); });
}

TZRPhotoDescriptorUpdate& ZRPhotoDescriptorUpdate() {
  static QPointer<TZRPhotoDescriptorUpdate> dialog;
  // The QPointer turns null when the dialog is deleted, so a later call makes a new one rather
  // than using a dead pointer.
  if (!dialog) {
    dialog = new TZRPhotoDescriptorUpdate;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog.data(),
                     &QObject::deleteLater);
  }
  return *dialog;
}

std::optional<QString> UpdateOnlineMessageDialog(const QString& CurrentMessage) {
  const TOnlineMessageResult result = ZRPhotoDescriptorUpdate().UpdateOnlineMessage(CurrentMessage);
  // Also the result when the dialog was already open, because the empty result it then gives has
  // the flag False.
  if (!result.ResultBoolean) return std::nullopt;
  return result.ResultString;
}

}  // namespace zr::social::relations
