// The program entry's sequence. The level counter tells how far the
// creation of the start-up windows got when something failed.
#include "core/startup/Startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cfenv>

#include "core/login/Login.h"
#include "core/startup/windows/Welcome.h"

namespace zr::core::startup {
namespace {

// The level rises after the 4th, 7th, 10th and 14th window.
bool RaisesLevel(int created) { return created == 4 || created == 7 || created == 10 || created == 14; }

void ProcessPendingEvents() { QCoreApplication::processEvents(); }

QWidget* AsWidget(QObject* object) { return qobject_cast<QWidget*>(object); }

}  // namespace

TStartup::TStartup(const StartupWindows& windows, TStartupOptions options)
    : windows_(windows), options_(std::move(options)), threads_(options_.Threads) {}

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
  if (options_.ScreenWidth) return options_.ScreenWidth() < kMinimumScreenWidth;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return !screen || screen->geometry().width() < kMinimumScreenWidth;
}

void TStartup::CreateStartupWindows() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    app->setQuitOnLastWindowClosed(false);  // only the splash window's close ends the program
  const QStringList& classes = StartupWindows::StartupClasses();
  for (int i = 0; i < classes.size(); ++i) {
    Create(classes[i]);
    if (RaisesLevel(i + 1)) ++level_;
  }
  windowsCreated_ = true;
  if (QWidget* splash = AsWidget(Window(QStringLiteral("TWelcome")))) splash->show();
}

QObject* TStartup::Create(const QString& className) {
  std::unique_ptr<QObject> object = windows_.Create(className, *this);
  QObject* created = object.get();
  createdClasses_ << className;
  globals_.insert(className, created);
  if (!object) return nullptr;
  owned_.push_back(std::move(object));
  creationOrder_.push_back(created);
  if (auto* splash = qobject_cast<TWelcome*>(created)) {
    splash->TimerCreates.setInterval(options_.SplashTimerMs);
    connect(&splash->TimerCreates, &QTimer::timeout, this, &TStartup::TimerCreatesTimer);
  }
  return created;
}

QObject* TStartup::Window(const QString& className) const { return globals_.value(className); }

bool TStartup::ApplicationActive() const {
  if (options_.ApplicationActive) return options_.ApplicationActive();
  // The splash and the QR window, the first two, never count.
  for (size_t i = 2; i < creationOrder_.size(); ++i)
    if (const QWidget* window = AsWidget(creationOrder_[i]); window && window->isActiveWindow())
      return true;
  return false;
}

void TStartup::TimerCreatesTimer() {
  if (splashTimerDone_) return;
  if (!windowsCreated_) {
    // Only a nested event loop during creation gets here: try again later.
    if (auto* splash = qobject_cast<TWelcome*>(Window(QStringLiteral("TWelcome"))))
      splash->TimerCreates.start();
    return;
  }
  splashTimerDone_ = true;
  try {
    RunSplashSteps();
  } catch (...) {
    // A failed step ends the remaining ones; the threads start all the same.
  }
  threads_.Start();
}

void TStartup::RunSplashSteps() {
  if (auto* splash = qobject_cast<TWelcome*>(Window(QStringLiteral("TWelcome")))) {
    splash->TimerCreates.stop();
    splash->StartLoading();
  }
  Create(QStringLiteral("TZRNewHome"));
  ProcessPendingEvents();
  Create(QStringLiteral("TOUINON"));
  ProcessPendingEvents();
  Create(QStringLiteral("TUserConnectedPage"));
  if (!Login().AutoRestoreMode) ShowQRWindow();
  ProcessPendingEvents();
  Create(QStringLiteral("TCalendarRH"));
  ProcessPendingEvents();
  Create(QStringLiteral("TZRMessage"));
  ProcessPendingEvents();
  ProcessPendingEvents();
  if (auto* signIn = dynamic_cast<IStartupSignInControls*>(Window(QStringLiteral("TClientMain"))))
    signIn->EnableSignInControls();
  ShowQRWindow();
  if (options_.PrepareAllWindows) options_.PrepareAllWindows();
  if (options_.DeployLibraries) options_.DeployLibraries();
}

void TStartup::ShowQRWindow() {
  if (QWidget* splash = AsWidget(Window(QStringLiteral("TWelcome")))) splash->hide();
  if (QWidget* qr = AsWidget(Window(QStringLiteral("TClientMain1")))) qr->show();
}

}  // namespace zr::core::startup
