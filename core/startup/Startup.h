// The program's start: the screen check, the fourteen start-up windows with
// the level counter, the event loop, and the splash timer's finish.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/startup/StartupContext.h"
#include "core/startup/StartupWindows.h"
#include "core/startup/WindowShell.h"
#include "core/threads/SessionThreads.h"

namespace zr::core::startup {

inline constexpr int kMinimumScreenWidth = 1024;
inline constexpr auto kScreenTooSmallText = "Minimum screen resolution is 1024*768";
inline constexpr auto kFatalText =
    "Zandorel has to terminate due to an unexpected error. Please retry later./ Level ";

struct TStartupOptions {
  // The primary screen's width; by default the shell's.
  std::function<int()> ScreenWidth;
  // The plain message box of the two start-up messages.
  std::function<void(const QString& text)> ShowMessage;
  // Runs the event loop until the program ends (it may throw).
  std::function<int()> RunEventLoop;
  // Grids, colours and mouse handlers of every window.
  std::function<void()> PrepareAllWindows;
  // Copies and registers the softphone and media libraries.
  std::function<void()> DeployLibraries;
  // ZRApplicationActive; by default a created window is the active window.
  std::function<bool()> ApplicationActive;
  TSessionThreadsTiming Threads;
  int SplashTimerMs = 1000;
};

class TStartup final : public QObject, public IStartupContext {
  Q_OBJECT

 public:
  TStartup(const StartupWindows& windows, IWindowShell& shell, TStartupOptions options);
  ~TStartup() override;

  // The program entry after the application exists: 0 after a normal end,
  // 1 after the fatal message.
  int Run();

  QObject* Window(TWindowId id) const override;
  bool ApplicationActive() const override;

  int Level() const { return level_; }
  // The windows in the order they were created.
  const std::vector<TWindowId>& Created() const { return created_; }
  const TSessionThreads& Threads() const { return threads_; }
  bool SplashTimerDone() const { return splashTimerDone_; }

  // The splash timer's single tick.
  void TimerCreatesTimer();

 private:
  void CreateStartupWindows();
  QObject* Create(TWindowId id);
  ISplashWindow* Splash() const;
  void RunSplashSteps();
  // The QR window's first poll, sent ahead of its showing.
  void PollAhead();
  void ShowQRWindow();
  bool ScreenTooNarrow() const;

  const StartupWindows& windows_;
  IWindowShell& shell_;
  TStartupOptions options_;
  std::vector<std::unique_ptr<QObject>> owned_;
  std::vector<QPointer<QObject>> creationOrder_;
  std::unordered_map<TWindowId, QPointer<QObject>> globals_;
  std::vector<TWindowId> created_;
  TSessionThreads threads_;
  int level_ = 0;
  bool windowsCreated_ = false;
  bool splashTimerDone_ = false;
};

}  // namespace zr::core::startup
