// The connection toasts on a clock the test drives: stacking, styles and
// texts, each toast's delay, and the window following the visible toasts.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "core/windows/StyleNames.h"
#include "social/relations/windows/ConnectionAlertRow.h"
#include "social/relations/windows/RelationsWindows.h"
#include "social/relations/windows/ZRUserConnectionAlert.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_ConnectionAlertRow.h"

namespace zr::social::relations {
namespace {

// Tests the toast window on a clock kept in now. The window schedules its delayed work through the
// context, and the fixture stores it in due instead of starting timers. Advance moves the clock,
// runs what is due and then runs the window's resize step itself, so no test waits for real time.
// Rows are read by the order in which they were added, and a toast that has ended is hidden but
// keeps its index.
class ConnectionToastsTest : public core::home::HomeWindowsTest {
 protected:
  struct Due {
    qint64 at;
    // Becomes null when the owner is destroyed, and Advance then skips the action.
    QPointer<QObject> owner;
    std::function<void()> fire;
  };

  void SetUp() override {
    HomeWindowsTest::SetUp();
    TConnectionAlertContext context;
    context.Schedule = [this](QObject* owner, int ms, std::function<void()> fire) {
      due.push_back({now + ms, owner, std::move(fire)});
    };
    context.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    alerts = std::make_unique<TZRUserConnectionAlert>(context);
  }
  void TearDown() override {
    // The window goes before the base fixture, whose services it may use.
    alerts.reset();
    HomeWindowsTest::TearDown();
  }

  // Moves the clock on, firing what fell due, then lets the 50 ms resize run.
  void Advance(qint64 ms) {
    // Actions are compared with the new time, inclusive: one due at 5000 runs when the clock reads
    // exactly 5000. Each is emptied before it runs, so it fires once.
    now += ms;
    for (Due& d : due)
      if (d.fire && d.at <= now && d.owner) std::exchange(d.fire, nullptr)();
    alerts->TimerResizeTimer();
  }

  // Every user made here has the same UserID, so rows are told apart by name and index, not by
  // identifier.
  static core::TZRUserHeader User(const char* name, int medium, const char* value = "") {
    core::TZRUserHeader header;
    header.UserID = 2104;
    header.AccountHolderName = QString::fromLatin1(name);
    header.ConnectionMediaID = medium;
    header.Value = QString::fromLatin1(value);
    return header;
  }
  TDataRepeaterConnection* Row(int index) const { return alerts->DataRepeaterConnection()[index]; }
  int ScreenWidth() const { return alerts->screen()->geometry().width(); }

  qint64 now = 0;
  std::vector<Due> due;
  std::unique_ptr<TZRUserConnectionAlert> alerts;
};

TEST_F(ConnectionToastsTest, TwoLogOnsStackAndTheWindowFollowsThemOffScreen) {
  // Status true is a log on and false a log off; the last argument is the alert type, 0 for
  // presence and 1 for a message.
  alerts->AddConnectionAlert(User("Ann", 1), true, 0);
  Advance(1000);
  alerts->AddConnectionAlert(User("Kofi", 1), true, 0);
  ASSERT_EQ(alerts->NBCountConnection(), 2);
  for (int i : {0, 1}) {
    EXPECT_EQ(Row(i)->Form().TextCommentProto->text(), "Login [PC App]");
    EXPECT_EQ(core::windows::StyleNameOf(Row(i)), "ZRPanelStyle11");
  }
  EXPECT_EQ(Row(1)->Form().UserNameProto->text(), "Kofi");
  EXPECT_EQ(alerts->height(), Row(0)->StackedHeight() + Row(1)->StackedHeight());
  EXPECT_LT(alerts->x(), ScreenWidth());

  // The clock goes from 1000 to 5000. Kofi was added at 1000, so his toast is due at 6000 and has
  // to survive this step.
  Advance(4000);  // Ann's 5000 ms
  EXPECT_TRUE(Row(0)->isHidden());
  EXPECT_FALSE(Row(1)->isHidden());
  EXPECT_EQ(alerts->height(), Row(1)->StackedHeight());
  // The remaining row moves up into the space of the hidden one.
  EXPECT_EQ(Row(1)->y(), 0);

  Advance(1000);  // Kofi's
  EXPECT_TRUE(Row(1)->isHidden());
  // With no toast left the window is moved to twice the screen's width, beyond the edge.
  EXPECT_EQ(alerts->x(), 2 * ScreenWidth());
}

TEST_F(ConnectionToastsTest, MessagesLogOffsAndOtherTypes) {
  alerts->AddConnectionAlert(User("Ann", 1, "hi"), true, 1);
  EXPECT_EQ(Row(0)->Form().TextCommentProto->text(), "Message: \"hi\"");
  EXPECT_EQ(sounds->played, QStringList({"ZRnotify2.wav"}));
  // A message stays 9000 ms, longer than the 5000 of a log on; the two steps test both sides of
  // that limit.
  Advance(8999);
  EXPECT_FALSE(Row(0)->isHidden());
  Advance(1);
  EXPECT_TRUE(Row(0)->isHidden());

  alerts->AddConnectionAlert(User("Kofi", 3), false, 0);
  EXPECT_EQ(Row(1)->Form().TextCommentProto->text(), "Logout [Mob App]");
  EXPECT_EQ(core::windows::StyleNameOf(Row(1)), "ZRPanelStyle8");

  alerts->AddConnectionAlert(User("Ngozi", 1), true, 41);
  // Type 41 adds no row, so the count stays at the message and the log off.
  EXPECT_EQ(alerts->NBCountConnection(), 2);

  // A medium the list does not know keeps the bare word and still goes.
  alerts->AddConnectionAlert(User("Awa", 9), true, 0);
  EXPECT_EQ(Row(2)->Form().TextCommentProto->text(), "Login");
  Advance(5000);
  EXPECT_TRUE(Row(2)->isHidden());
  // Still only the message's sound: log ons and log offs are silent.
  EXPECT_EQ(sounds->played.size(), 1);
}

TEST_F(ConnectionToastsTest, AClickOpensTheChatWithTheToastsUser) {
  alerts->AddConnectionAlert(User("Ann", 1), true, 0);
  // Drops what adding the toast may have recorded, so that the one call left comes from the click.
  recorder->Calls.clear();
  QTest::mouseClick(Row(0), Qt::LeftButton);
  ASSERT_EQ(recorder->Calls.size(), 1);
  EXPECT_TRUE(recorder->Calls[0].contains("ContactUserID=2104"))
      << recorder->Calls[0].toStdString();
}

TEST_F(ConnectionToastsTest, TheSocialPagesPresenceChangesReachTheProgramsToasts) {
  TRelationsPageServices page(nullptr, nullptr);
  recorder->Calls.clear();
  page.AddConnectionAlert(User("Ann", 1), true, 0, QPixmap());
  // The change arrives through the recorded program windows, not this fixture's own toast window;
  // true is written as UserStatus=1.
  EXPECT_EQ(recorder->Calls.filter("AddConnectionAlert"),
            QStringList({"TZRUserConnectionAlert AddConnectionAlert UserID=2104 UserStatus=1 "
                         "AlertType=0"}));
}

}  // namespace
}  // namespace zr::social::relations
