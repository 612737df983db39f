// A new widget goes to the end of its window's focus chain; its stops are
// gathered first, as each move changes the chain being walked.
#include "social/relations/windows/RowTabOrder.h"

#include <QList>
#include <QWidget>

namespace zr::social::relations {

QWidget* FollowInTabOrder(QWidget* after, QWidget* row) {
  // Qt orders only controls that take the keyboard: a list box that takes
  // none hands its place to the stop before it.
  for (QWidget* start = after; after->focusPolicy() == Qt::NoFocus;) {
    after = after->previousInFocusChain();
    if (after == start) break;
  }
  QList<QWidget*> stops;
  if (row->focusPolicy() & Qt::TabFocus) stops << row;
  for (QWidget* w = row->nextInFocusChain(); w != row && row->isAncestorOf(w);
       w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) stops << w;
  for (QWidget* stop : stops) {
    QWidget::setTabOrder(after, stop);
    after = stop;
  }
  return after;
}

}  // namespace zr::social::relations
