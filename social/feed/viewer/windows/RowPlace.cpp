// The row keeps its own parent and owner: only its place is the layout's.
#include "social/feed/viewer/windows/RowPlace.h"

#include <QEvent>
#include <algorithm>

namespace zr::social::feed::viewer {

// Stands in a layout for a row the layout does not manage. The event filter copies the row's
// height and visibility to this widget; when the layout then moves or resizes it, PlaceRow hands
// position and width back to the row.
TRowPlace::TRowPlace(QWidget& row, int least)
    : QWidget(row.parentWidget()), row_(&row), least_(least) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  TakeRowHeight();
  setVisible(!row.isHidden());
  row.installEventFilter(this);
  row.raise();
}

TRowPlace::~TRowPlace() {
  if (row_) row_->removeEventFilter(this);
}

bool TRowPlace::eventFilter(QObject* watched, QEvent* event) {
  if (watched != row_) return false;
  switch (event->type()) {
    case QEvent::Resize:
      TakeRowHeight();
      break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      // isHidden() reads the row's own state, so a row under a hidden parent still counts as
      // shown.
      setVisible(!row_->isHidden());
      break;
    default:
      break;
  }
  return false;
}

void TRowPlace::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  PlaceRow();
}

void TRowPlace::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceRow();
}

void TRowPlace::TakeRowHeight() {
  setMinimumHeight(std::max(least_, row_->height()));
}

void TRowPlace::PlaceRow() {
  // x() and y() fit the row as they are, because both widgets share one parent.
  if (row_) row_->setGeometry(x(), y(), width(), row_->height());
}

}  // namespace zr::social::feed::viewer
