// Keyboard loss: when another window of ours takes the keyboard it is lost
// at once; when none does (the window manager holds it during a move, or
// another program has it), the window is looked at again once it stopped
// moving, and only a window still without the keyboard has lost it.
#include "core/windows/KeyboardLoss.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "core/windows/WindowDragger.h"

namespace zr::core::windows {
namespace {

// Longer than the platform's own wait for the keyboard to come back.
constexpr int kSettleMs = 450;
// A window said to be moving for longer has stopped without telling.
constexpr int kLongestMoveMs = 20000;

class TTimerSettle final : public TLossSettle {
 public:
  TTimerSettle() {
    timer_.setSingleShot(true);
    timer_.setInterval(kSettleMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look_(); });
  }
  void Start(std::function<void()> look) override {
    look_ = std::move(look);
    timer_.start();
  }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
  std::function<void()> look_;
};

class TKeyboardLossWatch final : public QObject {
 public:
  TKeyboardLossWatch(QWidget* watched, bool control, std::function<void()> lost,
                     std::unique_ptr<TLossSettle> settle)
      : QObject(watched),
        watched_(watched),
        control_(control),
        lost_(std::move(lost)),
        settle_(settle ? std::move(settle) : std::make_unique<TTimerSettle>()) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != watched_) return false;
    switch (event->type()) {
      case QEvent::ActivationChange:
        if (!control_) Changed(watched_->isActiveWindow());
        break;
      case QEvent::FocusIn:
        if (control_) settle_->Stop();
        break;
      case QEvent::FocusOut:
        if (!control_) break;
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
          Changed(false);
        else
          lost_();
        break;
      case QEvent::Hide:
        settle_->Stop();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Look() {
    settle_->Start([this] { Settled(); });
  }

  bool HasKeyboard() const { return control_ ? watched_->hasFocus() : watched_->isActiveWindow(); }

  void Changed(bool active) {
    settle_->Stop();
    if (active || !watched_->isVisible()) return;
    QWidget* window = watched_->window();
    const QWidget* taker = QApplication::activeWindow();
    if (taker && taker != window) {
      lost_();
      return;
    }
    window_ = window;
    lastPos_ = window->pos();
    since_.start();
    Look();
  }

  void Settled() {
    if (HasKeyboard() || !watched_->isVisible() || !window_) return;
    const QPoint pos = window_->pos();
    const bool moving = pos != lastPos_ || window_->property(kWindowMovingProperty).toBool();
    lastPos_ = pos;
    if (moving && since_.elapsed() < kLongestMoveMs) {
      Look();
      return;
    }
    lost_();
  }

  QWidget* watched_;
  bool control_;
  std::function<void()> lost_;
  std::unique_ptr<TLossSettle> settle_;
  QPointer<QWidget> window_;
  QPoint lastPos_;
  QElapsedTimer since_;
};

}  // namespace

QObject* OnKeyboardLoss(QWidget* window, std::function<void()> lost,
                        std::unique_ptr<TLossSettle> settle) {
  return new TKeyboardLossWatch(window, false, std::move(lost), std::move(settle));
}

QObject* OnFocusLoss(QWidget* control, std::function<void()> lost,
                     std::unique_ptr<TLossSettle> settle) {
  return new TKeyboardLossWatch(control, true, std::move(lost), std::move(settle));
}

}  // namespace zr::core::windows
