// A stop's mark is judged on the window's pixels with the keyboard on the
// stop and with it nowhere in the window, as the eye compares them.
#include "tests/app/TourStops.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "core/windows/ClickableControls.h"
#include "tests/support/core/windows/FocusShots.h"

namespace zr::tour {
namespace {

QString NameOf(const QWidget* control) {
  if (!control->objectName().isEmpty()) return control->objectName();
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  return QString::fromLatin1(control->metaObject()->className()) +
         (button ? QStringLiteral(" \"%1\"").arg(button->text()) : QString());
}

bool Shown(const QWidget* control, const QWidget* window) {
  return control->window() == window && control->isVisible() && control->isEnabled() &&
         !control->visibleRegion().isEmpty();
}

// The stops in Tab order, as Qt walks them.
QList<QWidget*> Stops(QWidget* window) {
  QList<QWidget*> stops;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && Shown(w, window) && !w->focusProxy()) stops << w;
  return stops;
}

// Qt's Tab walks the chain until it meets a stop; a chain that loops without
// passing the window again keeps the keyboard in that loop for good.
bool ChainWraps(QWidget* window) {
  const qsizetype widgets = window->findChildren<QWidget*>().size();
  QWidget* w = window->nextInFocusChain();
  for (qsizetype step = 0; w && w != window && step <= widgets; ++step) w = w->nextInFocusChain();
  return w == window;
}

// A header's "X" is left out of the Tab order on purpose: Escape is its key.
bool Clicked(const QWidget* control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    return button->text() != QLatin1String("X");
  return core::windows::IsClickableControl(control);
}

}  // namespace

TStopFaults StopsOf(QWidget* window) {
  TStopFaults faults;
  faults.Active = window && window->isActiveWindow();
  if (!faults.Active) return faults;
  const QPointer<QWidget> before = window->focusWidget();
  faults.Wraps = ChainWraps(window);
  const QList<QWidget*> stops = Stops(window);
  faults.Stops = int(stops.size());
  for (QWidget* stop : stops) {
    const QPointer<QWidget> guard(stop);
    stop->clearFocus();
    const QImage without = test::ControlShot(*window, *stop);
    stop->setFocus(Qt::TabFocusReason);
    // A control's focus handler may close or rebuild what it stands in.
    if (!guard || !window->isVisible()) break;
    if (!stop->hasFocus() || !test::MarkSeen(without, test::ControlShot(*window, *stop), *stop))
      faults.Unmarked << NameOf(stop);
  }
  for (QWidget* control : window->findChildren<QWidget*>())
    if (Clicked(control) && Shown(control, window) && !(control->focusPolicy() & Qt::TabFocus))
      faults.Unreachable << NameOf(control);
  if (before && window->isVisible()) before->setFocus(Qt::OtherFocusReason);
  return faults;
}

}  // namespace zr::tour
