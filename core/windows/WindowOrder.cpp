// The last time a window came to the front is kept on the window itself, so a
// closed or deleted window leaves nothing behind. The program never lowers a
// window, so every z-order change is a raise.
#include "core/windows/WindowOrder.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

constexpr char kFrontStamp[] = "zrFrontStamp";

qulonglong FrontStamp(const QWidget* window) {
  return window->property(kFrontStamp).toULongLong();
}

}  // namespace

bool TWindowOrder::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::ZOrderChange && type != QEvent::WindowActivate)
    return false;
  if (!watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!IsProgramWindow(window)) return false;
  static qulonglong last = 0;
  window->setProperty(kFrontStamp, ++last);
  return false;
}

QList<QWidget*> BackToFront(QList<QWidget*> windows) {
  std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
    return FrontStamp(a) < FrontStamp(b);
  });
  return windows;
}

}  // namespace zr::core::windows
