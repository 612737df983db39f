// The finished counter's blink: once every row arrived, the counter's panel
// switches between "ZRPanelStyle7" and "ZRPanelStyle8" every 1500 ms and
// sounds alert type 2 at each switch to the second.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "apps/upload/UploadQueue.h"

namespace zr::apps {

inline constexpr int kCounterBlinkMs = 1500;

class TCounterBlink final : public QObject {
 public:
  // `Apply` gives the panel its style name; the panel starts unlit.
  explicit TCounterBlink(std::function<void(const QString& StyleName)> Apply,
                         QObject* parent = nullptr);

  // Starts with a complete counter, stops otherwise.
  void Update(const TUploadCounter& counter);
  void Stop() { timer_.stop(); }
  bool Running() const { return timer_.isActive(); }
  void Tick();
  // For tests: 0 ticks as soon as events run.
  void SetInterval(int ms) { timer_.setInterval(ms); }

 private:
  std::function<void(const QString&)> apply_;
  QTimer timer_;
  bool lit_ = false;
};

}  // namespace zr::apps
