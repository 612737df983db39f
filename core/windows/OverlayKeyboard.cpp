// The check waits for the panel's own code to finish showing it: a panel is
// raised over the body after it shows, and its code may place the keyboard.
#include "core/windows/OverlayKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/windows/FocusMark.h"
#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

class TOverlayKeyboard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* panel = static_cast<QWidget*>(watched);
    if (panel->isWindow()) return false;
    if (event->type() == QEvent::Show)
      QMetaObject::invokeMethod(
          this, [this, shown = QPointer<QWidget>(panel)] { Shown(shown); }, Qt::QueuedConnection);
    else if (event->type() == QEvent::Hide)
      Hidden(panel);
    return false;
  }

 private:
  struct TTaken {
    QPointer<QWidget> Panel;
    QPointer<QWidget> From;
  };

  void Shown(QWidget* panel) {
    QWidget* focus = QApplication::focusWidget();
    if (!panel || !panel->isVisible() || !focus || focus->window() != panel->window() ||
        panel == focus || panel->isAncestorOf(focus) || focus->isAncestorOf(panel) ||
        !UnderAPanel(focus))
      return;
    QWidget* first = FirstControlIn(panel);
    if (!first) return;
    taken_.push_back({panel, focus});
    first->setFocus(Qt::OtherFocusReason);
  }

  void Hidden(QWidget* panel) {
    const auto at = std::find_if(taken_.begin(), taken_.end(),
                                 [panel](const TTaken& taken) { return taken.Panel == panel; });
    if (at == taken_.end()) return;
    const QPointer<QWidget> from = at->From;
    taken_.erase(at);
    std::erase_if(taken_, [](const TTaken& taken) { return !taken.Panel; });
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && !panel->isAncestorOf(focus)) return;
    if (from && from->isVisible() && from->isEnabled()) from->setFocus(Qt::OtherFocusReason);
  }

  std::vector<TTaken> taken_;
};

}  // namespace

void WatchOverlays(QObject* owner) {
  QCoreApplication::instance()->installEventFilter(new TOverlayKeyboard(owner));
}

}  // namespace zr::core::windows
