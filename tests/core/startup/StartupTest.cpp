// The program start: the screen check, the fatal message's level, the order
// of the windows, the splash timer's finish and the three threads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QWidget>

#include <stdexcept>

#include "core/login/Login.h"
#include "core/startup/Startup.h"
#include "core/startup/windows/ClientMain1StandIn.h"
#include "core/startup/windows/StandInWindow.h"
#include "tests/support/TempDataDir.h"

namespace zr::core::startup {
namespace {

class StartupTest : public test::DataDirTest {
 protected:
  StartupTest() { RegisterDefaultStartupWindows(windows); }

  // Options for a run that ends as soon as the splash timer has finished.
  TStartupOptions Options() {
    TStartupOptions options;
    options.ScreenWidth = [] { return 1280; };
    options.ShowMessage = [this](const QString& text) { messages << text; };
    options.RunEventLoop = [this] {
      QElapsedTimer clock;
      clock.start();
      while (!(startup && startup->SplashTimerDone()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
      return 0;
    };
    options.SplashTimerMs = 10;
    options.Threads.ConnectionCheckIntervalMs = 60000;
    return options;
  }

  int Run(TStartupOptions options) {
    startup = std::make_unique<TStartup>(windows, std::move(options));
    return startup->Run();
  }

  void FailIn(const QString& className) {
    windows.Register(className, [](IStartupContext&) -> std::unique_ptr<QObject> {
      throw std::runtime_error("window creation failed");
    });
  }

  StartupWindows windows;
  std::unique_ptr<TStartup> startup;
  QStringList messages;
};

TEST_F(StartupTest, NarrowScreenShowsTheMessageAndCreatesNoWindow) {
  const auto before = QApplication::topLevelWidgets().size();
  TStartupOptions options = Options();
  options.ScreenWidth = [] { return 1023; };
  EXPECT_EQ(Run(std::move(options)), 0);
  EXPECT_EQ(messages, QStringList{"Minimum screen resolution is 1024*768"});
  EXPECT_TRUE(startup->CreatedClasses().isEmpty());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(StartupTest, FatalMessageCarriesTheLevelReached) {
  const QString fatal = "Zandorel has to terminate due to an unexpected error. Please retry later./ Level ";
  struct Case {
    int window;  // 1-based position of the failing start-up window
    int level;
  } cases[] = {{1, 0}, {4, 0}, {5, 1}, {6, 1}, {8, 2}, {11, 3}, {14, 3}};
  for (const Case& c : cases) {
    windows = {};
    RegisterDefaultStartupWindows(windows);
    FailIn(StartupWindows::StartupClasses().at(c.window - 1));
    messages.clear();
    EXPECT_EQ(Run(Options()), 1);
    EXPECT_EQ(messages, QStringList{fatal + QString::number(c.level)}) << c.window;
    EXPECT_EQ(startup->CreatedClasses().size(), c.window - 1);
    startup.reset();
  }
  windows = {};
  RegisterDefaultStartupWindows(windows);
  TStartupOptions options = Options();
  options.RunEventLoop = []() -> int { throw std::runtime_error("handler failed"); };
  messages.clear();
  EXPECT_EQ(Run(std::move(options)), 1);
  EXPECT_EQ(messages, QStringList{fatal + "4"});
}

TEST_F(StartupTest, SplashTimerFinishesTheStartAndThreadsStartDespiteAFailure) {
  QStringList steps;
  TStartupOptions options = Options();
  options.PrepareAllWindows = [&] { steps << "prepare"; };
  options.DeployLibraries = [&] {
    steps << "deploy";
    throw std::runtime_error("library deployment failed");
  };
  EXPECT_EQ(Run(std::move(options)), 0);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(startup->CreatedClasses(),
            StartupWindows::StartupClasses() + StartupWindows::SplashTimerClasses());
  EXPECT_EQ(startup->Level(), 4);
  EXPECT_EQ(steps, (QStringList{"prepare", "deploy"}));
  EXPECT_EQ(startup->Threads().Started(),
            (QStringList{"TImageDownLoadManager", "TZRComponentDestroyer", "TZRInternetConnection"}));
  auto* splash = qobject_cast<QWidget*>(startup->Window("TWelcome"));
  auto* qr = qobject_cast<QWidget*>(startup->Window("TClientMain1"));
  ASSERT_TRUE(splash && qr);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_TRUE(qr->isVisible());
  EXPECT_EQ(splash->size(), QSize(390, 250));
  EXPECT_EQ(splash->windowTitle(), "Welcome");
  EXPECT_EQ(startup->Window("TZRNewHome")->objectName(), "ZRNewHome");
}

TEST_F(StartupTest, FailingSplashStepStillStartsTheThreads) {
  FailIn("TOUINON");
  EXPECT_EQ(Run(Options()), 0);
  EXPECT_FALSE(startup->CreatedClasses().contains("TCalendarRH"));
  EXPECT_EQ(startup->Threads().Started().size(), 3);
}

TEST_F(StartupTest, RestoreModeKeepsTheSplashUntilTheEnd) {
  for (const bool restore : {false, true}) {
    QSettings(dataDir.filePath("Config.ini"), QSettings::IniFormat)
        .setValue("Parameters/LastUserDisconnected", restore ? 0 : 1);
    bool splashShownAtDatePicker = false;
    windows.Register("TCalendarRH", [&](IStartupContext& context) {
      splashShownAtDatePicker = qobject_cast<QWidget*>(context.Window("TWelcome"))->isVisible();
      return std::make_unique<TStandInWindow>("TCalendarRH");
    });
    EXPECT_EQ(Run(Options()), 0);
    EXPECT_EQ(splashShownAtDatePicker, restore);
    startup.reset();
  }
}

TEST_F(StartupTest, QRStandInCarriesTheNoInternetPanel) {
  EXPECT_EQ(Run(Options()), 0);
  auto* qr = dynamic_cast<TClientMain1StandIn*>(startup->Window("TClientMain1"));
  ASSERT_TRUE(qr);
  auto* panel = qr->findChild<QWidget*>("PanelNoInternet");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(qr->NoConnectionMarkVisible());
  qr->ShowNoConnectionMark();
  EXPECT_TRUE(panel->isVisible());
}

}  // namespace
}  // namespace zr::core::startup
