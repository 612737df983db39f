// A stop's mark is judged on the window's pixels with the keyboard on the
// stop, its mark shown and hidden, as the eye compares them.
#include "tests/app/TourStops.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "core/windows/OnClick.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tests/support/core/windows/TabWalk.h"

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

// Each control Tab landed on shows a mark one can see; a walk that never
// came back leaves the rest of Qt's stops to be judged too.
QStringList UnmarkedOf(QWidget* window, const QList<QWidget*>& stops, const test::TTabWalk& walk) {
  QList<QPointer<QWidget>> judged = walk.Visited;
  if (!walk.Back)
    for (QWidget* stop : stops)
      if (!judged.contains(stop)) judged << stop;
  QStringList unmarked;
  for (const QPointer<QWidget>& stop : judged) {
    if (!stop || !Shown(stop, window)) continue;
    stop->setFocus(Qt::TabFocusReason);
    // A control's focus handler may close or rebuild what it stands in.
    if (!stop || !window->isVisible()) break;
    if (!test::FocusMarkSeen(*window, *stop)) unmarked << NameOf(stop);
  }
  return unmarked;
}

}  // namespace

TStopFaults StopsOf(QWidget* window) {
  TStopFaults faults;
  faults.Active = window && window->isActiveWindow();
  if (!faults.Active) return faults;
  const QPointer<QWidget> before = window->focusWidget();
  const QList<QWidget*> stops = Stops(window);
  faults.Stops = int(stops.size());
  const bool chain = ChainWraps(window);
  const test::TTabWalk walk = test::WalkByTab(*window, stops.value(0));
  const bool inTable = walk.StaysIn && qobject_cast<QAbstractItemView*>(walk.StaysIn.data());
  faults.Wraps = chain && (walk.Back || stops.isEmpty() || inTable);
  faults.InTable = inTable;
  // A walk held in a table never saw the rest: there the policy tells.
  for (QWidget* control : test::Unreached(*window, walk))
    if (walk.Back || !(control->focusPolicy() & Qt::TabFocus))
      faults.Unreachable << NameOf(control);
  for (QWidget* control : window->findChildren<QWidget*>())
    if (walk.Reached.contains(control) && core::windows::HasClickHandler(control) &&
        test::Present(*control, *window) && !test::EnterClicks(*control))
      faults.EnterDead << NameOf(control);
  if (window->isVisible()) faults.Unmarked = UnmarkedOf(window, stops, walk);
  if (before && window->isVisible()) before->setFocus(Qt::OtherFocusReason);
  return faults;
}

}  // namespace zr::tour
