// "Alerts  Events" offscreen against the simulator: the load and save
// layouts, the account type, the busy guard, failures and backquotes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "apps/alerts/windows/SMSSettings.h"
#include "apps/common/windows/Expander.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/apps/FakeScriptEditor.h"
#include "ui_SMSSettings.h"

namespace zr::apps::alerts {
namespace {

using test::WaitUntil;

// Runs the alerts window against the simulator and compares what it loads with what it sends back.
// MarkedReply gives every text slot its own mark, such as m11 in slot 11, so a value found in the
// save request shows which reply slot it came from. ShowLoaded sets the account type, shows the
// window and waits for a new load; SaveAndWait saves and returns the slots of the last save
// request. A save needs a complete load before it, because a short one keeps the save off.
QStringList MarkedReply() {
  QStringList reply{"OK"};
  for (int i = 1; i < 60; ++i) reply << QStringLiteral("m%1").arg(i);
  for (const TSmsField& field : SmsFields())
    if (field.Kind == TSmsKind::Switch) reply[field.Reply] = field.Reply % 2 ? "1" : "0";
  return reply;
}

class SMSSettingsTest : public test::AppsSimTest {
 protected:
  void ShowLoaded(int accountType = 1) {
    // Set before the window is shown, since the load and the groups' enabled state are checked for
    // this account type.
    core::Login().Identity.Edit([&](core::TSessionIdentity& id) { id.AccountType = accountType; });
    // Counting from the number already sent makes the wait hold for this load and not for an
    // earlier one.
    const size_t before = RequestsOf(kGetSmsSettings).size();
    window.show();
    ASSERT_TRUE(
        WaitUntil([&] { return RequestsOf(kGetSmsSettings).size() > before && !window.Busy(); }));
  }
  QStringList SaveAndWait() {
    const size_t before = RequestsOf(kSaveSmsSettings).size();
    window.ActionSave();
    window.ActionSave();  // a second press while the first runs sends nothing
    // Waits for Busy to end and not for the window to close, because a refused save leaves it
    // open.
    EXPECT_TRUE(WaitUntil([&] { return !window.Busy(); }));
    EXPECT_EQ(RequestsOf(kSaveSmsSettings).size(), before + 1);
    return RequestsOf(kSaveSmsSettings).back().slotList;
  }
  TSMSSettings window;
};

TEST_F(SMSSettingsTest, ALoadGoesBackInTheSaveLayout) {
  Sim().SetReply(kSaveSmsSettings, {"OK"});
  Sim().SetReply(kGetSmsSettings, MarkedReply());
  ShowLoaded(0);
  EXPECT_EQ(RequestsOf(kGetSmsSettings)[0].slotList,
            (QStringList{"1001", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(window.Form().TextTitle->text(), "Alerts  Events");
  // Account type 0 leaves these three groups disabled.
  for (const QString caption : {"On new sale", "On new paid bill", "On new available bill"})
    EXPECT_FALSE(window.Group(caption)->isEnabled()) << caption.toStdString();
  EXPECT_FALSE(window.Group("On new Cash-In")->IsExpanded());
  EXPECT_TRUE(window.Group("On After Product Gateway Selected")->isHidden());
  const QStringList reply = MarkedReply();
  const QStringList sent = SaveAndWait();
  ASSERT_EQ(sent.size(), 75);
  const struct {
    int reply, request;
  } moves[] = {{1, 1},   {3, 2},   {4, 4},   {5, 3},   {11, 9},  {12, 10},
               {14, 12}, {15, 14}, {16, 15}, {59, 58}, {58, 57}, {9, 7}};
  // The two layouts differ: m3 from reply slot 3 goes out in slot 2, and m5 from slot 5 in slot 3.
  for (const auto& m : moves) EXPECT_EQ(sent[m.request], reply[m.reply]) << m.reply;
  EXPECT_EQ(sent[13], "");
  EXPECT_FALSE(sent.contains("m2"));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SMSSettingsTest, ShortOrFailedLoadsKeepSaveOff) {
  QStringList shortReply = MarkedReply();
  // One slot short of the 60 a load needs.
  shortReply.removeLast();
  Sim().SetReply(kGetSmsSettings, shortReply);
  ShowLoaded();
  EXPECT_FALSE(window.Form().BOpen->isEnabled());
  // Every text in the reply starts with "m", so "25" shows that the short reply never reached the
  // field.
  EXPECT_EQ(window.Edit("EditSMSCost")->text(), "25");
  window.ActionSave();
  EXPECT_TRUE(RequestsOf(kSaveSmsSettings).empty());
}

TEST_F(SMSSettingsTest, AFailedSaveStaysOpenQuietly) {
  Sim().SetReply(kSaveSmsSettings, {"NO", "Try later"});
  ShowLoaded();
  window.Switch("SwitchOnCashIn")->setChecked(true);
  // The switch set above goes out in slot 27, and the refusal then leaves the window open without
  // a dialog.
  EXPECT_EQ(SaveAndWait()[27], "1");
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(Dialogs().Calls().empty());
}

TEST_F(SMSSettingsTest, BackquotesAreAskedAboutBeforeTheyAreDropped) {
  ShowLoaded();
  window.Memo("MemoOnAvailableBillCompleted")->setPlainText("a`b");
  // The first answer declines, so nothing is sent; the second accepts, and "a`b" goes out as "ab".
  Dialogs().QueueSelectAction(false);
  window.ActionSave();
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kSaveSmsSettings).empty());
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts,
            (QStringList{"Backquotes (`) are removed when these settings are saved. Save anyway?",
                         "Confirmation"}));
  Dialogs().QueueSelectAction(true);
  EXPECT_EQ(SaveAndWait()[15], "ab");
}

TEST_F(SMSSettingsTest, HooksAreEditedInTheScriptEditor) {
  test::FakeScriptEditor editor;
  ShowLoaded();
  QPlainTextEdit* memo = window.Memo("MemoOnMessageIN");
  EXPECT_TRUE(memo->isReadOnly());
  const QString stored = memo->toPlainText();
  // The editor returns the text "closed" but not validated, so the memo must keep what was loaded.
  // Only the validated edit below replaces it.
  editor.Queue(false, "closed");
  window.EditHook("MemoOnMessageIN");
  EXPECT_EQ(editor.shownText, stored);
  EXPECT_EQ(memo->toPlainText(), stored);
  editor.Queue(true, "WriteLogs(\"in\");");
  window.EditHook("MemoOnMessageIN");
  EXPECT_EQ(memo->toPlainText(), "WriteLogs(\"in\");");
  EXPECT_TRUE(RequestsOf(kSaveSmsSettings).empty());  // only "Save" sends
}

}  // namespace
}  // namespace zr::apps::alerts
