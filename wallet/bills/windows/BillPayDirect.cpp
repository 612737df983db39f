// Direct bill payment window. Each of the three exchanges runs in a task and
// its outcome is applied once, in that task's completion.
#include "wallet/bills/windows/BillPayDirect.h"

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "platform/clock/Clock.h"
#include "ui_BillPayDirect.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {
// Pays a bill from details typed by the user. Prepare empties the inputs and starts two loads, one
// for bill operators and one for financial operators; each reply fills a combo box and a set of
// parallel lists, so that a box index selects the matching entries. ActionPayBill checks the
// inputs and sends a copy of them on a request task, and Paid reports the reply and closes the
// dialog on success. busy_ covers the financial-operator load and the payment, but not the
// bill-operator load.
TBillPayDirect::TBillPayDirect(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TBillPayDirect>()), today_(clock::Today()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BValidate);
  core::windows::PrepareDialogWindow(this);
  resize(714, 420);
  setWindowTitle(QStringLiteral("Bill Direct payment"));
  busy_ = core::windows::TBusyState(ui_->ImagePendingProto);
  connect(ui_->PopupBoxBillsOperators, &QComboBox::currentIndexChanged, this,
          &TBillPayDirect::BillOperatorChanged);
  connect(ui_->BValidate, &QPushButton::clicked, this, &TBillPayDirect::ActionPayBill);
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TBillPayDirect::~TBillPayDirect() = default;

bool TBillPayDirect::PayBill() {
  Prepare();
  exec();
  return validated_;
}

void TBillPayDirect::Prepare() {
  ActionLoadBillsOperators();
  ActionLoadFinancialOperator();
  FillCurrencies();
  ui_->EditCustomerName->setText(core::Login().Identity.Get().AccountName);
  ui_->EditReference->clear();
  ui_->EditBillNumber->clear();
  ui_->MemoInfos->clear();
  ui_->EditToPay->clear();
  ui_->TextDescription->clear();
  // Operators from an earlier opening are still in the box while the new list loads, and the
  // description was just cleared, so the current choice is applied again. On the first opening the
  // list is empty and the call does nothing.
  BillOperatorChanged(ui_->PopupBoxBillsOperators->currentIndex());
}

void TBillPayDirect::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
}

void TBillPayDirect::FillCurrencies() {
  core::TLogin& session = core::Login();
  QComboBox* box = ui_->ComboBoxCurrency;
  if (!session.LoadCurrencies() && box->count() > 0) return;
  box->clear();
  box->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesAll));
  const QString code = session.Identity.Get().DefaultCurrency;
  // Items are matched on their first three characters, so a default of "EUR" selects an item such
  // as "EUR Euro". Without a match the first item stays selected, as addItems left it after the
  // clear.
  for (int i = 0; i < box->count(); ++i)
    if (box->itemText(i).left(3) == code) {
      box->setCurrentIndex(i);
      break;
    }
}

void TBillPayDirect::ActionLoadBillsOperators() {
  const core::TSessionIdentity session = core::Login().Identity.Get();
  // This task has no final callback because it never raises busy_. A payment can therefore be
  // tried before the list arrives, and the index check in ActionPayBill then stops it.
  core::StartRequestTask(
      this,
      [account = session.AccountID,
       country = core::Login().Locations.Get().ZRClientResidentLocationInfos.CountryName](
          core::TServerObject& server) {
        return ReadBillOperators(RequestBillsOperators(server, account, country));
      },
      [](TBillPayDirect& window, std::optional<TBillOperators> operators) {
        // Without a readable reply the earlier list and its box stay as they are, still matching
        // each other.
        if (operators) window.ApplyBillOperators(std::move(*operators));
      });
}

void TBillPayDirect::ActionLoadFinancialOperator() {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID](core::TServerObject& server) {
        return apps::ReadOperators(apps::RequestPaymentOperators(server, kBillsCategory, account));
      },
      [](TBillPayDirect& window, std::optional<apps::TPaymentOperators> operators) {
        if (!operators) return;
        // The list and the box change together, since the box index later selects from IDs. The
        // first operator ends up selected, so the user need not choose one.
        window.operators_ = std::move(*operators);
        window.ui_->PopupBoxFinancialOperators->clear();
        window.ui_->PopupBoxFinancialOperators->addItems(window.operators_.Names);
      },
      // A failed load hides the indicator too, so the window stays usable.
      [](TBillPayDirect& window) { window.busy_.End(); });
}

void TBillPayDirect::ApplyBillOperators(TBillOperators operators) {
  billOperators_ = std::move(operators);
  QComboBox* box = ui_->PopupBoxBillsOperators;
  // Clearing and refilling the box would emit currentIndexChanged several times along the way. The
  // blocker lasts until the method returns, which is why BillOperatorChanged is called directly at
  // the end, once the new choice is settled.
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(billOperators_.Names);
  box->setCurrentIndex(billOperators_.Names.isEmpty() ? -1 : 0);
  BillOperatorChanged(box->currentIndex());
}

void TBillPayDirect::BillOperatorChanged(int index) {
  // An empty box reports -1, which leaves the texts unchanged. The bound is taken from Names
  // alone, so the lines below use value(), which gives an empty text when one of the other lists
  // is shorter.
  if (index < 0 || index >= billOperators_.Names.size()) return;
  ui_->TextDescription->setText(billOperators_.Instructions.value(index));
  ui_->EditReference->setPlaceholderText(billOperators_.ReferencePrompts.value(index));
  ui_->EditBillNumber->setPlaceholderText(billOperators_.NumberPrompts.value(index));
}

void TBillPayDirect::ActionPayBill() {
  if (Busy()) return;
  // The reference and the free-text information may stay empty; only the customer, the bill number
  // and the amount are required.
  if (ui_->EditCustomerName->text().isEmpty() || ui_->EditBillNumber->text().isEmpty() ||
      ui_->EditToPay->text().isEmpty()) {
    Tell(QStringLiteral("Field value missing..."), QStringLiteral("Alert"));
    return;
  }
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanPayBill)) return;
  if (ui_->EditToPay->text() == QLatin1String("0")) {
    Tell(QStringLiteral("[Invalid amount to pay..."), QStringLiteral("Information"));
    return;
  }
  if (ui_->PopupBoxFinancialOperators->count() == 0) {
    Tell(QStringLiteral("Select a financial operator."), QStringLiteral("Information"));
    return;
  }
  const int bill = ui_->PopupBoxBillsOperators->currentIndex();
  const int chosen = ui_->PopupBoxFinancialOperators->currentIndex();
  // Without both operators the request cannot be built: nothing is sent.
  if (bill < 0 || bill >= billOperators_.Names.size() || chosen < 0 ||
      chosen >= operators_.IDs.size())
    return;
  // The inputs are gathered into one value before the task starts, so later edits in the window do
  // not change the payment being sent.
  TDirectPayment p;
  p.CustomerName = ui_->EditCustomerName->text();
  p.Reference = ui_->EditReference->text();
  p.Number = ui_->EditBillNumber->text();
  p.Amount = ui_->EditToPay->text();
  p.Informations = ui_->MemoInfos->toPlainText();
  // The index was checked against Names only, hence value() for these two lists, while the
  // financial operator's index was checked against IDs itself and can be used directly.
  p.BillOperatorValue = billOperators_.Values.value(bill);
  p.BillOperatorCode = billOperators_.Codes.value(bill);
  p.OperatorID = operators_.IDs[chosen];
  busy_.Begin();
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(), p,
       today = core::services::ZRDate(today_)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestDirectPayment(server, session, p, today));
      },
      [](TBillPayDirect& window, const apps::TOperationReply& reply) { window.Paid(reply); },
      [](TBillPayDirect& window) { window.busy_.End(); });
}

void TBillPayDirect::Paid(const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  if (!reply.Ok) {
    Tell(reply.Message, QStringLiteral("Server response"));
    return;
  }
  // Text that is no number becomes 0, so BillID() then returns 0 even though the payment was
  // accepted.
  billID_ = reply.Third.toLongLong();
  TellPaid(reply.Message);
  validated_ = true;
  // Ends the exec() in PayBill, which then returns the validated_ set above.
  accept();
}

}  // namespace zr::wallet
