// The group members window offscreen against the simulator's group 81: the
// header and first page, paging, the filters, and a row's accept and save.
#include <QTest>

#include "core/windows/FormButtons.h"
#include "social/relations/windows/DataRepeaterGroupMembers.h"
#include "social/relations/windows/ZRGroupMembers.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_DataRepeaterGroupMembers.h"
#include "ui_ZRGroupMembers.h"

namespace zr::social::relations {
namespace {

// Drives the group members window through its own widgets and checks both what it shows and the
// slots of the requests the simulator recorded. Opening asks for the group's header first; a
// readable header leads to the list request, and its reply fills the rows. Each row then accepts
// or saves its member by itself, without a new list. Messages and picture asks end up in the
// fixture's lists instead of real windows, so their order can be checked. A canned reply has to be
// set before the step that sends its request.
class GroupMembersTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(0);
  }
  void TearDown() override {
    // Pending events run while the window still exists, and the window goes before the base
    // fixture it was opened on.
    Settle();
    window.reset();
    HomeWindowsTest::TearDown();
  }
  void Open() {
    TGroupMembersOpeners openers;
    openers.Message = [this](qint64 user, const QString& name) {
      messages << QStringLiteral("%1 %2").arg(user).arg(name);
    };
    openers.Pictures = [this](QLabel*, const core::home::TPictureAsk& ask) {
      pictures << QStringLiteral("%1/%2/%3/%4/%5")
                      .arg(ask.ItemID)
                      .arg(ask.ItemType)
                      .arg(ask.ThumbNumber)
                      .arg(ask.ImageID)
                      .arg(ask.Placeholder);
    };
    window = std::make_unique<TZRGroupMembers>(openers);
    window->show();
    // Set before the ask, because the header request carries it as its first slot.
    window->GroupID = 81;
    window->ActionGetGroupInfos();
    Loaded();
  }
  void Loaded() {
    // Not being busy isn't enough on the first load: the list request must also have been sent. On
    // later loads the earlier request already satisfies that half, so only Busy() holds the wait.
    // A failed ASSERT here leaves this helper, not the calling test.
    ASSERT_TRUE(WaitFor([this] { return !window->Busy() && !RequestsOf(kList).empty(); }));
    ASSERT_TRUE(WaitFor([this] { return !window->Busy(); }));
    Settle();
  }
  TDataRepeaterGroupMembers& Row(int i) { return *window->Rows().at(size_t(i)); }
  void RowDone(int i) {
    // A row's accept or save is tracked by the row's own Saving(), so this waits on that and not
    // on the window's Busy().
    ASSERT_TRUE(WaitFor([&] { return !Row(i).Saving(); }));
    Settle();
  }

  static constexpr const char* kList = "ACCOUNT_GROUP_MEMBERS_LIST";
  std::unique_ptr<TZRGroupMembers> window;
  QStringList messages, pictures;
};

TEST_F(GroupMembersTest, HeaderThenFirstPageInTwoColumns) {
  Open();
  const auto infos = RequestsOf("ACCOUNT_GROUP_INFOS");
  ASSERT_EQ(infos.size(), 1u);
  // The whole list is compared, so the ten empty slots count too: one more or fewer fails.
  EXPECT_EQ(infos[0].slotList, QStringList({"81", "2001", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(window->Form().TextZrText->text(), "Wholesale buyers[Closed] (55 member(s))");
  const QStringList s = RequestsOf(kList).at(0).slotList;
  EXPECT_EQ(s.mid(0, 5), QStringList({"81", "2001", "0", "0", ""}));
  // The first page is asked for as -1 although the pager shows 1; page 2 goes out as "2".
  EXPECT_EQ(s[10], "-1");
  ASSERT_EQ(window->Rows().size(), 8u);
  // Even rows go left and odd ones right; the third row shows the order returning to the left.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Row(i).parentWidget(),
              i % 2 == 0 ? window->Form().PanellayerLeft : window->Form().PanellayerRight)
        << i;
  EXPECT_TRUE(window->Form().ListBoxBlocks->isVisible());
  EXPECT_EQ(window->Form().ListBoxBlocks->PageIndex(), 1);
  // Second picture asked for: item 2101 of type 2, thumb 1, image 9401, placeholder 2.
  EXPECT_EQ(pictures.at(1), "2101/2/1/9401/2");
  // The viewer's own row: no message, the administrator's boxes locked.
  EXPECT_FALSE(Row(0).Form().BMessage->isVisible());
  EXPECT_FALSE(Row(0).Form().CheckBoxAdmin->isEnabled());
  EXPECT_TRUE(Row(0).Form().PopupBoxTitle->isEnabled());
  EXPECT_EQ(Row(0).Form().PopupBoxTitle->currentText(), "Founder");
  EXPECT_TRUE(Row(2).Form().ShapeConfirmed->isVisible());
  Row(2).Form().BMessage->click();
  EXPECT_EQ(messages, QStringList{"2102 Kofi Mensah Trading"});
}

TEST_F(GroupMembersTest, PagingSendsThePageAndLoadStartsOver) {
  Open();
  core::windows::TFormButtons* pager = window->Form().ListBoxBlocks;
  pager->SetPageIndex(2);
  // Setting the index alone isn't the user's click, so the signal is sent by hand. The loading
  // text must be read before waiting; 55 members at 8 a page make the 7 pages.
  emit pager->clicked();
  EXPECT_EQ(pager->DisplayText(), "2 / 7 Pages. Loading...");
  Loaded();
  EXPECT_EQ(RequestsOf(kList).back().slotList[10], "2");
  EXPECT_EQ(window->Rows().size(), 8u);
  EXPECT_EQ(pager->PageIndex(), 2);
  // "Load" sends the filters and the search and starts from the first page.
  window->PresetFilters(1, 2, "Ama");
  window->Form().BSearch->click();
  Loaded();
  const QStringList s = RequestsOf(kList).back().slotList;
  // The two filters travel in the opposite order to PresetFilters: (1, 2, "Ama") arrives as "2",
  // "1", "Ama".
  EXPECT_EQ(s.mid(2, 3), QStringList({"2", "1", "Ama"}));
  EXPECT_EQ(s[10], "-1");
  // Closing puts the filters back.
  window->Form().CornerButton3->click();
  EXPECT_EQ(window->Form().PopupBoxMemberType->currentIndex(), 0);
  EXPECT_EQ(window->Form().PopupBoxMemberStatus->currentIndex(), 0);
  EXPECT_TRUE(window->Form().EditSearch->text().isEmpty());
}

TEST_F(GroupMembersTest, AcceptThenSaveTitleAndRights) {
  Open();
  // The members asking to join: Esi's request.
  window->PresetFilters(1, 0, "");
  window->Form().BSearch->click();
  Loaded();
  ASSERT_EQ(window->Rows().size(), 1u);
  TDataRepeaterGroupMembers& pending = Row(0);
  EXPECT_TRUE(pending.Form().ShapePending->isVisible());
  EXPECT_EQ(pending.Form().BSave->text(), "Add");
  ASSERT_TRUE(pending.Form().BSave->isVisible());
  pending.Form().BSave->click();
  pending.Form().BSave->click();  // ignored while the first runs
  RowDone(0);
  const auto accepts = RequestsOf("ACCOUNT_GROUP_ACCEPT_MEMBER");
  // One request for two clicks shows that the second sent nothing.
  ASSERT_EQ(accepts.size(), 1u);
  EXPECT_EQ(accepts[0].slotList, QStringList({"81", "2001", "1001", "2209", "1209", "", ""}));
  EXPECT_TRUE(pending.Form().ShapeConfirmed->isVisible());
  EXPECT_FALSE(pending.Form().ShapePending->isVisible());
  EXPECT_EQ(pending.Form().BSave->text(), "Save");
  EXPECT_EQ(pending.Form().BSave->property("Tag").toInt(), 2);
  EXPECT_FALSE(pending.Form().BSave->isVisible());

  pending.Form().PopupBoxTitle->setCurrentIndex(5);
  EXPECT_TRUE(pending.Form().BSave->isVisible());
  // The button follows the difference from the stored title, not the fact of a change: back at 0
  // it hides, at 5 it shows again.
  pending.Form().PopupBoxTitle->setCurrentIndex(0);
  EXPECT_FALSE(pending.Form().BSave->isVisible());
  pending.Form().PopupBoxTitle->setCurrentIndex(5);
  pending.Form().CheckBoxAdmin->setChecked(true);
  ASSERT_TRUE(pending.Form().BSave->isVisible());
  pending.Form().BSave->click();
  RowDone(0);
  const auto saves = RequestsOf("ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS");
  ASSERT_EQ(saves.size(), 1u);
  // Title 5 and the ticked administrator box's 1 follow the group and the member, 2209, the id the
  // accept sent in its fourth slot.
  EXPECT_EQ(saves[0].slotList, QStringList({"81", "2209", "5", "1", "0", "", ""}));
  EXPECT_FALSE(pending.Form().BSave->isVisible());
  // The row's stored values take over what was saved, which leaves nothing to save and hides the
  // button.
  EXPECT_EQ(pending.ZRUserHeader().MemberTitleID, 5);
  EXPECT_EQ(pending.ZRUserHeader().Administrator, 1);
}

TEST_F(GroupMembersTest, RefusedSaveKeepsTheRowChanged) {
  Sim().SetReply("ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS", {"NO"});
  Open();
  TDataRepeaterGroupMembers& row = Row(2);
  row.Form().CheckBoxDisabled->setChecked(true);
  row.Form().BSave->click();
  RowDone(2);
  EXPECT_TRUE(row.Form().BSave->isVisible());
  // The stored value stays 0 while the box is ticked, so the row still differs and can be saved
  // again.
  EXPECT_EQ(row.ZRUserHeader().DisabledLeft, 0);
}

TEST_F(GroupMembersTest, NonAdministratorSeesLockedRowsWithoutAdd) {
  // The "2" makes the title say Secret, the "1" is its member count, and the "0" marks the viewer
  // as no administrator.
  Sim().SetReply("ACCOUNT_GROUP_INFOS", {"Wholesale buyers", "", "2", "1", "0", "2001"});
  Open();
  EXPECT_EQ(window->Form().TextZrText->text(), "Wholesale buyers[Secret] (1 member(s))");
  for (const TDataRepeaterGroupMembers* row : window->Rows()) {
    auto& f = const_cast<TDataRepeaterGroupMembers*>(row)->Form();
    EXPECT_FALSE(f.PopupBoxTitle->isEnabled());
    EXPECT_FALSE(f.CheckBoxAdmin->isEnabled());
    EXPECT_FALSE(f.CheckBoxDisabled->isEnabled());
    EXPECT_FALSE(f.BSave->isVisible());
  }
}

TEST_F(GroupMembersTest, BadHeaderLoadsNoMembers) {
  // An "x" stands where the group's type number belongs.
  Sim().SetReply("ACCOUNT_GROUP_INFOS", {"Wholesale buyers", "", "x", "12", "1", "2001"});
  TGroupMembersOpeners openers;
  openers.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
  // Built here rather than by Open(), whose wait needs a list request that never comes in this
  // case.
  window = std::make_unique<TZRGroupMembers>(openers);
  window->show();
  window->GroupID = 81;
  window->ActionGetGroupInfos();
  ASSERT_TRUE(WaitFor([this] { return !window->Busy(); }));
  Settle();
  EXPECT_TRUE(RequestsOf(kList).empty());
  // The title keeps its plain caption: not even the readable name from the bad reply is shown.
  EXPECT_EQ(window->Form().TextZrText->text(), "Group members");
}

}  // namespace
}  // namespace zr::social::relations
