// Two stops are compared where their branches part: the panels holding them
// side by side are read as panels, so a column beside another is read whole
// before the next, as the layout rule walks it.
#include "tools/window-shots/TabOrderCheck.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "core/windows/FocusWalk.h"
#include "core/windows/LayoutTabOrder.h"

namespace zr::shots {
namespace {

// Windows whose Tab keeps another order than the reading one, and why; a
// window that needs one is named here. None does today.
const std::vector<std::pair<const char*, const char*>> kOtherOrder = {};

bool KeepsOtherOrder(const QString& name) {
  for (const auto& [window, why] : kOtherOrder)
    if (name == QLatin1String(window)) return true;
  return false;
}

// Its class, name and place in the window, to find it by.
QString NameOf(const QWidget* w) {
  const QPoint at = w->mapTo(w->window(), QPoint());
  return QStringLiteral("%1/%2 at %3,%4 %5x%6")
      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
      .arg(at.x())
      .arg(at.y())
      .arg(w->width())
      .arg(w->height());
}

// The child of `parent` that holds `w`, or `w` itself.
const QWidget* BranchUnder(const QWidget* parent, const QWidget* w) {
  while (w->parentWidget() != parent) w = w->parentWidget();
  return w;
}

const QWidget* CommonParent(const QWidget* a, const QWidget* b) {
  for (const QWidget* p = a->parentWidget(); p; p = p->parentWidget())
    if (p->isAncestorOf(b)) return p;
  return nullptr;
}

// The layout items from `layout` down to the one that places `w`; empty
// when `layout` does not place it.
QList<QLayoutItem*> PathTo(QLayout* layout, const QWidget* w) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == w) return {item};
    if (QLayout* inner = item->layout()) {
      QList<QLayoutItem*> path = PathTo(inner, w);
      if (!path.isEmpty()) {
        path.prepend(item);
        return path;
      }
    }
  }
  return {};
}

// Where the two branches part: the two items of the innermost layout that
// holds both (a column of a row is read as a column), else the branches.
std::pair<QRect, QRect> PartingPlaces(const QWidget* parent, const QWidget* a, const QWidget* b) {
  QList<QLayoutItem*> pathA, pathB;
  if (QLayout* layout = parent->layout()) {
    pathA = PathTo(layout, a);
    pathB = PathTo(layout, b);
  }
  if (pathA.isEmpty() || pathB.isEmpty()) return {a->geometry(), b->geometry()};
  qsizetype i = 0;
  while (i + 1 < pathA.size() && i + 1 < pathB.size() && pathA[i] == pathB[i]) ++i;
  return {pathA[i]->geometry(), pathB[i]->geometry()};
}

// Tab from `from` to `to` goes back: `to` is read before `from`.
bool GoesBack(const QWidget* from, const QWidget* to) {
  if (from->isAncestorOf(to) || to->isAncestorOf(from)) return false;
  const QWidget* parent = CommonParent(from, to);
  if (!parent) return false;
  const auto [fromAt, toAt] =
      PartingPlaces(parent, BranchUnder(parent, from), BranchUnder(parent, to));
  return core::windows::ReadBefore(toAt, fromAt);
}

void PressTab() {
  if (QWidget* to = QApplication::focusWidget()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    if (QWidget* still = QApplication::focusWidget()) QApplication::sendEvent(still, &release);
  }
  QApplication::processEvents();
}

}  // namespace

// One Tab round from the window's first control. Each move is judged as it
// is made: a long list binds its few rows to other records as it scrolls, so
// where a control stood is only known at the time.
QStringList TabOrderFaults(QWidget& window, const QString& name) {
  constexpr int kLongestRound = 400;
  QStringList faults;
  if (KeepsOtherOrder(name)) return faults;
  QWidget* first = core::windows::FirstControlIn(&window);
  if (!first) return faults;
  // A key pressed first, as a user's round starts: the window's opening
  // rule then leaves the keyboard where the round puts it.
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(&window, &shift);
  first->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QList<QPointer<QWidget>> visited;
  QPointer<QWidget> from;
  QString fromName;
  for (int i = 0; i < kLongestRound; ++i) {
    QWidget* now = QApplication::focusWidget();
    if (!now || now->window() != &window || visited.contains(now)) break;
    if (from && GoesBack(from, now))
      faults << QStringLiteral("Tab goes back from %1 to %2").arg(fromName, NameOf(now));
    visited << now;
    from = now;
    fromName = NameOf(now);
    PressTab();
  }
  return faults;
}

}  // namespace zr::shots
