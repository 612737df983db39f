// The check waits for the panel's own code to finish showing it: a panel is
// raised over the body after it shows, and its code may place the keyboard.
// A pop-up panel asks at once, as it shows over its window.
#include "core/windows/OverlayKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/windows/FocusMark.h"
#include "core/windows/FocusWalk.h"
#include "core/windows/KeyboardMover.h"
#include "core/windows/WidgetFilter.h"

namespace zr::core::windows {
namespace {

// A panel that took the keyboard in, and where it was.
struct TTaken {
  QPointer<QWidget> Panel;
  QPointer<QWidget> From;
};

std::vector<TTaken>& Taken() {
  static std::vector<TTaken> taken;
  return taken;
}

void GiveBack(QWidget* panel) {
  auto& taken = Taken();
  const auto at = std::find_if(taken.begin(), taken.end(),
                               [panel](const TTaken& t) { return t.Panel == panel; });
  if (at == taken.end()) return;
  const QPointer<QWidget> from = at->From;
  taken.erase(at);
  std::erase_if(taken, [](const TTaken& t) { return !t.Panel; });
  const QWidget* heading = KeyboardHeading();
  if (heading && heading->isVisible() && !panel->isAncestorOf(heading)) return;
  if (from && from->isVisible() && from->isEnabled()) GiveKeyboard(from, Qt::OtherFocusReason);
}

class TOverlayKeyboard final : public TWidgetFilter {
 public:
  using TWidgetFilter::TWidgetFilter;

 protected:
  void WidgetEvent(QWidget* panel, QEvent* event) override {
    if (panel->isWindow()) return;
    if (event->type() == QEvent::Show)
      QMetaObject::invokeMethod(
          this,
          [shown = QPointer<QWidget>(panel)] {
            if (!shown) return;
            if (QWidget* from = TakeKeyboardIn(shown)) Taken().push_back({shown, from});
          },
          Qt::QueuedConnection);
    else if (event->type() == QEvent::Hide)
      GiveBack(panel);
  }
};

}  // namespace

QWidget* TakeKeyboardIn(QWidget* panel) {
  QWidget* focus = KeyboardHeading();
  if (!panel->isVisible() || !focus || focus->window() != panel->window() || panel == focus ||
      panel->isAncestorOf(focus) || focus->isAncestorOf(panel) || !UnderAPanel(focus))
    return nullptr;
  QWidget* first = FirstControlIn(panel);
  if (!first) return nullptr;
  GiveKeyboard(first, Qt::OtherFocusReason);
  return focus;
}

void WatchOverlays(QObject* owner) {
  QCoreApplication::instance()->installEventFilter(new TOverlayKeyboard(owner));
}

}  // namespace zr::core::windows
