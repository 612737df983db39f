// The ticket update dialog. "Update" is enabled only by a load answered
// "OK": otherwise the boxes still show another ticket, and saving them would
// write that ticket's state onto this one.
#include "votes/competitions/windows/TicketUpdate.h"

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "ui_TicketUpdate.h"
#include "votes/competitions/TicketRequests.h"
#include "votes/competitions/windows/BetWindowSupport.h"

namespace zr::votes {

// Shows the state of one ticket as tick boxes and writes four of them back. Preparing starts a
// load, whose reply fills the boxes; a save reads them, shows the server's message and closes the
// dialog on success. The enabled state of the update button doubles as the record that the boxes
// belong to the current ticket, so loading and saving both switch it off first.
TTicketUpdate::TTicketUpdate(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TTicketUpdate>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  setFixedSize(280, 333);
  // The title includes a label from the reply; plain text keeps any markup in it from being
  // rendered.
  ui_->TextTitle->setTextFormat(Qt::PlainText);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BUpdate, &QPushButton::clicked, this, &TTicketUpdate::ActionSave);
}

TTicketUpdate::~TTicketUpdate() = default;

bool TTicketUpdate::Open(qint64 TicketID) {
  Prepare(TicketID);
  exec();
  return validated_;
}

void TTicketUpdate::Prepare(qint64 TicketID) {
  ticketID_ = TicketID;
  // Releases the busy state of an earlier ticket's request, since ActionLoad would otherwise
  // return at once and leave this ticket unloaded.
  busy_.EndAll();
  ActionLoad();
}

void TTicketUpdate::ActionLoad() {
  if (!busy_.TryBegin()) return;
  ui_->BUpdate->setEnabled(false);
  core::StartRequestTask(
      this,
      [ticket = ticketID_, account = SessionAccount()](core::TServerObject& server) {
        return LoadTicketState(server, ticket, account);
      },
      [](TTicketUpdate& d, const std::optional<TTicketState>& state) { d.Loaded(state); },
      [](TTicketUpdate& d) { d.busy_.EndAll(); });
}

void TTicketUpdate::Loaded(const std::optional<TTicketState>& state) {
  // The button stays disabled here, as ActionLoad left it, so nothing can be saved without a
  // loaded state.
  if (!state) return;
  ui_->TextTitle->setText(QStringLiteral("Ticket ") + state->Label);
  // The win, loose and settled boxes are for display only: ActionSave does not read them.
  ui_->CheckBoxYouWin->setChecked(state->Win);
  ui_->CheckBoxYouLoose->setChecked(state->Loose);
  ui_->CheckBoxSettled->setChecked(state->Settled);
  ui_->CheckBoxArchived->setChecked(state->Archived);
  ui_->CheckBoxDisable->setChecked(state->Disabled);
  ui_->CheckBoxRefund->setChecked(state->Refund);
  ui_->CheckBoxCompleted->setChecked(state->Completed);
  ui_->BUpdate->setEnabled(true);
}

void TTicketUpdate::ActionSave() {
  // The button test also covers direct calls: ActionSave is public, so it can be reached without a
  // click.
  if (busy_.Busy() || !ui_->BUpdate->isEnabled()) return;
  // Only the four editable flags are copied; the other fields keep the defaults of TTicketState.
  TTicketState state;
  state.Archived = ui_->CheckBoxArchived->isChecked();
  state.Disabled = ui_->CheckBoxDisable->isChecked();
  state.Refund = ui_->CheckBoxRefund->isChecked();
  state.Completed = ui_->CheckBoxCompleted->isChecked();
  busy_.Begin();
  ui_->BUpdate->setEnabled(false);
  // The ticket number and state are captured by value, so the request does not depend on the boxes
  // after it starts.
  core::StartRequestTask(
      this,
      [ticket = ticketID_, state](core::TServerObject& server) {
        return SaveTicketState(server, ticket, state);
      },
      [](TTicketUpdate& d, const apps::TOperationReply& reply) { d.Saved(reply); },
      [](TTicketUpdate& d) { d.busy_.EndAll(); });
}

void TTicketUpdate::Saved(const apps::TOperationReply& reply) {
  // Without an answer the button stays disabled, because it is not known whether the state was
  // written.
  if (!reply.Answered) return;
  // A refused save leaves the dialog open with its ticks, so the user can correct them and try
  // again.
  ui_->BUpdate->setEnabled(true);
  ShowPlain(reply.Message);
  if (!reply.Ok) return;
  validated_ = true;
  // Ends exec, after which Open returns the flag set just above.
  accept();
}

}  // namespace zr::votes
