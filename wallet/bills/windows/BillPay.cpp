// Bill payment window. The bill identifier stays 64-bit: cut to 32 bits it
// would name, and pay, another bill.
#include "wallet/bills/windows/BillPay.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_BillPay.h"
#include "wallet/bills/BillRequests.h"
#include "wallet/common/ListColumns.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {
namespace {

// Amounts shown as "#,##0.0", or as received when they are no number.
QString Shown(const QString& amount) {
  // A throwaway column description borrows the list cells' amount format, so amounts here look the
  // same as in the grids.
  return FormatCell({0, {}, TCellFormat::Amount}, amount, settings::Regional());
}

}  // namespace

// The busy state takes the form's indicator image, so it can be assigned only after setupUi has
// created that widget.
TBillPay::TBillPay(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TBillPay>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BValidate);
  core::windows::PrepareDialogWindow(this);
  resize(450, 555);
  setWindowTitle(QStringLiteral("Bill Payment"));
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  connect(ui_->BValidate, &QPushButton::clicked, this, &TBillPay::ActionPayBill);
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TBillPay::~TBillPay() = default;

// Blocks in exec() until the window closes. The result comes from validated_, which Paid sets, and
// not from the dialog's own result code.
bool TBillPay::LoadBillInfos(qint64 BillID) {
  Prepare(BillID);
  exec();
  return validated_;
}

// The order matters. ShowBill looks the bill's currency up in the box that FillCurrencies fills,
// and ActionViewInfos copies billID_ when it starts. ActionViewInfos also gives up when the window
// is busy, so starting the operator load first would keep the bill from being requested.
void TBillPay::Prepare(qint64 BillID) {
  FillCurrencies();
  ui_->EditCode->clear();
  billID_ = BillID;
  ActionViewInfos();
  ActionLoadOperator();
}

void TBillPay::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window object is reused between openings, so the switch is put back on at each show.
  ui_->SwitchClose->setChecked(true);
}

void TBillPay::FillCurrencies() {
  core::TLogin& session = core::Login();
  QComboBox* box = ui_->ComboBoxCurrency;
  // A failed load keeps a list that is already there. With an empty box the code goes on and takes
  // whatever the session's reference lists hold.
  if (!session.LoadCurrencies() && box->count() > 0) return;
  box->clear();
  box->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesAll));
  // findText gives -1 when the default currency is not listed, which leaves the box without a
  // choice.
  box->setCurrentIndex(box->findText(session.Identity.Get().DefaultCurrency));
}

void TBillPay::ActionViewInfos() {
  if (Busy()) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [bill = billID_](core::TServerObject& server) {
        return ReadBillInfos(RequestBillInfos(server, bill));
      },
      [](TBillPay& window, const std::optional<TBillInfos>& bill) {
        if (bill) window.ShowBill(*bill);
      },
      [](TBillPay& window) { window.busy_.End(); });
}

void TBillPay::ActionLoadOperator() {
  // There is no Busy() test here because Prepare calls this while the bill request may still be
  // running. Each of the two requests pairs its own Begin with its own End.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return apps::ReadOperators(apps::RequestPaymentOperators(server, kBillsCategory, account));
      },
      [](TBillPay& window, std::optional<apps::TPaymentOperators> operators) {
        if (operators) window.ApplyOperators(std::move(*operators));
      },
      [](TBillPay& window) { window.busy_.End(); });
}

void TBillPay::ShowBill(const TBillInfos& bill) {
  ui_->EditCustomerName->setText(bill.CustomerName);
  ui_->EditReference->setText(bill.Reference);
  ui_->EditBillNumber->setText(bill.Number);
  ui_->EditAmount->setText(Shown(bill.Amount));
  // The lookup works on a string list, so the items are copied out in box order and the index it
  // returns fits the box directly.
  QStringList currencies;
  for (int i = 0; i < ui_->ComboBoxCurrency->count(); ++i)
    currencies << ui_->ComboBoxCurrency->itemText(i);
  ui_->ComboBoxCurrency->setCurrentIndex(
      core::services::LocateItemIndexFromPrefix(currencies, bill.Currency));
  ui_->EditBillDate->setText(bill.BillDate);
  ui_->EditBillExpiryDate->setText(bill.ExpiryDate);
  ui_->EditAmountMin->setText(Shown(bill.MinimumPayment));
  ui_->MemoInfos->setPlainText(bill.Informations);
  ui_->CheckBoxPublished->setChecked(bill.Published);
  ui_->EditBalance->setText(Shown(bill.Balance));
  // The balance goes in as received, unlike the formatted EditBalance above, because ActionPayBill
  // reads this field back as the amount to send.
  ui_->EditToPay->setText(bill.Balance);
  ui_->EditExpiryPenalty->setText(Shown(bill.ExpiryPenalty));
}

void TBillPay::ApplyOperators(apps::TPaymentOperators operators) {
  // An empty reply keeps the previous opening's operators.
  if (operators.IDs.isEmpty()) return;
  // The box and operators_ are replaced together: a box index is used later as the index into IDs
  // and Currencies.
  operators_ = std::move(operators);
  ui_->PopupBoxOperator->clear();
  ui_->PopupBoxOperator->addItems(operators_.Names);
  // Adding items to an empty combo box selects the first one. Clearing that choice makes the user
  // pick an operator, since ActionPayBill refuses -1.
  ui_->PopupBoxOperator->setCurrentIndex(-1);
}

// Works through its checks from the cheapest to the building of the request, and each failed check
// returns before anything is sent or the busy state is raised.
void TBillPay::ActionPayBill() {
  if (Busy()) return;
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanPayBill)) return;
  const QString amount = ui_->EditToPay->text();
  if (amount.isEmpty() || amount == QLatin1String("0")) {
    Tell(QStringLiteral("[Invalid amount to pay..."), QStringLiteral("Information"));
    return;
  }
  const int chosen = ui_->PopupBoxOperator->currentIndex();
  if (chosen < 0 || chosen >= operators_.IDs.size()) {
    Tell(QStringLiteral("Select a financial operator."), QStringLiteral("Information"));
    return;
  }
  TBillPayment payment;
  payment.BillID = billID_;
  payment.Amount = amount;
  payment.Code = ui_->EditCode->text();
  payment.OperatorID = operators_.IDs[chosen];
  // Only IDs was checked against the index, so value() is used here: if Currencies is shorter, it
  // yields an empty entry instead of reading out of range.
  payment.OperatorCurrency = operators_.Currencies.value(chosen);
  const std::optional<QStringList> slotList =
      BillPaymentSlots(core::Login().Identity.Get(), payment, settings::Regional());
  // An amount that is no number sends nothing.
  if (!slotList) return;
  // Raised after the last early return, so that each Begin here is followed by a task whose final
  // callback calls End.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [slotList = *slotList](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestBillPayment(server, slotList));
      },
      [](TBillPay& window, const apps::TOperationReply& reply) { window.Paid(reply); },
      [](TBillPay& window) { window.busy_.End(); });
}

// Without an answer the window stays open and says nothing. A refusal shows the server's message
// and leaves the inputs in place for another try. Only an accepted payment sets validated_ and
// closes the window.
void TBillPay::Paid(const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  if (!reply.Ok) {
    Tell(reply.Message, QStringLiteral("Server response"));
    return;
  }
  TellPaid(reply.Message);
  validated_ = true;
  accept();
}

}  // namespace zr::wallet
