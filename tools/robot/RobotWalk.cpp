// The walk reads the windows on the main thread and acts on the X server
// with xdotool, so the program meets the events a user makes, in whatever
// event loop it runs (a modal window's own included).
#include "tools/robot/RobotWalk.h"

#include <QStringList>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>

#include "tests/app/TourGui.h"
#include "tests/app/TourWindows.h"
#include "tests/support/core/windows/XView.h"
#include "tools/robot/KeyboardWatch.h"
#include "tools/robot/RobotLog.h"
#include "tools/robot/RobotTargets.h"
#include "tools/robot/Watchdog.h"

namespace zr::robot {
namespace {

using namespace std::chrono_literals;
using tour::OnGui;
using tour::Poll;

[[noreturn]] void End(int code, const QString& why) {
  Note(why, true);
  std::fflush(stdout);
  std::_Exit(code);
}

void WaitForSignIn() {
  const auto home = [] {
    return OnGui<bool>(
               [] { return tour::ShownWindowOfKind(QStringLiteral("TZRNewHome")) != nullptr; })
        .value_or(false);
  };
  // An AddressSanitizer build on a busy machine starts slowly.
  if (!Poll(home, 300s)) End(NoSignIn, QStringLiteral("finding: the home window never showed"));
  // The start's notices, answered as the user answers them.
  Poll([] { return !OnGui<QStringList>(tour::CloseModals).value_or(QStringList{}).isEmpty(); }, 8s);
}

// A window off the screen once may be on its way (placed, then moved by its
// program); one still off a moment later stays there.
void CheckOnScreen() {
  const auto off = [] { return OnGui<QStringList>(OffScreenWindows).value_or(QStringList{}); };
  if (off().isEmpty()) return;
  std::this_thread::sleep_for(2s);
  const QStringList still = off();
  if (!still.isEmpty()) End(OffScreen, "finding: off screen: " + still.join("; "));
}

// Where the keyboard is once the program and the window manager have had
// their time: asked until nothing is wrong, a finding when that never comes.
// A finding listed as known is told once and the walk goes on.
void CheckKeyboard() {
  static QString known;
  QString fault;
  const auto settled = [&fault] {
    const test::TXView view = test::ReadXView();
    fault = OnGui<QString>([view] { return KeyboardFault(view); }).value_or(QString());
    return fault.isEmpty() || fault == known;
  };
  if (Poll(settled, 20s)) {
    if (fault.isEmpty()) known.clear();
    return;
  }
  if (const QString mender = KnownFinding(fault); !mender.isEmpty()) {
    Note("known finding (" + mender + "): keyboard: " + fault, true);
    known = fault;
    return;
  }
  const QString shot = qEnvironmentVariable("ZR_TOUR_SHOTS") + "/keyboard.png";
  if (OnGui<bool>([shot] { return tour::SaveScreen(shot); }).value_or(false))
    Note("screen: " + shot, true);
  End(KeyboardAstray, "finding: keyboard: " + fault);
}

}  // namespace

void Walk(const TWalkOptions& options) {
  Note(QStringLiteral("robot seed %1, %2 minutes").arg(options.Seed).arg(options.Minutes), true);
  WaitForSignIn();
  ArmWatchdog(10s);
  auto random = std::make_shared<std::mt19937>(options.Seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(options.Minutes);
  int step = 0;
  while (std::chrono::steady_clock::now() < end) {
    const std::optional<TAction> action =
        OnGui<TAction>([random] { return PickAction(*random); }, 60s);
    if (!action) continue;  // the watchdog tells a frozen program
    Note(QStringLiteral("step %1 seed %2 | %3 | %4 | %5")
             .arg(++step)
             .arg(options.Seed)
             .arg(action->Window, action->Control, action->What));
    const bool scrolling = action->What.startsWith(QLatin1String("scroll"));
    OnGui<bool>([in = action->In, scrolling] { return Acting(in, scrolling), true; });
    for (const QStringList& run : action->XTool) test::RunXTool(QStringLiteral("xdotool"), run);
    // The program's answer to one action before the next, as a quick user.
    std::this_thread::sleep_for(250ms);
    CheckOnScreen();
    CheckKeyboard();
  }
  End(0, QStringLiteral("walk done: %1 steps, seed %2, no finding").arg(step).arg(options.Seed));
}

}  // namespace zr::robot
