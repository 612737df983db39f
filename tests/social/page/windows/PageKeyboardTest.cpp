// The social page crossed by the keyboard: F6 and Shift+F6 go region by
// region from anywhere on the page, and Tab reads the page as laid out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "core/windows/OnClick.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/TabWalk.h"

namespace zr::social::page {
namespace {

using Driver = test::TKeyboardDriver;

class PageKeyboardTest : public SocialPageTest {
 protected:
  void OpenOwnPage() {
    OpenPage(1001);
    ASSERT_TRUE(Driver::Open(Form()));
    Settle();
  }
  // The region the keyboard is in, innermost first.
  QString RegionOfFocus() {
    const QWidget* focused = QApplication::focusWidget();
    for (const QWidget* w = focused; w && w != &Form(); w = w->parentWidget())
      for (const QWidget* region : Regions())
        if (w == region) return region->objectName();
    return QStringLiteral("(none: %1)").arg(focused ? focused->objectName() : QString());
  }
  QList<QWidget*> Regions() {
    return {Ui().PanelHeaderMost,
            Ui().PanelLeft,
            Ui().PanelActivityExpression,
            Ui().PanelActivity,
            Ui().PanelMessengerTchatContacts,
            Form().findChild<QWidget*>(QStringLiteral("TabControlZRGeneralAds")),
            Ui().PanelFooter};
  }
  Driver keyboard;
};

TEST_F(PageKeyboardTest, F6AndShiftF6CrossTheRegionsFromAnywhere) {
  OpenOwnPage();
  struct TCase {
    const char* start;  // the control with the keyboard
    Qt::KeyboardModifiers mods;
    QStringList regions;  // where each F6 lands, in turn
  };
  const TCase cases[] = {
      {"BReload",
       {},
       {"PanelLeft", "PanelActivityExpression", "PanelActivity", "PanelMessengerTchatContacts",
        "TabControlZRGeneralAds", "PanelFooter", "PanelHeaderMost"}},
      {"BReload",
       Qt::ShiftModifier,
       {"PanelFooter", "TabControlZRGeneralAds", "PanelMessengerTchatContacts", "PanelActivity",
        "PanelActivityExpression", "PanelLeft", "PanelHeaderMost"}},
      // From inside the composer's text, which keeps most keys for itself.
      {"MemoPostPublish", {}, {"PanelActivity", "PanelMessengerTchatContacts"}},
      {"MemoPostPublish", Qt::ShiftModifier, {"PanelLeft", "PanelHeaderMost"}},
  };
  for (const TCase& c : cases) {
    Form().findChild<QWidget*>(QString::fromLatin1(c.start))->setFocus(Qt::OtherFocusReason);
    QStringList seen;
    for (qsizetype i = 0; i < c.regions.size(); ++i) {
      Driver::Press(Qt::Key_F6, c.mods);
      seen << RegionOfFocus();
    }
    EXPECT_EQ(seen, c.regions) << c.start << (c.mods ? " Shift+F6" : " F6");
  }
  // Each region's first stop; the feed's is past the composer inside it.
  Ui().BReload->setFocus(Qt::OtherFocusReason);
  Driver::Press(Qt::Key_F6);
  EXPECT_EQ(Driver::Focused(), "ImageAccount");
  Driver::Press(Qt::Key_F6);
  EXPECT_EQ(Driver::Focused(), "MemoPostPublish");
  Driver::Press(Qt::Key_F6);
  EXPECT_FALSE(Ui().PanelActivityExpression->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(PageKeyboardTest, TabReadsThePageAndShiftTabLeavesTheBodyForTheHeader) {
  OpenOwnPage();
  Ui().BClose->setFocus(Qt::OtherFocusReason);
  Driver::Press(Qt::Key_Tab);
  QWidget* first = QApplication::focusWidget();
  ASSERT_TRUE(first && Ui().PanelBody->isAncestorOf(first)) << Driver::Focused().toStdString();
  Driver::Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Driver::Focused(), "BClose");

  // Down the page column, then the composer, then the feed.
  Ui().ImageAccount->setFocus(Qt::OtherFocusReason);
  QStringList regions;
  for (int i = 0; i < 200 && regions.size() < 3; ++i) {
    Driver::Press(Qt::Key_Tab);
    const QString region = RegionOfFocus();
    if (regions.isEmpty() || regions.last() != region) regions << region;
  }
  EXPECT_EQ(regions, (QStringList{"PanelLeft", "PanelActivityExpression", "PanelActivity"}));
}

// Links and labels that belong together read as one stop: Tab lands once in
// each box below, the arrows from there reach everything clicked in it, and
// Enter clicks each label they reach.
TEST_F(PageKeyboardTest, LinksThatBelongTogetherAreOneStopTheArrowsWalk) {
  OpenOwnPage();
  const test::TTabWalk walk = test::WalkByTab(Form(), Ui().BReload);
  ASSERT_TRUE(walk.Back);
  const char* const boxes[] = {
      "ContentPersonal",               // a menu's entries
      "ContentBusiness",               //
      "ExpanderSubscriber",            // a panel's tiles and links
      "ExpanderProducts",              //
      "PanelPostPublishBottomInputs",  // what goes with a post
  };
  for (const char* name : boxes) {
    SCOPED_TRACE(name);
    auto* box = Form().findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_TRUE(box && box->isVisible());
    const test::TOneStop read = test::ReadAsOneStop(*box, walk);
    EXPECT_EQ(read.Stops.size(), 1);
    EXPECT_GT(read.Clickables.size(), 1);
    EXPECT_TRUE(read.MissedByArrows.isEmpty())
        << read.MissedByArrows.first()->objectName().toStdString();
    for (QWidget* clickable : read.Clickables)
      if (core::windows::HasClickHandler(clickable))
        EXPECT_TRUE(test::EnterClicks(*clickable)) << clickable->objectName().toStdString();
  }
}

}  // namespace
}  // namespace zr::social::page
