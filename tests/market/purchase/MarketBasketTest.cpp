// The basket offscreen against the simulator: rows shown, answers saved
// together, a row bought or removed, the basket emptied, the question on
// closing.
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "core/windows/FormButtons.h"
#include "market/purchase/PurchaseRequests.h"
#include "market/purchase/windows/BasketRow.h"
#include "market/purchase/windows/MarketBasket.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "ui_BasketRow.h"
#include "ui_MarketBasket.h"

namespace zr::market {
namespace {

using test::WaitUntil;

// Two pending purchases, both asking two answers.
QStringList TwoRows() {
  // The reply is stored by column: a slot holds one field for all rows, each value ended by a
  // backtick, so row 1 takes the second value everywhere. Slot 0 is the number of rows and slot 1
  // the number of pages. Slots not set here stay empty.
  QStringList reply(25);
  reply[0] = "2";
  reply[1] = "1";
  reply[2] = "5/3/2024`9/3/2024`";
  reply[3] = "2`1`";
  reply[4] = "3001`3003`";
  reply[8] = "Palm oil 5 L`Rice 25 kg`";
  // Slots 12 and 13 are the labels of the two answers: row 0 asks for "Gate code" and "Phone", row
  // 1 for "Floor" and "Name".
  reply[12] = "Gate code`Floor`";
  reply[13] = "Phone`Name`";
  reply[14] = "4/3/2024 9:15:00`4/3/2024 10:40:00`";
  reply[15] = "4001`4003`";
  // These numbers identify the purchases. Saving and removing send them back, not the product IDs,
  // which may repeat.
  reply[18] = "11`12`";
  return reply;
}

// Builds a basket window for each test with the right to buy and a counter for its change hook.
// Tests set a reply first if they need one, then open the basket, since loading is what reads the
// reply.
class MarketBasketTest : public test::AppsSimTest {
 protected:
  // Both the account and the user must be allowed to buy; one test takes away just the user's half
  // and the purchase is refused.
  void SetUp() override {
    test::AppsSimTest::SetUp();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanBuy = 1;
      p.User.CanBuy = 1;
    });
    TMarketBasketHooks hooks;
    // Pictures are ignored here, so no test depends on an image arriving.
    hooks.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    hooks.BasketChanged = [this] { ++changes; };
    basket = std::make_unique<TMarketBasket>(hooks);
  }
  // The window goes first, while the simulator and session it works with are still set up. The
  // privileges are put back to their defaults because the login is shared and would carry them
  // into later tests.
  void TearDown() override {
    basket.reset();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
    test::AppsSimTest::TearDown();
  }
  // Needs a reply with exactly two rows. Tests that set no reply rely on the simulator's own
  // basket, which has two as well.
  void Open() {
    basket->show();
    basket->ActionLoad();
    ASSERT_TRUE(WaitUntil([&] { return !basket->Busy() && basket->Rows().size() == 2u; }));
  }
  // Used before checking that something did not happen, where there is no condition to wait for.
  // Work in the thread pool ends first, then its results waiting in the event queue are delivered.
  void Settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }
  // Looks the row up at each call, so i must be below the number of rows and the basket must be
  // loaded.
  Ui::TDataRepeater& Row(int i) { return basket->Rows()[i]->Form(); }

  // Declared before the basket, whose hook increments it, so it is destroyed after the window.
  int changes = 0;
  std::unique_ptr<TMarketBasket> basket;
};

TEST_F(MarketBasketTest, SaveSendsTheAnswersOfTheRowsStillShown) {
  Sim().SetReply(QString::fromLatin1(kPendingListCommand), TwoRows());
  Open();
  EXPECT_EQ(RequestsOf(kPendingListCommand)[0].slotList,
            (QStringList{"1001", "2000", "", "", "", "", "", "", "", "", "-1"}));
  EXPECT_EQ(Row(0).TextID1->text(), "Gate code");
  EXPECT_FALSE(basket->Form().BRemoveAll->isHidden());
  EXPECT_TRUE(basket->Form().BSave->isHidden());
  Row(0).EditID1->setText("a");
  Row(0).EditID2->setText("c");
  Row(1).EditID1->setText("b");
  Row(1).EditID2->setText("d");
  // The click into an answer box is what brings up "Save", which was hidden after the load.
  QTest::mouseClick(Row(1).EditID1, Qt::LeftButton);
  ASSERT_FALSE(basket->Form().BSave->isHidden());
  QTest::mouseClick(basket->Form().BSave, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  // Answers travel by column, in the order of the purchase numbers: "a,b" holds the first answers
  // of 11 and 12, "c,d" the second ones.
  EXPECT_EQ(RequestsOf(kPendingSaveCommand)[0].slotList,
            (QStringList{"2", "11,12", "a,b", "c,d", "", "", ""}));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Your basket is saved.", "Response"}));
}

TEST_F(MarketBasketTest, RemoveAllAsksThenEmptiesAndReloads) {
  Open();
  // The answer has to be queued before the click, because the question is put while the click is
  // handled.
  Dialogs().QueueSelectAction(false);
  QTest::mouseClick(basket->Form().BRemoveAll, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(RequestsOf(kPendingRemoveCommand).empty());
  Dialogs().QueueSelectAction(true);
  QTest::mouseClick(basket->Form().BRemoveAll, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return changes == 1 && !basket->Busy(); }));
  // "*" stands for the whole basket where a single removal sends "1" and the purchase number in
  // slot 2.
  EXPECT_EQ(RequestsOf(kPendingRemoveCommand)[0].slotList,
            (QStringList{"*", "1001", "", "", "", "", ""}));
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts,
            (QStringList{"Do you want to empty your basket?", "Confirmation"}));
  // One list request came from Open, the second is the reload after emptying.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kPendingListCommand).size() == 2u; }));
}

TEST_F(MarketBasketTest, ARowPurchaseChecksAnswersThenBuysAndRemovesTheRow) {
  // A basket whose first row's product asks the buyer for a gate code.
  Sim().SetReply(QString::fromLatin1(kPendingListCommand),
                 {"2",
                  "1",
                  "17/12/2026`19/12/2026`",
                  "2`1`",
                  "3001`3003`",
                  "``",
                  "``",
                  "99`9205`",
                  "Palm oil 5 L`Rice 25 kg`",
                  "6500`18000`",
                  "XAF`XAF`",
                  "can`sack`",
                  "Gate code``",
                  "``",
                  "14/12/2026 9:15:00`14/12/2026 10:40:00`",
                  "4001`4003`",
                  "7`9`",
                  "1042`1043`",
                  "11`12`",
                  "",
                  "",
                  "",
                  "",
                  "",
                  ""});
  Open();
  // Row 0 asks "Gate code", left empty.
  QTest::mouseClick(Row(0).BPay, Qt::LeftButton);
  // Checked without waiting, since the missing answer is found in the click itself. The message
  // takes the label from the reply.
  EXPECT_EQ(Row(0).TextMessage->text(), "[Gate code] missing...");
  Settle();
  EXPECT_TRUE(RequestsOf(kProductPurchaseCommand).empty());

  Row(0).EditID1->setText("gate 4");
  QTest::mouseClick(Row(0).BPay, Qt::LeftButton);
  // The change is reported once for the purchase and its removal together, not once for each.
  ASSERT_TRUE(WaitUntil([&] { return changes == 1; }));
  // Row 0's values come from its columns: purchase slots 1 to 3 hold 4001, quantity 2 and the
  // date. The sixth slot is empty because this row has no second label.
  EXPECT_EQ(RequestsOf(kProductPurchaseCommand)[0].slotList,
            (QStringList{"1001", "4001", "2", "17/12/2026", "gate 4", "", "demo", "2001", "", "",
                         "", ""}));
  // Buying is followed by removing the same line, number 11, so it cannot be bought a second time
  // from the basket.
  EXPECT_EQ(RequestsOf(kPendingRemoveCommand)[0].slotList,
            (QStringList{"1", "1001", "11", "", "", "", ""}));
  // The answer stays in view on the bought row, which is out of the basket.
  EXPECT_FALSE(basket->Rows()[0]->isHidden());
  EXPECT_EQ(Row(0).TextMessage->text(), "Your purchase is registered.");
  EXPECT_TRUE(Row(0).BPay->isHidden());
  EXPECT_TRUE(Row(0).BRemove->isHidden());
  EXPECT_TRUE(basket->Rows()[0]->Removed());

  // Without the buy pair nothing is sent.
  core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p.User.CanBuy = 0; });
  // Row 1 has no labels, so no missing answer can stop it first; the privilege alone does.
  QTest::mouseClick(Row(1).BPay, Qt::LeftButton);
  Settle();
  // Still the one purchase of row 0.
  EXPECT_EQ(RequestsOf(kProductPurchaseCommand).size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts[0],
            "You have no privileges for this operation...");
}

// Buy pressed by the keyboard: once bought, the keyboard goes on to the next
// row, and with none to the list, never to the window's close button.
TEST_F(MarketBasketTest, AfterBuyTheKeyboardGoesToTheNextRowElseTheList) {
  using K = test::TKeyboardDriver;
  K keyboard;
  Sim().SetReply(QString::fromLatin1(kPendingListCommand), TwoRows());
  // Opened through the driver instead of the fixture's Open, because key presses depend on the
  // window having the focus.
  ASSERT_TRUE(K::Open(*basket));
  basket->ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return !basket->Busy() && basket->Rows().size() == 2u; }));
  // The targets are taken before anything is bought, which works because bought rows stay in the
  // window and keep their widgets.
  const std::pair<int, QWidget*> buys[] = {{0, Row(1).EditID1},
                                           {1, basket->Form().ScrollBoxDetail}};
  for (const auto& [row, next] : buys) {
    // Both rows ask for two answers, and an empty one would stop the purchase before it is sent.
    for (QLineEdit* answer : {Row(row).EditID1, Row(row).EditID2}) answer->setText("4");
    Row(row).BPay->setFocus(Qt::TabFocusReason);
    K::Press(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return basket->Rows()[row]->Removed(); })) << row;
    EXPECT_EQ(Row(row).TextMessage->text(), "Your purchase is registered.");
    // After row 0 the focus is expected in row 1's first answer box; after row 1, with nothing
    // left to buy, on the scroll box.
    EXPECT_EQ(QApplication::focusWidget(), next)
        << "row " << row << ": " << K::Focused().toStdString();
  }
}

// Two lines of one product (two market days): Remove takes only its own.
TEST_F(MarketBasketTest, RemovingALineNamesItAndLeavesItsTwin) {
  QStringList twins = TwoRows();
  // Only the purchase numbers 11 and 12 still tell the lines apart, so a removal by product 3001
  // would hit both.
  twins[4] = "3001`3001`";
  twins[8] = "Palm oil 5 L`Palm oil 5 L`";
  Sim().SetReply(QString::fromLatin1(kPendingListCommand), twins);
  Open();
  QTest::mouseClick(Row(1).BRemove, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return changes == 1; }));
  EXPECT_EQ(RequestsOf(kPendingRemoveCommand)[0].slotList,
            (QStringList{"1", "1001", "12", "", "", "", ""}));
  // A removed line disappears, unlike a bought one, which stays to show its answer.
  EXPECT_TRUE(basket->Rows()[1]->isHidden());
  EXPECT_FALSE(basket->Rows()[0]->isHidden());
}

TEST_F(MarketBasketTest, ClosingAfterAnAnswerWasClickedOffersToSave) {
  Open();
  // A click without typing already counts as a change, so closing has to ask.
  QTest::mouseClick(Row(0).EditID1, Qt::LeftButton);
  Dialogs().QueueSelectAction(false);
  basket->reject();
  Settle();
  ASSERT_EQ(Dialogs().CallsOf("SelectAction").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts[0],
            "Do you  want to save the changes on your basket?");
  // Answering no drops the answers but still closes the window.
  EXPECT_TRUE(RequestsOf(kPendingSaveCommand).empty());
  EXPECT_FALSE(basket->isVisible());
}

TEST_F(MarketBasketTest, AnEmptyBasketHidesRemoveAllAndThePager) {
  // Two slots are enough for an empty basket. The fixture's Open cannot be used, as it waits for
  // two rows.
  Sim().SetReply(QString::fromLatin1(kPendingListCommand), {"0", "0"});
  basket->show();
  basket->ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return !basket->Busy(); }));
  EXPECT_TRUE(basket->Rows().empty());
  EXPECT_TRUE(basket->Form().BRemoveAll->isHidden());
  EXPECT_TRUE(basket->Pager().isHidden());
}

// By the keyboard alone: Enter in the search searches and the basket stays;
// Enter in an answer box closes nothing and asks nothing, even twice; Tab
// reaches "Save", Enter saves once, and closing after the save asks nothing.
TEST_F(MarketBasketTest, TheKeyboardAloneSearchesAnswersAndSavesOnce) {
  using K = test::TKeyboardDriver;
  K keyboard;
  Sim().SetReply(QString::fromLatin1(kPendingListCommand), TwoRows());
  ASSERT_TRUE(K::Open(*basket));
  EXPECT_EQ(K::Focused(), "EditSearch");
  basket->ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return !basket->Busy() && basket->Rows().size() == 2u; }));
  basket->Form().EditSearch->setFocus(Qt::TabFocusReason);  // wherever the pager left it
  K::Type("Palm");
  K::Press(Qt::Key_Return);
  K::Press(Qt::Key_Return, {}, true);  // held
  ASSERT_TRUE(WaitUntil([&] { return !basket->Busy() && basket->Rows().size() == 2u; }));
  Settle();
  // One request from the load and one from the search: the repeated Return must not search again.
  ASSERT_EQ(RequestsOf(kPendingListCommand).size(), 2u);
  EXPECT_EQ(RequestsOf(kPendingListCommand)[1].slotList[2], "Palm");
  EXPECT_TRUE(basket->isVisible());

  // Stops after 20 presses, so an unreachable target fails the test instead of looping forever.
  const auto tabTo = [&](QWidget* target) {
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i) K::Press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
  };
  ASSERT_TRUE(tabTo(Row(0).EditID1));
  EXPECT_TRUE(basket->Form().BSave->isHidden()) << "the keyboard passing by changes nothing";
  K::Type("gate 4");
  EXPECT_FALSE(basket->Form().BSave->isHidden());
  // Return in an answer box must not trigger a default button, which could close the window or
  // raise the question.
  K::Press(Qt::Key_Return);
  K::Press(Qt::Key_Return);
  Settle();
  EXPECT_TRUE(basket->isVisible());
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());
  EXPECT_EQ(Row(0).EditID1->text(), "gate 4");

  ASSERT_TRUE(tabTo(basket->Form().BSave));
  K::Press(Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  ASSERT_EQ(RequestsOf(kPendingSaveCommand).size(), 1u);
  // Row 1's empty answer keeps its place after the comma, so "gate 4," still matches two purchase
  // numbers.
  EXPECT_EQ(RequestsOf(kPendingSaveCommand)[0].slotList[2], "gate 4,");
  // The save has cleared the pending change, so Escape closes at once where an unsaved answer
  // would raise the question.
  K::Press(Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(basket->isVisible());
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty()) << "saved: nothing to ask";
  EXPECT_EQ(RequestsOf(kPendingSaveCommand).size(), 1u);
}

}  // namespace
}  // namespace zr::market
