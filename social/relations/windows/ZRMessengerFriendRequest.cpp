// The relation request dialog: sends the memo's text, confirms or shows the
// platform's refusal and stays open for another try.
#include "social/relations/windows/ZRMessengerFriendRequest.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/relations/windows/RelationMessages.h"
#include "ui_ZRMessengerFriendRequest.h"

namespace zr::social::relations {
namespace {

// Sends one relation request whose text the user may edit first. Prepare stores the ids and resets
// the result, ActionSumit copies them with the current text into a request task, and the reply
// ends the busy state and reaches Submitted. Submitted leaves the result in Validated, which
// LoadRequest returns once the modal loop ends. Prepare has to run before ActionSumit, since the
// ids sent are the ones it stored.
void Show(const QString& text, const QString& header) {
  ShowRelationMessage(text, header);
}

}  // namespace

TZRMessengerFriendRequest::TZRMessengerFriendRequest(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TZRMessengerFriendRequest>()) {
  ui_->setupUi(this);
  // Built only now because the loading picture does not exist before setupUi.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  setFixedSize(345, 200);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BSumit, &QPushButton::clicked, this, &TZRMessengerFriendRequest::ActionSumit);
  connect(ui_->MemoRequestText, &QPlainTextEdit::textChanged, this,
          [this] { ui_->BSumit->setEnabled(!ui_->MemoRequestText->toPlainText().isEmpty()); });
}

TZRMessengerFriendRequest::~TZRMessengerFriendRequest() = default;

void TZRMessengerFriendRequest::Prepare(qint64 NEng, qint64 UserIDLeft, qint64 UserIDRight,
                                        qint64 AccountIDRight, const QString& RequestText) {
  request_.NEng = NEng;
  request_.UserIDLeft = UserIDLeft;
  request_.UserIDRight = UserIDRight;
  request_.AccountIDRight = AccountIDRight;
  // Back to -1, or a dialog left without an attempt would report the result of the request before
  // it.
  Validated = -1;
  // Switching this off rejects the dialog, so it is put back on for each use; the handler ignores
  // a change to on.
  ui_->SwitchClose->setChecked(true);
  ui_->MemoRequestText->setPlainText(RequestText);
}

int TZRMessengerFriendRequest::LoadRequest(qint64 NEng, qint64 UserIDLeft, qint64 UserIDRight,
                                           qint64 AccountIDRight, const QString& RequestText,
                                           bool Direct) {
  if (Direct) {
    // Nothing is shown, so the given text is the one meant to go.
    Prepare(NEng, UserIDLeft, UserIDRight, AccountIDRight, RequestText);
    ActionSumit();
    return Validated;
  }
  Prepare(NEng, UserIDLeft, UserIDRight, AccountIDRight, RequestText);
  exec();
  // The last answer counts, however the dialog was left: a refusal and then closing gives 0, a
  // refusal and then a successful retry gives 1.
  return Validated;
}

void TZRMessengerFriendRequest::ActionSumit() {
  const QString text = ui_->MemoRequestText->toPlainText();
  if (text.isEmpty()) return;
  // One request at a time: a second press while it runs does nothing.
  if (!busy_.TryBegin()) return;
  // The task works on its own copy, so editing the memo while it runs does not alter what is sent.
  TFriendRequest request = request_;
  request.Text = text;
  const qint64 account = core::Login().Identity.Get().AccountID;
  core::StartRequestTask(
      this,
      [request, account](core::TServerObject& server) {
        return SendFriendRequest(server, request, account);
      },
      [](TZRMessengerFriendRequest& w, TFriendRequestOutcome outcome) {
        // Freed before the outcome is handled, because a refusal leaves the dialog open and the
        // next press must pass TryBegin.
        w.busy_.End();
        w.Submitted(outcome);
      });
}

void TZRMessengerFriendRequest::Submitted(const TFriendRequestOutcome& outcome) {
  if (outcome.Sent) {
    Validated = 1;
    Show(QStringLiteral("Request submited"), QStringLiteral("Confirmation"));
    accept();
    return;
  }
  Validated = 0;
  if (outcome.Answered) ServerMessage = outcome.ServerMessage;
  // Without the platform's own words the user still learns it failed.
  const bool worded = outcome.Answered && !outcome.ServerMessage.isEmpty();
  Show(worded ? ServerMessage : QStringLiteral("The request could not be sent."),
       QStringLiteral("Alert"));
}

}  // namespace zr::social::relations
