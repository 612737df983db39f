// The session object's timers on the main thread: the deep-cache save every
// second and the no-connection banner every 300 ms.
#pragma once

#include <QObject>
#include <QTimer>

#include "core/threads/InternetBanner.h"

namespace zr::core {

inline constexpr int kSaveStateIntervalMs = 1000;
inline constexpr int kInternetBannerIntervalMs = 300;

class TSessionTimers final : public QObject {
  Q_OBJECT

 public:
  // Both timers run from creation (the session object's form enables them).
  explicit TSessionTimers(QObject* parent = nullptr);

  void SetBannerTargets(TInternetBannerTargets targets);

  QTimer TimerSaveState;
  QTimer TimerInternet;

 private:
  void TimerInternetTick();

  TInternetBannerTargets targets_;
};

}  // namespace zr::core
