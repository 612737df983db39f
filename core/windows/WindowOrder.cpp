// The last time a window came to the front is kept on the window itself, so a
// closed or deleted window leaves nothing behind. The program never lowers a
// window, so every z-order change is a raise.
#include "core/windows/WindowOrder.h"

#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

constexpr char kFrontStamp[] = "zrFrontStamp";
// The stamp before the last one, and whether the last came from an activation.
constexpr char kEarlierStamp[] = "zrEarlierStamp";
constexpr char kActivated[] = "zrFrontByActivation";

qulonglong last = 0;

// While a click is handled: where each window raised or activated by it stood
// before. A window manager hands the pressed window the keyboard just before
// the press arrives; that activation is the click's too.
struct TClick {
  ulong Time = 0;
  QHash<const QWidget*, qulonglong> Before;
};
std::optional<TClick> click;

qulonglong FrontStamp(const QWidget* window) {
  return window->property(kFrontStamp).toULongLong();
}

void Stamp(QWidget* window, bool raised) {
  if (raised && click && !click->Before.contains(window))
    click->Before.insert(window, FrontStamp(window));
  window->setProperty(kEarlierStamp, FrontStamp(window));
  window->setProperty(kFrontStamp, ++last);
  window->setProperty(kActivated, false);
}

void OpenClick(QWidget* window, ulong time) {
  if (click && click->Time == time) return;  // the same press, passed on to a parent
  click = TClick{time, {}};
  if (FrontStamp(window) == last && window->property(kActivated).toBool())
    click->Before.insert(window, window->property(kEarlierStamp).toULongLong());
}

qulonglong PlaceBeforeTheClick(const QWidget* window) {
  return click ? click->Before.value(window, FrontStamp(window)) : FrontStamp(window);
}

}  // namespace

bool TWindowOrder::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (type == QEvent::MouseButtonPress && event->spontaneous() && IsProgramWindow(widget->window()))
    OpenClick(widget->window(), static_cast<QMouseEvent*>(event)->timestamp());
  // A key means the click is over, its release lost with a window it closed.
  if (type == QEvent::KeyPress && event->spontaneous()) click.reset();
  // Over once the release has been handled.
  if (type == QEvent::MouseButtonRelease && event->spontaneous() && click)
    QMetaObject::invokeMethod(
        this,
        [time = click->Time] {
          if (click && click->Time == time) click.reset();
        },
        Qt::QueuedConnection);
  if (type != QEvent::Show && type != QEvent::ZOrderChange && type != QEvent::WindowActivate)
    return false;
  if (!IsProgramWindow(widget)) return false;
  Stamp(widget, type != QEvent::Show);
  if (type == QEvent::WindowActivate) widget->setProperty(kActivated, true);
  return false;
}

QList<QWidget*> BackToFront(QList<QWidget*> windows) {
  std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
    return PlaceBeforeTheClick(a) < PlaceBeforeTheClick(b);
  });
  return windows;
}

}  // namespace zr::core::windows
