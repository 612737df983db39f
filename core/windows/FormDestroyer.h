// Deferred freeing of windows that close as a second instance: a window
// handed over with its "TagString" at "-1" is freed on the next tick.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace zr::core::windows {

// The dynamic property a window sets to "-1" when it may be freed.
inline constexpr auto kTagStringProperty = "TagString";

class TFormDestroyer final : public QObject {
  Q_OBJECT

 public:
  explicit TFormDestroyer(QObject* parent = nullptr);

  // Remembers the window and arms the timer (1000 ms).
  void FormToFree(QWidget* window);
  // The tick: frees the windows marked "-1"; the others stay.
  void TimerFreeFormTick();

  QTimer* TimerFreeForm() const { return timer_; }
  int Pending() const;

 private:
  QTimer* timer_;
  QList<QPointer<QWidget>> windows_;
};

}  // namespace zr::core::windows
