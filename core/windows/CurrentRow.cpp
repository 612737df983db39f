// Each item is drawn by itself, so each draws its part of the ring, cut to
// its own area: the ring follows the row through scrolling and resizing
// with no widget of its own to keep in place.
#include "core/windows/CurrentRow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionViewItem>

#include "core/windows/MarkPainter.h"
#include "core/windows/WidgetFilter.h"

namespace zr::core::windows {
namespace {

constexpr auto kRepaintsRows = "zrRepaintsCurrentRow";

bool SelectsRows(const QAbstractItemView& view) {
  return view.selectionBehavior() == QAbstractItemView::SelectRows;
}

bool HasKeyboard(const QAbstractItemView& view) {
  return view.hasFocus() || view.viewport()->hasFocus();
}

bool InCurrentRow(const QAbstractItemView& view, const QModelIndex& index) {
  const QModelIndex current = view.currentIndex();
  if (!current.isValid() || !index.isValid()) return false;
  if (!SelectsRows(view)) return index == current;
  return index.row() == current.row() && index.parent() == current.parent();
}

// The area the ring goes round, in the view's viewport: the cells of the
// row shown, or the one cell.
QRect RingedArea(const QAbstractItemView& view, const QModelIndex& index) {
  if (!SelectsRows(view)) return view.visualRect(index);
  QRect row;
  const int columns = index.model()->columnCount(index.parent());
  for (int column = 0; column < columns; ++column)
    row |= view.visualRect(index.sibling(index.row(), column));
  return row;
}

// Where the keyboard enters a view with no current item: its first item shown.
QModelIndex FirstItem(const QAbstractItemView& view) {
  const QAbstractItemModel* model = view.model();
  if (!model) return {};
  const QModelIndex root = view.rootIndex();
  const int columns = model->columnCount(root);
  for (int row = 0; row < model->rowCount(root); ++row)
    for (int column = 0; column < columns; ++column) {
      const QModelIndex index = model->index(row, column, root);
      if ((index.flags() & Qt::ItemIsEnabled) && !view.visualRect(index).isEmpty()) return index;
    }
  return {};
}

// A view whose keyboard moves select, and whose items are whole rows.
bool KeyboardSelectsRows(const QAbstractItemView& view) {
  const auto mode = view.selectionMode();
  if (mode != QAbstractItemView::SingleSelection && mode != QAbstractItemView::ExtendedSelection)
    return false;
  return SelectsRows(view) || qobject_cast<const QListView*>(&view);
}

// Before the view's own handler, which would make its first item current
// and leave it unselected: a button acting on the selected row would then
// act on none, or on another than the one the ring shows.
void SelectRowEntered(QAbstractItemView& view) {
  QItemSelectionModel* selection = view.selectionModel();
  if (!selection || !KeyboardSelectsRows(view)) return;
  QModelIndex current = view.currentIndex();
  if (!current.isValid()) current = FirstItem(view);
  if (!current.isValid()) return;
  const bool selected = SelectsRows(view)
                            ? selection->isRowSelected(current.row(), current.parent())
                            : selection->isSelected(current);
  // A choice of several rows (Extended) stays the user's.
  if (selected ||
      (selection->hasSelection() && view.selectionMode() == QAbstractItemView::ExtendedSelection)) {
    if (current != view.currentIndex())
      selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    return;
  }
  QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
  if (SelectsRows(view)) flags |= QItemSelectionModel::Rows;
  selection->setCurrentIndex(current, flags);
}

// A view draws anew only the cells whose current state changed; the ring
// round a row crosses all of the row's cells.
void RepaintRowsOnMove(QAbstractItemView& view) {
  QItemSelectionModel* selection = view.selectionModel();
  if (!selection || selection->property(kRepaintsRows).toBool()) return;
  selection->setProperty(kRepaintsRows, true);
  QObject::connect(selection, &QItemSelectionModel::currentRowChanged, &view,
                   [view = QPointer<QAbstractItemView>(&view)] {
                     if (view && SelectsRows(*view)) view->viewport()->update();
                   });
}

class TCurrentRows final : public TWidgetFilter {
 public:
  using TWidgetFilter::TWidgetFilter;

 protected:
  void WidgetEvent(QWidget* widget, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return;
    auto* view = const_cast<QAbstractItemView*>(ItemViewOf(widget));
    if (!view) return;
    RepaintRowsOnMove(*view);
    // A click chooses its own row.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) SelectRowEntered(*view);
  }
};

}  // namespace

const QAbstractItemView* ItemViewOf(const QWidget* widget) {
  const auto* view = qobject_cast<const QAbstractItemView*>(widget);
  return view && !qobject_cast<const QHeaderView*>(view) ? view : nullptr;
}

void PaintCurrentRowPart(QPainter& painter, const QStyleOptionViewItem& item,
                         const QAbstractItemView& view) {
  if (!HasKeyboard(view) || !InCurrentRow(view, item.index)) return;
  // The item may be drawn elsewhere than in the viewport (a dragged row's picture).
  const QRect shown = view.visualRect(item.index);
  if (shown.isEmpty()) return;
  const QRect ringed =
      RingedArea(view, item.index).translated(item.rect.topLeft() - shown.topLeft());
  painter.save();
  painter.setClipRect(item.rect, Qt::IntersectClip);
  PaintMarkRing(painter, ringed);
  painter.restore();
}

void ShowCurrentRows(QCoreApplication& app, QObject* owner) {
  app.installEventFilter(new TCurrentRows(owner));
}

}  // namespace zr::core::windows
