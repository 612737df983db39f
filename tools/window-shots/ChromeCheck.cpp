// Drags a window as the pointer would: a press on its background, a move
// past the drag distance, a release; each sent to the widget under the
// pointer, whose parents see what it leaves.
#include "tools/window-shots/ChromeCheck.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "core/windows/OnClick.h"

namespace zr::shots {
namespace {

constexpr int kStep = 8;
constexpr int kPointsTried = 4;
const QPoint kDragBy(41, 29);

// Exactly the plain Qt containers: a subclass may take clicks of its own.
bool IsPlainBackground(const QWidget& widget) {
  if (core::windows::HasClickHandler(&widget)) return false;
  // A control that acts on the press itself shows the hand of its own.
  if (widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::PointingHandCursor)
    return false;
  const QByteArray kind = widget.metaObject()->className();
  if (kind == "QWidget" || kind == "QFrame" || kind == "QScrollArea" || kind == "QStackedWidget")
    return true;
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    return kind == "QLabel" && label->textInteractionFlags() == Qt::NoTextInteraction;
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
    return kind == "QGroupBox" && !box->isCheckable();
  return false;
}

bool IsBackgroundUpTo(const QWidget* widget, const QWidget& window) {
  for (; widget && widget != &window; widget = widget->parentWidget())
    if (!IsPlainBackground(*widget)) return false;
  return widget == &window;
}

void Send(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}

QString DragFault(QWidget& window, QPoint at) {
  QWidget* target = window.childAt(at);
  if (!target) target = &window;
  const QPoint local = target->mapFrom(&window, at);
  const QPoint before = window.pos();
  Send(*target, QEvent::MouseButtonPress, local, Qt::LeftButton);
  Send(*target, QEvent::MouseMove, local + kDragBy, Qt::LeftButton);
  Send(*target, QEvent::MouseButtonRelease, local + kDragBy, Qt::NoButton);
  const QPoint moved = window.pos() - before;
  window.move(before);
  if (moved == kDragBy) return {};
  return QStringLiteral("a drag at (%1, %2) on %3 %4 moved the window by (%5, %6)")
      .arg(at.x())
      .arg(at.y())
      .arg(QString::fromLatin1(target->metaObject()->className()), target->objectName())
      .arg(moved.x())
      .arg(moved.y());
}

// A header panel of its own along the window's top edge.
const QWidget* OwnHeader(const QWidget& window) {
  for (const QWidget* child : window.findChildren<QWidget*>())
    if (child->objectName().startsWith(QLatin1String("PanelHeader")) && child->isVisible() &&
        child->mapTo(&window, QPoint(0, 0)).y() < 16)
      return child;
  return nullptr;
}

}  // namespace

bool OnBackground(const QWidget& window, QPoint at) {
  const QWidget* under = window.childAt(at);
  return window.rect().contains(at) && (!under || IsBackgroundUpTo(under, window));
}

QList<QPoint> BackgroundPoints(const QWidget& window, int count) {
  QList<QPoint> firsts;  // the first point of each background widget
  QList<const QWidget*> seen;
  for (int y = kStep / 2; y < window.height(); y += kStep)
    for (int x = kStep / 2; x < window.width(); x += kStep) {
      const QWidget* under = window.childAt(x, y);
      const QWidget* owner = under ? under : &window;
      if (seen.contains(owner) || (under && !IsBackgroundUpTo(under, window))) continue;
      seen << owner;
      firsts << QPoint(x, y);
    }
  if (firsts.size() <= count) return firsts;
  QList<QPoint> spread;
  for (int i = 0; i < count; ++i)
    spread << firsts[static_cast<qsizetype>(i) * (firsts.size() - 1) / std::max(1, count - 1)];
  return spread;
}

QStringList ChromeFaults(QWidget& window) {
  QStringList faults;
  const QList<QPoint> points = BackgroundPoints(window, kPointsTried);
  if (points.isEmpty()) faults << QStringLiteral("no background to drag the window by");
  for (const QPoint& at : points)
    if (QString fault = DragFault(window, at); !fault.isEmpty()) faults << fault;
  if (const QWidget* header = OwnHeader(window);
      header && !window.windowFlags().testFlag(Qt::FramelessWindowHint))
    faults << QStringLiteral("draws its own header %1 under a system title bar")
                  .arg(header->objectName());
  return faults;
}

}  // namespace zr::shots
