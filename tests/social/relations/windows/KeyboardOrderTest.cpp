// The keyboard reads the home window as the screen does: the header left to
// right with the notification bar it hosts, the tab bar, then the tiles;
// Shift+Tab walks the same round backwards and the arrows switch the tabs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include "core/home/windows/DataRepeaterApplet.h"
#include "tests/social/relations/windows/NotificationsFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::social::relations {
namespace {

using Driver = test::TKeyboardDriver;

// A stop by name; tiles, which share one, by their application.
QString StopName(const QWidget* w) {
  if (const auto* tile = qobject_cast<const core::home::TDataRepeaterApplet*>(w))
    return QStringLiteral("tile %1").arg(tile->Name());
  return w->objectName();
}

// The stops one full round of `key` visits, starting after the focused one.
QStringList Round(int key) {
  const QWidget* start = QApplication::focusWidget();
  QStringList seen;
  for (int i = 0; i < 200; ++i) {
    Driver::Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    const QWidget* at = QApplication::focusWidget();
    if (!at) return seen << QStringLiteral("(none)");
    seen << StopName(at);
    if (at == start) break;
  }
  return seen;
}

// True when `expected` stands in `seen` in this order, other stops between.
bool InOrder(const QStringList& seen, const QStringList& expected) {
  qsizetype at = 0;
  for (const QString& name : expected) {
    at = seen.indexOf(name, at);
    if (at < 0) return false;
  }
  return true;
}

class HomeKeyboardTest : public NotificationsTest {
 protected:
  void OpenHome() {
    MakeCentre();
    home->InitDev();
    ASSERT_TRUE(WaitFor([this] { return home->Applets().size() == 4; }));
    ASSERT_TRUE(Driver::Open(*home));
    Settle();
  }
  QTabWidget& Tabs() const { return *Child<QTabWidget>(home.get(), "TabControlHome"); }
  QWidget* Tab(const char* name) const { return Child(home.get(), name); }
  Driver keyboard;
};

TEST_F(HomeKeyboardTest, TabReadsTheHeaderThenTheTabBarThenTheTiles) {
  OpenHome();
  Tabs().tabBar()->setFocus(Qt::TabFocusReason);
  const QStringList forward = Round(Qt::Key_Tab);
  // From the tab bar: the tab's controls and its tiles, then round to the
  // header and back.
  const QStringList landmarks = {"EditSearch",
                                 "BReload",
                                 "tile Shop payments",
                                 "tile Customer survey",
                                 "tile Delivery tracking",
                                 "tile Market day votes",
                                 "ImageSponsorFlow",
                                 "ImageZRFlow",
                                 "ImageInvitationNoif",
                                 "ImageSalesNotif",
                                 "ImageChatNotif",
                                 "Button2",
                                 "BMinimize",
                                 "CornerButton3",
                                 "qt_tabwidget_tabbar"};
  EXPECT_TRUE(InOrder(forward, landmarks)) << forward.join(", ").toStdString();
  EXPECT_EQ(forward.count("qt_tabwidget_tabbar"), 1) << "the tab bar is one stop";

  // Every stop of the header stands left of the next one.
  int left = -1;
  for (const QString& name : forward) {
    const QWidget* stop = home->findChild<QWidget*>(name);
    if (!stop || !Tab("PanelHeader")->isAncestorOf(stop)) continue;
    const int x = stop->mapTo(home.get(), QPoint()).x();
    EXPECT_GT(x, left) << name.toStdString();
    left = x;
  }

  QStringList backward = Round(Qt::Key_Backtab);
  std::reverse(backward.begin(), backward.end() - 1);
  EXPECT_EQ(backward, forward);
}

// A count's badge beside its icon is one stop with it.
TEST_F(HomeKeyboardTest, ABadgeIsOneStopWithItsIcon) {
  OpenHome();
  const std::pair<const char*, const char*> badged[] = {
      {"ImageSponsorFlow", "RoundRectSponsorsNotif"},
      {"ImageZRFlow", "RoundRectSocialNotif"},
      {"ImageInvitationNoif", "RoundRectInvitationNotif"},
      {"ImageSalesNotif", "RoundRectSales"},
      {"ImageChatNotif", "RoundRectChatCount"}};
  for (const auto& [icon, badge] : badged) Tab(badge)->show();
  Settle();
  Tabs().tabBar()->setFocus(Qt::TabFocusReason);
  const QStringList forward = Round(Qt::Key_Tab);
  for (const auto& [icon, badge] : badged) {
    EXPECT_EQ(forward.count(QString::fromLatin1(icon)), 1) << icon;
    EXPECT_FALSE(forward.contains(QString::fromLatin1(badge))) << forward.join(", ").toStdString();
  }
}

TEST_F(HomeKeyboardTest, LeftAndRightSwitchTheTabs) {
  OpenHome();
  Tabs().tabBar()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Tabs().currentWidget(), Tab("TabItemApplets"));
  Driver::Press(Qt::Key_Right);
  EXPECT_EQ(Tabs().currentWidget(), Tab("TabItemBusiness"));
  Driver::Press(Qt::Key_Tab);
  EXPECT_TRUE(Tab("TabItemBusiness")->isAncestorOf(QApplication::focusWidget()))
      << "Tab goes on into the tab shown: " << Driver::Focused().toStdString();
  Tabs().tabBar()->setFocus(Qt::BacktabFocusReason);
  Driver::Press(Qt::Key_Left);
  EXPECT_EQ(Tabs().currentWidget(), Tab("TabItemApplets"));
}

// The empty search box closes itself a few seconds after it took the
// keyboard and leaves the keyboard where it is: a user still in the box
// reaches "Reload" with the next Tab rather than passing over it.
TEST_F(HomeKeyboardTest, TheSearchClosingLaterLeavesTheKeyboardWhereTheUserWent) {
  OpenHome();
  Tab("EditSearch")->setFocus(Qt::TabFocusReason);
  home->SearchExit();  // as its timer does
  EXPECT_EQ(Driver::Focused(), "EditSearch");
  Driver::Press(Qt::Key_Tab);
  EXPECT_EQ(Driver::Focused(), "BReload");
  Tab("EditSearch")->setFocus(Qt::TabFocusReason);
  Driver::Press(Qt::Key_Tab);
  Driver::Press(Qt::Key_Tab);
  const QWidget* went = QApplication::focusWidget();
  home->SearchExit();  // as its timer does
  EXPECT_EQ(QApplication::focusWidget(), went);
  EXPECT_NE(Driver::Focused(), "BReload");
}

}  // namespace
}  // namespace zr::social::relations
