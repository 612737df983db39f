// The users multi-select offscreen against the simulator's demo list: its
// request, the name filter, "All", "Complete" and the refusals.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "social/relations/windows/RelationsWindows.h"
#include "social/relations/windows/ZRUsersSelect.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "ui_ZRUsersSelect.h"
#include "ui_ZRUsersSelectRow.h"

namespace zr::social::relations {
namespace {

// Each test drives the window's controls through Form() and then reads what came of it from the
// requests the simulator recorded, the window's Validated and UsersIDs, or the scripted dialog's
// calls. Load() has to come before rows are read, because it waits for the list to arrive. The
// picture callback does nothing, so rows load without pictures. The last test goes through the
// relations services and works on their window, not the fixture's.
class UsersSelectTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(0);
    window = std::make_unique<TZRUsersSelect>([](QLabel*, const core::home::TPictureAsk&) {});
  }
  void TearDown() override {
    Settle();
    window.reset();
    HomeWindowsTest::TearDown();
  }
  void Load(int type) {
    window->show();
    // Demo Shop offers its relations (or pages) to Efua, who has none of them.
    ASSERT_TRUE(window->Prepare(2110, 2001, type));
    // The rows are there only once Busy() turns false, so the tests can index Rows() straight
    // after loading.
    ASSERT_TRUE(WaitFor([this] { return !window->Busy(); }));
  }
  std::vector<core::windows::TDialogCall> Messages() const {
    return std::dynamic_pointer_cast<core::windows::TScriptedDialogProvider>(
               core::windows::DialogProvider())
        ->CallsOf("ShowMessage");
  }
  QStringList Shown() const {
    QStringList names;
    // isVisibleTo() asks about the row relative to the window, so a row scrolled out of view still
    // counts and only hidden ones drop out.
    for (TZRUsersSelectRow* row : window->Rows())
      if (row->isVisibleTo(window.get())) names << row->User().HolderName;
    return names;
  }

  std::unique_ptr<TZRUsersSelect> window;
};

TEST_F(UsersSelectTest, LoadsByRelationTypeAndFiltersByName) {
  Load(kSelectRelations);
  const auto asks = RequestsOf("ZR_USERS_DETAILS_INFOS");
  ASSERT_EQ(asks.size(), 1u);
  // The relation type comes first ("3" for pages), then the two ids given to Prepare(). Comparing
  // all twelve slots also catches a stray value in the nine empty ones.
  QStringList expected{"2", "2110", "2001"};
  for (int i = 0; i < 9; ++i) expected << QString();
  EXPECT_EQ(asks[0].slotList, expected);
  ASSERT_EQ(window->Rows().size(), 4u);
  EXPECT_EQ(window->Rows()[0]->Form().TextTLocation->text(), "Accra -> Ghana");

  // Matches "Owusu" inside "Ama Owusu", so the filter ignores case and is not tied to the start of
  // the name.
  window->Form().EditSearch->setText("oW");
  EXPECT_EQ(Shown(), QStringList({"Ama Owusu"}));
  window->Form().EditSearch->clear();
  EXPECT_EQ(Shown().size(), 4);
}

// "All" ticks hidden rows too; "Complete" hands back every ticked user in row order.
TEST_F(UsersSelectTest, AllThenCompleteReturnsEveryUserInRowOrder) {
  Load(kSelectPages);
  EXPECT_EQ(RequestsOf("ZR_USERS_DETAILS_INFOS")[0].slotList.value(0), "3");
  window->Form().EditSearch->setText("aw");
  window->Form().CheckBoxAll->setChecked(true);
  window->Form().BComplete->click();
  EXPECT_TRUE(window->Validated);
  EXPECT_EQ(window->UsersIDs, QStringList({"2201", "2202", "2203"}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(UsersSelectTest, ClickingTheNameTicksTheRow) {
  Load(kSelectRelations);
  // The click lands on the label, not the check box; row 2 is the third loaded, user 2102.
  QTest::mouseClick(window->Rows()[2]->Form().TextUserName, Qt::LeftButton);
  window->Form().BComplete->click();
  EXPECT_EQ(window->UsersIDs, QStringList({"2102"}));
}

TEST_F(UsersSelectTest, RefusalsStayOpenAndSendNothingWithoutUsers) {
  Load(kSelectRelations);
  window->Form().BComplete->click();
  EXPECT_FALSE(window->Validated);
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts, QStringList({"No User selected.", "Alert"}));

  QStringList ids{"stale"};
  EXPECT_FALSE(window->SelectZRUsersNonCommon(0, 6006, ids, kSelectRelations));
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].Texts, QStringList({"No user to Select", "Alert"}));
  // Still the one request from Load(): user 0 is refused before anything is sent.
  EXPECT_EQ(RequestsOf("ZR_USERS_DETAILS_INFOS").size(), 1u);
}

// The social page's entry reaches this window through the relations services.
TEST_F(UsersSelectTest, ThePageEntryOpensTheSelection) {
  auto windows = std::make_shared<TRelationsWindows>(nullptr);
  TRelationsPageServices services(nullptr, windows);
  QStringList ids;
  // Queued before the call below, which returns only when the selection ends; the steps run from
  // the event loop inside it.
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(WaitFor([&] { return windows->UsersSelect().Rows().size() == 4; }));
    windows->UsersSelect().Form().CheckBoxAll->setChecked(true);
    windows->UsersSelect().Form().BComplete->click();
  });
  EXPECT_TRUE(services.SelectZRUsersNonCommon(2110, 2001, ids, kSelectRelations));
  EXPECT_EQ(ids, QStringList({"2101", "6006", "2102", "2103"}));
}

}  // namespace
}  // namespace zr::social::relations
