// Only the sides a row shares with the rim are set in, so a header panel
// still runs from edge to edge under the line and only its contents move.
#include "core/windows/BorderRoom.h"

#include <QBoxLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace zr::core::windows {
namespace {

// Per side of a row, in the row's own margins: below `least` it is too near
// the rim and takes `given`; 0 where the row does not meet the rim.
struct TRoom {
  QMargins least;
  QMargins given;
};

int Side(int has, int least, int given) {
  return has < least ? given : has;
}

QMargins Raised(const QMargins& has, const TRoom& room) {
  const QMargins& l = room.least;
  const QMargins& g = room.given;
  return {Side(has.left(), l.left(), g.left()), Side(has.top(), l.top(), g.top()),
          Side(has.right(), l.right(), g.right()), Side(has.bottom(), l.bottom(), g.bottom())};
}

void Raise(QLayout& layout, const TRoom& room) {
  const QMargins raised = Raised(layout.contentsMargins(), room);
  if (raised != layout.contentsMargins()) layout.setContentsMargins(raised);
}

bool IsPlainPanel(const QWidget& widget) {
  const QByteArray kind = widget.metaObject()->className();
  return (kind == "QWidget" || kind == "QFrame") && widget.layout();
}

// The control stays where it is in the widget tree (and the focus chain);
// only a layout comes between it and the row.
void SetIn(QBoxLayout& rows, int index, const TRoom& room) {
  const int stretch = rows.stretch(index);
  QLayoutItem* row = rows.takeAt(index);
  auto* around = new QVBoxLayout;
  around->setObjectName(row->widget()->objectName());
  around->setSpacing(0);
  around->setContentsMargins(Raised({}, room));
  around->addItem(row);
  rows.insertLayout(index, around, stretch);
}

void KeepRowOff(QBoxLayout& rows, int index, const TRoom& room) {
  QLayoutItem* row = rows.itemAt(index);
  if (QLayout* nested = row->layout())
    Raise(*nested, room);
  else if (IsPlainPanel(*row->widget()))
    Raise(*row->widget()->layout(), room);
  else
    SetIn(rows, index, room);
}

// What the main layout's own margins leave for its rows to keep.
TRoom RowRoom(const QLayout& main) {
  const QMargins has = main.contentsMargins();
  const auto least = [](int margin) { return std::max(0, kBorderClearance - margin); };
  const auto given = [](int margin) { return std::max(0, kBorderRowMargin - margin); };
  return {{least(has.left()), least(has.top()), least(has.right()), least(has.bottom())},
          {given(has.left()), given(has.top()), given(has.right()), given(has.bottom())}};
}

// Only the sides in `meets` (1 where the row meets the rim).
TRoom Only(const TRoom& room, const QMargins& meets) {
  const auto pick = [&meets](const QMargins& m) {
    return QMargins(meets.left() ? m.left() : 0, meets.top() ? m.top() : 0,
                    meets.right() ? m.right() : 0, meets.bottom() ? m.bottom() : 0);
  };
  return {pick(room.least), pick(room.given)};
}

}  // namespace

void KeepRowsOffTheBorder(QWidget& window) {
  QLayout* main = window.layout();
  if (!main) return;
  const TRoom room = RowRoom(*main);
  auto* rows = qobject_cast<QBoxLayout*>(main);
  // Cells of a grid or a form are controls: the whole layout is set in.
  if (!rows)
    return Raise(*main,
                 {room.least + main->contentsMargins(), room.given + main->contentsMargins()});
  std::vector<int> placed;
  for (int i = 0; i < rows->count(); ++i)
    if (rows->itemAt(i)->widget() || rows->itemAt(i)->layout()) placed.push_back(i);
  if (placed.empty()) return;
  const QBoxLayout::Direction direction = rows->direction();
  const bool down = direction == QBoxLayout::TopToBottom || direction == QBoxLayout::BottomToTop;
  const bool reversed =
      direction == QBoxLayout::BottomToTop || direction == QBoxLayout::RightToLeft;
  // Every row meets the rim along the two long sides; the first and the last
  // rows (in the order shown) also at an end each.
  const QMargins sides = down ? QMargins(1, 0, 1, 0) : QMargins(0, 1, 0, 1);
  const QMargins start = down ? QMargins(0, 1, 0, 0) : QMargins(1, 0, 0, 0);
  const QMargins end = down ? QMargins(0, 0, 0, 1) : QMargins(0, 0, 1, 0);
  for (const int i : placed) {
    QMargins meets = sides;
    if (i == placed.front()) meets += reversed ? end : start;
    if (i == placed.back()) meets += reversed ? start : end;
    const TRoom kept = Only(room, meets);
    if (!kept.least.isNull()) KeepRowOff(*rows, i, kept);
  }
}

}  // namespace zr::core::windows
