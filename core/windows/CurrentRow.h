// The keyboard's current row in a list or table: with the keyboard in the
// view, the mark's ring goes round it (round the current cell where the view
// selects cells), and in a view that selects rows it is the selected row, so
// the buttons that act on the selected row act on the one shown.
#pragma once

class QAbstractItemView;
class QCoreApplication;
class QObject;
class QPainter;
class QStyleOptionViewItem;
class QWidget;

namespace zr::core::windows {

// A list, table or tree whose items the keyboard walks (no header).
const QAbstractItemView* ItemViewOf(const QWidget* widget);

// Over one item as it is drawn: its part of the ring round the current row.
void PaintCurrentRowPart(QPainter& painter, const QStyleOptionViewItem& item,
                         const QAbstractItemView& view);

// From now on a view that selects rows, entered by the keyboard, selects the
// row it enters on (its first row when none is current yet), and a view's
// current row is drawn anew wherever it moves. The watcher is a child of
// `owner`.
void ShowCurrentRows(QCoreApplication& app, QObject* owner);

}  // namespace zr::core::windows
