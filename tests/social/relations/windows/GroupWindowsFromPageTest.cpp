// The group editor, the group members window and the header search reached
// from the social page by a user's clicks and keys, through the relations
// entries the program registers.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "social/page/panels/windows/GroupRows.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/DataRepeaterContacts.h"
#include "social/relations/windows/DataRepeaterGroupMembers.h"
#include "social/relations/windows/NewSocialGroup.h"
#include "social/relations/windows/RelationsWindows.h"
#include "social/relations/windows/ZRGroupMembers.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "ui_AccountSocialForm.h"
#include "ui_AccountUsersRelations.h"
#include "ui_NewSocialGroup.h"
#include "ui_ZRGroupMembers.h"

namespace zr::social::relations {
namespace {

class GroupWindowsFromPageTest : public page::SocialPageTest {
 protected:
  void SetUp() override {
    SocialPageTest::SetUp();
    TRelationsOpeners openers;
    openers.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    windows = std::make_shared<TRelationsWindows>(nullptr, openers);
    page::TPageNeighbours withRelations = page::RecordingServices(services);
    withRelations.Relations =
        std::make_shared<TRelationsPageServices>(withRelations.Relations, windows);
    scoped = std::make_unique<page::TScopedPageNeighbours>(withRelations);
  }
  void TearDown() override {
    scoped.reset();
    windows.reset();
    SocialPageTest::TearDown();
  }
  void Load(const std::function<void()>& start) {
    start();
    QThreadPool::globalInstance()->waitForDone();
    Settle();
  }
  // Runs `check` once the modal window the click opens shows, then closes it.
  void WhileModal(QWidget* modal, std::function<void()> check) {
    QTimer::singleShot(0, [this, modal, check = std::move(check)] {
      ASSERT_TRUE(WaitFor([modal] { return modal->isVisible(); }));
      check();
      modal->close();
    });
  }

  std::shared_ptr<TRelationsWindows> windows;
  std::unique_ptr<page::TScopedPageNeighbours> scoped;
};

// The page's search box borrows the relations search panel, never shown in
// its own window: Enter shows the results under the box, inside the page.
TEST_F(GroupWindowsFromPageTest, HeaderSearchShowsItsResultsUnderTheBox) {
  OpenPage(1001);
  Form().resize(1400, 900);
  Settle();
  QTest::keyClicks(Ui().EditSearch, "a");
  QTest::keyClick(Ui().EditSearch, Qt::Key_Return);
  TAccountUsersRelations& relations = windows->Relations();
  ASSERT_TRUE(WaitFor([&] { return relations.SearchRowsShown() > 0 && !relations.Busy(); }));
  Settle();
  QWidget* panel = relations.Form().PanelSearch;
  EXPECT_FALSE(relations.isVisible());
  ASSERT_EQ(panel->parentWidget(), &Form());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_GT(panel->y(), Ui().EditSearch->mapTo(&Form(), QPoint(0, 0)).y());
  EXPECT_LE(panel->geometry().bottom(), Form().height());
  EXPECT_GE(panel->width(), 428);
  for (int i = 0; i < relations.SearchRowsShown(); ++i)
    EXPECT_TRUE(relations.SearchRows()[size_t(i)]->isVisible());
  // The first result is really on screen, not clipped away by a collapsed panel.
  TDataRepeaterContacts* first = relations.SearchRows()[0];
  EXPECT_FALSE(first->visibleRegion().isEmpty());
  EXPECT_GE(first->visibleRegion().boundingRect().height(), first->height() / 2);

  relations.Form().BClose->click();
  EXPECT_FALSE(panel->isVisible());
}

// By the keyboard alone: after a later page of results and Escape, new text
// shows the filter row alone, whole, and sends nothing; not the last page's
// results and pager under it.
TEST_F(GroupWindowsFromPageTest, NewTextShowsTheFilterRowAloneNotTheLastPage) {
  test::TKeyboardDriver keyboard;
  OpenPage(1001);
  Form().resize(1400, 900);
  ASSERT_TRUE(test::TKeyboardDriver::Open(Form()));
  Settle();
  TAccountUsersRelations& relations = windows->Relations();
  auto& f = relations.Form();
  Ui().EditSearch->setFocus(Qt::TabFocusReason);
  test::TKeyboardDriver::Type("a");
  test::TKeyboardDriver::Press(Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return relations.SearchRowsShown() > 0 && !relations.Busy(); }));
  ASSERT_TRUE(f.ListBoxBlocks->isVisible());
  f.ListBoxBlocks->SetPageIndex(2);
  emit f.ListBoxBlocks->clicked();
  ASSERT_TRUE(WaitFor([&] { return !relations.Busy(); }));
  Settle();
  QWidget* panel = f.PanelSearch;
  Ui().EditSearch->setFocus(Qt::TabFocusReason);
  test::TKeyboardDriver::Press(Qt::Key_Escape);
  ASSERT_FALSE(panel->isVisible());
  const std::size_t searches = RequestsOf("ZR_USERS_SUGGESTIONS_FINAL").size();

  test::TKeyboardDriver::Type("b");
  Settle();
  EXPECT_EQ(Ui().EditSearch->text(), "ab");
  ASSERT_TRUE(panel->isVisible());
  const QRect shown = panel->rect();
  const QRect header(f.PanelSearchHeader->mapTo(panel, QPoint()), f.PanelSearchHeader->size());
  EXPECT_TRUE(shown.contains(header));
  EXPECT_GE(header.height(), f.PanelSearchHeader->minimumSizeHint().height());
  for (QWidget* old : std::initializer_list<QWidget*>{f.ScrollBoxSearch, f.PanelSearchFooter}) {
    const bool seen = old->isVisibleTo(panel) &&
                      shown.intersects(QRect(old->mapTo(panel, QPoint()), old->size()));
    EXPECT_FALSE(seen) << old->objectName().toStdString();
  }
  EXPECT_EQ(RequestsOf("ZR_USERS_SUGGESTIONS_FINAL").size(), searches);
}

// The search's five kinds are one choice, lent to the page as a pop-up and
// back in the relations window alike: Tab enters it at the checked kind,
// Right and Left move to and check each neighbour, stopping at the ends,
// and Tab leaves for "Go".
TEST_F(GroupWindowsFromPageTest, TheArrowsWalkTheSearchKindsAndTabEntersAtTheChecked) {
  using K = test::TKeyboardDriver;
  K keyboard;
  OpenPage(1001);
  Form().resize(1400, 900);
  ASSERT_TRUE(K::Open(Form()));
  Settle();
  TAccountUsersRelations& relations = windows->Relations();
  auto& f = relations.Form();
  const std::vector<QRadioButton*> kinds = {f.RadioButtonSearchAll, f.RadioButtonSearchPhoto,
                                            f.RadioButtonSearchGroups, f.RadioButtonSearchPeoples,
                                            f.RadioButtonSearchProducts};
  // From the checked third kind: the keys pressed, the kind reached after each.
  const std::vector<std::pair<int, int>> walk = {
      {Qt::Key_Right, 3}, {Qt::Key_Right, 4}, {Qt::Key_Right, 4}, {Qt::Key_Left, 3},
      {Qt::Key_Left, 2},  {Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 0}};
  const auto walkFrom = [&](const char* place) {
    SCOPED_TRACE(place);
    ASSERT_EQ(K::Focused(), kinds[2]->objectName());
    for (const auto& [key, reached] : walk) {
      K::Press(key);
      EXPECT_EQ(QApplication::focusWidget(), kinds[size_t(reached)]) << reached;
      EXPECT_TRUE(kinds[size_t(reached)]->isChecked()) << reached;
    }
    K::Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.BSearch);
    K::Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), kinds[0]);
  };

  kinds[2]->setChecked(true);
  Ui().EditSearch->setFocus(Qt::TabFocusReason);
  K::Type("traders");
  K::Press(Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return !relations.Busy(); }));
  Settle();
  ASSERT_TRUE(Form().isAncestorOf(f.PanelSearch));
  Ui().EditSearch->setFocus(Qt::TabFocusReason);
  K::Press(Qt::Key_Tab);
  walkFrom("lent to the page");

  kinds[2]->setChecked(true);
  ASSERT_TRUE(K::Open(relations));
  f.EditSearch->setText(QStringLiteral("trader"));
  Settle();
  ASSERT_TRUE(relations.isAncestorOf(f.PanelSearch));
  f.BSearch->setFocus(Qt::TabFocusReason);
  K::Press(Qt::Key_Backtab, Qt::ShiftModifier);
  walkFrom("in the relations window");
  relations.close();
}

TEST_F(GroupWindowsFromPageTest, NewGroupOpensTheEditorOnAPublicationGroup) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadGroupsList(); });
  auto* newGroup = Form().findChild<QPushButton*>(QStringLiteral("TextGroupItemNameProto"));
  ASSERT_NE(newGroup, nullptr);
  TNewSocialGroup& editor = windows->GroupEditor();
  bool checked = false;
  WhileModal(&editor, [&] {
    EXPECT_EQ(editor.Form().PopupBoxGroupType->currentIndex(), 0);
    EXPECT_TRUE(editor.Form().PopupBoxGroupType->isEnabled());
    EXPECT_TRUE(editor.Form().ScrollBoxInitialMembers->isVisible());
    EXPECT_TRUE(editor.EditInitialMember().empty());
    checked = true;
  });
  newGroup->click();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(editor.isVisible());
}

TEST_F(GroupWindowsFromPageTest, GroupMembersLinkOpensTheMembersWindow) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadGroupsList(); });
  auto rows = Form().Panels().GroupsList()->findChildren<page::panels::TDataRepeaterGroupItem*>();
  ASSERT_FALSE(rows.empty());
  Load([&] { QTest::mouseClick(rows[0]->TextGroupName(), Qt::LeftButton); });
  TZRGroupMembers& members = windows->GroupMembers();
  bool checked = false;
  WhileModal(&members, [&] {
    ASSERT_TRUE(WaitFor([&] { return !members.Busy() && members.Rows().size() == 8; }));
    EXPECT_EQ(members.Form().TextZrText->text(), "Wholesale buyers[Closed] (55 member(s))");
    checked = true;
  });
  Form().Panels().Header().BGroupMembers->click();
  EXPECT_TRUE(checked);
  EXPECT_EQ(RequestsOf("ACCOUNT_GROUP_MEMBERS_LIST").back().slotList.at(0), "81");
}

}  // namespace
}  // namespace zr::social::relations
