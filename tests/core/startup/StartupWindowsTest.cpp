// The start-up's own windows on screen: the splash, the QR window's
// stand-in with its panel, and the blank stand-ins taking their notices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "core/login/Login.h"
#include "core/startup/Startup.h"
#include "core/startup/windows/ClientMain1StandIn.h"
#include "core/startup/windows/DefaultStartupWindows.h"
#include "core/startup/windows/StandInWindow.h"
#include "core/startup/windows/WidgetShell.h"
#include "tests/core/startup/QuickStart.h"
#include "tests/support/TempDataDir.h"

namespace zr::core::startup {
namespace {

class StartupWindowsTest : public test::DataDirTest {
 protected:
  StartupWindowsTest() { RegisterDefaultStartupWindows(windows); }

  int Run() {
    startup = std::make_unique<TStartup>(windows, shell, QuickStartOptions(startup));
    return startup->Run();
  }

  StartupWindows windows;
  TWidgetShell shell;
  std::unique_ptr<TStartup> startup;
};

TEST_F(StartupWindowsTest, TheStartEndsWithTheQRWindowShownAndTheSplashHidden) {
  EXPECT_EQ(Run(), 0);
  auto* splash = qobject_cast<QWidget*>(startup->Window(TWindowId::Welcome));
  auto* qr = qobject_cast<QWidget*>(startup->Window(TWindowId::ClientMain1));
  ASSERT_TRUE(splash && qr);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_TRUE(qr->isVisible());
  EXPECT_EQ(splash->size(), QSize(390, 250));
  EXPECT_EQ(splash->windowTitle(), "Welcome");
  EXPECT_EQ(startup->Window(TWindowId::ZRNewHome)->objectName(), "ZRNewHome");
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST_F(StartupWindowsTest, QRStandInCarriesTheNoInternetPanel) {
  EXPECT_EQ(Run(), 0);
  auto* qr = dynamic_cast<TClientMain1StandIn*>(startup->Window(TWindowId::ClientMain1));
  ASSERT_TRUE(qr);
  auto* panel = qr->findChild<QWidget*>("PanelNoInternet");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(qr->NoConnectionMarkVisible());
  qr->ShowNoConnectionMark();
  EXPECT_TRUE(panel->isVisible());
}

// The sign-in's list loaders post to the password window's stand-in: the
// notices are taken off, so its entry is reused instead of piling up.
TEST(StandInWindow, TakesItsNoticesOffTheQueue) {
  MessagesQueue& queue = Login().Messages();
  queue.Clear();
  TStandInWindow standIn(WindowClassName(TWindowId::ClientMain));
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Login().ZRPostMessage(&standIn, kMsgOfflineLoad, kMsgOffline, {}, {}));
    for (int j = 0; j < 5; ++j) QCoreApplication::processEvents();
  }
  ASSERT_EQ(queue.NBZRMessagesQueue(), 1);
  EXPECT_EQ(queue.Entry(0).Status, kMsgFree);
  EXPECT_EQ(queue.Entry(0).MsgCounter, 5);
  queue.Clear();
}

}  // namespace
}  // namespace zr::core::startup
