// Service activation window. Every amount and label comes from the platform;
// the typed code confirms the payment, so the PIN is never kept past a show.
#include "apps/activation/windows/ServicePayment.h"

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_ServicePayment.h"

namespace zr::apps {
namespace {

// Shows the activation window and runs its requests. Activate resets the window through Prepare,
// which starts loading the operators and the prices, then blocks in exec while the replies fill
// the boxes. Pressing the button picks the chosen rows by index and sends them in a task; an Ok
// reply accepts the dialog. `busy_` guards the operators' load and the payment against
// overlapping, and `generation_` tells the loads of one Prepare from those of the next.
qint64 SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

void Refill(QComboBox* box, const QStringList& texts) {
  box->clear();
  box->addItems(texts);
  box->setCurrentIndex(texts.isEmpty() ? -1 : 0);
}

}  // namespace

TServicePayment::TServicePayment(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TServicePayment>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BActivate);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(400, 504);
  ui_->EditPin->setPlaceholderText(FinancialCodePrompt());
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Only switching off closes the window. showEvent switches it on again, and that change must not
  // reject the dialog being shown.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BActivate, &QPushButton::clicked, this, &TServicePayment::ActionActivate);
  connect(ui_->ButtonFinancialCode, &QPushButton::clicked, this,
          &TServicePayment::OpenFinancialCode);
  connect(ui_->PopupBoxCosts, &QComboBox::currentIndexChanged, this, &TServicePayment::ShowPrice);
  connect(ui_->PopupBoxCosts1, &QComboBox::currentIndexChanged, this, &TServicePayment::ShowPrice);
}

TServicePayment::~TServicePayment() = default;

core::records::TAllResultType TServicePayment::Activate(qint64 AccountID, qint64 SertiveID,
                                                        int SertiveType) {
  Prepare(AccountID, SertiveID, SertiveType);
  exec();
  core::records::TAllResultType result;
  result.ResultBoolean = validated_;
  return result;
}

void TServicePayment::Prepare(qint64 AccountID, qint64 SertiveID, int SertiveType) {
  accountID_ = AccountID;
  sertiveID_ = SertiveID;
  sertiveType_ = SertiveType;
  // Loads started earlier carry the old number and are dropped on arrival: a reply captured at 4
  // is ignored once this has become 5, so it cannot fill the boxes for another service.
  ++generation_;
  ui_->EditName->clear();
  ui_->MemoDescription->clear();
  // A load from the previous show may still hold the busy state; ActionLoadOperators would then
  // return at its TryBegin without asking for anything.
  busy_.EndAll();
  // Empties both price boxes, so the prices of the last service are not on offer while the new
  // ones load.
  ApplyPrices({});
  ActionLoadOperators();
  ActionLoadService();
}

void TServicePayment::ActionLoadOperators() {
  if (!busy_.TryBegin()) return;
  // The account and the generation are copied when the task starts. The request part works from
  // its own copies and leaves the window alone; the window is touched in the two callbacks that
  // receive it.
  core::StartRequestTask(
      this,
      [account = SessionAccount()](core::TServerObject& server) {
        return ReadOperators(RequestOperators(server, account));
      },
      [generation = generation_](TServicePayment& window, std::optional<TPaymentOperators> read) {
        if (read && generation == window.generation_) window.ApplyOperators(std::move(*read));
      },
      [](TServicePayment& window) { window.busy_.EndAll(); });
}

void TServicePayment::ActionLoadService() {
  // Starts without taking `busy_`, because Prepare calls this straight after ActionLoadOperators
  // has begun it and a second TryBegin could be refused.
  core::StartRequestTask(
      this,
      [account = SessionAccount(), id = sertiveID_,
       type = sertiveType_](core::TServerObject& server) {
        return ReadServicePrices(RequestServicePrices(server, account, id, type));
      },
      [generation = generation_](TServicePayment& window, std::optional<TServicePrices> read) {
        if (read && generation == window.generation_) window.ApplyPrices(std::move(*read));
      },
      [](TServicePayment&) {});
}

void TServicePayment::ApplyOperators(TPaymentOperators operators) {
  operators_ = std::move(operators);
  Refill(ui_->PopupBoxOperator, operators_.Names);
}

void TServicePayment::ApplyPrices(TServicePrices prices) {
  // Stored before the boxes are refilled: refilling moves the current index, which calls
  // ShowPrice, and that reads `prices_`.
  prices_ = std::move(prices);
  Refill(ui_->PopupBoxCosts, prices_.Duration.Texts);
  Refill(ui_->PopupBoxCosts1, prices_.Access.Texts);
}

void TServicePayment::ShowPrice() {
  // Index changes made by Prepare before the window is shown stop here; showEvent calls this again
  // once the window is visible.
  if (!isVisible()) return;
  const int index = ui_->PopupBoxCosts->currentIndex();
  const TDurationPrices& d = prices_.Duration;
  // Both cost boxes lead here, but the name and description follow the duration box alone. Index
  // -1 or a shorter list gives an empty text.
  ui_->EditName->setText(index >= 0 && index < d.Names.size() ? d.Names[index] : QString());
  ui_->MemoDescription->setPlainText(
      index >= 0 && index < d.Descriptions.size() ? d.Descriptions[index] : QString());
}

void TServicePayment::ActionActivate() {
  if (!busy_.TryBegin()) return;
  std::optional<TActivationChoice> choice = TakeActivationChoice(
      prices_, operators_, ui_->PopupBoxCosts->currentIndex(), ui_->PopupBoxCosts1->currentIndex(),
      ui_->PopupBoxOperator->currentIndex());
  if (!choice) {
    // No task starts on this path, so the callback that would end the busy state does not come;
    // without this line the button would stay blocked.
    busy_.EndAll();
    return;
  }
  choice->AccountID = SessionAccount();
  choice->SertiveID = sertiveID_;
  choice->SertiveType = sertiveType_;
  choice->Code = ui_->EditCode->text();
  choice->Pin = ui_->EditPin->text();
  core::StartRequestTask(
      this,
      [choice = std::move(*choice)](core::TServerObject& server) {
        return ReadOperationReply(RequestActivate(server, choice));
      },
      [](TServicePayment& window, const TOperationReply& reply) { window.Activated(reply); },
      [](TServicePayment& window) { window.busy_.EndAll(); });
}

void TServicePayment::Activated(const TOperationReply& reply) {
  // Without an answer there is no message to show; the window stays open and the user can press
  // again.
  if (!reply.Answered) return;
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Server Repport"), 24,
                                               0, -1);
  // A refusal shows its message as well but leaves the window open, so the entries can be
  // corrected.
  if (reply.Ok) accept();
}

void TServicePayment::OpenFinancialCode() {
  if (const auto& wallet = core::neighbours::Neighbours().Wallet)
    wallet->ShowChangePassword(core::neighbours::TPasswordTab::Financial);
}

void TServicePayment::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window is shared between activations, and closing it by the switch leaves the switch off;
  // it has to be on again for the next show.
  ui_->SwitchClose->setChecked(true);
  ui_->EditPin->clear();
  ShowPrice();
}

}  // namespace zr::apps
