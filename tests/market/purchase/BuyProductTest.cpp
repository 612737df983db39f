// The buy window offscreen against the simulator's demo product: the
// product shown, the delivery cost asked, the checks before buying and the
// purchase sent.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "core/login/Login.h"
#include "market/purchase/PurchaseRequests.h"
#include "market/purchase/windows/BuyProduct.h"
#include "market/purchase/windows/PurchaseType.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tools/platform-sim/TerminalListener.h"
#include "ui_BuyProduct.h"

namespace zr::market {
namespace {

using test::WaitUntil;

// Each test gets a fresh window whose socket check and picture loading are replaced by hooks,
// while its requests go to the simulator. Dialogs are recorded, and Messages() picks out the ones
// shown to the user.
class BuyProductTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    test::AppsSimTest::SetUp();
    // Both rights start at 1 so that a purchase can go through. The refusal test then changes the
    // user's right alone.
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanBuy = 1;
      p.User.CanBuy = 1;
    });
    // The hook reads the member each time it is called, so a test can set connected to false after
    // the window has been built.
    hooks.TerminalConnected = [this] { return connected; };
    hooks.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    window = std::make_unique<TBuyProduct>(hooks);
  }
  void TearDown() override {
    // The window goes first, while the simulator and the session set up by the base class still
    // exist. The privileges are cleared because the login is shared and would carry them into the
    // next test.
    window.reset();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
    test::AppsSimTest::TearDown();
  }
  Ui::TBuyProduct& ui() { return window->Form(); }
  // Loaded as the market opens it (Mama Ngo Foods' palm oil unless told), the
  // operator lists answered.
  void Open(qint64 pubProd = 4001, qint64 prod = 3001, qint64 pub = 7, qint64 seller = 1042) {
    // An ASSERT in a helper leaves only the helper, so the calling test still runs on after a
    // failure here.
    ASSERT_TRUE(window->Prepare(pubProd, prod, pub, seller, QDate(2024, 3, 5)));
    window->show();
    // Being idle is not enough: both operator lists must have their two entries, or a test could
    // change the operator or buy before there is one to choose.
    ASSERT_TRUE(WaitUntil([&] {
      return !window->Busy() && ui().PopupBoxFinancialOperators->count() == 2 &&
             ui().PopupBoxDeliveryOperators->count() == 2;
    }));
  }
  void Settle() {
    // Waiting for the pool lets running requests end, and processing events then delivers their
    // queued results to the window. Tests call this before checking that nothing was sent or
    // shown.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }

  TBuyProductHooks hooks;
  bool connected = true;
  std::unique_ptr<TBuyProduct> window;
};

TEST_F(BuyProductTest, TheProductIsShownAsItsSellerDescribesIt) {
  Open();
  EXPECT_EQ(ui().EditProductName->text(), "Palm oil 5 L");
  EXPECT_EQ(ui().ComboBoxFamilies->currentText(), "Palm oil");
  EXPECT_EQ(ui().ComboBoxUnitName->currentText(), "Unit");  // one can
  EXPECT_EQ(ui().ComboBoxCurrency->currentText(), "XAF");
  EXPECT_EQ(ui().EditWeight->text(), "2");
  EXPECT_EQ(ui().EditQuantity->text(), "1");
  EXPECT_TRUE(ui().CheckBoxPhysicalDelevery->isChecked());
  EXPECT_TRUE(
      ui().TabControlDetails->isTabVisible(ui().TabControlDetails->indexOf(ui().TabItemDelivery)));
  EXPECT_FALSE(ui().TabControlDetails->isTabVisible(
      ui().TabControlDetails->indexOf(ui().TabItemRequiments)));
  EXPECT_EQ(ui().EditDeliveryName->text(), "Demo Shop");
  EXPECT_TRUE(ui().EditCode->isHidden());
  EXPECT_TRUE(ui().EditCode->placeholderText().startsWith("Code (5 digits) (default "));
  // The details are asked by the product's ID, 3001, not by the ID of its published line, 4001.
  EXPECT_EQ(RequestsOf("ACCOUNT_PRODUCT_INFOS")[0].slotList[0], "3001");
}

TEST_F(BuyProductTest, TheDeliveryCostAsksTotalWeightAndShowsTheAnswer) {
  Open();
  // The cost asked on opening must be answered first, so that the request caused by the new
  // quantity is the second one, at index 1.
  ASSERT_TRUE(WaitUntil([&] { return ui().EditDeliveryCost->text() == "1500"; }));
  ui().EditQuantity->setText("3");
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kDeliveryCostCommand).size() == 2u; }));
  // The second value is the total weight: 2 per can times 3 cans is 6. The quantity itself follows
  // it.
  EXPECT_EQ(RequestsOf(kDeliveryCostCommand)[1].slotList,
            (QStringList{"881", "6", "3", "XAF", "", "", ""}));
  // A refusal is told; nothing is asked for a quantity that is no number.
  ui().PopupBoxDeliveryOperators->setCurrentIndex(1);
  ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }));
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"This courier does not serve your city.", "Alert"}));
  ui().EditQuantity->setText("-3");
  Settle();
  // Three requests in all: one on opening, one for quantity 3 and one for the other courier. The
  // quantity -3 adds none.
  EXPECT_EQ(RequestsOf(kDeliveryCostCommand).size(), 3u);
}

// Fresh Farm's can weighs 5 kg, the upper bound of the courier's first band.
TEST_F(BuyProductTest, AFiveKilogramCanIsPricedByTheFirstBand) {
  Open(4009, 3102, 13, 5010);
  ASSERT_EQ(ui().EditWeight->text(), "5");
  // One can of 5 costs the same 1500 as the can of 2 in the test above, so the band's upper bound
  // belongs to the band.
  ASSERT_TRUE(WaitUntil([&] { return ui().EditDeliveryCost->text() == "1500"; }));
  Settle();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BuyProductTest, BuySendsTheChosenOperatorsAndQuantityThenCloses) {
  Open();
  ui().EditQuantity->setText("3");
  // The new quantity starts a cost request of its own; it is left to finish before the click so
  // that it does not overlap the purchase.
  Settle();
  QTest::mouseClick(ui().BSave, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return window->Validated(); }));
  const auto sent = RequestsOf(kProductPurchaseCommand);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].slotList.size(), 32);
  EXPECT_EQ(sent[0].slotList[0], "1001");
  EXPECT_EQ(sent[0].slotList[1], "4001");
  EXPECT_EQ(sent[0].slotList[2], "3");
  EXPECT_EQ(sent[0].slotList[3], "5/3/2024");
  EXPECT_EQ(sent[0].slotList[8], "71");
  EXPECT_EQ(sent[0].slotList[9], "");
  EXPECT_EQ(sent[0].slotList[11], "881");
  EXPECT_EQ(sent[0].slotList[22], "1");
  // The last message is read, since others may have been shown before the purchase was answered.
  EXPECT_EQ(Messages().back().Texts,
            (QStringList{"Your purchase is registered.", "Server Repport"}));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(BuyProductTest, RefusedEntriesSendNothing) {
  Open();
  const struct {
    const char* quantity;
    int buy;
    const char* message;
  } cases[] = {
      {"0", 1, "Invalid purchase quantity..."},
      {"", 1, "Invalid purchase quantity..."},
      {"-3", 1, "Invalid purchase quantity..."},
      {"3", 0, "You have no privileges for this operation..."},
      {"3", -1, "You have no privileges for this operation..."},
  };
  for (const auto& c : cases) {
    // Messages from the previous case are dropped, so the first one found below belongs to this
    // case.
    Dialogs().Clear();
    // The quantity cases run with the right granted and the right cases with a valid quantity, so
    // each case has one reason to be refused. Both 0 and -1 count as no right.
    core::Login().Privileges.Edit([&](core::TSessionPrivileges& p) { p.User.CanBuy = c.buy; });
    ui().EditQuantity->setText(c.quantity);
    QTest::mouseClick(ui().BSave, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(Messages().empty()) << c.quantity;
    EXPECT_EQ(Messages()[0].Texts[0], c.message) << c.quantity;
  }
  EXPECT_TRUE(RequestsOf(kProductPurchaseCommand).empty());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(BuyProductTest, NoSocketConnectionIsToldAndSendsNothing) {
  connected = false;
  EXPECT_FALSE(window->LoadProductInfos(4001, 3001, 7, 1042, QDate(2024, 3, 5)));
  EXPECT_FALSE(window->isVisible());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts,
            (QStringList{"Could not connect to Zandorel. Check internet connection", "Alert"}));
  Settle();
  // The connection is checked before the product is asked for, so the simulator has received no
  // request at all.
  EXPECT_TRUE(Sim().Requests().empty());
}

TEST_F(BuyProductTest, TheSessionsSocketConnectionOpensTheWindow) {
  sim::TerminalListener terminal;
  // Port 0 lets the system pick a free port; the real number is read back from the listener and
  // put into the session.
  ASSERT_TRUE(terminal.Start(0));
  const int port = core::Login().GlobalSocketPort;
  core::Login().GlobalSocketPort = terminal.Port();
  // With no connection hook the window has to use the session's own socket, which now points at
  // the listener.
  TBuyProduct real({nullptr, hooks.Pictures});
  EXPECT_TRUE(real.Prepare(4001, 3001, 7, 1042, QDate(2024, 3, 5)));
  EXPECT_EQ(real.Form().EditProductName->text(), "Palm oil 5 L");
  // The port belongs to the shared login and must be put back. The checks above are EXPECTs, which
  // do not leave the test, so this line is reached even when they fail.
  core::Login().GlobalSocketPort = port;
}

TEST_F(BuyProductTest, AShortProductReplyShowsNothing) {
  // The reply says OK but ends after the name, so a good status alone does not open the window.
  Sim().SetReply("ACCOUNT_PRODUCT_INFOS", {"OK", "Oil"});
  EXPECT_FALSE(window->LoadProductInfos(4001, 3001, 7, 1042, QDate(2024, 3, 5)));
  EXPECT_FALSE(window->isVisible());
}

// The purchase question opens in its market day, whose parts the arrows
// walk; Enter there buys directly.
TEST_F(BuyProductTest, EnterInTheMarketDayBuysDirectly) {
  zr::test::TKeyboardDriver keyboard;
  TPurchaseType dialog;
  bool inDay = false;
  // The timer is set before the dialog opens because GetPurchaseType does not return until the
  // dialog closes; the keys are pressed from inside its event loop.
  QTimer::singleShot(0, &dialog, [&] {
    // A dialog that never becomes active is closed here, or the test would wait in it for ever.
    if (!QTest::qWaitForWindowActive(&dialog)) return dialog.reject();
    QWidget* focused = QApplication::focusWidget();
    // The focus may sit on a child inside the date editor, so the parent's name is accepted too.
    inDay = focused && (focused->objectName() == "EditMarketDay" ||
                        focused->parentWidget()->objectName() == "EditMarketDay");
    zr::test::TKeyboardDriver::Press(Qt::Key_Right);
    zr::test::TKeyboardDriver::Press(Qt::Key_Return);
    // If Enter did not close the dialog, this does, and the expected result 1 then fails instead
    // of the test hanging.
    if (dialog.isVisible()) dialog.reject();
  });
  EXPECT_EQ(dialog.GetPurchaseType(QDate(2024, 3, 9)), 1);
  EXPECT_TRUE(inDay);
  // The right arrow moved between the parts of the date without changing it.
  EXPECT_EQ(dialog.MarketDay(), QDate(2024, 3, 9));
}

}  // namespace
}  // namespace zr::market
