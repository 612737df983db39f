// Test support: Tab pressed round a window as a user presses it, and the
// buttons and clickable controls it never reached.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include "core/windows/ButtonStops.h"
#include "core/windows/CardStrip.h"
#include "core/windows/FocusMark.h"
#include "core/windows/OnClick.h"

namespace zr::test {

struct TTabWalk {
  // The controls the keyboard landed on, in the order it came to them.
  QList<QPointer<QWidget>> Visited;
  QSet<const QWidget*> Reached;
  // Tab came back round to where it started.
  bool Back = false;
  // The control Tab stays in when it never comes back.
  QPointer<QWidget> StaysIn;
};

// From `first`, Tab through every filter of the program until it comes back
// round; stops scrolled out of sight count too, so the bound is every
// control of the window.
inline TTabWalk WalkByTab(QWidget& window, QWidget* first) {
  TTabWalk walk;
  const QPointer<QWidget> start(first);
  if (!start) return walk;
  start->setFocus(Qt::TabFocusReason);
  const qsizetype controls = window.findChildren<QWidget*>().size();
  for (qsizetype press = 0; press <= controls; ++press) {
    QWidget* focused = QApplication::focusWidget();
    if (!start || !focused) {
      walk.StaysIn = focused;
      return walk;
    }
    if (!walk.Reached.contains(focused)) walk.Visited << focused;
    walk.Reached.insert(focused);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focused, &tab);
    if (QApplication::focusWidget() == start) {
      walk.Back = true;
      return walk;
    }
  }
  walk.StaysIn = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
  return walk;
}

// Qt gives a group of radio buttons one Tab stop; the arrows move inside it.
inline bool InTabbedGroup(const QAbstractButton& button) {
  if (!button.autoExclusive() || !button.isCheckable() || !button.parentWidget()) return false;
  for (const auto* sibling :
       button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (sibling->autoExclusive() && (sibling->focusPolicy() & Qt::TabFocus)) return true;
  return false;
}

// What Tab must reach: every button of its own, a header's "X" too, and
// every control with a click handler; in a strip of cards, the arrows do.
inline bool MustReach(const QWidget& control) {
  if (core::windows::CardStripOf(&control)) return false;
  if (core::windows::HasClickHandler(&control)) return true;
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  return button && core::windows::IsOwnButton(button) && !InTabbedGroup(*button);
}

// Shown to the user, though perhaps scrolled out of its box (Tab scrolls to
// it); not one too small to see or cut away by its panels.
inline bool Present(const QWidget& control, const QWidget& window) {
  return control.window() == &window && control.isVisible() && control.isEnabled() &&
         core::windows::CarriesMark(&control);
}

// Reached itself, or through the control it hands the keyboard to (a
// picture beside its text).
inline bool WasReached(const QWidget* control, const TTabWalk& walk) {
  for (; control; control = control->focusProxy())
    if (walk.Reached.contains(control)) return true;
  return false;
}

// The controls of the window Tab must reach and the walk did not.
inline QList<QWidget*> Unreached(QWidget& window, const TTabWalk& walk) {
  QList<QWidget*> missed;
  for (QWidget* control : window.findChildren<QWidget*>())
    if (MustReach(*control) && Present(*control, window) && !WasReached(control, walk))
      missed << control;
  return missed;
}

// A box of controls that belong together, as the keyboard reads it.
struct TOneStop {
  // The controls of the walk inside the box: one when it reads as one stop.
  QList<QWidget*> Stops;
  // What the user clicks inside, each as the keyboard reaches it (a picture
  // beside its text through the text), and those the arrows from the stop
  // never stepped on.
  QSet<QWidget*> Clickables;
  QList<QWidget*> MissedByArrows;
};

// Where Tab lands in `box`, and what the arrows reach from there: Home, then
// Right once more than there are controls to reach.
inline TOneStop ReadAsOneStop(QWidget& box, const TTabWalk& walk) {
  TOneStop read;
  for (const QPointer<QWidget>& w : walk.Visited)
    if (w && w != &box && box.isAncestorOf(w)) read.Stops << w;
  for (QWidget* w : box.findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (!core::windows::HasClickHandler(w) && !qobject_cast<QAbstractButton*>(w)) continue;
    while (w->focusProxy()) w = w->focusProxy();
    read.Clickables.insert(w);
  }
  if (read.Stops.isEmpty()) return read;
  read.Stops.first()->setFocus(Qt::TabFocusReason);
  QSet<const QWidget*> stepped;
  const auto step = [&stepped](int key) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(focused, &press);
    stepped.insert(QApplication::focusWidget());
  };
  step(Qt::Key_Home);
  for (qsizetype press = 0; press <= read.Clickables.size(); ++press) step(Qt::Key_Right);
  for (QWidget* clickable : read.Clickables)
    if (!stepped.contains(clickable)) read.MissedByArrows << clickable;
  return read;
}

// Enter clicks `control` once, through every filter of the program as a
// user's key goes; the rehearsal keeps its handler from acting.
inline bool EnterClicks(QWidget& control) {
  const core::windows::TClickRehearsal rehearsal;
  control.setFocus(Qt::OtherFocusReason);
  if (!control.hasFocus()) return false;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(&control, &enter);
  return rehearsal.Clicks(&control) == 1;
}

}  // namespace zr::test
