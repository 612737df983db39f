// A stop's mark is judged on the window's pixels with the keyboard on the
// stop and with it nowhere in the window, as the eye compares them.
#include "tests/app/TourStops.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "core/windows/OnClick.h"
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

// Tab pressed as the user presses it, from the first stop, comes back round
// to it; stops scrolled out of sight count too, so the bound is every control.
// Answers the control Tab stays in when it never comes back.
QPointer<QWidget> TabStaysIn(QWidget* window, const QList<QWidget*>& stops) {
  if (stops.isEmpty()) return {};
  const QPointer<QWidget> first(stops.front());
  first->setFocus(Qt::TabFocusReason);
  const qsizetype controls = window->findChildren<QWidget*>().size();
  for (qsizetype press = 0; press <= controls; ++press) {
    QWidget* focused = QApplication::focusWidget();
    if (!first || !focused) return focused;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focused, &tab);
    if (QApplication::focusWidget() == first) return {};
  }
  return QApplication::focusWidget() ? QApplication::focusWidget() : window;
}

// Qt gives a group of radio buttons one Tab stop; the arrows move inside it.
bool InTabbedGroup(const QAbstractButton& button) {
  if (!button.autoExclusive() || !button.isCheckable() || !button.parentWidget()) return false;
  for (const auto* sibling :
       button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (sibling->autoExclusive() && (sibling->focusPolicy() & Qt::TabFocus)) return true;
  return false;
}

// A header's "X" is left out of the Tab order on purpose: Escape is its key.
// A table's corner button is its own select-all, which Ctrl+A does.
bool Clicked(const QWidget* control) {
  if (qobject_cast<const QAbstractItemView*>(control->parentWidget())) return false;
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    return button->text() != QLatin1String("X") && !InTabbedGroup(*button);
  return core::windows::HasClickHandler(control);
}

// Enter on a control with a click handler clicks it once, through every
// filter of the program as a user's key goes; the rehearsal keeps the
// handlers from acting.
bool EnterClicks(QWidget* control) {
  const core::windows::TClickRehearsal rehearsal;
  control->setFocus(Qt::TabFocusReason);
  if (!control->hasFocus()) return false;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(control, &enter);
  return rehearsal.Clicks(control) == 1;
}

}  // namespace

TStopFaults StopsOf(QWidget* window) {
  TStopFaults faults;
  faults.Active = window && window->isActiveWindow();
  if (!faults.Active) return faults;
  const QPointer<QWidget> before = window->focusWidget();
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
  if (window->isVisible()) {
    faults.Wraps = ChainWraps(window);
    const QPointer<QWidget> stuck = TabStaysIn(window, stops);
    faults.Wraps = faults.Wraps && (!stuck || qobject_cast<QAbstractItemView*>(stuck.data()));
    faults.InTable = stuck && qobject_cast<QAbstractItemView*>(stuck.data());
  }
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!Clicked(control) || !Shown(control, window)) continue;
    if (!(control->focusPolicy() & Qt::TabFocus))
      faults.Unreachable << NameOf(control);
    else if (core::windows::HasClickHandler(control) && !EnterClicks(control))
      faults.EnterDead << NameOf(control);
  }
  if (before && window->isVisible()) before->setFocus(Qt::OtherFocusReason);
  return faults;
}

}  // namespace zr::tour
