// Rows fill from the left; an item wider than the room left starts a row.
#include "core/home/windows/FlowLayout.h"

#include <QWidget>
#include <algorithm>

namespace zr::core::home {

// Places visible items in rows and reports the height they need at a given width. Arrange does the
// work for both: heightForWidth runs it as a dry run, setGeometry moves the items.
TFlowLayout::TFlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setSpacing(spacing);
}

// Ends when takeAt returns null on the empty list. The items are owned here; their widgets are not
// deleted with them.
TFlowLayout::~TFlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
}

int TFlowLayout::count() const {
  return int(items_.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
  return items_.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
  return {};
}

bool TFlowLayout::hasHeightForWidth() const {
  return true;
}

int TFlowLayout::heightForWidth(int width) const {
  return Arrange(QRect(0, 0, width, 0), true);
}

QSize TFlowLayout::minimumSize() const {
  QSize size;
  // The largest single item sets the minimum, so the layout can shrink to one column.
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlowLayout::sizeHint() const {
  return minimumSize();
}

void TFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, false);
}

int TFlowLayout::Arrange(const QRect& rect, bool measureOnly) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x();
  int y = area.y();
  int rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->widget() && item->widget()->isHidden()) continue;
    const QSize size = item->sizeHint();
    // The first item of a row never wraps, however wide. QRect::right() is one less than the edge,
    // hence the + 1: at width 100 and spacing 10, two items of 45 end exactly at 100 and share a
    // row.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += rowHeight + spacing();
      rowHeight = 0;
    }
    if (!measureOnly) item->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + spacing();
    rowHeight = std::max(rowHeight, size.height());
  }
  return y + rowHeight - rect.y() + contentsMargins().bottom();
}

}  // namespace zr::core::home
