// The invitation row: its look from the reply and its three requests.
#include "social/relations/notifications/windows/NoticesDataRepeaterContacts.h"

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/OnClick.h"
#include "core/windows/StyleNames.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/relations/RelationRequests.h"
#include "social/relations/notifications/InvitationRequests.h"
#include "social/relations/notifications/NotificationLook.h"
#include "ui_InvitationRow.h"

namespace zr::social::relations::notifications {
namespace {

// A sent request gets a green right arrow, a received one a red left arrow. The result is rich
// text, so the label showing it has to render markup.
QString Arrow(bool sent) {
  return sent ? QStringLiteral("<span style=\"color:#2e9d3a\">&#x2192;</span>")
              : QStringLiteral("<span style=\"color:#d0312d\">&#x2190;</span>");
}

}  // namespace

// ContactDirection decides the row's role once, here: 1 means the user sent the request and the
// button cancels it, and any other value makes it an accept. Caption, arrow and click handler all
// read the same `sent`, so they cannot disagree.
TDataRepeaterContacts::TDataRepeaterContacts(TInvitationFields fields, TInvitationHandlers handlers,
                                             QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::InvitationRow>()),
      fields_(std::move(fields)),
      handlers_(std::move(handlers)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("Layer"));
  ui_->LabelContactLogin->setText(fields_.ContactLogin);
  ui_->LabelContactInfos->setText(fields_.ContactInfos);
  const bool sent = fields_.ContactDirection == 1;
  ui_->ImageDirection->setText(Arrow(sent));
  ui_->ImageDirection->show();
  ui_->BAction->setText(sent ? QStringLiteral("Cancel") : QStringLiteral("Accept"));
  ui_->BAction->show();
  core::windows::ApplyStyleName(this, ListSeenStyle(fields_.NotSeen));
  for (QPushButton* button : {ui_->BAction, ui_->BMessage})
    core::windows::ApplyStyleName(button, QStringLiteral("CornerButtonstyleZR4"));
  connect(ui_->BAction, &QPushButton::clicked, this,
          [this, sent] { sent ? CancelRequestContactClick() : AcceptContactSwitch(); });
  connect(ui_->BMessage, &QPushButton::clicked, this, [this] { MessageClick(); });
  // The row opens the contact's page; its picture passes its clicks to it.
  core::windows::OnClick(this, [this] { ImageClick(); });
}

TDataRepeaterContacts::~TDataRepeaterContacts() = default;

// isHidden() reads the indicator's own flag. isVisible() would turn false whenever the callout
// around the row is closed, and a running request would then no longer block a second one.
bool TDataRepeaterContacts::Pending() const {
  return !ui_->PendingImage->isHidden();
}

void TDataRepeaterContacts::SetPending(bool on) {
  ui_->PendingImage->setVisible(on);
}

void TDataRepeaterContacts::ImageClick() {
  core::home::Swallowed([this] {
    // A handler the centre left empty is skipped, since calling an empty std::function throws.
    if (handlers_.OpenPage) handlers_.OpenPage(fields_.ContactAccountID);
  });
}

void TDataRepeaterContacts::MessageClick() {
  core::home::Swallowed([this] {
    if (handlers_.Message) handlers_.Message(fields_.ContactUserID, ui_->LabelContactLogin->text());
  });
}

// The button goes before the request starts, and ActionRefused brings it back if the request
// fails. ContactType picks the request: 1 is a relation, 2 a group membership.
void TDataRepeaterContacts::AcceptContactSwitch() {
  ui_->BAction->hide();
  if (fields_.ContactType == 1)
    AcceptContact();
  else if (fields_.ContactType == 2)
    AcceptGroupMemberRequest();
}

void TDataRepeaterContacts::CancelRequestContactClick() {
  const auto dialogs = core::windows::DialogProvider();
  // Without a dialog provider nobody can confirm, so the request is kept, just as when the user
  // declines.
  if (!dialogs ||
      !dialogs->SelectAction(QStringLiteral("Do you confirm the removal of this request?"),
                             QStringLiteral("Confirmation"), -1))
    return;
  CancelRequestContact();
}

// The failure callback of all three requests. It undoes what the start did to the button and the
// indicator, so the user can try again.
void TDataRepeaterContacts::ActionRefused() {
  SetPending(false);
  ui_->BAction->show();
}

// An answer, done or not, leaves the button hidden.
void TDataRepeaterContacts::Answered() {
  SetPending(false);
  ui_->BAction->hide();
}

// The row is only hidden, not deleted, so pointers to it stay valid; Tag -1 marks it as dealt
// with.
void TDataRepeaterContacts::HideRow() {
  hide();
  Tag = -1;
}

void TDataRepeaterContacts::ShowAction() {
  ui_->BAction->show();
}

// The row is hidden and marked before the outside handler runs, and nothing touches the row after
// that call.
void TDataRepeaterContacts::Handled() {
  HideRow();
  if (handlers_.Accepted) handlers_.Accepted();
}

void TDataRepeaterContacts::AcceptContact() {
  // The indicator guards the accept against a second start.
  if (Pending()) return;
  ui_->CheckBoxEnabled->hide();
  SetPending(true);
  // Identity, contact and check state are copied before the start, so the server step holds values
  // and no pointer to the row. The box is already hidden here, but a hidden box keeps its check
  // state.
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const qint64 contact = fields_.ContactID;
  const bool enabled = ui_->CheckBoxEnabled->isChecked();
  core::StartRequestTask(
      this,
      [contact, enabled, id](core::TServerObject& server) {
        return AcceptRelation(server, contact, enabled, id.AccountID, id.UserID);
      },
      [](TDataRepeaterContacts& row, TAcceptOutcome outcome) {
        row.Answered();
        // Both flags are needed: a completed call that did not accept leaves the row in the list
        // with its button hidden.
        if (outcome.Done && outcome.Accepted) row.Handled();
      },
      [](TDataRepeaterContacts& row) { row.ActionRefused(); });
}

void TDataRepeaterContacts::AcceptGroupMemberRequest() {
  if (Pending()) return;
  ui_->CheckBoxEnabled->hide();
  SetPending(true);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // The membership accept identifies the user by UserIDRoot, where the relation accept sends
  // UserID.
  const TGroupMemberAccept accept{fields_.GroupID, fields_.ContactUserID, fields_.ContactAccountID,
                                  id.UserIDRoot, id.AccountID};
  core::StartRequestTask(
      this,
      [accept](core::TServerObject& server) {
        // The qualifier is needed: inside this class the bare name finds the member function of
        // the same name, which takes no arguments.
        return relations::AcceptGroupMemberRequest(server, accept);
      },
      [](TDataRepeaterContacts& row, bool done) {
        row.Answered();
        if (done) row.Handled();
      },
      [](TDataRepeaterContacts& row) { row.ActionRefused(); });
}

void TDataRepeaterContacts::CancelRequestContact() {
  if (Pending()) return;
  // The click handler leaves the button in place while its question is open, so it is hidden here,
  // once the cancel really starts.
  ui_->BAction->hide();
  SetPending(true);
  const qint64 contact = fields_.ContactID;
  core::StartRequestTask(
      this,
      [contact](core::TServerObject& server) { return CancelRelationRequest(server, contact); },
      [](TDataRepeaterContacts& row, bool done) {
        row.Answered();
        // A cancel only hides the row. Accepted is not called, as it reports accepts.
        if (done) row.hide();
      },
      [](TDataRepeaterContacts& row) { row.ActionRefused(); });
}

}  // namespace zr::social::relations::notifications
