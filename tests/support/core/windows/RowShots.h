// Test support: the keyboard's current row of a list or table as the eye
// finds it on the window's pixels, the view with the keyboard and without.
#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "core/windows/FocusMark.h"
#include "tests/support/core/windows/FocusShots.h"

namespace zr::test {

// The cells of the row in sight, in the view's viewport.
inline QRect RowInSight(const QAbstractItemView& view, const QModelIndex& index) {
  QRect row;
  const int columns = index.model()->columnCount(index.parent());
  for (int column = 0; column < columns; ++column)
    row |= view.visualRect(index.sibling(index.row(), column));
  return row & view.viewport()->rect();
}

struct TRowLook {
  // Pixels of the current row, and of another row in sight (none: -1), that
  // change when the keyboard leaves the view.
  int Current = 0;
  int Other = -1;
  // A line along the current row (the current cell, where the view selects cells).
  int Needed = 0;
  bool Shown() const { return Current >= Needed && Other <= 0; }
};

// The view's rows with the keyboard in it (the ring round the view hidden a
// moment) and with the keyboard gone from it, then given back.
inline TRowLook CurrentRowLook(QWidget& window, QAbstractItemView& view) {
  TRowLook look;
  const QModelIndex current = view.currentIndex();
  if (!current.isValid() || !view.hasFocus()) return look;
  const QRect row = RowInSight(view, current);
  QRect other;
  for (int r = 0; r < view.model()->rowCount(current.parent()) && other.isEmpty(); ++r)
    if (r != current.row()) other = RowInSight(view, view.model()->index(r, 0, current.parent()));
  const bool rows = view.selectionBehavior() == QAbstractItemView::SelectRows;
  look.Needed = std::max((rows ? row : view.visualRect(current) & row).width(), 1);
  QWidget& viewport = *view.viewport();
  auto* mark = const_cast<QWidget*>(core::windows::FocusMarkOf(&view));
  if (mark) mark->hide();
  const QImage rowWith = ControlShot(window, viewport, row);
  const QImage otherWith = other.isEmpty() ? QImage() : ControlShot(window, viewport, other);
  if (mark) mark->show();
  const QPointer<QAbstractItemView> guard(&view);
  view.clearFocus();
  if (!guard) return look;
  look.Current = SeenChanges(rowWith, ControlShot(window, viewport, row));
  if (!other.isEmpty()) look.Other = SeenChanges(otherWith, ControlShot(window, viewport, other));
  view.setFocus(Qt::OtherFocusReason);
  return look;
}

}  // namespace zr::test
