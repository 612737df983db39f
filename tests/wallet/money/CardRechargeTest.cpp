// The card recharge form offscreen: its "Recharge" reaches nothing, and the
// card details never outlive one showing.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "tests/apps/AppsSimFixture.h"
#include "ui_ACCountCreditCardRecharge.h"
#include "wallet/money/windows/ACCountCreditCardRecharge.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Types a card into the recharge form and follows what becomes of it: the button sends no request,
// and closing empties the line edits. The window is a member of the fixture, so each test gets its
// own, while inside a test the same object is closed and shown again; the clearing must therefore
// come from closing and not from destruction.
class CardRechargeTest : public zr::test::AppsSimTest {
 protected:
  Ui::TACCountCreditCardRecharge& ui() { return window.Form(); }
  void TypeCard() {
    QTest::keyClicks(ui().EditCardNumber, "4111111111111111");
    QTest::keyClicks(ui().EditExpiryMonth, "07");
    QTest::keyClicks(ui().EditExpiryYear, "2029");
    QTest::keyClicks(ui().EditCSC, "123");
    QTest::keyClicks(ui().EditHolderFirstName, "Ali");
  }

  TACCountCreditCardRecharge window;
};

TEST_F(CardRechargeTest, RechargeSendsNothingAndClosingForgetsTheCard) {
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }));
  TypeCard();
  EXPECT_EQ(ui().EditCSC->echoMode(), QLineEdit::Password);
  QTest::mouseClick(ui().BSave, Qt::LeftButton);
  // Runs the events the click may have queued, so that a request sent late would still be seen by
  // the checks below.
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(Sim().Requests().empty());

  ui().SwitchClose->setChecked(false);  // the switch closes the window
  EXPECT_FALSE(window.isVisible());
  // Finds the line edits by type through all levels of children, so a field added to the form
  // later is checked without being named here.
  for (QLineEdit* edit : window.findChildren<QLineEdit*>())
    EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();

  window.show();
  // Closing went through this switch and left it off; showing must turn it on again, or it could
  // not be switched off to close the window next time.
  EXPECT_TRUE(ui().SwitchClose->isChecked());
  window.close();
}

TEST_F(CardRechargeTest, NumberBoxesTakeDigitsOnly) {
  window.show();
  // Characters that are no digits are dropped one by one and typing goes on: "41a1-1 1" leaves
  // 41111, and "1x2" leaves 12.
  QTest::keyClicks(ui().EditCardNumber, "41a1-1 1");
  QTest::keyClicks(ui().EditCSC, "1x2");
  EXPECT_EQ(ui().EditCardNumber->text(), "41111");
  EXPECT_EQ(ui().EditCSC->text(), "12");
  window.close();
}

}  // namespace
}  // namespace zr::wallet
