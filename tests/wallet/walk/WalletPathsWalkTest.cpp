// Every wallet window as a user reaches it: from the signed-in home window's
// session menu, through the lists' buttons, each window checked for a text of
// its demo data.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "tests/support/apps/HomeWalkFixture.h"
#include "wallet/bills/windows/BillWindows.h"
#include "wallet/windows/WalletWindows.h"

namespace zr::wallet {
namespace {

using test::ChooseThenClick;
using test::Click;
using test::TWalkStep;

// Types `text` into the edit named `edit`, then clicks the button.
std::function<void(QWidget&)> TypeThenPress(const char* edit, const char* text,
                                            const char* button) {
  // The pointers are captured, not the texts, so the arguments must outlive the returned function.
  // The string literals of the table do.
  return [edit, text, button](QWidget& window) {
    // When the edit is missing the typing is skipped and the button is still clicked, so the walk
    // fails on the next expected text rather than on a null pointer.
    if (auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(edit)))
      box->setText(QString::fromLatin1(text));
    // Click only builds the action, and the second pair of parentheses runs it on the window.
    Click(button)(window);
  };
}

const std::vector<test::THomePath>& WalletPaths() {
  // Each case holds a label for failures, the session menu entry to click and the windows that
  // follow. A step with an empty action ends its path. An empty text is used for the bill search,
  // which has no rows to look for until a search was made. The same window may appear twice in a
  // row, as in "bill payment": once to type INV-7 and search, then again to wait for the contract
  // CT-2024-01 before row 0 is chosen.
  static const std::vector<test::THomePath> cases = {
      {"balances", "TextBalances", {{"zr::wallet::TAccountBalance", "XAF", {}}}},
      {"income", "Text3", {{"zr::wallet::TAccountRecharges", "Ali Shop", {}}}},
      {"recharge terminal",
       "Text3",
       {{"zr::wallet::TAccountRecharges", "Ali Shop", Click("BNewCode")},
        {"zr::apps::terminal::TPhoneUSSD", "*141*22#", {}}}},
      {"transfers", "Text4", {{"zr::wallet::TAccountTransfers", "Ali Shop", {}}}},
      {"new transfer",
       "Text4",
       {{"zr::wallet::TAccountTransfers", "Ali Shop", Click("BNewTransfer")},
        {"zr::wallet::TNewAccountTransfes", "XAF", {}}}},
      {"purchases", "Text5", {{"zr::wallet::TPurshasesList", "4001", {}}}},
      {"paid bills", "Text6", {{"zr::wallet::TAccountBillsPayments", "Eneo Power", {}}}},
      {"bill search",
       "Text6",
       {{"zr::wallet::TAccountBillsPayments", "Eneo Power", Click("BNewPayBill")},
        {"zr::wallet::TSearchBill", "", {}}}},
      {"bill payment",
       "Text6",
       {{"zr::wallet::TAccountBillsPayments", "Eneo Power", Click("BNewPayBill")},
        {"zr::wallet::TSearchBill", "", TypeThenPress("EditSearchBill", "INV-7", "BSearch")},
        // The found bill's contract, not the typed number the search box already shows:
        // the row is chosen only once the reply has filled the list.
        {"zr::wallet::TSearchBill", "CT-2024-01", ChooseThenClick(0, "BPayBill")},
        {"zr::wallet::TBillPay", "CT-2024-01", {}}}},
      {"direct payment",
       "Text6",
       {{"zr::wallet::TAccountBillsPayments", "Eneo Power", Click("BNewPayBill")},
        {"zr::wallet::TSearchBill", "", Click("BPayDirect")},
        {"zr::wallet::TBillPayDirect", "Pay your electricity bill", {}}}},
      {"published bills", "TextPublishedBills", {{"zr::wallet::TPublishedBills", "Ali Shop", {}}}},
      {"bill settlements",
       "TextPublishedBills",
       {{"zr::wallet::TPublishedBills", "Ali Shop", Click("BPaiments")},
        {"zr::wallet::TAccountBillsSettled", "Ali Shop", {}}}},
      {"bill alerts",
       "TextPublishedBills",
       {{"zr::wallet::TPublishedBills", "Ali Shop", Click("BSMSSettings")},
        {"zr::apps::alerts::TSMSSettings", "On new sale", {}}}},
  };
  return cases;
}

// Walks the wallet paths with the real wallet windows and with a session that may pay bills.
class WalletPathsWalkTest : public test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    // The right is set for the account and for the user alike, before any window is opened, so
    // that neither level can hold back the payment paths.
    core::Login().Privileges.Edit(
        [](core::TSessionPrivileges& p) { p.Account.CanPayBill = p.User.CanPayBill = 1; });
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    // The former wallet entry is passed on to the new windows, and the other neighbours are left
    // as they were.
    windows.Wallet = std::make_shared<TWalletWindows>(windows.Wallet);
    scoped_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
  }
  void TearDown() override {
    // The former neighbours come back first, so nothing can reach the wallet windows through them
    // any more. Then the bill windows are released, before the base fixture ends.
    scoped_.reset();
    ReleaseBillWindows();
    HomeWalkTest::TearDown();
  }

 private:
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped_;
};

TEST_F(WalletPathsWalkTest, EveryWindowOpensFromHomeWithItsDemoTexts) {
  OpenHome();
  // All paths run within one signed-in home, so each walk has to leave the home ready for the next
  // menu entry.
  WalkEveryPath(WalletPaths());
}

}  // namespace
}  // namespace zr::wallet
