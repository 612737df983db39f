// The program entry's sequence. The level counter tells how far the
// creation of the start-up windows got when something failed.
#include "core/startup/Startup.h"

#include <QCoreApplication>
#include <cfenv>

#include "core/login/Login.h"
#include "core/startup/StepTrace.h"

namespace zr::core::startup {
namespace {

// The level rises after the 4th, 7th, 10th and 14th window.
bool RaisesLevel(int created) {
  return created == 4 || created == 7 || created == 10 || created == 14;
}

void ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

}  // namespace

TStartup::TStartup(const StartupWindows& windows, IWindowShell& shell, TStartupOptions options)
    : windows_(windows), shell_(shell), options_(std::move(options)), threads_(options_.Threads) {}

TStartup::~TStartup() {
  threads_.Stop();
  while (!owned_.empty()) owned_.pop_back();  // newest first
}

int TStartup::Run() {
  std::fesetround(FE_TONEAREST);  // all exceptions stay masked, the platform's default
  if (ScreenTooNarrow()) {
    if (options_.ShowMessage) options_.ShowMessage(QString::fromLatin1(kScreenTooSmallText));
    return 0;
  }
  level_ = 0;
  try {
    CreateStartupWindows();
    return options_.RunEventLoop ? options_.RunEventLoop() : QCoreApplication::exec();
  } catch (...) {
    if (options_.ShowMessage)
      options_.ShowMessage(QString::fromLatin1(kFatalText) + QString::number(level_));
    return 1;
  }
}

bool TStartup::ScreenTooNarrow() const {
  const int width = options_.ScreenWidth ? options_.ScreenWidth() : shell_.PrimaryScreenWidth();
  return width < kMinimumScreenWidth;
}

void TStartup::CreateStartupWindows() {
  shell_.KeepRunningWhenWindowsClose();
  const std::vector<TWindowId>& order = StartupWindowOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    Create(order[i]);
    if (RaisesLevel(int(i) + 1)) ++level_;
    // The poll needs the session's endpoints; the windows after it are made meanwhile.
    if (order[i] == TWindowId::Login) PollAhead();
  }
  windowsCreated_ = true;
  shell_.Show(Window(TWindowId::Welcome));
  MarkStartupStep("splash shown");
}

QObject* TStartup::Create(TWindowId id) {
  std::unique_ptr<QObject> object = windows_.Create(id, *this);
  MarkStartupStep(qPrintable(QStringLiteral("created ") + WindowClassName(id)));
  QObject* window = object.get();
  created_.push_back(id);
  globals_.insert_or_assign(id, window);
  if (!object) return nullptr;
  owned_.push_back(std::move(object));
  creationOrder_.push_back(window);
  if (auto* splash = dynamic_cast<ISplashWindow*>(window)) {
    splash->CreatesTimer().setInterval(options_.SplashTimerMs);
    connect(&splash->CreatesTimer(), &QTimer::timeout, this, &TStartup::TimerCreatesTimer);
  }
  return window;
}

QObject* TStartup::Window(TWindowId id) const {
  const auto it = globals_.find(id);
  return it == globals_.end() ? nullptr : it->second.data();
}

ISplashWindow* TStartup::Splash() const {
  return dynamic_cast<ISplashWindow*>(Window(TWindowId::Welcome));
}

bool TStartup::ApplicationActive() const {
  if (options_.ApplicationActive) return options_.ApplicationActive();
  // The splash and the QR window, the first two, never count.
  for (size_t i = 2; i < creationOrder_.size(); ++i)
    if (shell_.IsActiveWindow(creationOrder_[i])) return true;
  return false;
}

void TStartup::TimerCreatesTimer() {
  if (splashTimerDone_) return;
  if (!windowsCreated_) {
    // Only a nested event loop during creation gets here: try again later.
    if (ISplashWindow* splash = Splash()) splash->CreatesTimer().start();
    return;
  }
  splashTimerDone_ = true;
  MarkStartupStep("splash timer");
  try {
    RunSplashSteps();
  } catch (...) {
    // A failed step ends the remaining ones; the threads start all the same.
  }
  threads_.Start();
}

void TStartup::RunSplashSteps() {
  if (ISplashWindow* splash = Splash()) {
    splash->CreatesTimer().stop();
    splash->StartLoading();
  }
  Create(TWindowId::ZRNewHome);
  ProcessPendingEvents();
  Create(TWindowId::OUINON);
  ProcessPendingEvents();
  Create(TWindowId::UserConnectedPage);
  if (!Login().AutoRestoreMode) ShowQRWindow();
  ProcessPendingEvents();
  Create(TWindowId::CalendarRH);
  ProcessPendingEvents();
  Create(TWindowId::ZRMessage);
  ProcessPendingEvents();
  ProcessPendingEvents();
  if (auto* signIn = dynamic_cast<IStartupSignInControls*>(Window(TWindowId::ClientMain)))
    signIn->EnableSignInControls();
  ShowQRWindow();
  if (options_.PrepareAllWindows) options_.PrepareAllWindows();
  if (options_.DeployLibraries) options_.DeployLibraries();
  MarkStartupStep("splash steps done");
}

void TStartup::PollAhead() {
  if (auto* qr = dynamic_cast<IStartupQrPoll*>(Window(TWindowId::ClientMain1))) qr->PollAhead();
}

void TStartup::ShowQRWindow() {
  shell_.Hide(Window(TWindowId::Welcome));
  shell_.Show(Window(TWindowId::ClientMain1));
  MarkStartupStep("QR window shown");
}

}  // namespace zr::core::startup
