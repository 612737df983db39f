// The three pickers offscreen, their requests answered by the simulator.
// With ZR_PICKER_SHOTS=DIR each test also writes its window to a PNG there.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>

#include "core/login/Login.h"
#include "core/windows/StyleNames.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/AccountItemSelect.h"
#include "core/windows/pickers/AccountSearch.h"
#include "tests/core/windows/ModalDriver.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/tools/SimTestSupport.h"
#include "ui_AccountItemSelect.h"
#include "ui_AccountSearch.h"

namespace zr::core::windows {
namespace {

using test::WaitUntil;
using test::WhenModal;

// Runs the account search, the item picker and the relation drop-down against the simulator and
// checks both what they return and what they sent. The modal pickers block in their Get call, so a
// test first sets a WhenModal callback that works the open window, and reads the result once the
// call returns. Answers arrive in the background, which is why row counts are waited for. The
// identity and the relations are shared through Login(), so the fixtures fill them in SetUp and
// clear them in TearDown.
void Shot(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("ZR_PICKER_SHOTS");
  if (dir.isEmpty()) return;
  ApplyApplicationStyle(*qApp);
  // The new style has to be taken in by the widgets before the window is grabbed.
  QCoreApplication::processEvents();
  window->grab().save(dir + "/" + name + ".png");
}

class PickersTest : public test::SimTest {
 protected:
  void SetUp() override {
    // The base goes first because the lines below already use the simulator.
    SimTest::SetUp();
    test::SetDemoIdentity();
    // The lists run in parallel, with a backtick after each entry, the last included. Row 0 is
    // therefore Ada Shop, Cameroon, Douala, 5000000001 and 6000000001, and the closing backtick
    // makes no fourth row.
    Sim().SetReply("ACCOUNT_SEARCH", {"3", "", "Ada Shop`Anna Market`Banana Hub`",
                                      "Cameroon`Gabon`Cameroon`", "Douala`Libreville`Yaounde`",
                                      "5000000001`1102`1103`", "6000000001`2102`2103`"});
  }
  void TearDown() override {
    // Background work ends first, then the events it queued are delivered, and only then is the
    // shared state cleared. In another order a late answer could meet an empty identity or reach
    // into the next test.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    Login().Identity.Set({});
    Login().ReferenceLists.SetRelations({});
    SimTest::TearDown();
  }
};

TEST_F(PickersTest, AccountSearchPicksARow) {
  TAccountSearch search;
  Ui::TAccountSearch& ui = search.Form();
  // Set before GetAccountName, which does not return until the window closes. A failed ASSERT
  // inside leaves only this callback, not the test.
  WhenModal([&](QWidget*) {
    ui.BGo->click();
    ASSERT_TRUE(WaitUntil([&] { return ui.ListBoxSearch->count() == 3; }));
    // The block numbers are no column of the results: they stay hidden.
    EXPECT_FALSE(ui.ListBoxBlocks->isVisibleTo(&search));
    Shot(&search, "AccountSearch");
    ui.ListBoxSearchCities->setCurrentRow(0);
    // Row 1 is chosen in the cities list, yet the ID list must follow: a row chosen in one list is
    // current in the others.
    ui.ListBoxSearchCities->setCurrentRow(1);
    EXPECT_EQ(ui.ListBoxUsersID->currentRow(), 1);
    // The pick is then moved back to row 0 through the names, so the result below must hold the
    // first entry of each list.
    ui.ListBoxSearch->setCurrentRow(0);
    ui.BSelect->click();
  });
  const records::TAllResultType result = search.GetAccountName("an");
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(QString(result.ResultString), "Ada Shop");
  // This number is too large for 32 bits, so the ID has to stay 64 bits wide from the reply to the
  // result.
  EXPECT_EQ(result.ResultInteger, 5000000001);
  EXPECT_EQ(result.ResultInteger1, 6000000001);
  EXPECT_EQ(QString(result.Indexe), "Cameroon");
  EXPECT_EQ(QString(result.Comment), "Douala");
  ASSERT_EQ(RequestsOf("ACCOUNT_SEARCH").size(), 1u);
  // "an" was never typed: it is the argument of GetAccountName. The second value is the block, "0"
  // as none has been chosen yet.
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH")[0].slotList, (QStringList{"an", "0", "", "", ""}));
}

TEST_F(PickersTest, AccountSearchClosedWritesNothing) {
  TAccountSearch search;
  WhenModal([&](QWidget*) {
    search.ActionSearch();
    ASSERT_TRUE(WaitUntil([&] { return search.Form().ListBoxSearch->count() == 3; }));
    // A row is current when the window is closed. Without BSelect it must not reach the result,
    // whose fields stay empty or 0.
    search.Form().ListBoxSearch->setCurrentRow(2);
    search.Form().BClose->click();
  });
  const records::TAllResultType result = search.GetAccountName("an");
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultString.isEmpty());
  EXPECT_EQ(result.ResultInteger, 0);
  EXPECT_EQ(result.ResultInteger1, 0);
  EXPECT_TRUE(result.Indexe.isEmpty());
  EXPECT_TRUE(result.Comment.isEmpty());
}

TEST_F(PickersTest, AccountSearchTypingBusyGuardAndBlocks) {
  TAccountSearch search;
  Ui::TAccountSearch& ui = search.Form();
  // Shown without a modal loop, so the test can act on the window directly. The requests add up
  // over the whole test, from 1 to 5, and are read by their position.
  search.show();
  ui.CheckBoxEnter->setChecked(false);
  ui.EditSearch->setText("an");
  ui.BGo->click();
  ASSERT_TRUE(WaitUntil([&] { return ui.ListBoxSearch->count() == 3; }));
  QTest::keyClick(ui.EditSearch, Qt::Key_A);  // no auto search: only clears
  EXPECT_EQ(ui.ListBoxSearch->count(), 0);
  EXPECT_EQ(ui.ListBoxAccountID->count(), 0);
  EXPECT_TRUE(ui.ListBoxBlocks->isHidden());
  // A search started by that key would still be under way, so it is given time to finish before
  // the count is taken.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH").size(), 1u);

  // The next request hangs, which keeps the window searching long enough to press BGo a second
  // time.
  Sim().SetFault(sim::Fault::NoAnswer);
  ui.BGo->click();
  // Waits until the request has reached the simulator; otherwise the second press would be tried
  // before the first was surely out.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf("ACCOUNT_SEARCH").size() == 2; }));
  EXPECT_TRUE(search.Searching());
  ui.BGo->click();
  // A request that should not come cannot be waited for, so a wrong one gets a moment to show up.
  QTest::qWait(100);
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH").size(), 2u);
  // The fault is lifted before the hung request is let go, so the searches that follow are
  // answered. Each then waits for Searching() to end, as a search begun earlier would be ignored.
  Sim().SetFault(sim::Fault::None);
  Sim().ReleaseHung();
  ASSERT_TRUE(WaitUntil([&] { return !search.Searching(); }));

  ui.CheckBoxEnter->setChecked(true);
  QTest::keyClick(ui.EditSearch, Qt::Key_X);  // auto search
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf("ACCOUNT_SEARCH").size() == 3; }));
  // The text is "an" followed by the A and X typed since.
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH")[2].slotList[0], "anax");
  ASSERT_TRUE(WaitUntil([&] { return !search.Searching(); }));
  // Item 1 stands for block 2, the number sent in the second place of the request below.
  QListWidgetItem* block = ui.ListBoxBlocks->item(1);
  ASSERT_NE(block, nullptr);
  // The signal is emitted by hand because the list is hidden and cannot be clicked.
  emit ui.ListBoxBlocks->itemClicked(block);
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf("ACCOUNT_SEARCH").size() == 4; }));
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH")[3].slotList, (QStringList{"anax", "2", "", "", ""}));
  EXPECT_EQ(search.Block(), 2);
  ASSERT_TRUE(WaitUntil([&] { return ui.ListBoxSearch->count() == 3; }));
  EXPECT_FALSE(ui.ListBoxBlocks->isVisibleTo(&search));

  // New text starts again at the first page.
  ASSERT_TRUE(WaitUntil([&] { return !search.Searching(); }));
  QTest::keyClick(ui.EditSearch, Qt::Key_K);
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf("ACCOUNT_SEARCH").size() == 5; }));
  // Block 2 was current until this key. The new text "anaxk" is sent with block "0" again.
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH")[4].slotList, (QStringList{"anaxk", "0", "", "", ""}));
}

// Enter in the search field searches once, however late its release comes
// after the search answered.
TEST_F(PickersTest, AccountSearchEnterSearchesOnce) {
  test::TKeyboardDriver keyboard;
  TAccountSearch search;
  Ui::TAccountSearch& ui = search.Form();
  ui.CheckBoxEnter->setChecked(false);
  ASSERT_TRUE(test::TKeyboardDriver::Open(search));
  ui.EditSearch->setFocus();
  test::TKeyboardDriver::Type(QStringLiteral("an"));
  // Press and release are sent apart so the answer can arrive between them. A keyClick would
  // release the key before the rows are there.
  QTest::keyPress(ui.EditSearch, Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return ui.ListBoxSearch->count() == 3 && !search.Searching(); }));
  QTest::keyRelease(ui.EditSearch, Qt::Key_Return);
  // A second search begun by the release would have to finish here and show in the count.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH").size(), 1u);
  EXPECT_EQ(ui.ListBoxSearch->count(), 3) << "Enter's release is no typing that clears the rows";
}

// Serves four items with their IDs in parallel: Palm oil is 501, Soap bar 502, PALM wine 503 and
// Rice 504. The picker is a member, so one window can be opened several times within a test.
class ItemPickerTest : public PickersTest {
 protected:
  void SetUp() override {
    PickersTest::SetUp();
    Sim().SetReply("ACCOUNT_PRODUCTS_PUBLISHED",
                   {"4", "Palm oil`Soap bar`PALM wine`Rice`", "501`502`503`504`", ""});
  }
  TAccountItemSelect picker;
  // Refers into picker and so must be declared after it.
  Ui::TAccountItemSelect& ui = picker.Form();
};

TEST_F(ItemPickerTest, FilterAndPick) {
  WhenModal([&](QWidget*) {
    ASSERT_TRUE(WaitUntil([&] { return ui.ListBoxSelect->count() == 4; }));
    // Upper and lower case do not matter: "pAl" keeps Palm oil and PALM wine. The IDs are filtered
    // along with the captions.
    QTest::keyClicks(ui.EditSearch, "pAl");
    EXPECT_EQ(ui.ListBoxSelect->count(), 2);
    EXPECT_EQ(picker.ItemsIDsSelect(), (QStringList{"501", "503"}));
    Shot(&picker, "AccountItemSelect");
    // Row 1 of the filtered list is PALM wine with 503. Looked up in the full list, the same row
    // would give Soap bar and 502.
    ui.ListBoxSelect->setCurrentRow(1);
    ui.BSelect->click();
  });
  // The result is the caption, then the ID. The null lists mean that the items are loaded.
  EXPECT_EQ(picker.GetItemID(3, "", nullptr, nullptr), (QStringList{"PALM wine", "503"}));
  const auto sent = RequestsOf("ACCOUNT_PRODUCTS_PUBLISHED");
  ASSERT_EQ(sent.size(), 1u);  // typing filters, never reloads
  EXPECT_EQ(sent[0].slotList, (QStringList{"1001", "", "", ""}));
}

TEST_F(ItemPickerTest, ClearingTheSearchShowsAllAgain) {
  WhenModal([&](QWidget*) {
    ASSERT_TRUE(WaitUntil([&] { return ui.ListBoxSelect->count() == 4; }));
    ui.EditSearch->setText("soap");
    // Going back to an empty text must bring back all four rows, with their IDs in the first
    // order.
    ui.EditSearch->clear();
    EXPECT_EQ(picker.ItemsIDsSelect(), (QStringList{"501", "502", "503", "504"}));
    ui.ListBoxSelect->setCurrentRow(3);
    // A double click picks and closes as BSelect does. Emitting the signal saves working out where
    // row 3 is drawn.
    emit ui.ListBoxSelect->itemDoubleClicked(ui.ListBoxSelect->item(3));
  });
  EXPECT_EQ(picker.GetItemID(3, "", nullptr, nullptr), (QStringList{"Rice", "504"}));
}

TEST_F(ItemPickerTest, CancelNestedCallAndInformationText) {
  // Starts with a marker, so that an empty list at the end proves the inner call ran and returned
  // nothing.
  QStringList nested{"not called"};
  WhenModal([&](QWidget*) {
    EXPECT_TRUE(ui.TextInfos->isVisible());
    // A call made while the window is open must return at once with nothing, or this callback
    // could not go on to close it.
    nested = picker.GetItemID(3, "", nullptr, nullptr);
    // The current row does not count when the window is closed by its title button.
    ui.ListBoxSelect->setCurrentRow(0);
    ui.BTitleClose->click();
  });
  EXPECT_TRUE(picker.GetItemID(3, " ", nullptr, nullptr).isEmpty());
  EXPECT_TRUE(nested.isEmpty());
  // Unchecking the switch is another way to close, and also picks nothing.
  WhenModal([&](QWidget*) { ui.SwitchClose->setChecked(false); });
  EXPECT_TRUE(picker.GetItemID(2, "", nullptr, nullptr).isEmpty());
  EXPECT_FALSE(ui.TextInfos->isVisible());
}

TEST_F(ItemPickerTest, CallersListsWithoutALoad) {
  const QStringList captions{"North", "South"}, ids{"1", "2"};
  // No wait is needed here: the rows come from the caller's own lists. "sou" leaves South as row
  // 0, and its ID is "2".
  WhenModal([&](QWidget*) {
    QTest::keyClicks(ui.EditSearch, "sou");
    ui.ListBoxSelect->setCurrentRow(0);
    ui.BSelect->click();
  });
  EXPECT_EQ(picker.GetItemID(0, "", &captions, &ids), (QStringList{"South", "2"}));
  EXPECT_TRUE(Sim().Requests().empty());
}

TEST_F(ItemPickerTest, MessageActionHidesTheIndicator) {
  WhenModal([&](QWidget*) {
    // The picker's own load is over before the indicator is shown by hand, so that load cannot be
    // what ends the second wait.
    ASSERT_TRUE(WaitUntil([&] { return !picker.Loading(); }));
    ui.ImageLoading->show();
    Login().ZRPostMessage(&picker, kMsgOfflineLoad, kMsgOffline, {}, {});
    ASSERT_TRUE(WaitUntil([&] { return !picker.Loading(); }));
    ui.BTitleClose->click();
  });
  EXPECT_TRUE(picker.GetItemID(3, "", nullptr, nullptr).isEmpty());
}

// Gives Login() four relations and puts two edits in a host window. The picker attaches itself to
// the first edit and lists matches while one types, so unlike the modal pickers its call returns
// at once.
class RelationPickerTest : public PickersTest {
 protected:
  void SetUp() override {
    PickersTest::SetUp();
    TRelations relations;
    const char* names[] = {"Anna Market", "Banana Hub", "Joanna Crafts", "Boris Bakery"};
    for (int i = 0; i < 4; ++i) {
      TZRUserHeader r;
      r.AccountHolderName = names[i];
      r.UserID = 2100 + i;
      // Even entries are in Cameroon and Douala, odd ones in Gabon and Libreville, so a row's text
      // shows which relation it came from.
      r.Country = i % 2 ? "Gabon" : "Cameroon";
      r.City = i % 2 ? "Libreville" : "Douala";
      relations.ZRRelations.push_back(r);
    }
    // The count is kept apart from the vector and has to match its length.
    relations.NBRelations = 4;
    Login().ReferenceLists.SetRelations(relations);
    host.resize(420, 360);
    auto* layout = new QVBoxLayout(&host);
    edit = new QLineEdit(&host);
    other = new QLineEdit(&host);
    layout->addWidget(edit);
    layout->addWidget(other);
    layout->addStretch();
    host.show();
    // The two counters stand for the caller: one tells whether its own change handler was
    // disturbed, the other whether a pick was announced.
    QObject::connect(edit, &QLineEdit::textChanged, [this] { ++callerChanges; });
    QObject::connect(&action, &QAction::triggered, [this] { ++actionRuns; });
  }
  void Attach(QStringList exclusion) {
    picker.GetItemID(2, edit, QPoint(10, 30), nullptr, true, exclusion, other, &action);
  }
  QStringList Names() const {
    QStringList names;
    for (const auto& row : picker.Rows())
      names << row.Layer->findChild<QLabel*>("TextHeaderTextProto")->text();
    return names;
  }

  QWidget host;
  QLineEdit* edit = nullptr;
  QLineEdit* other = nullptr;
  QAction action;
  // Declared after host and action and so destroyed before them, while the edits it is attached to
  // still exist.
  TAccountItemImageSelect picker;
  int callerChanges = 0;
  int actionRuns = 0;
};

TEST_F(RelationPickerTest, TypingListsMatchesAndAClickPicks) {
  // The exclusion is a position in the relations, not a user ID. Position 1 is Banana Hub, which
  // would otherwise match "aN" as well.
  Attach({"1"});
  QTest::keyClicks(edit, "aN");
  EXPECT_EQ(Names(), (QStringList{"Anna Market", "Joanna Crafts"}));
  // The second row shown is the third relation: a row keeps its position in the full list, 2, and
  // not its place on screen.
  EXPECT_EQ(picker.Rows()[1].SelectionIndex, 2);
  EXPECT_EQ(picker.Rows()[0].Layer->findChild<QLabel*>("TextItemInfoProto")->text(),
            "Cameroon -> Douala");
  ASSERT_TRUE(picker.DropDownShown());
  EXPECT_EQ(picker.DropDown()->parentWidget(), &host);
  // The drop-down hangs directly under the edit: the point given in Attach, moved down by the
  // edit's height.
  EXPECT_EQ(picker.DropDown()->pos(), QPoint(10, 30 + edit->height()));
  EXPECT_EQ(callerChanges, 0);  // the caller's handler rests during the pick
  QTest::mouseMove(picker.Rows()[1].Layer);
  QEvent enter(QEvent::Enter);
  // The Enter event is sent directly, so the highlight does not depend on the platform making one
  // out of the mouse move.
  QCoreApplication::sendEvent(picker.Rows()[1].Layer, &enter);
  EXPECT_EQ(picker.HighLightIndex(), 1);
  EXPECT_EQ(StyleNameOf(picker.Rows()[1].Layer), "PanelItemProtoStyle1");
  EXPECT_EQ(StyleNameOf(picker.Rows()[0].Layer), "ZRPanelStyle1");
  Shot(&host, "AccountItemImageSelect");

  // The click lands on a label inside the row and still has to pick the whole row.
  QTest::mouseClick(picker.Rows()[1].Layer->findChild<QLabel*>("TextItemInfoProto"),
                    Qt::LeftButton);
  EXPECT_EQ(edit->text(), "Joanna Crafts");
  // The pick is also left on the edit as a property, again as the position in the full list.
  EXPECT_EQ(edit->property(kPickedIndexProperty).toInt(), 2);
  EXPECT_EQ(actionRuns, 1);
  EXPECT_FALSE(picker.Picking());
  EXPECT_FALSE(picker.DropDownShown());
  // After the pick the host no longer holds the drop-down; it is back with the picker.
  EXPECT_EQ(picker.DropDown()->parentWidget(), &picker);
  QTest::keyClick(edit, Qt::Key_S);  // the caller's own handler again, no picker
  EXPECT_GT(callerChanges, 0);
  EXPECT_TRUE(picker.Rows().empty());
}

TEST_F(RelationPickerTest, EmptyTextOrNoMatchEndsThePick) {
  Attach({});
  QTest::keyClicks(edit, "bo");
  EXPECT_EQ(Names(), (QStringList{"Boris Bakery"}));
  // "b" still matches names, so the pick goes on. The next Backspace empties the edit and ends it.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_TRUE(picker.Picking());
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_FALSE(picker.Picking());
  EXPECT_FALSE(picker.DropDownShown());
  EXPECT_EQ(callerChanges, 0);
  QTest::keyClick(edit, Qt::Key_Q);
  // Exactly 1: neither the typing nor the Backspace that ended the pick reached the caller, and
  // the first key after it does.
  EXPECT_EQ(callerChanges, 1);

  // Cleared before attaching again, so the search text is just what is typed next.
  edit->clear();
  Attach({});
  QTest::keyClicks(edit, "zz");
  EXPECT_FALSE(picker.Picking());
  // A pick that ends without a match does not run the action.
  EXPECT_EQ(actionRuns, 0);
}

}  // namespace
}  // namespace zr::core::windows
