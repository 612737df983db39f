// The no-connection marks of the home and QR sign-in windows, switched by the
// session's 300 ms tick while the client is offline.
#pragma once

#include <functional>

namespace zr::core {

class TLogin;

// A window's no-connection mark (the home window's RectangleConnection, the
// QR window's PanelNoInternet).
class INoConnectionMark {
 public:
  virtual ~INoConnectionMark() = default;
  virtual void ShowNoConnectionMark() = 0;
  virtual void HideNoConnectionMark() = 0;
  virtual bool NoConnectionMarkVisible() const = 0;
};

struct TInternetBannerTargets {
  // The current windows' marks (none while a window does not exist).
  std::function<INoConnectionMark*()> HomeMark;
  std::function<INoConnectionMark*()> QRMark;
  // ZRApplicationActive: a window of the program other than the splash and
  // the QR window is active.
  std::function<bool()> ApplicationActive;
};

// One tick of TimerInternet. The home window's mark decides for both; until
// the home window exists the QR window's mark decides.
void TimerInternetTimer(const TLogin& session, const TInternetBannerTargets& targets);

}  // namespace zr::core
