// A member row: filled from its record and look; its button accepts a
// pending member or saves the changed title and rights, one request at a
// time, and a freed row hears nothing of its request.
#include "social/relations/windows/DataRepeaterGroupMembers.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/relations/MemberTitles.h"
#include "ui_DataRepeaterGroupMembers.h"

namespace zr::social::relations {

// Fills a member row from its record and look, then lets one button either accept a pending member
// or save a changed title and rights. record_ holds the last saved values, Choices reads the
// controls, and CheckModiied compares the two to show or hide the button. The signals are
// connected after the controls are filled, so filling them does not run CheckModiied and override
// the look. Both requests share busy_ and change record_ only on success.
TDataRepeaterGroupMembers::TDataRepeaterGroupMembers(TGroupMemberRecord record,
                                                     const TMemberRowLook& look, qint64 GroupID,
                                                     QWidget* parent)
    : QFrame(parent),
      GroupID(GroupID),
      ui_(std::make_unique<Ui::DataRepeaterGroupMembers>()),
      record_(std::move(record)) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->SavingImage);
  ui_->TextMemberName->setText(record_.AccountHolderName);
  ui_->PopupBoxTitle->addItems(MemberTitles());
  // The title ID doubles as the position in MemberTitles(): ID 2 selects the third entry, and
  // Choices sends index 2 back. The order of that list must therefore stay in step with the stored
  // IDs.
  ui_->PopupBoxTitle->setCurrentIndex(record_.MemberTitleID);
  ui_->CheckBoxAdmin->setChecked(record_.Administrator == 1);
  ui_->CheckBoxDisabled->setChecked(record_.DisabledLeft == 1);
  ui_->PopupBoxTitle->setEnabled(look.TitleEnabled);
  ui_->CheckBoxAdmin->setEnabled(look.AdminBoxesEnabled);
  ui_->CheckBoxDisabled->setEnabled(look.AdminBoxesEnabled);
  ui_->BSave->setText(look.ButtonText);
  ui_->BSave->setProperty("Tag", look.ButtonTag);
  ui_->BSave->setVisible(look.ButtonShown);
  ui_->ShapePending->setVisible(look.Pending);
  ui_->ShapeConfirmed->setVisible(!look.Pending);
  ui_->BMessage->setVisible(look.MessageShown);
  connect(ui_->BSave, &QPushButton::clicked, this, &TDataRepeaterGroupMembers::SaveDetailsClick);
  connect(ui_->PopupBoxTitle, &QComboBox::currentIndexChanged, this,
          &TDataRepeaterGroupMembers::CheckModiied);
  connect(ui_->CheckBoxAdmin, &QCheckBox::toggled, this, &TDataRepeaterGroupMembers::CheckModiied);
  connect(ui_->CheckBoxDisabled, &QCheckBox::toggled, this,
          &TDataRepeaterGroupMembers::CheckModiied);
}

// Defaulted here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TDataRepeaterGroupMembers::~TDataRepeaterGroupMembers() = default;

TMemberChoices TDataRepeaterGroupMembers::Choices() const {
  return {ui_->PopupBoxTitle->currentIndex(), ui_->CheckBoxAdmin->isChecked(),
          ui_->CheckBoxDisabled->isChecked()};
}

void TDataRepeaterGroupMembers::CheckModiied() {
  // A pending row keeps the button visibility its look gave it, whatever is chosen.
  if (record_.RequestAccepted == 0) return;
  ui_->BSave->setVisible(MemberRowChanged(record_, Choices()));
}

void TDataRepeaterGroupMembers::SaveDetailsClick() {
  // Read once, so both tests see the same tag even if accepting changes the property.
  const int tag = ui_->BSave->property("Tag").toInt();
  if (tag == kMemberAccept) AcceptMemberRequest();
  if (tag == kMemberSaveDetails) SaveDetails();
}

void TDataRepeaterGroupMembers::AcceptMemberRequest() {
  if (!busy_.TryBegin()) return;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // The request works on this copy of the IDs and reads nothing from the row while it runs.
  const TAcceptMember ask{GroupID, id.UserIDRoot, id.AccountID, record_.UserID, record_.AccountID};
  core::StartRequestTask(
      this, [ask](core::TServerObject& server) { return AcceptMember(server, ask); },
      [](TDataRepeaterGroupMembers& row, bool done) {
        row.busy_.End();
        // A failed accept leaves the tag and button as they were, so the user can click again.
        if (done) row.BecomeAccepted();
      });
}

void TDataRepeaterGroupMembers::SaveDetails() {
  if (!busy_.TryBegin()) return;
  const TMemberChoices now = Choices();
  const TMemberDetails details{GroupID, record_.UserID, now.TitleID, now.Administrator,
                               now.Disabled};
  core::StartRequestTask(
      this, [details](core::TServerObject& server) { return SaveMemberDetails(server, details); },
      [now](TDataRepeaterGroupMembers& row, bool done) {
        row.busy_.End();
        if (!done) return;
        // The record takes the values that were sent, not the controls' present state;
        // CheckModiied compares with these from now on.
        row.record_.MemberTitleID = now.TitleID;
        row.record_.Administrator = now.Administrator ? 1 : 0;
        row.record_.DisabledLeft = now.Disabled ? 1 : 0;
        if (row.ui_->BSave->property("Tag").toInt() == kMemberAccept) row.BecomeAccepted();
        row.ui_->BSave->hide();
      });
}

void TDataRepeaterGroupMembers::BecomeAccepted() {
  // This lifts the early return in CheckModiied, so a later change of title or rights brings the
  // button back, now as "Save".
  record_.RequestAccepted = 1;
  ui_->ShapePending->hide();
  ui_->ShapeConfirmed->show();
  ui_->BSave->setProperty("Tag", int(kMemberSaveDetails));
  ui_->BSave->setText(QStringLiteral("Save"));
  ui_->BSave->hide();
}

}  // namespace zr::social::relations
