// Tab that follows the screen: the stops inside a marked container are
// visited in the order its layouts place them, whatever order they were made
// or moved in (tiles loaded later, a panel borrowed from another window).
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace zr::core::windows {

// As Qt's own Tab: a shown, enabled control that takes Tab and hands the
// keyboard to no proxy; and one large enough to show it has the keyboard. Of
// the radios of a choice, the checked one.
bool IsTabStop(const QWidget* w);

// From now on Tab and Shift+Tab, and the keyboard moves of the other rules,
// visit the stops inside `container` in layout order: the items of each
// layout in turn, then the children no layout places, row by row from the
// top, left to right within a row.
void TabFollowsLayout(QWidget* container);

// Every window of the program follows its layout from its first showing,
// unless it keeps an order of its own: marks `window` as one that does.
// Call before the window first shows.
void KeepOwnTabOrder(QWidget* window);
// Marks `window`, when no order of its own was asked for; windows only.
void TabFollowsLayoutUnlessKept(QWidget* window);

// Whether a shown container of `window` follows its layout.
bool HasLayoutContainer(const QWidget* window);

// The outermost marked container holding `control`; null when none does.
QWidget* LayoutContainerOf(const QWidget* control);

// While one lives, StopsInLayoutOrder answers each container from its first
// answer: for a walk of a whole window, during which nothing is laid out anew
// (a walk once round asks it again at every stop). One at a time, main thread.
class TLayoutOrderMemo final {
 public:
  TLayoutOrderMemo();
  ~TLayoutOrderMemo();
  TLayoutOrderMemo(const TLayoutOrderMemo&) = delete;
  TLayoutOrderMemo& operator=(const TLayoutOrderMemo&) = delete;
};

// The shown stops inside `container`, in layout order. A control that hands
// the keyboard to a part of its own (a tab widget to its tab bar) stands for
// that part. `placed`, when shown, is listed where it is laid out even if it
// is no stop (a keeper of the keyboard too small to show the mark).
QList<QWidget*> StopsInLayoutOrder(QWidget* container, const QWidget* placed = nullptr);

// Whether `a` is read before `b` among the widgets of one panel: a row above
// another, or, in one row, left of it. Two widgets share a row when the lower
// one's top is above the middle of the upper one.
bool ReadBefore(const QRect& a, const QRect& b);

// Where `control`, the control with the keyboard, stands in `stops`: the stop
// that is it or hands it the keyboard, else the innermost one holding it;
// -1 when none.
qsizetype StopIndex(const QList<QWidget*>& stops, const QWidget* control);

}  // namespace zr::core::windows
