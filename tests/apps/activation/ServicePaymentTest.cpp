// The activation window offscreen against the simulator's demo prices: the
// loads, the request built at the press, one request per press, refusals,
// the financial code button and a window reopened for another line.
#include <gtest/gtest.h>

#include <QTest>

#include "apps/activation/ActivationRequests.h"
#include "apps/activation/windows/ServicePayment.h"
#include "core/neighbours/Neighbours.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"
#include "ui_ServicePayment.h"

namespace zr::apps {
namespace {

using test::WaitUntil;

// Drives the real activation window with clicks and reads what the simulator received. OpenOn
// prepares the window for one line, shows it and waits for its prices; Press clicks the activate
// button, and the tests then compare the request's slots, the window's fields and the scripted
// dialogs. Loads and activations run in the background, so each check of a result waits for Busy
// to end or drains the thread pool first.
class ServicePaymentTest : public test::AppsSimTest {
 protected:
  Ui::TServicePayment& ui() { return window.Form(); }
  // Opened as the openers do, the window's loads answered.
  void OpenOn(qint64 id, int type) {
    window.Prepare(1001, id, type);
    window.show();
    // Waits for a filled price list as well as for the end of the loads, so it fails for a reply
    // without duration prices; a test of such a reply has to open the window itself.
    ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && ui().PopupBoxCosts->count() > 0; }));
  }
  void Press() { QTest::mouseClick(ui().BActivate, Qt::LeftButton); }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }

  TServicePayment window;
};

TEST_F(ServicePaymentTest, TheChosenPricesAndTheTypedCodeAreSentOncePerPress) {
  OpenOn(5101, 1);
  ASSERT_EQ(RequestsOf(kOperatorsCommand).size(), 1u);
  EXPECT_EQ(RequestsOf(kOperatorsCommand)[0].slotList,
            (QStringList{"1001", "1", "", "", "", "", ""}));
  EXPECT_EQ(RequestsOf(kServicesCommand)[0].slotList,
            (QStringList{"1001", "1", "5101", "", "", "", ""}));
  EXPECT_EQ(ui().EditName->text(), "Monthly");
  EXPECT_EQ(ui().EditPin->echoMode(), QLineEdit::Password);
  EXPECT_EQ(ui().EditPin->placeholderText(), "Code (5 Digits) (default 95273)");

  ui().EditPin->setText("95273");
  // The second click comes before the first request's answer has been handled and must be dropped:
  // the simulator counts one request.
  Press();
  Press();
  ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
  const auto sent = RequestsOf(kActivateCommand);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList, (QStringList{"1001", "5101", "1", "500", "30", "XAF", "71", "", "100",
                                           "", "95273", "50", "", "", ""}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Service activated.", "Server Repport"}));
  EXPECT_EQ(Messages()[0].Numbers[0], 24);
}

TEST_F(ServicePaymentTest, ARefusalKeepsTheWindowTheChoiceAndThePin) {
  OpenOn(5101, 1);
  // Choosing row 1 must change the name and description at once, and the request below must carry
  // that row's amount and duration, 5000 and 365, not those of row 0.
  ui().PopupBoxCosts->setCurrentIndex(1);
  EXPECT_EQ(ui().EditName->text(), "Yearly");
  EXPECT_EQ(ui().MemoDescription->toPlainText(), "One year of service, two months free.");
  ui().EditPin->setText("11111");
  Press();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && !Messages().empty(); }));
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Wrong code", "Server Repport"}));
  EXPECT_TRUE(window.isVisible());
  // The typed code survives a refusal, so the user can correct it without typing it again.
  EXPECT_EQ(ui().EditPin->text(), "11111");
  const QStringList sent = RequestsOf(kActivateCommand)[0].slotList;
  EXPECT_EQ(sent[3], "5000");
  EXPECT_EQ(sent[4], "365");
  EXPECT_EQ(sent[10], "11111");
}

TEST_F(ServicePaymentTest, AnotherLinesPricesNeverStayAndNothingIsSentWithoutThem) {
  OpenOn(5101, 1);
  window.hide();
  // Typed while the window is hidden, to show that opening it for another line clears the code.
  ui().EditPin->setText("95273");
  Sim().SetReply(kServicesCommand, {"NO"});
  window.Prepare(1001, 5401, 4);
  window.show();
  EXPECT_EQ(ui().EditPin->text(), "");
  ASSERT_TRUE(
      WaitUntil([&] { return RequestsOf(kServicesCommand).size() == 2 && !window.Busy(); }));
  // The pool is drained first and the queued events are delivered after it, so a late reply would
  // have filled the list before the check that it is empty.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(ui().PopupBoxCosts->count(), 0);
  EXPECT_EQ(ui().EditName->text(), "");
  // With a code typed in, the missing prices are the only thing left to stop the press.
  ui().EditPin->setText("95273");
  Press();
  EXPECT_FALSE(window.Busy());
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(RequestsOf(kActivateCommand).empty());
}

TEST_F(ServicePaymentTest, AGroupWithoutDistinctAccessPricesSendsZeros) {
  QStringList prices(19, QString());
  prices[0] = "OK";
  prices[1] = "Monthly`";
  prices[3] = "1 Month - 500 XAF`";
  prices[4] = "500`";
  prices[5] = "30`";
  prices[11] = "1";
  // A count of zero leaves the access list empty. The press still goes out, with "0" as access
  // count in slot 8 and as access amount in slot 11.
  prices[12] = "0";
  Sim().SetReply(kServicesCommand, prices);
  OpenOn(0, 3);
  EXPECT_EQ(ui().PopupBoxCosts1->count(), 0);
  Press();
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kActivateCommand).empty() && !window.Busy(); }));
  const QStringList sent = RequestsOf(kActivateCommand)[0].slotList;
  EXPECT_EQ(sent[1], "0");
  EXPECT_EQ(sent[2], "3");
  EXPECT_EQ(sent[8], "0");
  EXPECT_EQ(sent[11], "0");
}

TEST_F(ServicePaymentTest, TheCodeButtonOpensTheFinancialTab) {
  // The recorder stands in for the neighbouring windows during this test, so the click leaves a
  // line of text to compare and opens no real window.
  auto recorder = std::make_shared<core::neighbours::TRecordingNeighbours>();
  core::neighbours::TScopedNeighbours neighbours(
      core::neighbours::TRecordingNeighbours::Install(recorder));
  OpenOn(5101, 1);
  QTest::mouseClick(ui().ButtonFinancialCode, Qt::LeftButton);
  EXPECT_EQ(recorder->Calls, QStringList{"TChangePassword modal TabItemFinancial"});
}

}  // namespace
}  // namespace zr::apps
