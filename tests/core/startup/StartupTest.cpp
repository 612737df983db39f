// The start-up sequence without a widget: the screen check, the fatal
// message's level, the order of the windows, the splash timer's finish and
// the three threads, against a shell that records what is shown.
#include <gtest/gtest.h>

#include <QSet>
#include <QSettings>
#include <stdexcept>

#include "core/startup/Startup.h"
#include "tests/core/startup/QuickStart.h"
#include "tests/support/TempDataDir.h"

namespace zr::core::startup {
namespace {

// Drives a whole TStartup run with plain QObjects standing in for windows. The fixture keeps
// factories by window id; Run builds a new TStartup over them and the shared shell, and the tests
// then read back Created(), Level(), Threads() and what the shell holds visible. Registering an id
// again replaces its factory, so a test that wants a window to fail or to record something does so
// after RegisterFakes and before Run. The TStartup stays in the fixture after the run, which keeps
// its windows available for the checks.
class FakeShell final : public IWindowShell {
 public:
  int PrimaryScreenWidth() const override { return width; }
  void KeepRunningWhenWindowsClose() override { keptRunning = true; }
  void Show(QObject* window) override {
    // A null window is skipped, so Visible(nullptr) stays false.
    if (window) visible.insert(window);
  }
  void Hide(QObject* window) override { visible.remove(window); }
  bool IsActiveWindow(const QObject* window) const override { return window == active; }
  bool Visible(const QObject* window) const { return visible.contains(window); }

  int width = 1280;
  bool keptRunning = false;
  QSet<const QObject*> visible;
  const QObject* active = nullptr;
};

// Like the real splash, its timer runs from creation.
class FakeSplash final : public QObject, public ISplashWindow {
 public:
  FakeSplash() {
    // No interval is set here, so unless the start-up sets one the timer fires as soon as an event
    // loop runs; single shot keeps it from finishing the start twice.
    timer.setSingleShot(true);
    timer.start();
  }
  QTimer& CreatesTimer() override { return timer; }
  void StartLoading() override { loading = true; }

  QTimer timer;
  bool loading = false;
};

// Lets an expected creation order be written as a sum of the two order lists; the first is taken
// by value, so neither source list changes.
std::vector<TWindowId> operator+(std::vector<TWindowId> a, const std::vector<TWindowId>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class StartupTest : public test::DataDirTest {
 protected:
  StartupTest() { RegisterFakes(); }

  void RegisterFakes() {
    windows = {};
    RegisterStartupStandIns(windows, [](TWindowId id) {
      auto standIn = std::make_unique<QObject>();
      standIn->setObjectName(WindowClassName(id));
      return standIn;
    });
    windows.Register(TWindowId::Welcome,
                     [](IStartupContext&) { return std::make_unique<FakeSplash>(); });
  }

  // Options for a run that ends as soon as the splash timer has finished.
  TStartupOptions Options() {
    TStartupOptions options = QuickStartOptions(startup);
    // Collects the text in a list, so comparing the whole list also proves that no second message
    // appeared.
    options.ShowMessage = [this](const QString& text) { messages << text; };
    return options;
  }

  int Run(TStartupOptions options) {
    // The new TStartup is constructed before the assignment destroys the old one. Tests that run
    // more than once therefore reset the pointer between runs, so that two never exist together.
    startup = std::make_unique<TStartup>(windows, shell, std::move(options));
    return startup->Run();
  }

  void FailIn(TWindowId id) {
    windows.Register(id, [](IStartupContext&) -> std::unique_ptr<QObject> {
      throw std::runtime_error("window creation failed");
    });
  }

  StartupWindows windows;
  FakeShell shell;
  std::unique_ptr<TStartup> startup;
  QStringList messages;
};

TEST_F(StartupTest, NarrowScreenShowsTheMessageAndCreatesNoWindow) {
  // One pixel under the minimum. The refusal ends with code 0, unlike a fatal error, which ends
  // with 1.
  shell.width = 1023;
  EXPECT_EQ(Run(Options()), 0);
  EXPECT_EQ(messages, QStringList{"Minimum screen resolution is 1024*768"});
  EXPECT_TRUE(startup->Created().empty());
  EXPECT_TRUE(shell.visible.isEmpty());
}

TEST_F(StartupTest, FatalMessageCarriesTheLevelReached) {
  const QString fatal =
      "Zandorel has to terminate due to an unexpected error. Please retry later./ Level ";
  struct Case {
    int window;  // 1-based position of the failing start-up window
    // The level rises between creations: a failure in window 4 still reports 0 and one in window 5
    // reports 1, so level 1 is reached once the fourth window exists.
    int level;
  } cases[] = {{1, 0}, {4, 0}, {5, 1}, {6, 1}, {8, 2}, {11, 3}, {14, 3}};
  for (const Case& c : cases) {
    RegisterFakes();
    FailIn(StartupWindowOrder().at(size_t(c.window - 1)));
    messages.clear();
    EXPECT_EQ(Run(Options()), 1);
    EXPECT_EQ(messages, QStringList{fatal + QString::number(c.level)}) << c.window;
    // The failing window is not counted: a failure at position 5 leaves four created windows.
    EXPECT_EQ(startup->Created().size(), size_t(c.window - 1));
    startup.reset();
  }
  RegisterFakes();
  TStartupOptions options = Options();
  // Here the windows are all created and the exception comes out of the event loop, so the message
  // carries 4, the level of a complete start.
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
    // Thrown after the step is recorded; the run must still return 0, show no message and start
    // the threads.
    throw std::runtime_error("library deployment failed");
  };
  EXPECT_EQ(Run(std::move(options)), 0);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(startup->Created(), StartupWindowOrder() + SplashTimerWindowOrder());
  EXPECT_EQ(startup->Level(), 4);
  EXPECT_EQ(steps, (QStringList{"prepare", "deploy"}));
  EXPECT_EQ(
      startup->Threads().Started(),
      (QStringList{"TImageDownLoadManager", "TZRComponentDestroyer", "TZRInternetConnection"}));
  auto* splash = dynamic_cast<FakeSplash*>(startup->Window(TWindowId::Welcome));
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->loading);
  EXPECT_TRUE(shell.keptRunning);
  EXPECT_FALSE(shell.Visible(splash));
  EXPECT_TRUE(shell.Visible(startup->Window(TWindowId::ClientMain1)));
  // Asking for a window that the sequence did not create gives null.
  EXPECT_EQ(startup->Window(TWindowId::PhoneUSSD), nullptr);
}

// The QR window's first poll goes ahead as soon as the session object exists, long before the
// splash timer has run.
TEST_F(StartupTest, TheFirstQrPollGoesAheadWhileTheSplashShows) {
  struct QrWindow final : QObject, IStartupQrPoll {
    void PollAhead() override { onPoll(); }
    std::function<void()> onPoll;
  };
  std::vector<std::vector<TWindowId>> pollsAt;  // the windows created at each poll
  windows.Register(TWindowId::ClientMain1, [&](IStartupContext&) {
    auto window = std::make_unique<QrWindow>();
    // Reading startup here works because the fixture's Run stores the new object before it calls
    // TStartup::Run.
    window->onPoll = [&] { pollsAt.push_back(startup->Created()); };
    return window;
  });
  EXPECT_EQ(Run(Options()), 0);
  ASSERT_EQ(pollsAt.size(), 1u);
  const std::vector<TWindowId>& order = StartupWindowOrder();
  // The range ends one past Login, so Login itself has to be the last window created when the poll
  // happens.
  EXPECT_EQ(pollsAt[0],
            std::vector<TWindowId>(order.begin(),
                                   std::find(order.begin(), order.end(), TWindowId::Login) + 1));
}

TEST_F(StartupTest, FailingSplashStepStillStartsTheThreads) {
  // Unlike a failure among the first windows, this one is not fatal: Run returns 0, but CalendarRH
  // is no longer created.
  FailIn(TWindowId::OUINON);
  EXPECT_EQ(Run(Options()), 0);
  const auto& created = startup->Created();
  EXPECT_EQ(std::find(created.begin(), created.end(), TWindowId::CalendarRH), created.end());
  EXPECT_EQ(startup->Threads().Started().size(), 3);
}

TEST_F(StartupTest, RestoreModeKeepsTheSplashUntilTheEnd) {
  for (const bool restore : {false, true}) {
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // before the run reads it. A stored 0 selects restore mode.
    QSettings(dataDir.filePath("Config.ini"), QSettings::IniFormat)
        .setValue("Parameters/LastUserDisconnected", restore ? 0 : 1);
    bool splashShownAtDatePicker = false;
    // The factory serves as a probe: it runs at the moment the date picker is created and notes
    // whether the splash is still visible then.
    windows.Register(TWindowId::CalendarRH, [&](IStartupContext& context) {
      splashShownAtDatePicker = shell.Visible(context.Window(TWindowId::Welcome));
      return std::make_unique<QObject>();
    });
    EXPECT_EQ(Run(Options()), 0);
    EXPECT_EQ(splashShownAtDatePicker, restore);
    startup.reset();
  }
}

TEST_F(StartupTest, ApplicationIsActiveOnlyFromTheThirdWindowOn) {
  EXPECT_EQ(Run(Options()), 0);
  struct Case {
    TWindowId active;
    // The splash and the QR window do not make the application active, although both belong to the
    // start-up.
    bool applicationActive;
  } cases[] = {{TWindowId::Welcome, false},
               {TWindowId::ClientMain1, false},
               {TWindowId::Messsages, true},
               {TWindowId::ZRMessage, true}};
  for (const Case& c : cases) {
    shell.active = startup->Window(c.active);
    EXPECT_EQ(startup->ApplicationActive(), c.applicationActive)
        << WindowClassName(c.active).toStdString();
  }
}

}  // namespace
}  // namespace zr::core::startup
