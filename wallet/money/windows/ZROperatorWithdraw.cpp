// Operator withdrawal window. Each outcome is applied once, in its task's
// completion; the typed code leaves with the window.
#include "wallet/money/windows/ZROperatorWithdraw.h"

#include "apps/activation/ActivationRequests.h"
#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/logic/GridTotals.h"
#include "platform/settings/Settings.h"
#include "ui_ZROperatorWithdraw.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/NoDefaultCode.h"
#include "wallet/money/MoneySlots.h"
#include "wallet/money/WithdrawRequests.h"

namespace zr::wallet {
namespace {

// Sends a withdrawal to a phone through a chosen operator, after checks and a confirmation
// question. Prepare empties the inputs, prefills the phone and loads the operators, whose
// positions in the box serve as indexes into operators_. ActionDoWithdraw collects the form into
// one request, has it checked, asks the user, and only then marks the window busy and starts the
// task. Withdrawn handles the reply: a code-change offer, a refusal that keeps the window open, or
// a success that closes it.
QString CodePrompt() {
  return QStringLiteral("Fincancial code (5 digits) (default %1)")
      .arg(settings::Settings::instance().Deployment(
          QString::fromLatin1(apps::kFinancialCodeHintKey),
          QString::fromLatin1(apps::kFinancialCodeHintDefault)));
}

}  // namespace

TZROperatorWithdraw::TZROperatorWithdraw(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TZROperatorWithdraw>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BValidate);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("New withdraw"));
  // The prompt is built once, with the window, so a hint changed later does not show in a window
  // that already exists.
  ui_->EditCode->setPlaceholderText(CodePrompt());
  connect(ui_->BValidate, &QPushButton::clicked, this, &TZROperatorWithdraw::ActionDoWithdraw);
  connect(ui_->BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TZROperatorWithdraw::~TZROperatorWithdraw() = default;

bool TZROperatorWithdraw::OpenWithdrawZR() {
  Prepare();
  exec();
  return validated_;
}

void TZROperatorWithdraw::Prepare() {
  ui_->EditAmount->clear();
  ui_->EditCode->clear();
  ui_->EditPhoneNumber->setText(AlertPhoneTail(core::Login().Alerts.Get().SMSAlertNumberUser));
  // The old operators are dropped before the new ones are asked, so a load that fails leaves an
  // empty box instead of an outdated choice.
  ApplyOperators({});
  ActionLoadOperators();
}

// Closing by either button passes through here, so the typed code does not stay in the edit while
// the window is hidden.
void TZROperatorWithdraw::done(int result) {
  ui_->EditCode->clear();
  QDialog::done(result);
}

void TZROperatorWithdraw::ActionLoadOperators() {
  // When something is already running no load is started, and no End is owed because TryBegin did
  // not take the busy state.
  if (!busy_.TryBegin()) return;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return apps::ReadOperators(apps::RequestPaymentOperators(server, kMoneyCategory, account));
      },
      [](TZROperatorWithdraw& window, std::optional<apps::TPaymentOperators> operators) {
        if (operators) window.ApplyOperators(std::move(*operators));
      },
      [](TZROperatorWithdraw& window) { window.busy_.End(); });
}

// Replaces the stored lists and the box in one step, because the box index later picks the ID and
// currency. Three names select index 0; an empty list selects -1.
void TZROperatorWithdraw::ApplyOperators(apps::TPaymentOperators operators) {
  operators_ = std::move(operators);
  ui_->PopupBoxOperator->clear();
  ui_->PopupBoxOperator->addItems(operators_.Names);
  ui_->PopupBoxOperator->setCurrentIndex(operators_.Names.isEmpty() ? -1 : 0);
}

// The amount is parsed and formatted only for the question; the request keeps the typed text. Text
// that cannot be parsed would be shown as zero, which is why the checks in ActionDoWithdraw come
// first.
bool TZROperatorWithdraw::Confirmed(const QString& amount, const QString& phone) {
  const double value = core::services::StrToFloatZR(amount).value_or(0);
  const QString shown = core::windows::FormatTotal(value, settings::Regional());
  return core::windows::DialogProvider()->SelectAction(OperatorWithdrawQuestion(shown, phone),
                                                       QStringLiteral("Confirmation"), 0);
}

void TZROperatorWithdraw::ActionDoWithdraw() {
  if (busy_.Busy()) return;
  const int index = ui_->PopupBoxOperator->currentIndex();
  // The form is copied into w once, so the values checked, the values confirmed and the values
  // sent are the same. With no operator selected, the ID and currency are empty strings.
  TOperatorWithdraw w{ui_->PopupBoxOperator->currentText(),
                      index >= 0 ? operators_.IDs.value(index) : QString(),
                      index >= 0 ? operators_.Currencies.value(index) : QString(),
                      ui_->EditAmount->text(),
                      ui_->EditPhoneNumber->text(),
                      ui_->EditCode->text()};
  // Every stop returns before the confirmation. Silent and BadAmount end without a message, while
  // the other three tell the user what is wrong.
  switch (CheckOperatorWithdraw(core::Login().Privileges.Get(), w)) {
    case TOperatorWithdrawStop::None:
      break;
    case TOperatorWithdrawStop::Silent:
    case TOperatorWithdrawStop::BadAmount:
      return;
    case TOperatorWithdrawStop::BadPhone:
      Tell(QStringLiteral("Check phone number..., must be 8 digits"),
           QStringLiteral("Information"));
      return;
    case TOperatorWithdrawStop::BadCode:
      Tell(QStringLiteral("Code must be 5 digits..."), QStringLiteral("Information"));
      return;
    case TOperatorWithdrawStop::NoPrivilege:
      Tell(QStringLiteral("You have no privileges for this operation..."),
           QStringLiteral("Information"));
      return;
  }
  // Asked before Begin, so declining leaves the window idle and the form ready to edit.
  if (!Confirmed(w.Amount, w.Phone)) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(), w = std::move(w)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestOperatorWithdraw(server, session, w));
      },
      [](TZROperatorWithdraw& window, const apps::TOperationReply& reply) {
        window.Withdrawn(reply);
      },
      [](TZROperatorWithdraw& window) { window.busy_.End(); });
}

// After "NO-DEFAULT-CODE" nothing is copied into the code: the user types
// the new code again.
void TZROperatorWithdraw::Withdrawn(const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  // Tested before the general message, since this status leads to the offer to change the code
  // instead. It returns without setting validated_ or closing, so the withdrawal can be sent
  // again.
  if (IsNoDefaultCode(reply.Status)) {
    OfferFinancialCodeChange(reply.Message);
    return;
  }
  Tell(reply.Message, QStringLiteral("Server response"));
  // A refusal has been shown by now; the window stays open and the typed values remain.
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

}  // namespace zr::wallet
