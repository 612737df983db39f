// The access points list offscreen against the simulator: what its loads
// ask, the rows it shows, delete and duplicate with their confirmations, and
// the editors each kind opens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableView>

#include "apps/common/windows/PagedGrid.h"
#include "apps/list/windows/UssdList.h"
#include "apps/neighbours/VoteWindows.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_UssdList.h"

namespace zr::apps {
namespace {

using test::WaitUntil;

// Writes each call down as text, with its arguments in order. The results differ on purpose: Open
// reports false, while OpenNew reports true, which makes the list reload after an Add.
struct RecordingVoteWindows : neighbours::IVoteWindows {
  QStringList calls;
  bool Open(qint64 ID, qint64 AppID) override {
    calls << QStringLiteral("vote %1 %2").arg(ID).arg(AppID);
    return false;
  }
  bool OpenNew(qint64 AppID) override {
    calls << QStringLiteral("new vote %1").arg(AppID);
    return true;
  }
  void VoteStatisticsOpen(qint64 ID) override { calls << QStringLiteral("vote stats %1").arg(ID); }
  void InquiryStatisticsOpen(qint64 ID) override {
    calls << QStringLiteral("inquiry stats %1").arg(ID);
  }
};

// Holds one list whose ways out are all recorded: the openers passed to its constructor write to
// `calls`, the vote windows to `votes`. Lists and requests still go to the simulator, so a test
// can compare what was asked with what is shown.
class UssdListTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // IDs and names pair up by position, so 902 is "Customer survey", the name expected in column
    // 14 of its rows.
    core::Login().ReferenceLists.Publish(
        {{core::TRefList::APFoldersIDs, {"901", "902", "904"}},
         {core::TRefList::APFoldersNames,
          {"Shop payments", "Customer survey", "Market day votes"}}});
    neighbours::SetVoteWindows(votes);
    list = std::make_unique<TUssdList>(
        TUssdListOpeners{[this](qint64 id, qint64 app) {
                           calls << QStringLiteral("inquiry %1 %2").arg(id).arg(app);
                           return false;
                         },
                         [this](qint64 app) {
                           calls << QStringLiteral("new inquiry %1").arg(app);
                           return false;
                         },
                         [this](qint64 id, int type) {
                           calls << QStringLiteral("cash %1 %2").arg(id).arg(type);
                           return false;
                         },
                         [this](QObject*) { calls << "minimise"; }});
  }
  // The list goes first, while the vote windows, the reference lists and the simulator it works
  // with still exist; the base class is torn down last.
  void TearDown() override {
    list.reset();
    neighbours::SetVoteWindows({});
    core::Login().ReferenceLists.ClearAll();
    AppsSimTest::TearDown();
  }
  // Open's steps with the show, until its one load is answered.
  void OpenOn(int type, qint64 app) {
    // Earlier loads stay in the request log, so only a growing count proves that this load was
    // sent. Waiting for Loading() alone could pass before it starts.
    const size_t before = RequestsOf(kUssdListCommand).size();
    // The kind is set before Prepare and the show, so that the load they lead to already asks for
    // it.
    list->DisplayType = type;
    list->Prepare(app);
    list->show();
    ASSERT_TRUE(WaitUntil(
        [&] { return RequestsOf(kUssdListCommand).size() > before && !list->Loading(); }));
  }
  void ReloadAndWait() {
    const size_t before = RequestsOf(kUssdListCommand).size();
    list->Reload();
    ASSERT_TRUE(WaitUntil(
        [&] { return RequestsOf(kUssdListCommand).size() > before && !list->Loading(); }));
  }
  QString Cell(int row, int column) { return list->Grid().Model().Cell(row, column); }
  Ui::TUssdList& ui() { return list->Form(); }

  std::shared_ptr<RecordingVoteWindows> votes = std::make_shared<RecordingVoteWindows>();
  QStringList calls;
  std::unique_ptr<TUssdList> list;
};

TEST_F(UssdListTest, TheFilesOfAnApplicationAreListedPageByPage) {
  OpenOn(1, 902);
  // The slots left unset must be empty in the request. Slot 4 carries the application and slot 12
  // the page, where "-1" is what a fresh show sends.
  QStringList expected(22);
  expected[0] = "1001";
  expected[1] = "1";
  expected[3] = "0";
  expected[4] = "902";
  expected[12] = "-1";
  EXPECT_EQ(RequestsOf(kUssdListCommand).back().slotList, expected);
  EXPECT_EQ(ui().TextHeader->text(), "Application Files");
  EXPECT_TRUE(ui().BSort->isHidden());
  ASSERT_EQ(list->Grid().Model().rowCount(), 3);
  EXPECT_EQ(Cell(0, 3), "html");
  EXPECT_EQ(Cell(0, 4), "46 Octets");  // the size of its two-line text
  EXPECT_EQ(Cell(0, 14), "Customer survey");
  EXPECT_EQ(Cell(1, 3), "ini");
  EXPECT_EQ(Cell(1, 8), "On");
  EXPECT_EQ(Cell(2, 14), "Customer survey");  // every row is the application's own
  EXPECT_EQ(Cell(2, 15), "1");

  ui().ComboBoxFileType->setCurrentText("ini");
  ReloadAndWait();
  // Slot 5 carries the chosen file type as a code, and "ini" is sent as 13.
  EXPECT_EQ(RequestsOf(kUssdListCommand).back().slotList[5], "13");
  EXPECT_EQ(list->Grid().Model().rowCount(), 1);  // Quiz, the one ini file
  ui().ComboBoxFileType->setCurrentText("ALL");
  ReloadAndWait();
  // A clicked page is asked again by a reload, until the next show.
  list->Grid().Pager().SetPageIndex(2);
  // Emitted by hand to stand for the user's click, which is what makes the list load the page just
  // set.
  emit list->Grid().Pager().clicked();
  // The first page holds three rows starting at 5101, so 5104 in the first row shows that page 2
  // has arrived.
  ASSERT_TRUE(WaitUntil([&] { return !list->Loading() && Cell(0, 0) == "5104"; }));
  ReloadAndWait();
  EXPECT_EQ(RequestsOf(kUssdListCommand).back().slotList[12], "2");
  list->hide();
  list->show();
  ASSERT_TRUE(WaitUntil([&] { return !list->Loading(); }));
  // Hiding and showing again forgets the clicked page: slot 12 goes from "2" back to "-1".
  EXPECT_EQ(RequestsOf(kUssdListCommand).back().slotList[12], "-1");
}

// After any load the rows, the highlighted page, the arrows and the text agree.
TEST_F(UssdListTest, ReopeningAfterPagingShowsTheFirstPageOnly) {
  OpenOn(1, 902);
  // Button 2 is page 1 and button 3 is page 2; buttons 0 and 8 are the arrows at the two ends, so
  // on the first of two pages 0 is disabled and 8 is enabled.
  core::windows::TFormButtons& pager = list->Grid().Pager();
  pager.Button(3)->click();  // page 2
  ASSERT_TRUE(WaitUntil([&] { return !list->Loading() && Cell(0, 0) == "5104"; }));
  list->hide();
  const size_t before = RequestsOf(kUssdListCommand).size();
  OpenOn(1, 902);
  // Lets pool work and pending events finish before counting, so that an extra load caused by the
  // reopening would show up as a second request.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  ASSERT_EQ(RequestsOf(kUssdListCommand).size(), before + 1);
  EXPECT_EQ(RequestsOf(kUssdListCommand).back().slotList[12], "-1");
  EXPECT_EQ(Cell(0, 0), "5101");
  EXPECT_EQ(pager.DisplayText(), "1 / 2 Pages.");
  EXPECT_EQ(pager.PageIndex(), 1);
  EXPECT_TRUE(pager.Button(2)->property("zrCurrent").toBool());
  EXPECT_FALSE(pager.Button(3)->property("zrCurrent").toBool());
  EXPECT_FALSE(pager.Button(0)->isEnabled());
  EXPECT_TRUE(pager.Button(8)->isEnabled());

  // A new search starts from the first page as well.
  pager.Button(3)->click();
  ASSERT_TRUE(WaitUntil([&] { return !list->Loading() && Cell(0, 0) == "5104"; }));
  ui().EditSearch->setText("care");
  // Setting the text does not emit returnPressed, so the Enter key is imitated here.
  emit ui().EditSearch->returnPressed();
  ASSERT_TRUE(WaitUntil([&] { return !list->Loading() && Cell(0, 0) == "5101"; }));
  EXPECT_EQ(RequestsOf(kUssdListCommand).back().slotList[12], "-1");
  EXPECT_EQ(pager.PageIndex(), 1);
  EXPECT_TRUE(pager.Button(2)->property("zrCurrent").toBool());
}

TEST_F(UssdListTest, DeleteAsksTwiceAndReportsTheServersAnswer) {
  OpenOn(1, 902);
  list->Grid().SelectRow(1);
  // Answers are used in the order queued: yes to the first question, no to the second. Refusing
  // the second must be enough to send nothing.
  Dialogs().QueueSelectAction(true);
  Dialogs().QueueSelectAction(false);
  list->Delete();
  EXPECT_TRUE(RequestsOf(kUssdDeleteCommand).empty());
  const QString line = "\r\n\r\nQuiz(5102)";
  const auto asked = Dialogs().CallsOf("SelectAction");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Texts, (QStringList{"Delete this entry?" + line, "Confirmation"}));
  EXPECT_EQ(asked[1].Texts,
            (QStringList{"Do you really awnt to delete this entry?" + line, "Confirmation"}));

  const size_t loads = RequestsOf(kUssdListCommand).size();
  Dialogs().QueueSelectAction(true);
  Dialogs().QueueSelectAction(true);
  list->Delete();
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kUssdListCommand).size() > loads; }));
  // The request has twelve slots, of which only the first is filled, with the ID of the selected
  // row.
  QStringList expected(12);
  expected[0] = "5102";
  EXPECT_EQ(RequestsOf(kUssdDeleteCommand).at(0).slotList, expected);
  ASSERT_EQ(Dialogs().CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts.mid(0, 2),
            (QStringList{"Deleted", "Server Repport"}));

  // From here the server refuses the deletion, and no message box is expected in that case.
  Sim().SetReply(kUssdDeleteCommand, {"NO", "Refused"});
  // Drops the calls recorded so far; otherwise the "Deleted" message above would still be found by
  // the last check.
  Dialogs().Clear();
  Dialogs().QueueSelectAction(true);
  Dialogs().QueueSelectAction(true);
  list->Grid().SelectRow(1);
  list->Delete();
  // The log still contains the successful deletion, so this one is the second.
  ASSERT_TRUE(
      WaitUntil([&] { return RequestsOf(kUssdDeleteCommand).size() == 2 && !list->Loading(); }));
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
}

TEST_F(UssdListTest, VoteServicesOpenTheVoteWindowsAndTheirCopies) {
  OpenOn(3, 904);
  EXPECT_EQ(ui().TextHeader->text(), "Application Files (Vote Service)");
  for (QWidget* hidden : {ui().BAdd, ui().BEdit, ui().BDelete})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  for (QWidget* shown : {ui().BSort, ui().BDuplicate, ui().BStatistics, ui().BBulkUpdates})
    EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
  ASSERT_EQ(list->Grid().Model().rowCount(), 2);  // "Best product", "Delivery rating"
  list->Grid().SelectRow(0);
  // A double click takes the same way as Edit would, although BEdit is hidden for this kind.
  emit list->Grid().rowDoubleClicked();
  list->Statistics();
  EXPECT_EQ(votes->calls, (QStringList{"vote 5301 0", "vote stats 5301"}));

  votes->calls.clear();
  const size_t loads = RequestsOf(kUssdListCommand).size();
  // Duplicating asks once, unlike Delete, so a single answer is queued.
  Dialogs().QueueSelectAction(true);
  list->Duplicate();
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kUssdListCommand).size() > loads; }));
  EXPECT_EQ(
      Dialogs().CallsOf("SelectAction")[0].Texts,
      (QStringList{"Do you really want to duplicate current line?\r\n\r\n5301", "Confirmation"}));
  EXPECT_EQ(RequestsOf(kUssdDuplicateCommand).at(0).slotList,
            (QStringList{"5301", "1001", "", "", ""}));
  // The copy is opened straight away under its own ID, 5502, and not that of its source, 5301.
  EXPECT_EQ(votes->calls, QStringList{"vote 5502 0"});  // the model's next id

  votes->calls.clear();
  const size_t reloads = RequestsOf(kUssdListCommand).size();
  // Called directly because BAdd is hidden here. The application given to OpenOn, 904, is passed
  // on to the new vote.
  list->Add();
  EXPECT_EQ(votes->calls, QStringList{"new vote 904"});
  // Saved: the list reloads.
  EXPECT_TRUE(WaitUntil([&] { return RequestsOf(kUssdListCommand).size() > reloads; }));
}

TEST_F(UssdListTest, EachKindAddsAndEditsInItsOwnEditor) {
  OpenOn(1, 902);
  list->Add();
  list->Grid().SelectRow(0);
  list->Edit();
  list->Statistics();
  ui().BMinimise->click();
  // Adding passes the list's application, 902, while editing passes the row's ID with 0 as the
  // application.
  EXPECT_EQ(calls, (QStringList{"new inquiry 902", "inquiry 5101 0", "minimise"}));
  EXPECT_EQ(votes->calls, QStringList{"inquiry stats 5101"});

  calls.clear();
  list->hide();
  // The same window is shown again as another kind, so the header, buttons and editor must all
  // follow the new DisplayType.
  OpenOn(4, 0);
  EXPECT_EQ(ui().TextHeader->text(), "Cash Collect Service");
  EXPECT_TRUE(ui().BStatistics->isHidden());
  list->Add();
  // A new entry of this kind is opened with ID 0, followed by the kind itself, 4.
  EXPECT_EQ(calls, QStringList{"cash 0 4"});
}

}  // namespace
}  // namespace zr::apps
