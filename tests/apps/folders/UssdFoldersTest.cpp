// The applications list and the details editor offscreen against the
// simulator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "apps/folders/windows/UssdFolderForm.h"
#include "apps/folders/windows/UssdFolders.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/folders/AppsFoldersFixture.h"
#include "tests/support/TypingThroughReplies.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::apps {
namespace {

// Drives the applications list and the details editor through their controls and checks the
// requests the simulator recorded, the replies as shown, and the calls made to other windows. A
// test scripts a reply or dialog answer first, then acts, waits for the request and lets the reply
// settle before reading the controls. The list's openers and the editor's picture hook write to
// plain string lists, so no further window opens. Both windows ask for pages through slot 12,
// where -1 asks for the pager to be built anew. The editor tests also publish reference lists in
// the shared session and clear them afterwards.
QStringList FiveRows() {
  QStringList reply(22, QString());
  // Five backticks make five empty values. Each column needs one value per row, even where the
  // test has nothing to say about it.
  for (const int column : {3, 5, 6, 7}) reply[column] = "`````";
  reply[0] = "5";
  reply[19] = "5";
  reply[1] = "901`902`903`904`905`";
  reply[2] = "A`B`C`D`E`";
  reply[4] = "1`0`0`0`0`";
  // The grid shows these numbers as words: the 2 of the first row is expected as js, and the 7 of
  // the second as an empty cell.
  reply[21] = "2`7`0`0`0`";
  return reply;
}

class UssdFoldersTest : public AppsFoldersTest {
 protected:
  // The form's opener returns formAnswer, which a test sets beforehand to play an editor that was
  // saved or dismissed. The list's opener returns nothing.
  TUssdFolders folders{TUssdFoldersOpeners{
      [this](qint64 id) {
        opened << QStringLiteral("form %1").arg(id);
        return formAnswer;
      },
      [this](int type, qint64 id) { opened << QStringLiteral("list %1 %2").arg(type).arg(id); }}};
  QStringList opened;
  bool formAnswer = false;
};

TEST_F(UssdFoldersTest, PagesReloadAndCells) {
  Sim().SetReply("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", FiveRows());
  folders.show();
  folders.Prepare();
  auto requests = WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 1);
  QStringList expected(22, QString());
  expected[0] = "1001";
  // This list asks for -1 even on its first opening, unlike the editor's activations, which begin
  // with 0.
  expected[12] = "-1";
  EXPECT_EQ(requests[0].slotList, expected);
  Settle();
  auto* bar = Child<core::windows::TFormButtons>(&folders, "ListBoxBlocksGenerator");
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->DisplayText(), "1 / 5 Pages.");
  ASSERT_EQ(folders.Grid()->rowCount(), 5);
  EXPECT_EQ(folders.Grid()->item(0, 3)->text(), "True");
  EXPECT_EQ(folders.Grid()->item(0, 7)->text(), "js");
  EXPECT_EQ(folders.Grid()->item(1, 7)->text(), "");
  // The clicked signal carries no page, so the page is set on the bar before the signal is sent.
  bar->SetPageIndex(3);
  emit bar->clicked();
  // Read before the event loop runs again, so the reply cannot yet have replaced the loading text.
  EXPECT_EQ(bar->DisplayText(), "3 / 5 Pages. Loading...");
  requests = WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 2);
  EXPECT_EQ(requests[1].slotList[12], "3");
  Settle();
  EXPECT_TRUE(bar->isVisible());
  // The reply is the same as for the first page, yet the pager must stay on 3. Only a request for
  // -1 sets it back to the start.
  EXPECT_EQ(bar->DisplayText(), "3 / 5 Pages.");
  Child<QPushButton>(&folders, "BReload")->click();
  EXPECT_EQ(WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 3)[2].slotList[12], "-1");
  Settle();
}

// Each Enter in the search loads the list again; its pager must not take
// the keyboard from the search.
TEST_F(UssdFoldersTest, SearchKeepsTheWordAndTheKeyboardThroughReplies) {
  Sim().SetReply("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", FiveRows());
  folders.show();
  folders.Prepare();
  WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 1);
  Settle();
  // The two functions let the helper follow a load from outside: the count of list requests grows
  // when Enter sends one, and the hidden indicator tells that the list is at rest again.
  EXPECT_TRUE(test::TypesThroughReplies(
      {&folders, Child<QLineEdit>(&folders, "EditSearch"), Qt::Key_Return,
       [&] { return RequestsOf("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST").size(); },
       [&] { return !Child(&folders, "AniIndicator")->isVisible(); }},
      "shop"));
}

TEST_F(UssdFoldersTest, DeleteAsksThenReportsAndReloadsOnlyOnOk) {
  folders.show();
  folders.Prepare();
  Settle();
  folders.Delete();  // nothing selected
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());
  // Row 3 is the fourth row, application 904. The answer to the question is queued after the
  // attempt without a selection, so that attempt cannot use it up.
  folders.Grid()->selectRow(3);
  Dialogs().QueueSelectAction(true);
  Sim().SetReply("ACCOUNT_APFOLDERS_DELETE", {"NO", "In use."});
  folders.Delete();
  const auto deletes = WaitRequests("ACCOUNT_APFOLDERS_DELETE", 1);
  QStringList expected(12, QString());
  expected[0] = "904";
  EXPECT_EQ(deletes[0].slotList, expected);
  Settle();
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts,
            (QStringList{"Delete this entry?", "Confirmation"}));
  EXPECT_EQ(Messages().last(), "In use. | Server Repport");
  // Still the one request from opening the list: a refused delete must leave the rows alone.
  // Settle has run by now, so a reload started by the reply would be counted.
  EXPECT_EQ(RequestsOf("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST").size(), 1u);
  folders.Grid()->selectRow(3);
  Dialogs().QueueSelectAction(true);
  Sim().SetReply("ACCOUNT_APFOLDERS_DELETE", {"OK", "Deleted."});
  folders.Delete();
  WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 2);
  Settle();
}

TEST_F(UssdFoldersTest, EditAndOpenGoToTheirWindows) {
  folders.show();
  folders.Prepare();
  Settle();
  folders.Grid()->selectRow(0);
  formAnswer = true;
  folders.Edit();
  folders.OpenSelected();
  EXPECT_EQ(opened, (QStringList{"form 901", "list 1 901"}));
  // Three requests are the first load, one after the editor answered true and one after the
  // activation of Open.
  WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 3);  // both reload
  Settle();
}

// The keyboard reaches every page button, and Edit and Open act on the row
// the arrows made current, which Tab leaves unselected.
TEST_F(UssdFoldersTest, TheKeyboardReachesThePagerAndEditsTheCurrentRow) {
  test::TKeyboardDriver keyboard;
  Sim().SetReply("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", FiveRows());
  ASSERT_TRUE(test::TKeyboardDriver::Open(folders));
  folders.Prepare();
  WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 1);
  Settle();
  auto* bar = Child<core::windows::TFormButtons>(&folders, "ListBoxBlocksGenerator");
  QSet<QWidget*> reached;
  // The widgets that take the focus are gathered in a set, so the order in which Tab visits them
  // does not matter, nor does passing one twice.
  for (int i = 0; i < 40; ++i) {
    test::TKeyboardDriver::Press(Qt::Key_Tab);
    reached.insert(QApplication::focusWidget());
  }
  for (int button = 0; button < 9; ++button) {
    // Tab skips hidden and disabled buttons, so those are not expected among the reached ones.
    if (bar->Button(button)->isVisible() && bar->Button(button)->isEnabled()) {
      EXPECT_TRUE(reached.contains(bar->Button(button)))
          << bar->Button(button)->text().toStdString();
    }
  }

  folders.Grid()->setFocus(Qt::TabFocusReason);
  folders.Grid()->clearSelection();
  // NoUpdate moves the current cell without selecting it. Row 2 is current but unselected, and
  // Edit and Open must both take 903 from it.
  folders.Grid()->setCurrentCell(2, 0, QItemSelectionModel::NoUpdate);
  Child<QPushButton>(&folders, "BEdit")->click();
  Child<QPushButton>(&folders, "BOpen")->click();
  EXPECT_EQ(opened, (QStringList{"form 903", "list 1 903"}));
  folders.Delete();  // deleting still wants a chosen row
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());
  Settle();
}

class UssdFolderFormTest : public AppsFoldersTest {
 protected:
  // The base comes first because it initialises the session that receives the lists. IDs and names
  // are matched by position: index 2 is category 12, Quiz.
  void SetUp() override {
    AppsFoldersTest::SetUp();
    core::Login().ReferenceLists.Publish(
        {{core::TRefList::AppsCategoriesIDs, {"", "11", "12"}},
         {core::TRefList::AppsCategoriesIDsName, {"", "Games", "Quiz"}},
         {core::TRefList::APFoldersIDs, {"901"}},
         {core::TRefList::APFoldersNames, {"Shop payments"}}});
  }
  // The session is shared by the tests in this process, so lists left in it would reach the next
  // one.
  void TearDown() override {
    core::Login().ReferenceLists.ClearAll();
    AppsFoldersTest::TearDown();
  }
  // Each picture request is noted as thumb number, image ID and item ID, in that order, and
  // nothing is loaded.
  TUssdFolderForm form{
      {}, [this](QLabel*, const core::home::TPictureAsk& ask) {
        pictures
            << QStringLiteral("%1/%2/%3").arg(ask.ThumbNumber).arg(ask.ImageID).arg(ask.ItemID);
      }};
  QStringList pictures;
};

TEST_F(UssdFolderFormTest, ANewApplicationIsSavedAndItsIconUploaded) {
  form.show();
  form.Prepare(0);
  EXPECT_EQ(WaitRequests("ACCOUNT_APFOLDER_LOAD", 1)[0].slotList,
            (QStringList{"0", "1001", "1", ""}));
  Settle();
  // An application that has not been saved has no activations, so opening with ID 0 must not ask
  // for them.
  EXPECT_TRUE(RequestsOf("ACCOUNT_APP_ACTIVATION_LIST").empty());
  form.ShowPhotos();
  EXPECT_EQ(Messages().last(), "Save Application first. | Alert");
  Child<QLineEdit>(&form, "EditName")->setText("Quiz");
  // The name is filled in but no category is chosen. The save has to stop at the alert, since the
  // first recorded save is compared below with category 12.
  form.Save();
  EXPECT_EQ(Messages().last(), "Invalid Category... | Alert");
  Child<QComboBox>(&form, "PopupBoxCategory")->setCurrentIndex(2);
  form.ChooseIcon("/tmp/icon.png");
  // The file dialog takes its answer from this queue, so the answer must be there before the
  // click.
  Dialogs().QueueOpenFileNames({"/tmp/a.mp4", "/tmp/b.mov"});
  Child<QToolButton>(&form, "BVideo")->click();
  EXPECT_EQ(
      Dialogs().CallsOf("OpenFileNames").at(0).Texts,
      (QStringList{"Import pictures from computer", "Videos (*.mov *.wmv *.avi *.mp4 *.3gp)"}));
  form.Save();
  const auto saves = WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_SAVE", 1);
  EXPECT_EQ(saves[0].slotList.size(), 32);
  // Of the 32 slots the first 14 are compared: ID 0 marks a new application, and the sixth value,
  // 12, is the category at index 2.
  EXPECT_EQ(saves[0].slotList.mid(0, 14), (QStringList{"0", "1001", "Quiz", "", "0", "12", "", "",
                                                       "0", "0", "0", "0", "0", "1"}));
  Settle();
  EXPECT_TRUE(form.Validated());
  // The new ID 905 is appended to the published lists beside 901, and its name goes to the same
  // position in the names.
  EXPECT_EQ(core::Login().ReferenceLists.Get(core::TRefList::APFoldersIDs),
            (QStringList{"901", "905"}));
  EXPECT_EQ(core::Login().ReferenceLists.Get(core::TRefList::APFoldersNames).last(), "Quiz");
  // The icon, then both videos in one upload, unresized.
  EXPECT_EQ(photos->calls, (QStringList{"SavePhotos /tmp/icon.png 1001 4 55 905 0",
                                        "SavePhotos /tmp/a.mp4,/tmp/b.mov 1001 6 55 905 1"}));
}

TEST_F(UssdFolderFormTest, TheDemoApplicationFillsItsControls) {
  form.show();
  form.Prepare(901);
  WaitRequests("ACCOUNT_APP_ACTIVATION_LIST", 1);
  Settle();
  EXPECT_EQ(RequestsOf("ACCOUNT_APP_ACTIVATION_LIST")[0].slotList[12], "0");
  EXPECT_EQ(Child<QLineEdit>(&form, "EditName")->text(), "Shop payments");
  EXPECT_EQ(Child<QComboBox>(&form, "PopupBoxCategory")->currentText(), "Games");
  EXPECT_EQ(Child<QComboBox>(&form, "PopupBoxDensity")->currentIndex(), 2);
  EXPECT_EQ(form.GalleryPictures(), 2);  // "9101,,9103"
  // The empty entry is not counted as a picture but keeps its place: 9101, first in the list, goes
  // to thumb 2, and 9103, third, goes to thumb 4 and not 3.
  EXPECT_TRUE(pictures.contains("2/9101/1001"));
  EXPECT_TRUE(pictures.contains("4/9103/1001"));
  auto* grid = Child<QTableWidget>(&form, "GridActivations");
  ASSERT_EQ(grid->rowCount(), 2);
  // Newest first: the running activation, then the one before, switched off.
  EXPECT_EQ(grid->item(0, 1)->text(), "25000 XAF");
  EXPECT_EQ(grid->item(0, 3)->text(), "False");
  EXPECT_EQ(grid->item(1, 3)->text(), "True");
  form.ShowPhotos();
  EXPECT_EQ(photos->calls.last(), "ShowGallery 1001 4 55 901");
  // Only a new window asks block 0; a later opening rebuilds the pager.
  form.Prepare(901);
  EXPECT_EQ(WaitRequests("ACCOUNT_APP_ACTIVATION_LIST", 2)[1].slotList[12], "-1");
  Settle();
}

TEST_F(UssdFolderFormTest, CreatingAfterViewingStartsEmptyAndSavesANewApplication) {
  form.show();
  form.Prepare(901);
  WaitRequests("ACCOUNT_APP_ACTIVATION_LIST", 1);
  Settle();
  // The old link must really be on screen first. Otherwise the checks for empty edits below would
  // pass without anything having been cleared.
  ASSERT_EQ(Child<QLineEdit>(&form, "EditTerminalLink")->text(), "*801#");
  auto* tabs = Child<QTabWidget>(&form, "TabControl");
  // Moving to the last tab makes the return to the first one visible.
  tabs->setCurrentIndex(tabs->count() - 1);
  form.Prepare(0);
  WaitRequests("ACCOUNT_APFOLDER_LOAD", 2);
  Settle();
  for (const char* edit :
       {"EditName", "EditTerminalLink", "EditAppID", "EditExpiry", "EditVersion"})
    EXPECT_EQ(Child<QLineEdit>(&form, edit)->text(), "") << edit;
  EXPECT_FALSE(Child<QCheckBox>(&form, "CheckBoxPublished")->isChecked());
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(Child<QTableWidget>(&form, "GridActivations")->rowCount(), 0);
  Child<QLineEdit>(&form, "EditName")->setText("Quiz");
  Child<QComboBox>(&form, "PopupBoxCategory")->setCurrentIndex(2);
  form.Save();
  // The ID must be 0 and not the 901 viewed before, or the save would overwrite that application.
  EXPECT_EQ(WaitRequests("ACCOUNT_ACCESS_POINTS_FOLDERS_SAVE", 1)[0].slotList[0], "0");
  Settle();
}

TEST_F(UssdFolderFormTest, ReloadingActivationsFromPageTwoShowsPageOneWholly) {
  form.show();
  form.Prepare(901);
  WaitRequests("ACCOUNT_APP_ACTIVATION_LIST", 1);
  Settle();
  auto* bar = Child<core::windows::TFormButtons>(&form, "ListBoxBlocks");
  auto* grid = Child<QTableWidget>(&form, "GridActivations");
  form.Prepare(901);  // a later opening rebuilds the pager with page 1 of 2
  WaitRequests("ACCOUNT_APP_ACTIVATION_LIST", 2);
  Settle();
  bar->Button(3)->click();
  WaitRequests("ACCOUNT_APP_ACTIVATION_LIST", 3);
  Settle();
  // Page 2 holds one activation and page 1 two, so the row count alone tells which page is shown.
  ASSERT_EQ(grid->rowCount(), 1);
  Child<QPushButton>(&form, "BReloadActivations")->click();
  EXPECT_EQ(WaitRequests("ACCOUNT_APP_ACTIVATION_LIST", 4)[3].slotList[12], "-1");
  Settle();
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(bar->DisplayText(), "1 / 2 Pages.");
  // The rows, the text and the marked button must agree on page 1. Button 2 is page 1 and button 3
  // is page 2; buttons 0 and 1 lead back and are disabled here, while button 7 stays enabled
  // because a page follows.
  EXPECT_TRUE(bar->Button(2)->property("zrCurrent").toBool());
  EXPECT_FALSE(bar->Button(3)->property("zrCurrent").toBool());
  EXPECT_FALSE(bar->Button(0)->isEnabled());
  EXPECT_FALSE(bar->Button(1)->isEnabled());
  EXPECT_TRUE(bar->Button(7)->isEnabled());
}

}  // namespace
}  // namespace zr::apps
