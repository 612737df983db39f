// The operator identifiers window against the simulator: rows built from the
// reply, each row's save and removal on its own, and the add.
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/login/Login.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_FinancialOperatorsIdentifiers.h"
#include "ui_OperatorIdentifierRow.h"
#include "ui_SettlementSettings.h"
#include "wallet/users/OperatorIdentifierRequests.h"
#include "wallet/users/windows/FinancialOperatorsIdentifiers.h"
#include "wallet/users/windows/SettlementSettings.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Tests the identifiers window, whose rows are widgets that save and remove themselves. The window
// loads the rows and adds operators, so those steps are awaited through window.Busy(), while a
// row's save or removal is awaited through the row's own Busy(). SetReply changes what the
// simulator answers to a command, and so must come before the action that sends it. The last test
// turns to the settlement window, which is expected to send nothing.
class OperatorIdentifiersWindowTest : public zr::test::AppsSimTest {
 protected:
  // Gives an empty list when no message was shown, so tests can wait for the first one without
  // indexing into nothing.
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts;
  }
  // Waits for two rows as well as for idle, because a window that has not begun loading could also
  // look idle.
  void Open(TFinancialOperatorsIdentifiers& window) {
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && window.Rows().size() == 2; }));
  }
};

TEST_F(OperatorIdentifiersWindowTest, RowsSaveAndRemoveThemselves) {
  TFinancialOperatorsIdentifiers window;
  Open(window);
  EXPECT_EQ(RequestsOf(kLoadOperatorsIdentifiersCommand).back().slotList,
            (QStringList{"1001", "", "", "", "", "", "", "", "", "", "-1"}));
  EXPECT_FALSE(window.Form().PanelBlocks->isVisible());
  // These references are used to the end of the test, which works because saving and removing do
  // not rebuild the rows.
  TDataRepeaterOP& first = *window.Rows()[0];
  TDataRepeaterOP& second = *window.Rows()[1];
  EXPECT_EQ(first.Form().TextOperatorNameProto->text(), "ZR Wallet");
  EXPECT_FALSE(first.Form().CheckBoxIdentifierDisabledProto->isChecked());
  EXPECT_TRUE(second.Form().CheckBoxIdentifierDisabledProto->isChecked());

  first.Form().CheckBoxIdentifierDisabledProto->setChecked(true);
  first.SaveThreaded();
  first.SaveThreaded();  // the row is busy: dropped
  ASSERT_TRUE(WaitUntil([&] { return !first.Busy(); }));
  const auto saved = RequestsOf(kSaveOperatorIdentifierCommand);
  ASSERT_EQ(saved.size(), 1u);
  // The third slot is the disabled flag, "1" because the box was ticked just before the save.
  EXPECT_EQ(saved[0].slotList, (QStringList{"77", "CM-55", "1", "", "", "", ""}));
  EXPECT_TRUE(first.Form().BOperatorSaveIdentifierProto->isVisible());

  // Any first slot other than "OK" is tested as a refusal: "NO" must show the text of the second
  // slot and leave the row with its button in place.
  Sim().SetReply(kRemoveOperatorIdentifierCommand, {"NO", "In use"});
  second.RemoveThreaded();
  ASSERT_TRUE(WaitUntil([&] { return !second.Busy(); }));
  EXPECT_EQ(LastMessage(), (QStringList{"In use", "Response"}));
  EXPECT_TRUE(second.isVisible() && second.Form().BOperatorRemoveIdentifierProto->isVisible());

  Sim().SetReply(kRemoveOperatorIdentifierCommand, {"OK", "Removed"});
  first.RemoveThreaded();
  ASSERT_TRUE(WaitUntil([&] { return !first.Busy(); }));
  EXPECT_EQ(RequestsOf(kRemoveOperatorIdentifierCommand).back().slotList,
            (QStringList{"77", "", "", "", "", "", ""}));
  EXPECT_FALSE(first.isVisible());
  EXPECT_TRUE(second.isVisible());
  // A removed row is hidden but stays in Rows(), so the count there is not the number of visible
  // rows.
  EXPECT_EQ(window.Rows().size(), 2u);
}

// The bar shows the page count the platform reports; its pages load nothing
// else, so a click keeps the first block.
TEST_F(OperatorIdentifiersWindowTest, PagerShowsTheFirstOfSeveralPages) {
  // One record and three pages: the second slot is the page count, and each column ends its values
  // with a backtick. The record identifier "77" sits in the last slot.
  Sim().SetReply(kLoadOperatorsIdentifiersCommand,
                 {"1", "3", "ZR Wallet`", "CM-55`", "0`", "", "", "77`"});
  TFinancialOperatorsIdentifiers window;
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && window.Rows().size() == 1; }));
  auto* bar = window.findChild<core::windows::TFormButtons*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(window.Form().PanelBlocks->isVisible());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->DisplayText(), "1 / 3 Pages.");
  EXPECT_EQ(bar->NBPages(), 3);
  EXPECT_EQ(bar->ShownPages(), (QList<int>{1, 2, 3}));

  bar->Button(3)->click();
  window.ActionLoadIdentifiers();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && window.Rows().size() == 1; }));
  // The page clicked does not reach the request: the last slot is "-1", as on the first load.
  EXPECT_EQ(RequestsOf(kLoadOperatorsIdentifiersCommand).back().slotList.back(), "-1");
  EXPECT_EQ(bar->DisplayText(), "1 / 3 Pages.");

  // With a single page and no records the pager panel must disappear again.
  Sim().SetReply(kLoadOperatorsIdentifiersCommand, {"0", "1", "", "", "", "", "", ""});
  window.ActionLoadIdentifiers();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && window.Rows().empty(); }));
  EXPECT_FALSE(window.Form().PanelBlocks->isVisible());
}

TEST_F(OperatorIdentifiersWindowTest, AddSendsTheChosenOperatorAndReloadsOnOk) {
  TFinancialOperatorsIdentifiers window;
  Open(window);
  EXPECT_EQ(window.Form().PopupBoxOperator->currentText(), "ZR Wallet");
  // Counted before the add, so loads + 1 below stands for exactly one reload caused by it.
  const size_t loads = RequestsOf(kLoadOperatorsIdentifiersCommand).size();
  window.ActionAddOperator();
  ASSERT_TRUE(WaitUntil([&] {
    // The new request can be recorded while its answer is still on the way, so the idle check is
    // needed too.
    return RequestsOf(kLoadOperatorsIdentifiersCommand).size() == loads + 1 && !window.Busy();
  }));
  EXPECT_EQ(RequestsOf(kAddFinancialsOperatorsCommand).back().slotList,
            (QStringList{"1001", "2001", "71", "", "", "", ""}));

  Sim().SetReply(kAddFinancialsOperatorsCommand, {"Already there"});
  window.ActionAddOperator();
  // This wait relies on no message having been shown so far, since an earlier one would end it at
  // once.
  ASSERT_TRUE(WaitUntil([&] { return !LastMessage().isEmpty(); }));
  EXPECT_EQ(LastMessage(), (QStringList{"Already there", "Response"}));

  // With no operator chosen the add must send nothing, which is why the count is taken just before
  // and compared after the pool is drained.
  window.Form().PopupBoxOperator->setCurrentIndex(-1);
  const size_t adds = RequestsOf(kAddFinancialsOperatorsCommand).size();
  window.ActionAddOperator();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(RequestsOf(kAddFinancialsOperatorsCommand).size(), adds);
}

TEST_F(OperatorIdentifiersWindowTest, SettlementSettingsSendNothingAndSaveStaysUsable) {
  TSettlementSettings window;
  window.show();
  auto& ui = window.Form();
  EXPECT_FALSE(ui.EditRecipient->isEnabled());
  EXPECT_FALSE(ui.EditMinimum->isEnabled());
  EXPECT_EQ(ui.PopupBoxCreditType->count(), 0);
  window.ActionSave();
  // The second save shows that the first did not leave the window blocked or its loading image on.
  window.ActionSave();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ui.ImageLoading->isVisible());
  // Looks at the requests of every command, so opening the window must not send one either.
  EXPECT_TRUE(Sim().Requests().empty());
}

}  // namespace
}  // namespace zr::wallet
