// Errors of a tick are ignored: the next tick tries again.
#include "core/threads/InternetBanner.h"

#include "core/login/Login.h"

namespace zr::core {
namespace {

// Brings the no-connection marks in line with the session's online flag, one tick at a time. A
// single mark is read to decide whether anything has to change, then both windows' marks are
// switched together.
INoConnectionMark* MarkOf(const std::function<INoConnectionMark*()>& get) {
  return get ? get() : nullptr;
}

}  // namespace

void TimerInternetTimer(const TLogin& session, const TInternetBannerTargets& targets) {
  try {
    INoConnectionMark* home = MarkOf(targets.HomeMark);
    INoConnectionMark* qr = MarkOf(targets.QRMark);
    INoConnectionMark* decider = home ? home : qr;
    if (!decider) return;
    if (session.InternetConnection) {
      if (!decider->NoConnectionMarkVisible()) return;
      if (home) home->HideNoConnectionMark();
      if (qr) qr->HideNoConnectionMark();
      return;
    }
    const bool active = targets.ApplicationActive && targets.ApplicationActive();
    // Going offline shows the marks only while alerts are on and a window is active; hiding them
    // above needs neither.
    if (decider->NoConnectionMarkVisible() || !session.InternetConnectionShowAlert || !active)
      return;
    if (home) home->ShowNoConnectionMark();
    if (qr) qr->ShowNoConnectionMark();
  } catch (...) {
  }
}

}  // namespace zr::core
