// The control hidden under the keyboard is the one nearest the window's
// body: its panel is the deepest one holding it that is not the window.
#include "tools/window-shots/KeyboardCheck.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/windows/PopupPanels.h"
#include "tests/support/core/windows/FocusChainGuard.h"

namespace zr::shots {
namespace {

// The window's own pop-ups, then a pop-up of the check's own over the left
// of its body, as the header's search list lies over the social page.
// The window owns the check's pop-up; the check removes it when done.
QList<QPointer<QWidget>> Overs(QWidget& window, QPointer<QWidget>& laid) {
  QList<QPointer<QWidget>> overs;
  for (QWidget* panel : core::windows::PopupPanelsOf(&window)) overs << panel;
  laid = new QFrame(&window);
  auto* button = new QPushButton(QStringLiteral("Close"), laid);
  (new QVBoxLayout(laid))->addWidget(button);
  laid->setGeometry(0, 40, window.width() * 2 / 5, window.height() - 40);
  laid->hide();
  core::windows::MarkPopupPanel(laid);
  overs << laid;
  return overs;
}

void Open(QWidget& over) {
  if (over.size().isEmpty()) over.resize(over.window()->width() / 2, over.window()->height() / 2);
  over.show();
  over.raise();
}

// The stops outside `over`, each in a panel that can hide.
QList<QPointer<QWidget>> Hideable(QWidget& window, const QWidget* over) {
  QList<QPointer<QWidget>> found;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (over->isAncestorOf(w) || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (w->parentWidget() && w->parentWidget() != &window) found << w;
  }
  return found;
}

QString NameOf(const QWidget* w) {
  return w ? QStringLiteral("%1/%2").arg(QString::fromLatin1(w->metaObject()->className()),
                                         w->objectName())
           : QStringLiteral("(none)");
}

// One action, guarded: the chain it starts; empty when it ended.
QString Act(test::TFocusChainGuard& guard, const QString& what, const std::function<void()>& act) {
  guard.Start();
  act();
  QApplication::processEvents();
  return guard.Tripped() ? what + QStringLiteral(": moves without end: ") + guard.Chain()
                         : QString();
}

void SendKey(int key, Qt::KeyboardModifiers mods) {
  if (QWidget* to = QApplication::focusWidget()) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(to, &press);
  }
}

// Tab and Shift+Tab from `control`, then its panel hidden, with `over` open.
QStringList Tried(test::TFocusChainGuard& guard, QWidget& over, QPointer<QWidget> control) {
  QStringList faults;
  const QPointer<QWidget> panel = control->parentWidget();
  for (const auto& [what, key] : {std::pair{"Tab", Qt::Key_Tab}, {"Shift+Tab", Qt::Key_Backtab}}) {
    if (!control || !control->isVisible()) return faults;
    Open(over);
    control->setFocus(Qt::MouseFocusReason);
    const auto mods = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    faults << Act(guard, QString::fromLatin1(what) + QStringLiteral(" from ") + NameOf(control),
                  [key, mods] { SendKey(key, mods); });
  }
  if (!control || !control->isVisible() || !panel) return faults;
  Open(over);
  control->setFocus(Qt::MouseFocusReason);
  faults << Act(guard, QStringLiteral("hiding the panel of ") + NameOf(control),
                [panel] { panel->hide(); });
  if (panel) panel->show();
  return faults;
}

}  // namespace

QStringList KeyboardFaults(QWidget& window) {
  // Enough controls spread over the window to meet each of its panels.
  constexpr qsizetype kTried = 150;
  test::TFocusChainGuard guard;
  QPointer<QWidget> laid;
  QStringList faults;
  for (const QPointer<QWidget>& over : Overs(window, laid)) {
    if (!over) continue;
    Open(*over);
    QApplication::processEvents();
    const QList<QPointer<QWidget>> controls = Hideable(window, over);
    const qsizetype step = std::max<qsizetype>(1, controls.size() / kTried);
    for (qsizetype i = 0; i < controls.size() && faults.isEmpty(); i += step)
      if (controls[i] && over) faults << Tried(guard, *over, controls[i]);
    if (over) over->hide();
    faults.removeAll(QString());
  }
  delete laid.data();
  return faults;
}

}  // namespace zr::shots
