// The finished counter's blink.
#include "apps/upload/CounterBlink.h"

#include "core/windows/logic/SystemAlert.h"

namespace zr::apps {
namespace {
// A timer alternates two style names through a callback while the upload counter is complete, with
// an alert at each switch to the second.
const QString kStyleOff = QStringLiteral("ZRPanelStyle7");
const QString kStyleOn = QStringLiteral("ZRPanelStyle8");
constexpr int kFinishedAlertType = 2;
}  // namespace

TCounterBlink::TCounterBlink(std::function<void(const QString&)> Apply, QObject* parent)
    : QObject(parent), apply_(std::move(Apply)) {
  timer_.setInterval(kCounterBlinkMs);
  connect(&timer_, &QTimer::timeout, this, &TCounterBlink::Tick);
  if (apply_) apply_(kStyleOff);
}

void TCounterBlink::Update(const TUploadCounter& counter) {
  if (!counter.Complete()) {
    timer_.stop();
  } else if (!timer_.isActive()) {
    // Starting a running timer again would restart its interval, so frequent updates could keep
    // putting the tick off.
    timer_.start();
  }
}

void TCounterBlink::Tick() {
  lit_ = !lit_;
  if (apply_) apply_(lit_ ? kStyleOn : kStyleOff);
  if (lit_) core::windows::PlayAlert(kFinishedAlertType);
}

}  // namespace zr::apps
