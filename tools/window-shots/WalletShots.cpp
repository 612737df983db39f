// The balances of the demo account, the transfer with its credit types, the
// cash withdrawal, the operator withdrawal and the recharge with their
// operators, the password change and the code check; the money and bill
// lists on their demo pages, a bill to pay, the search and the direct payment.
#include <QComboBox>
#include <QLineEdit>

#include "apps/common/windows/PagedGrid.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_BillPayDirect.h"
#include "ui_NewAccount.h"
#include "ui_NewAccountTransfes.h"
#include "ui_NewRechargeCode.h"
#include "ui_SearchBill.h"
#include "ui_ZROperatorWithdraw.h"
#include "wallet/account/windows/AccountSettingsDetails.h"
#include "wallet/account/windows/ChangePassword.h"
#include "wallet/account/windows/GetCode.h"
#include "wallet/account/windows/NewAccount.h"
#include "wallet/bills/windows/AccountBillsPayments.h"
#include "wallet/bills/windows/AccountBillsSettled.h"
#include "wallet/bills/windows/AccountSMSMoney.h"
#include "wallet/bills/windows/BillPay.h"
#include "wallet/bills/windows/BillPayDirect.h"
#include "wallet/bills/windows/BusinessCertificationsList.h"
#include "wallet/bills/windows/CurrencyExchangeList.h"
#include "wallet/bills/windows/PublishedBills.h"
#include "wallet/bills/windows/SearchBill.h"
#include "wallet/money/windows/AccountBalance.h"
#include "wallet/money/windows/AccountRecharges.h"
#include "wallet/money/windows/AccountTransfers.h"
#include "wallet/money/windows/AccountWithDraws.h"
#include "wallet/money/windows/NewAccountTransfes.h"
#include "wallet/money/windows/NewRechargeCode.h"
#include "wallet/money/windows/NewWithdraw.h"
#include "wallet/money/windows/PurshasesList.h"
#include "wallet/money/windows/ZROperatorWithdraw.h"
#include "wallet/users/windows/FinancialOperatorsIdentifiers.h"
#include "wallet/users/windows/SettlementSettings.h"

namespace zr::shots {
namespace {

TShotWindow Balances() {
  return {QStringLiteral("balances"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TAccountBalance>();
            return Polled<wallet::TAccountBalance>(
                std::move(window), [](wallet::TAccountBalance& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

TShotWindow Transfer() {
  return {QStringLiteral("transfer"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TNewAccountTransfes>();
            window->Prepare();
            return Polled<wallet::TNewAccountTransfes>(
                std::move(window),
                [](wallet::TNewAccountTransfes& w) {
                  return !w.Busy() && w.Form().PopupBoxCreditType->count() > 0;
                },
                std::move(loaded));
          }};
}

// The picker of the demo session answers nothing, so the window opens empty.
TShotWindow CashWithdraw() {
  return {QStringLiteral("withdraw"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TNewWithdraw>();
            return Polled<wallet::TNewWithdraw>(
                std::move(window), [](wallet::TNewWithdraw& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

TShotWindow OperatorWithdraw() {
  return {QStringLiteral("operator-withdraw"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TZROperatorWithdraw>();
            window->Prepare();
            return Polled<wallet::TZROperatorWithdraw>(
                std::move(window),
                [](wallet::TZROperatorWithdraw& w) {
                  return !w.Busy() && w.Form().PopupBoxOperator->count() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow Recharge() {
  return {QStringLiteral("recharge"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TNewRechargeCode>();
            window->Prepare();
            return Polled<wallet::TNewRechargeCode>(
                std::move(window),
                [](wallet::TNewRechargeCode& w) {
                  return !w.Busy() && w.Form().PopupBoxOperator->count() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow ChangePassword() {
  return {QStringLiteral("change-password"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TChangePassword>();
            return Polled<wallet::TChangePassword>(
                std::move(window), [](wallet::TChangePassword&) { return true; },
                std::move(loaded));
          }};
}

TShotWindow CodeCheck() {
  return {QStringLiteral("code-check"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TGetCode>(nullptr);
            window->Prepare(2);
            return Polled<wallet::TGetCode>(
                std::move(window), [](wallet::TGetCode&) { return true; }, std::move(loaded));
          }};
}

// A list that loads on showing, shot once its first page shows.
template <class Window>
TShotWindow ListShot(const char* name, std::function<void(Window&)> prepare = {}) {
  return {QString::fromLatin1(name), [prepare](std::function<void()> loaded) {
            auto window = std::make_unique<Window>();
            if (prepare) prepare(*window);
            return Polled<Window>(
                std::move(window),
                [](Window& w) { return !w.Busy() && w.Grid().Model().rowCount() > 0; },
                std::move(loaded));
          }};
}

// The demo bill above 2^32, its operators loaded.
TShotWindow BillPay() {
  return {QStringLiteral("bill-pay"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TBillPay>();
            window->Prepare(5000000001);
            return Polled<wallet::TBillPay>(
                std::move(window), [](wallet::TBillPay& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

// Showing empties the search, so the demo search starts once it shows.
TShotWindow BillSearch() {
  return {QStringLiteral("bill-search"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TSearchBill>();
            return Polled<wallet::TSearchBill>(
                std::move(window),
                [](wallet::TSearchBill& w) {
                  if (w.Form().EditSearchBill->text().isEmpty()) {
                    w.Form().EditSearchBill->setText(QStringLiteral("INV"));
                    w.Grid().FirstLoad();
                  }
                  return !w.Busy() && w.Grid().Model().rowCount() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow BillPayDirect() {
  return {QStringLiteral("bill-pay-direct"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TBillPayDirect>();
            window->Prepare();
            return Polled<wallet::TBillPayDirect>(
                std::move(window),
                [](wallet::TBillPayDirect& w) {
                  return !w.Busy() && w.Form().PopupBoxBillsOperators->count() > 0;
                },
                std::move(loaded));
          }};
}

// A registration, shot once the countries came.
TShotWindow NewAccount() {
  return {QStringLiteral("new-account"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TNewAccount>(nullptr);
            window->Prepare(0, -1, 0);
            return Polled<wallet::TNewAccount>(
                std::move(window),
                [](wallet::TNewAccount& w) {
                  return !w.Busy() && w.Form().ComboBoxCountries->count() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow AccountDetails() {
  return {QStringLiteral("account-details"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TAccountSettingsDetails>(nullptr);
            window->Prepare(1001);
            return Polled<wallet::TAccountSettingsDetails>(
                std::move(window), [](wallet::TAccountSettingsDetails& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

TShotWindow OperatorIdentifiers() {
  return {QStringLiteral("operator-identifiers"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TFinancialOperatorsIdentifiers>();
            return Polled<wallet::TFinancialOperatorsIdentifiers>(
                std::move(window),
                [](wallet::TFinancialOperatorsIdentifiers& w) {
                  return !w.Busy() && !w.Rows().empty();
                },
                std::move(loaded));
          }};
}

TShotWindow SettlementSettings() {
  return {QStringLiteral("settlement-settings"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TSettlementSettings>();
            return Polled<wallet::TSettlementSettings>(
                std::move(window), [](wallet::TSettlementSettings&) { return true; },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> WalletWindows() {
  return {Balances(),
          Transfer(),
          CashWithdraw(),
          OperatorWithdraw(),
          Recharge(),
          ChangePassword(),
          CodeCheck(),
          BillPay(),
          BillSearch(),
          BillPayDirect(),
          ListShot<wallet::TPublishedBills>("published-bills"),
          ListShot<wallet::TAccountBillsPayments>("paid-bills"),
          ListShot<wallet::TAccountBillsSettled>(
              "settled-bills", [](wallet::TAccountBillsSettled& w) { w.ActionLoad(); }),
          ListShot<wallet::TAccountRecharges>("recharges"),
          ListShot<wallet::TAccountTransfers>("transfers"),
          ListShot<wallet::TPurshasesList>("purchases"),
          ListShot<wallet::TAccountWithDraws>("withdraws"),
          NewAccount(),
          AccountDetails(),
          OperatorIdentifiers(),
          SettlementSettings(),
          ListShot<wallet::TCurrencyExchangeList>(
              "currency-exchanges", [](wallet::TCurrencyExchangeList& w) { w.ActionLoad(); }),
          ListShot<wallet::TAccountSMSMoney>("sms-money",
                                             [](wallet::TAccountSMSMoney& w) { w.ActionLoad(-1); }),
          ListShot<wallet::TBusinessCertificationsList>(
              "certifications", [](wallet::TBusinessCertificationsList& w) { w.ActionLoad(-1); })};
}

}  // namespace zr::shots
