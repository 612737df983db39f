// Cash collect and market editor. A stored line is saved only over its own
// load, never over another line's operators or the defaults.
#include "apps/cashcollect/windows/CashCollectForm.h"

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/cashcollect/CashCollect.h"
#include "apps/common/OperationReply.h"
#include "apps/common/windows/SharedWindow.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_CashCollectForm.h"

namespace zr::apps {
namespace {

// Edits the operator and the disabled flag of one cash collect or market line in a reused modal
// dialog, and can hand the line to activation. Prepare starts ActionLoad, and Loaded fills the
// operator box with its identifiers and enables BSave. ActionSave sends the choice, and Saved
// closes the dialog on success. Neither request starts while the busy state is held.
qint64 SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

void Alert(const QString& text) {
  core::windows::DialogProvider()->ShowMessage(text, QStringLiteral("Alert"), 0, 0, -1);
}

}  // namespace

TCashCollectForm::TCashCollectForm(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TCashCollectForm>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(470, 175);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BSave, &QPushButton::clicked, this, &TCashCollectForm::ActionSave);
  connect(ui_->BActivate, &QPushButton::clicked, this, &TCashCollectForm::Activate);
}

TCashCollectForm::~TCashCollectForm() = default;

bool TCashCollectForm::Open(qint64 ID, int ServiceType) {
  Prepare(ID, ServiceType);
  // Turning this switch off closes the dialog, so a reused window can arrive here with it off.
  ui_->SwitchClose->setChecked(true);
  exec();
  return validated_;
}

void TCashCollectForm::Prepare(qint64 ID, int ServiceType) {
  id_ = ID;
  serviceType_ = ServiceType;
  // Raised before ActionLoad copies it, so the callbacks of an earlier opening no longer match.
  ++generation_;
  const QString title = CashCollectTitle(ServiceType);
  ui_->TextTitle->setText(title);
  setWindowTitle(title);
  // A new line has nothing stored to protect and can be saved at once; a stored one waits for
  // Loaded.
  ui_->BSave->setEnabled(ID <= 0);
  // A load left over from an earlier opening will not end the busy state now, and TryBegin would
  // refuse the new load.
  busy_.EndAll();
  ActionLoad();
}

void TCashCollectForm::ActionLoad() {
  if (!busy_.TryBegin()) return;
  const quint64 generation = generation_;
  core::StartRequestTask(
      this,
      [id = id_, account = SessionAccount()](core::TServerObject& server) {
        return LoadCashCollect(server, id, account);
      },
      [generation](TCashCollectForm& window, const std::optional<TCashCollectLoaded>& loaded) {
        if (loaded && generation == window.generation_) window.Loaded(*loaded);
      },
      [generation](TCashCollectForm& window) {
        // Without this check a late old load would end the busy state of the current one.
        if (generation == window.generation_) window.busy_.EndAll();
      });
}

void TCashCollectForm::Loaded(const TCashCollectLoaded& loaded) {
  ui_->CheckBoxDisabled->setChecked(loaded.Disabled);
  operatorIDs_ = loaded.OperatorIDs;
  ui_->PopupBoxOperator->clear();
  ui_->PopupBoxOperator->addItems(loaded.OperatorNames);
  // An index of -1 leaves the box without a selection, so ActionSave asks for an operator and does
  // not fall back on the first.
  ui_->PopupBoxOperator->setCurrentIndex(loaded.Operator);
  ui_->BSave->setEnabled(true);
}

void TCashCollectForm::ActionSave() {
  if (busy_.Busy() || !ui_->BSave->isEnabled()) return;
  const int chosen = ui_->PopupBoxOperator->currentIndex();
  // The index is checked against operatorIDs_ itself, since that list is read by position below.
  if (chosen < 0 || chosen >= operatorIDs_.size()) {
    Alert(QStringLiteral("Select Operator..."));
    return;
  }
  TCashCollectSave save{id_,
                        SessionAccount(),
                        serviceType_,
                        ui_->PopupBoxOperator->currentText(),
                        operatorIDs_[chosen],
                        ui_->CheckBoxDisabled->isChecked()};
  busy_.Begin();
  core::StartRequestTask(
      this, [save](core::TServerObject& server) { return SaveCashCollect(server, save); },
      [](TCashCollectForm& window, const TOperationReply& reply) { window.Saved(reply); },
      [](TCashCollectForm& window) { window.busy_.EndAll(); });
}

void TCashCollectForm::Saved(const TOperationReply& reply) {
  // An unanswered save leaves the dialog open and the choice unchanged.
  if (!reply.Answered) return;
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Server response"), 0,
                                               0, -1);
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

void TCashCollectForm::Activate() {
  // Activation needs a stored identifier. Saved does not update id_, so a new line must be opened
  // again under its own identifier first.
  if (id_ == 0) {
    Alert(QStringLiteral("Save settings first."));
    return;
  }
  ActivateService(SessionAccount(), id_, serviceType_);
}

bool OpenCashCollect(qint64 ID, int ServiceType) {
  return SharedWindow<TCashCollectForm>().Open(ID, ServiceType);
}

}  // namespace zr::apps
