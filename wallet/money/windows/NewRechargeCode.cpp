// Recharge window. The loads at opening and the recharges share the busy
// indicator; a recharge waits until the loads are answered.
#include "wallet/money/windows/NewRechargeCode.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_NewRechargeCode.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/money/MoneySlots.h"
#include "wallet/money/RechargeRequests.h"

namespace zr::wallet {
namespace {

// Fills the recharge dialog, starts its two loads and sends one of two recharge requests. Prepare
// takes the account and phone from the login session, then starts loads for operators and credit
// types; their answers replace the stored lists and refill the combo boxes. Selected indexes are
// later looked up in those stored lists, so a box and its list must change together. Both recharge
// actions return while busy_ is set, pass a filled request to Send, and end in Recharged, which
// sets the result that DoCodeRecharge returns.
void Refill(QComboBox* box, const QStringList& items) {
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

// Turns a box index into the matching entry of a parallel list. With two IDs, index 1 gives the
// second one, while -1 (nothing selected) or 2 (past the end) gives an empty string, since value()
// checks its bounds.
QString At(const QStringList& list, int index) {
  return index >= 0 ? list.value(index) : QString();
}

}  // namespace

TNewRechargeCode::TNewRechargeCode(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TNewRechargeCode>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  resize(435, 369);
  connect(ui_->BRechargeTelephone, &QPushButton::clicked, this,
          &TNewRechargeCode::ActionPlaceRechargeRequest);
  connect(ui_->CornerButton1, &QPushButton::clicked, this, &TNewRechargeCode::ActionDoRechargeCode);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Switching SwitchClose off closes the dialog; the toggle back to on is ignored, which lets
  // Prepare reset it without side effects.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TNewRechargeCode::~TNewRechargeCode() = default;

bool TNewRechargeCode::DoCodeRecharge() {
  Prepare();
  exec();
  return validated_;
}

void TNewRechargeCode::Prepare() {
  // Cleared on each opening, so an earlier success is not returned for a dialog that is then
  // cancelled.
  validated_ = false;
  ui_->EditCode->clear();
  ui_->SwitchClose->setChecked(true);
  ui_->NumberBoxPhoneNumber->setText(AlertPhoneTail(core::Login().Alerts.Get().SMSAlertNumberUser));
  const core::TSessionIdentity session = core::Login().Identity.Get();
  ui_->EditAccount->setText(session.AccountName);
  // Must be set before the two loads below, because each copies accountID_ into its task when it
  // starts.
  accountID_ = session.AccountID;
  ActionInit();
  ActionLoadOperators();
  ActionLoadCreditTypes();
}

void TNewRechargeCode::ActionInit() {
  core::TLogin& session = core::Login();
  // LoadCountries runs on every opening because it is the left operand; the count test also fills
  // a box that is still empty when the call returns false.
  if (session.LoadCountries() || ui_->ComboBoxTelCodes->count() == 0) {
    ui_->ComboBoxTelCodes->clear();
    ui_->ComboBoxTelCodes->addItems(
        session.ReferenceLists.Get(core::TRefList::CountriesAllTelCodes));
  }
  const QString country = session.Locations.Get().ZRClientConnectionLocationInfos.CountryName;
  // The position found in the country list is used in the calling-code box, so the two reference
  // lists must run in the same order. A country that is not found gives -1, which leaves no code
  // selected and makes ActionPlaceRechargeRequest return early.
  ui_->ComboBoxTelCodes->setCurrentIndex(
      int(session.ReferenceLists.Get(core::TRefList::CountriesAll).indexOf(country)));
}

void TNewRechargeCode::ActionLoadOperators() {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = accountID_](core::TServerObject& server) {
        return apps::ReadOperators(apps::RequestPaymentOperators(server, kMoneyCategory, account));
      },
      [](TNewRechargeCode& window, std::optional<apps::TPaymentOperators> operators) {
        // Without an answer both operators_ and the box keep their former content, so they still
        // match each other.
        if (!operators) return;
        window.operators_ = std::move(*operators);
        Refill(window.ui_->PopupBoxOperator, window.operators_.Names);
      },
      [](TNewRechargeCode& window) { window.busy_.End(); });
}

void TNewRechargeCode::ActionLoadCreditTypes() {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = accountID_](core::TServerObject& server) {
        return ReadCreditTypes(RequestCreditTypes(server, account));
      },
      [](TNewRechargeCode& window, std::optional<TCreditTypes> types) {
        if (!types) return;
        window.creditTypes_ = std::move(*types);
        Refill(window.ui_->PopupBoxCreditType, window.creditTypes_.Names);
      },
      [](TNewRechargeCode& window) { window.busy_.End(); });
}

template <class Work>
void TNewRechargeCode::Send(Work work) {
  // Send does not test busy_ itself; its callers do so before they read the form. The session is
  // copied here, so the task works with the identity held when the button was pressed.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(), work = std::move(work)](
          core::TServerObject& server) { return apps::ReadOperationReply(work(server, session)); },
      [](TNewRechargeCode& window, const apps::TOperationReply& reply) { window.Recharged(reply); },
      [](TNewRechargeCode& window) { window.busy_.End(); });
}

void TNewRechargeCode::ActionPlaceRechargeRequest() {
  if (busy_.Busy()) return;
  const int op = ui_->PopupBoxOperator->currentIndex();
  const int type = ui_->PopupBoxCreditType->currentIndex();
  // A missing selection abandons the request without a word.
  if (ui_->ComboBoxTelCodes->currentIndex() < 0 || op < 0 || type < 0) return;
  TRechargePlace r{accountID_,
                   ui_->NumberBoxPhoneAmount->text(),
                   ui_->ComboBoxTelCodes->currentText(),
                   ui_->NumberBoxPhoneNumber->text(),
                   At(operators_.Currencies, op),
                   At(operators_.IDs, op),
                   At(creditTypes_.IDs, type)};
  Send([r = std::move(r)](core::TServerObject& server, const core::TSessionIdentity& session) {
    return RequestRechargePlace(server, session, r);
  });
}

void TNewRechargeCode::ActionDoRechargeCode() {
  // An empty code or a pending task stops the request before the privilege check is made.
  if (ui_->EditCode->text().isEmpty() || busy_.Busy()) return;
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanRecharge)) return;
  TRechargeCode r{accountID_, ui_->EditAccount->text(), ui_->EditCode->text()};
  Send([r = std::move(r)](core::TServerObject& server, const core::TSessionIdentity& session) {
    return RequestRechargeCode(server, session, r);
  });
}

void TNewRechargeCode::Recharged(const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  // An accepted recharge waits for the phone's confirmation: two minutes.
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Server response"), 0,
                                               reply.Ok ? 120 : 0, -1);
  // A refused recharge leaves the dialog open with the fields as typed, ready for another try.
  if (!reply.Ok) return;
  validated_ = true;
  accept();
}

// accept() and reject() both pass through here, so the code is wiped however the dialog is closed.
void TNewRechargeCode::done(int result) {
  ui_->EditCode->clear();
  QDialog::done(result);
}

}  // namespace zr::wallet
