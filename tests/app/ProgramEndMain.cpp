// The whole program signed in through the demo platform on a private X display
// (see window-tour), with the presence toast and the floating icon shown:
// signed out from the home window, then its sign-in window closed by its "X".
// The event loop must end soon after that "X", and the process after it: a
// loaded machine or a sanitizer's leak check may make the last part slow,
// so each part has its own generous limit.
#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/Program.h"
#include "core/neighbours/Neighbours.h"
#include "social/relations/windows/ZRIcon.h"
#include "social/relations/windows/ZRUserConnectionAlert.h"
#include "tests/app/TourGui.h"
#include "tests/app/TourWindows.h"

namespace {

using namespace std::chrono_literals;
using zr::tour::OnGui;
using zr::tour::Poll;

std::atomic<bool> signInWindowClosed{false};
std::atomic<bool> eventLoopEnded{false};

[[noreturn]] void Fail(const char* why) {
  std::puts(why);
  std::fflush(stdout);
  std::_Exit(1);
}

// A window of the class, shown or not.
template <class T>
T* TopLevel() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(window)) return found;
  return nullptr;
}

bool Shown(const QString& kind) {
  return OnGui<bool>([kind] { return zr::tour::ShownWindowOfKind(kind) != nullptr; })
      .value_or(false);
}

void Press(const QString& kind, const QString& control) {
  const bool pressed = OnGui<bool>([kind, control] {
                         QWidget* window = zr::tour::ShownWindowOfKind(kind);
                         return window && zr::tour::PressControl(*window, control).isEmpty();
                       }).value_or(false);
  if (!pressed) Fail(qPrintable(QStringLiteral("no %1 to press in %2").arg(control, kind)));
}

void WaitShown(const QString& kind, std::chrono::seconds within) {
  if (!Poll([kind] { return Shown(kind); }, within))
    Fail(qPrintable(QStringLiteral("%1 never showed").arg(kind)));
}

// The windows that refuse their close, shown as a session leaves them: the
// toast off screen as a relation's presence alert opens it (signing out keeps
// it), the icon as the home window's "_" shows it (the sign-in window stays
// beside it).
QString ShowRefusingWindows() {
  return OnGui<QString>([] {
           if (const auto& relations = zr::core::neighbours::Neighbours().Relations)
             relations->OpenOffScreen();
           auto* toast = TopLevel<zr::social::relations::TZRUserConnectionAlert>();
           auto* icon = TopLevel<zr::social::relations::TZRIcon>();
           if (!toast) return QStringLiteral("no presence toast");
           if (!toast->isVisible()) return QStringLiteral("the presence toast is hidden");
           if (!icon) return QStringLiteral("no floating icon");
           icon->ApplyZRWindowStates(nullptr, false);
           if (!icon->isVisible()) return QStringLiteral("the floating icon did not show");
           if (!zr::tour::ShownWindowOfKind(QStringLiteral("TClientMain1")))
             return QStringLiteral("the sign-in window went with the icon");
           return QString();
         })
      .value_or(QStringLiteral("the program did not answer"));
}

void Drive() {
  WaitShown(QStringLiteral("TZRNewHome"), 120s);
  // The start's notices answered as the user answers them.
  Poll([] { return !OnGui<QStringList>(zr::tour::CloseModals).value_or(QStringList{}).isEmpty(); },
       8s);
  // The icon as the user first meets it: "_" on the home window, then its picture.
  Press(QStringLiteral("TZRNewHome"), QStringLiteral("BMinimize"));
  WaitShown(QStringLiteral("TZRIcon"), 20s);
  Press(QStringLiteral("TZRIcon"), QStringLiteral("ImageRestore"));
  WaitShown(QStringLiteral("TZRNewHome"), 20s);
  Press(QStringLiteral("TZRNewHome"), QStringLiteral("CornerButton3"));
  WaitShown(QStringLiteral("TOUINON"), 20s);
  Press(QStringLiteral("TOUINON"), QStringLiteral("B_Oui"));
  WaitShown(QStringLiteral("TClientMain1"), 20s);
  if (const QString fault = ShowRefusingWindows(); !fault.isEmpty()) Fail(qPrintable(fault));
  Press(QStringLiteral("TClientMain1"), QStringLiteral("ImageClose"));
  signInWindowClosed = true;
  if (!Poll([] { return eventLoopEnded.load(); }, 30s))
    Fail("the program's event loop still ran 30 seconds after its sign-in window closed");
  std::this_thread::sleep_for(120s);
  Fail("the program still ran two minutes after its event loop ended");
}

void StartDriver() {
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { eventLoopEnded = true; });
  std::thread(Drive).detach();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)

int main(int argc, char** argv) {
  RunProgram(argc, argv);
  if (signInWindowClosed) return 0;
  std::puts("the program ended before its sign-in window closed");
  return 1;
}
