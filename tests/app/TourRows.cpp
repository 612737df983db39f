// The rows are judged on the window's pixels, as the eye compares them.
#include "tests/app/TourRows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>

#include "core/windows/CurrentRow.h"
#include "core/windows/FocusMark.h"
#include "tests/support/core/windows/RowShots.h"

namespace zr::tour {
namespace {

// Falls back to the class name, so a view without an object name can still be told in a fault.
QString NameOf(const QWidget& view) {
  return view.objectName().isEmpty() ? QString::fromLatin1(view.metaObject()->className())
                                     : view.objectName();
}

// A view with rows the keyboard can walk to, in sight.
bool Judged(QAbstractItemView& view, const QWidget& window) {
  // A view inside a child window of its own is left out, as is an empty one, where Down has no row
  // to go to.
  return view.window() == &window && view.isVisible() && view.isEnabled() &&
         !view.visibleRegion().isEmpty() && (view.focusPolicy() & Qt::TabFocus) &&
         core::windows::CarriesMark(&view) && view.model() &&
         view.model()->rowCount(view.rootIndex()) > 0;
}

// Where a keyboard move selects, and the items are whole rows.
bool SelectsRows(const QAbstractItemView& view) {
  const auto mode = view.selectionMode();
  // A list view counts whatever its selection behaviour, since Qt's default there is single items
  // and each item is a row already.
  return (mode == QAbstractItemView::SingleSelection ||
          mode == QAbstractItemView::ExtendedSelection) &&
         (view.selectionBehavior() == QAbstractItemView::SelectRows ||
          qobject_cast<const QListView*>(&view));
}

// False without a current row too, so a row-selecting view that takes the keyboard with none is
// told as a fault.
bool CurrentSelected(const QAbstractItemView& view) {
  const QModelIndex current = view.currentIndex();
  return current.isValid() && view.selectionModel()->isRowSelected(current.row(), current.parent());
}

// Sent straight to the view and handled before the call returns, so the caller can read the new
// current row at once.
void PressDown(QWidget& view) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&view, &release);
}

// An empty answer means no fault, or that the view lost the keyboard or went away and could not be
// judged.
QString RowFault(QWidget& window, QAbstractItemView& view) {
  const QPointer<QAbstractItemView> guard(&view);
  view.setFocus(Qt::TabFocusReason);
  if (!guard || !view.hasFocus()) return {};  // a rule passed the keyboard on: no stop
  if (SelectsRows(view) && !CurrentSelected(view))
    return QStringLiteral("the row the keyboard enters on is not selected");
  PressDown(view);
  if (!guard || !view.hasFocus()) return {};
  if (!view.currentIndex().isValid()) return QStringLiteral("no current row after Down");
  if (SelectsRows(view) && !CurrentSelected(view))
    return QStringLiteral("the selection stays behind the current row after Down");
  const test::TRowLook look = test::CurrentRowLook(window, view);
  if (look.Shown()) return {};
  return QStringLiteral(
             "row %1 is no different as current (%2 pixels change, %3 needed; %4 on another row)")
      .arg(guard ? guard->currentIndex().row() : -1)
      .arg(look.Current)
      .arg(look.Needed)
      .arg(look.Other);
}

}  // namespace

TRowFaults RowsOf(QWidget* window) {
  TRowFaults faults;
  faults.Active = window && window->isActiveWindow();
  // Here the faults are empty and Views is 0 although nothing was judged, so read Active first.
  if (!faults.Active) return faults;
  const QPointer<QWidget> before = window->focusWidget();
  // Gathered before any view takes the keyboard, as that may change the window's children; the
  // guarded pointers turn null for views deleted meanwhile.
  QList<QPointer<QAbstractItemView>> views;
  for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
    if (core::windows::ItemViewOf(view) && Judged(*view, *window)) views << view;
  for (const QPointer<QAbstractItemView>& view : views) {
    // Taking the keyboard may close or rebuild what the view stands in.
    if (!window->isVisible()) break;
    // Judged again because an earlier view's turn may have hidden, disabled or emptied this one.
    if (!view || !Judged(*view, *window)) continue;
    ++faults.Views;
    if (const QString fault = RowFault(*window, *view); !fault.isEmpty())
      faults.Faults << (view ? NameOf(*view) : QStringLiteral("a list")) + QStringLiteral(": ") +
                           fault;
  }
  // Only the keyboard is put back here, not the current rows that Down moved.
  if (before && window->isVisible()) before->setFocus(Qt::OtherFocusReason);
  return faults;
}

}  // namespace zr::tour
