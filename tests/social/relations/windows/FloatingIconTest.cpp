// The floating icon: hiding the program's windows and bringing back only
// those it hid, its badge summing the bar's counters, and its social entry.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>

#include "core/windows/WindowOrder.h"
#include "core/windows/WindowPlacement.h"
#include "social/relations/windows/ZRIcon.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_ZRIcon.h"

namespace zr::social::relations {
namespace {

struct FakeBar final : core::home::INotificationBar {
  QWidget* PanelNotification() override { return &panel; }
  bool FormKeyDown(int) override { return false; }
  core::home::TCountView CountText(core::home::TNotificationCount count) const override {
    return counts[std::size_t(count)];
  }
  QWidget panel;
  std::array<core::home::TCountView, 5> counts{};
};

class FloatingIconTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    OpenHome();
    TZRIconContext context;
    context.UserPage = [this] { return page.get(); };
    context.Bar = [this] { return &bar; };
    context.KeptWindows = [this] { return QList<QWidget*>{&splash}; };
    icon = std::make_unique<TZRIcon>(context);
  }
  void TearDown() override {
    icon.reset();
    HomeWindowsTest::TearDown();
  }

  FakeBar bar;
  std::unique_ptr<TZRIcon> icon;
};

TEST_F(FloatingIconTest, MinimisingHidesTheProgramAndASecondCallRestoresWhatItHid) {
  QWidget toast, list, closedBefore;
  toast.setObjectName("ZRUserConnectionAlert");
  for (QWidget* window : {static_cast<QWidget*>(&splash), &toast, &list}) window->show();

  icon->ApplyZRWindowStates(home.get(), false);
  EXPECT_FALSE(home->isVisible());
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(toast.isVisible());
  EXPECT_TRUE(splash.isVisible());
  EXPECT_TRUE(icon->isVisible());
  EXPECT_TRUE(icon->Form().ImageRestore->isVisible());
  EXPECT_TRUE(icon->TimerMainForm().isActive());

  icon->ApplyZRWindowStates(home.get(), false);  // a repeat toggles
  EXPECT_TRUE(home->isVisible());
  EXPECT_TRUE(list.isVisible());
  EXPECT_FALSE(closedBefore.isVisible());
  EXPECT_FALSE(icon->isVisible());
  EXPECT_FALSE(icon->TimerMainForm().isActive());

  // Asking to restore what is on screen minimises: the state toggles.
  icon->ApplyZRWindowStates(nullptr, true);
  EXPECT_FALSE(home->isVisible());
  icon->ImageRestoreClick();
  EXPECT_TRUE(home->isVisible());
}

// Each raise a window gets, in turn.
class RaiseRecorder final : public QObject {
 public:
  std::vector<QWidget*> raised;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      raised.push_back(static_cast<QWidget*>(watched));
    return false;
  }
};

// The windows come back in the order they stood, the front one last,
// whatever order the application lists them in; the keyboard goes back to
// the window that had it.
TEST_F(FloatingIconTest, RestoringPutsEachWindowBackInItsPlace) {
  core::windows::TWindowPlacement placement;
  core::windows::TWindowOrder order;
  qApp->installEventFilter(&placement);
  qApp->installEventFilter(&order);
  QWidget list, socialPage, viewer;
  home->raise();
  for (QWidget* window : {&viewer, &socialPage, &list}) window->show();
  Settle();
  viewer.raise();  // the user turned back to it, then to the page
  socialPage.raise();
  socialPage.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&socialPage));

  icon->ApplyZRWindowStates(&socialPage, false);
  RaiseRecorder recorder;
  qApp->installEventFilter(&recorder);
  icon->ImageRestoreClick();
  Settle();
  qApp->removeEventFilter(&recorder);
  const std::vector<QWidget*>& raised = recorder.raised;
  const auto lastRaise = [&](QWidget* window) {
    return std::find(raised.rbegin(), raised.rend(), window) - raised.rbegin();
  };
  const std::vector<QWidget*> backToFront = {home.get(), &list, &viewer, &socialPage};
  for (std::size_t i = 1; i < backToFront.size(); ++i)
    EXPECT_GT(lastRaise(backToFront[i - 1]), lastRaise(backToFront[i])) << i;
  EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &socialPage; }));
}

// A dialog the user works in modally (a list opened from the settings) stays
// in its run through a minimise and a restore: its opener's code does not go
// on as if it closed, and it still keeps the windows behind it from input.
TEST_F(FloatingIconTest, AModalDialogKeepsItsRunThroughAMinimise) {
  QDialog list;
  bool stillInRun = false;
  bool modalAfter = false;
  QTimer::singleShot(0, &list, [&] {
    ASSERT_TRUE(WaitFor([&] { return list.isVisible(); }));
    icon->ApplyZRWindowStates(&list, false);
    EXPECT_FALSE(list.isVisible());
    icon->ImageRestoreClick();
    ASSERT_TRUE(WaitFor([&] { return list.isVisible(); }));
    modalAfter = QApplication::activeModalWidget() == &list;
    // Runs only while the dialog's own run goes on.
    QTimer::singleShot(0, &list, [&] {
      stillInRun = true;
      list.accept();
    });
  });
  list.exec();
  EXPECT_TRUE(stillInRun);
  EXPECT_TRUE(modalAfter);
}

TEST_F(FloatingIconTest, TheBadgeSumsTheCountersWhileAnyShows) {
  struct Step {
    std::array<core::home::TCountView, 5> counts;
    bool visible;
    QString text;
  };
  const core::home::TCountView hidden{"0", false};
  const Step steps[] = {
      {{hidden, {"2", true}, {"1", true}, hidden, hidden}, true, "3"},
      {{hidden, {"0", false}, {"1", false}, hidden, hidden}, false, "3"},
      {{hidden, {"3", true}, hidden, hidden, hidden}, true, "3"},
      {{hidden, {"x", true}, hidden, hidden, hidden}, true, "3"},  // unreadable: unchanged
  };
  icon->ApplyZRWindowStates(home.get(), false);
  for (const Step& step : steps) {
    bar.counts = step.counts;
    icon->TimerMainFormTimer();
    EXPECT_EQ(icon->Form().RoundRectSocialNotif->isVisible(), step.visible);
    EXPECT_EQ(icon->Form().TextSocialCount->text(), step.text);
  }
}

TEST_F(FloatingIconTest, TheBadgeRestoresAndOpensTheOwnSocialPage) {
  bar.counts[std::size_t(core::home::TNotificationCount::Social)] = {"4", true};
  icon->ApplyZRWindowStates(home.get(), false);
  recorder->Calls.clear();
  QTest::mouseClick(icon->Form().RoundRectSocialNotif, Qt::LeftButton);
  EXPECT_TRUE(home->isVisible());
  EXPECT_FALSE(icon->isVisible());
  ASSERT_FALSE(recorder->Calls.isEmpty());
  EXPECT_TRUE(recorder->Calls.last().startsWith(
      "TAccountSocialForm LoadSocialPage AccountID=1001 UserID=2001"))
      << recorder->Calls.last().toStdString();
}

}  // namespace
}  // namespace zr::social::relations
