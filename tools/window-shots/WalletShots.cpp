// The balances of the demo account, the transfer with its credit types, the
// cash withdrawal, the operator withdrawal and the recharge with their
// operators, the card recharge form, the password change and the code check;
// the money and bill lists on their demo pages, a bill to pay, the search and
// the direct payment; the account's privileges, its users list, a user's
// editor, the fingerprints (no scanner here) and the card serial; the
// registration, the account details, the operator identifiers, the settlement
// settings and the exchange, SMS-money and certification lists.
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/signin/PostLoginRequests.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountUsersList.h"
#include "ui_BillPayDirect.h"
#include "ui_CurrencyExchangeList.h"
#include "ui_NewAccount.h"
#include "ui_NewAccountTransfes.h"
#include "ui_NewRechargeCode.h"
#include "ui_SearchBill.h"
#include "ui_ZROperatorWithdraw.h"
#include "wallet/account/windows/AccountSettingsDetails.h"
#include "wallet/account/windows/ChangePassword.h"
#include "wallet/account/windows/FicheGetEmpruntesDigitales.h"
#include "wallet/account/windows/GetCode.h"
#include "wallet/account/windows/GetMifareCardSN.h"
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
#include "wallet/money/windows/ACCountCreditCardRecharge.h"
#include "wallet/money/windows/AccountBalance.h"
#include "wallet/money/windows/AccountRecharges.h"
#include "wallet/money/windows/AccountTransfers.h"
#include "wallet/money/windows/AccountWithDraws.h"
#include "wallet/money/windows/NewAccountTransfes.h"
#include "wallet/money/windows/NewRechargeCode.h"
#include "wallet/money/windows/NewWithdraw.h"
#include "wallet/money/windows/PurshasesList.h"
#include "wallet/money/windows/ZROperatorWithdraw.h"
#include "wallet/users/windows/AccountPrivAndAlerts.h"
#include "wallet/users/windows/AccountUsersList.h"
#include "wallet/users/windows/AccountsUsersForm.h"
#include "wallet/users/windows/FinancialOperatorsIdentifiers.h"
#include "wallet/users/windows/SettlementSettings.h"

namespace zr::shots {
namespace {

// Builds the entries for the account, money, bill and user windows. Each function returns a name
// with a function that creates its window, gives it demo values where it needs them, and passes it
// to Polled with a condition. The conditions fall into three kinds: always true for windows taken
// as they open, idle only, and idle with some content such as a filled box or a first row. A few
// conditions also drive the window, starting a second load themselves and answering false until it
// has finished. WalletWindows() gathers the entries, and no window is created until an entry is
// run.
TShotWindow Balances() {
  return {QStringLiteral("balances"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TAccountBalance>();
            return Polled<wallet::TAccountBalance>(
                std::move(window), [](wallet::TAccountBalance& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

// Prepare() comes before the polling, and the shot depends on what it brings: the credit type box
// must have an entry.
TShotWindow Transfer() {
  return {QStringLiteral("transfer"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TNewAccountTransfes>();
            window->Prepare();
            return Polled<wallet::TNewAccountTransfes>(
                std::move(window),
                [](wallet::TNewAccountTransfes& w) {
                  // Both halves matter. An idle window whose box is still empty is not accepted,
                  // so a moment of idleness without data is not taken for the end of the load.
                  return !w.Busy() && w.Form().PopupBoxCreditType->count() > 0;
                },
                std::move(loaded));
          }};
}

// The picker of the demo session answers nothing, so the window opens empty.
TShotWindow CashWithdraw() {
  // There is no Prepare() call and no test on content, since nothing is expected to fill this
  // window; being idle is enough.
  return {QStringLiteral("withdraw"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TNewWithdraw>();
            return Polled<wallet::TNewWithdraw>(
                std::move(window), [](wallet::TNewWithdraw& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

// Like Transfer(), but the sign of a finished load is the operator box.
TShotWindow OperatorWithdraw() {
  return {QStringLiteral("operator-withdraw"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TZROperatorWithdraw>();
            window->Prepare();
            return Polled<wallet::TZROperatorWithdraw>(
                std::move(window),
                [](wallet::TZROperatorWithdraw& w) {
                  // With no operator in the box the condition stays false, so the demo service has
                  // to offer at least one.
                  return !w.Busy() && w.Form().PopupBoxOperator->count() > 0;
                },
                std::move(loaded));
          }};
}

// Follows OperatorWithdraw() step for step with the recharge window; the two forms use the same
// name for their operator box.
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

// The card form asks nothing of the platform: it opens empty.
TShotWindow CardRecharge() {
  return {QStringLiteral("card-recharge"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TACCountCreditCardRecharge>();
            // The condition ignores the window and is true from its first call, so nothing in the
            // window can hold this shot back.
            return Polled<wallet::TACCountCreditCardRecharge>(
                std::move(window), [](wallet::TACCountCreditCardRecharge&) { return true; },
                std::move(loaded));
          }};
}

// Nothing is loaded here either, so as in CardRecharge() the condition is constantly true.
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
            // Prepare() must come before the window is handed over, because the constant condition
            // below would not wait for anything done later.
            window->Prepare(2);
            return Polled<wallet::TGetCode>(
                std::move(window), [](wallet::TGetCode&) { return true; }, std::move(loaded));
          }};
}

// A list that loads on showing, shot once its first page shows.
template <class Window>
TShotWindow ListShot(const char* name, std::function<void(Window&)> prepare = {}) {
  // `prepare` is copied into the entry, not referred to, since the entry is run long after
  // ListShot() has returned. The name becomes a QString at once, so its pointer need not be kept.
  return {QString::fromLatin1(name), [prepare](std::function<void()> loaded) {
            auto window = std::make_unique<Window>();
            // Calling an empty std::function throws, so the default argument has to be tested for.
            // Lists that load on showing leave it empty; the others pass the call that starts
            // their load.
            if (prepare) prepare(*window);
            // A list without rows never meets this condition, so the demo account needs at least
            // one record for each window shot through here.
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
            // The id does not fit 32 bits: 5000000001 - 4294967296 = 705032705 is what would be
            // left if it were cut on the way. It therefore has to travel as a 64-bit number, and
            // the shot exercises that.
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
                  // The empty field doubles as the "not started" mark. The first call types INV
                  // and starts the load; later calls find the text and go straight to the test
                  // below, so the search is not restarted at each poll.
                  if (w.Form().EditSearchBill->text().isEmpty()) {
                    w.Form().EditSearchBill->setText(QStringLiteral("INV"));
                    w.Grid().FirstLoad();
                  }
                  // This is reached in the same call that started the search, so it must hold both
                  // an idle window and a row before the shot is taken.
                  return !w.Busy() && w.Grid().Model().rowCount() > 0;
                },
                std::move(loaded));
          }};
}

// The boxes open on the home currency both sides, where nothing is exchanged;
// once that load answered, the demo's exchanges into euros are asked.
TShotWindow CurrencyExchanges() {
  return {QStringLiteral("currency-exchanges"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TCurrencyExchangeList>();
            // This first load runs with the boxes as they open. Its rows are not what is shot; it
            // has to finish before the target currency can be chosen.
            window->ActionLoad();
            return Polled<wallet::TCurrencyExchangeList>(
                std::move(window),
                [](wallet::TCurrencyExchangeList& w) {
                  // Tested before the box is touched, in both rounds: first for the opening load,
                  // then for the one into euros.
                  if (w.Busy()) return false;
                  QComboBox* to = w.Form().ComboBoxCurrencyTo;
                  // The chosen currency serves as the state. While it is not EUR the second load
                  // has not been asked for; once it is, this branch is skipped and only the rows
                  // are waited for.
                  if (to->currentText() != QLatin1String("EUR")) {
                    // EUR must be among the entries. findText() gives -1 for a missing one, which
                    // would clear the choice, and the test above would hold again at the next idle
                    // call.
                    to->setCurrentIndex(to->findText(QStringLiteral("EUR")));
                    w.ActionLoad();
                    // Stopping here keeps rows left from the opening load from being counted as
                    // the answer to the second one.
                    return false;
                  }
                  return w.Grid().Model().rowCount() > 0;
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
                  // The operators of the bills are the last thing looked for; an idle form with an
                  // empty box keeps waiting.
                  return !w.Busy() && w.Form().PopupBoxBillsOperators->count() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow Privileges() {
  return {QStringLiteral("privileges"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TAccountPrivAndAlerts>();
            // The account is read when the entry is run, not when the table is built, so it is the
            // one signed in at that moment.
            window->LoadAccountPrivAlertsInfos(core::Login().Identity.Get().AccountID);
            return Polled<wallet::TAccountPrivAndAlerts>(
                std::move(window), [](wallet::TAccountPrivAndAlerts& w) { return !w.Loading(); },
                std::move(loaded));
          }};
}

// This window is not shot through ListShot(): it reports Loading() instead of Busy(), and its rows
// are in a table widget of the form, not in a paged grid.
TShotWindow UsersList() {
  return {QStringLiteral("users-list"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TAccountUsersList>(nullptr);
            // The load is started by hand, and the condition then asks for at least one row as
            // well as the end of loading.
            window->ActionLoad();
            return Polled<wallet::TAccountUsersList>(
                std::move(window),
                [](wallet::TAccountUsersList& w) {
                  return !w.Loading() && w.Form().StringGridList->rowCount() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow UserEditor() {
  return {QStringLiteral("user-editor"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TAccountsUsersForm>();
            // The user id is passed as text, and the same text is compared below, so the two
            // literals must be changed together.
            window->StartLoad(QStringLiteral("2002"));
            return Polled<wallet::TAccountsUsersForm>(
                std::move(window),
                [](wallet::TAccountsUsersForm& w) {
                  // Comparing the loaded user tells a finished load from an idle window that holds
                  // no user yet, or another one.
                  return !w.Busy() && w.LoadedUser() == QLatin1String("2002");
                },
                std::move(loaded));
          }};
}

TShotWindow Fingerprints() {
  return {QStringLiteral("fingerprints"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TFicheGetEmpruntesDigitales>();
            core::records::TBioIDs held;
            // Only the first fingerprint slot is given a value, 768 letters A as filler and not a
            // real print; the rest of the record stays as constructed.
            held.FingerPrint[0] = QString(768, QLatin1Char('A'));
            window->Prepare(held);
            return Polled<wallet::TFicheGetEmpruntesDigitales>(
                std::move(window), [](wallet::TFicheGetEmpruntesDigitales& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

TShotWindow CardSerial() {
  return {QStringLiteral("card-serial"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TGetMifareCardSN>();
            // The serial is a fixed text given in advance, so the shot needs no card and the
            // condition has nothing to wait for.
            window->Prepare(QStringLiteral("04A1B2"));
            return Polled<wallet::TGetMifareCardSN>(
                std::move(window), [](wallet::TGetMifareCardSN&) { return true; },
                std::move(loaded));
          }};
}

// A registration, shot once the countries came; the connection location
// picks its country and time zone as in the running client.
TShotWindow NewAccount() {
  return {QStringLiteral("new-account"), [](std::function<void()> loaded) {
            // The location is requested and applied before the window exists, so the session
            // already holds it when Prepare() runs. If the request gives no result, applying is
            // skipped and the window still opens with what the session has.
            if (const core::RequestResult here = core::signin::RequestClientRegionalInfos())
              core::signin::ApplyClientRegionalInfos(core::Login(), *here);
            auto window = std::make_unique<wallet::TNewAccount>(nullptr);
            window->Prepare(0, -1, 0);
            return Polled<wallet::TNewAccount>(
                std::move(window),
                [](wallet::TNewAccount& w) {
                  // The countries box is the sign that the form's own load has come; the location
                  // applied above plays no part in this test.
                  return !w.Busy() && w.Form().ComboBoxCountries->count() > 0;
                },
                std::move(loaded));
          }};
}

// The account is the fixed demo id 1001, unlike Privileges(), which takes the signed-in one.
// Signing in with another account does not change what is asked for here.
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
            // Nothing is prepared or loaded by this entry itself; it relies on the window to fetch
            // its rows.
            auto window = std::make_unique<wallet::TFinancialOperatorsIdentifiers>();
            return Polled<wallet::TFinancialOperatorsIdentifiers>(
                std::move(window),
                [](wallet::TFinancialOperatorsIdentifiers& w) {
                  // Rows() is tested along with Busy() so that the window is not shot before its
                  // rows have come.
                  return !w.Busy() && !w.Rows().empty();
                },
                std::move(loaded));
          }};
}

// Shot as it opens: no preparation, and a condition that is constantly true.
TShotWindow SettlementSettings() {
  return {QStringLiteral("settlement-settings"), [](std::function<void()> loaded) {
            auto window = std::make_unique<wallet::TSettlementSettings>();
            return Polled<wallet::TSettlementSettings>(
                std::move(window), [](wallet::TSettlementSettings&) { return true; },
                std::move(loaded));
          }};
}

}  // namespace

// Names must differ from those of the other tables too, because FindShotWindow() returns the first
// match. Settled bills, SMS-money and certifications pass an ActionLoad() call to ListShot();
// currency exchanges need a change of currency between two loads and so have their own function.
std::vector<TShotWindow> WalletWindows() {
  return {Balances(),
          Transfer(),
          CashWithdraw(),
          OperatorWithdraw(),
          Recharge(),
          CardRecharge(),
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
          Privileges(),
          UsersList(),
          UserEditor(),
          Fingerprints(),
          CardSerial(),
          NewAccount(),
          AccountDetails(),
          OperatorIdentifiers(),
          SettlementSettings(),
          CurrencyExchanges(),
          ListShot<wallet::TAccountSMSMoney>("sms-money",
                                             [](wallet::TAccountSMSMoney& w) { w.ActionLoad(-1); }),
          ListShot<wallet::TBusinessCertificationsList>(
              "certifications", [](wallet::TBusinessCertificationsList& w) { w.ActionLoad(-1); })};
}

}  // namespace zr::shots
