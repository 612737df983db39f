// Wheel routing of horizontal strips.
#include "core/windows/StripWheel.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace zr::core::windows {
namespace {

QAbstractScrollArea* EnclosingPage(const QWidget* strip) {
  for (QWidget* up = strip->parentWidget(); up; up = up->parentWidget())
    if (auto* page = qobject_cast<QAbstractScrollArea*>(up)) return page;
  return nullptr;
}

// Hands a copy of the wheel to `target`; answers whether it took it.
bool Forward(const QWheelEvent& wheel, QWidget* target, Qt::KeyboardModifiers modifiers) {
  QWheelEvent copy(target->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(),
                   wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(), modifiers,
                   wheel.phase(), wheel.inverted(), wheel.source(), wheel.pointingDevice());
  QCoreApplication::sendEvent(target, &copy);
  return copy.isAccepted();
}

class TStripWheel final : public QObject {
 public:
  explicit TStripWheel(QAbstractScrollArea* strip) : QObject(strip), strip_(strip) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto& wheel = static_cast<QWheelEvent&>(*event);
    const QPoint angle = wheel.angleDelta();
    if (qAbs(angle.x()) > qAbs(angle.y())) return false;  // sideways: the strip's own
    if (wheel.modifiers() & Qt::ShiftModifier) {
      // A vertical wheel over a horizontal bar moves it sideways, a line at a time;
      // at the strip's end the page stays put.
      Forward(wheel, strip_->horizontalScrollBar(), wheel.modifiers() & ~Qt::ShiftModifier);
      wheel.accept();
      return true;
    }
    QAbstractScrollArea* page = EnclosingPage(strip_);
    if (!page) return false;
    // Not taken (the page at its end): it goes on up to any page around that one.
    wheel.setAccepted(Forward(wheel, page->viewport(), wheel.modifiers()));
    return true;
  }

 private:
  QAbstractScrollArea* strip_;
};

}  // namespace

void RouteStripWheel(QAbstractScrollArea* strip) {
  strip->viewport()->installEventFilter(new TStripWheel(strip));
}

}  // namespace zr::core::windows
