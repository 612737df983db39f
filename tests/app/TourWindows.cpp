// Windows are found by class, controls by object name, as the forms name them.
#include "tests/app/TourWindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "core/windows/EditorExits.h"
#include "core/windows/EnterButton.h"
#include "core/windows/TableTab.h"
#include "tools/window-shots/ChromeCheck.h"
#include "tools/window-shots/LayoutCheck.h"

namespace zr::tour {
namespace {

// A window kept on top stays there by design: it does not compete for the
// top place, nor does a window without the keyboard.
bool CompetesForTop(const QWidget* window) {
  return TakesKeyboard(window) && !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Brings the tab pages holding the control to the front.
void ShowTabsOf(QWidget* control) {
  for (QWidget* at = control; at && !at->isWindow(); at = at->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(at->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs) tabs->setCurrentWidget(at);
  }
}

QStringList FitFaults(const QWidget& window) {
  QStringList faults = shots::UnreachableButtons(window);
  const QScreen* screen = window.screen();
  const QRect frame = window.frameGeometry();
  if (!screen) return faults;
  const QRect free = screen->availableGeometry();
  if (const QString off = OffScreenFault(window); !off.isEmpty()) faults << off;
  // As tall as the free area: it was fitted, and sits in the middle. (A
  // window as wide as the screen by its own design, as the social page, may
  // stand at the top.)
  const QPoint off = frame.center() - free.center();
  if (frame.height() >= free.height() && (std::abs(off.x()) > 2 || std::abs(off.y()) > 2))
    faults << QStringLiteral("fitted window %1x%2 at %3,%4 is not centred")
                  .arg(frame.width())
                  .arg(frame.height())
                  .arg(frame.x())
                  .arg(frame.y());
  return faults;
}

}  // namespace

bool IsClientWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return widget->isWindow() && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
         type != Qt::Desktop && type != Qt::SplashScreen;
}

bool TakesKeyboard(const QWidget* window) {
  return window->windowType() != Qt::Tool && !window->testAttribute(Qt::WA_ShowWithoutActivating);
}

// As Qt decides it: the newest modal window blocks every window but itself
// and the windows it owns, as parent or as transient parent.
bool IsBlocked(const QWidget* window) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == window) return false;
  const QWindow* handle = window->windowHandle();
  const QWindow* modalHandle = modal->windowHandle();
  return !handle || !modalHandle || !modalHandle->isAncestorOf(handle, QWindow::IncludeTransients);
}

QString OffScreenFault(const QWidget& window) {
  const QScreen* screen = window.screen();
  const QRect frame = window.frameGeometry();
  if (!screen || screen->availableGeometry().contains(frame)) return {};
  return QStringLiteral("window %1x%2 at %3,%4 leaves the screen")
      .arg(frame.width())
      .arg(frame.height())
      .arg(frame.x())
      .arg(frame.y());
}

QString KindOf(const QWidget& window) {
  return QString::fromLatin1(window.metaObject()->className()).section(QStringLiteral("::"), -1);
}

QList<QWidget*> ShownWindows() {
  QList<QWidget*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (IsClientWindow(widget)) shown << widget;
  return shown;
}

QWidget* ShownWindowOfKind(const QString& kind) {
  for (QWidget* window : ShownWindows())
    if (KindOf(*window) == kind) return window;
  return nullptr;
}

QStringList ControlNames(QWidget& window) {
  QStringList names;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const bool presses = qobject_cast<const QAbstractButton*>(control) ||
                         control->cursor().shape() == Qt::PointingHandCursor;
    if (presses && !control->objectName().isEmpty() && !control->isHidden() &&
        control->isEnabled() && !names.contains(control->objectName()))
      names << control->objectName();
  }
  return names;
}

// Posts a press and a release at `at` in `target`, as the pointer gives them.
void PostClick(QWidget* target, QPointF at) {
  const QPointF global = target->mapToGlobal(at);
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                      Qt::LeftButton, Qt::LeftButton, {}));
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                      Qt::LeftButton, Qt::NoButton, {}));
}

// "List#N": row N of a list, table or drop-down list, once its load has
// brought it.
QString PressRow(QWidget& window, const QString& control) {
  const QString name = control.section(QLatin1Char('#'), 0, 0);
  const int row = control.section(QLatin1Char('#'), 1).toInt();
  if (auto* box = window.findChild<QComboBox*>(name)) {
    if (box->count() <= row)
      return QStringLiteral("no item %1 in %2 of %3").arg(row).arg(name, KindOf(window));
    box->setCurrentIndex(row);
    return {};
  }
  auto* view = window.findChild<QAbstractItemView*>(name);
  if (!view || !view->isVisible() || !view->model())
    return QStringLiteral("no shown list %1 in %2").arg(name, KindOf(window));
  if (view->model()->rowCount() <= row)
    return QStringLiteral("no row %1 in %2 of %3").arg(row).arg(name, KindOf(window));
  const QModelIndex index = view->model()->index(row, 0);
  view->scrollTo(index);
  PostClick(view->viewport(), QRectF(view->visualRect(index)).center());
  return {};
}

// The first shown control of the name; "Box/Name" looks only inside the
// widgets named Box, as rows of several lists repeat their controls' names.
QWidget* FirstShown(QWidget& window, const QString& control) {
  QList<QWidget*> scopes{&window};
  QString name = control;
  if (control.contains(QLatin1Char('/'))) {
    scopes = window.findChildren<QWidget*>(control.section(QLatin1Char('/'), 0, 0));
    name = control.section(QLatin1Char('/'), 1);
  }
  for (QWidget* scope : scopes)
    for (QWidget* named : scope->findChildren<QWidget*>(name)) {
      ShowTabsOf(named);
      if (named->isVisible()) return named;
    }
  return nullptr;
}

// "Field!": Enter in the field, as the user presses it.
QString PressEnterIn(QWidget& window, const QString& control) {
  auto* field = window.findChild<QLineEdit*>(control.chopped(1));
  if (!field || !field->isVisible())
    return QStringLiteral("no shown field %1 in %2").arg(control, KindOf(window));
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(field, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
  return {};
}

QString PressControl(QWidget& window, const QString& control) {
  // "Field=text" types the text into the field, as the user would first.
  if (control.contains(QLatin1Char('='))) {
    auto* field = window.findChild<QLineEdit*>(control.section(QLatin1Char('='), 0, 0));
    if (!field) return QStringLiteral("no field %1 in %2").arg(control, KindOf(window));
    field->setText(control.section(QLatin1Char('='), 1));
    return {};
  }
  if (control.endsWith(QLatin1Char('!'))) return PressEnterIn(window, control);
  if (control.contains(QLatin1Char('#'))) return PressRow(window, control);
  QWidget* target = FirstShown(window, control);
  if (!target || !target->isEnabled())
    return QStringLiteral("no shown control %1 in %2").arg(control, KindOf(window));
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return {};
  }
  // A picture or text that opens something on a click.
  PostClick(target, QRectF(target->rect()).center());
  return {};
}

TWindowState StateOf(QWidget* window) {
  TWindowState state;
  if (!window || !window->isVisible()) return state;
  state.Visible = true;
  state.Id = window->winId();
  state.Blocked = IsBlocked(window);
  state.TakesKeyboard = TakesKeyboard(window);
  state.Active = window->isActiveWindow();
  state.FitFaults = FitFaults(*window);
  state.Pos = window->pos();
  const QList<QPoint> points = shots::BackgroundPoints(*window, 1);
  state.Scale = window->devicePixelRatioF();
  // Just after showing under a window manager the native window's position
  // may still be the one before placement (mapToGlobal then points at the
  // screen's corner); the widget's own geometry is where it was placed.
  if (!points.isEmpty())
    state.Background =
        (QPointF(window->geometry().topLeft() + points.first()) * state.Scale).toPoint();
  for (QWidget* other : ShownWindows())
    if (other != window && CompetesForTop(other)) state.Others << other->winId();
  return state;
}

QString NotificationBarFault() {
  const QStringList hosts = {"TZRNewHome", "TAccountSocialForm", "TMarket"};
  const QList<QWidget*> shown = ShownWindows();
  if (std::none_of(shown.begin(), shown.end(),
                   [&hosts](const QWidget* w) { return hosts.contains(KindOf(*w)); }))
    return {};
  // Until the social page first borrows it the bar stays in the centre, which
  // never shows: only a host may not keep it hidden.
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->objectName() == QLatin1String("ImageZRFlow"))
      return widget->window()->isVisible() || !hosts.contains(KindOf(*widget->window()))
                 ? QString()
                 : QStringLiteral("the notification bar is left in hidden %1")
                       .arg(KindOf(*widget->window()));
  return {};
}

namespace {

// Closes the window as its own cancel would; answers its kind.
QString Dismiss(QWidget* window) {
  const QString kind = KindOf(*window);
  if (auto* dialog = qobject_cast<QDialog*>(window))
    dialog->reject();
  else
    window->close();
  if (window->isVisible()) window->hide();
  return kind;
}

}  // namespace

namespace {

bool Usable(const QWidget* control) {
  return control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
}

// One key to the control with the window's keyboard, through every filter.
void KeyToFocused(QWidget& window, int key, Qt::KeyboardModifiers mods) {
  QWidget* to = window.focusWidget();
  if (!to) return;
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(to, &press);
}

// Tab (Ctrl+Tab where Tab is the control's own) from `control` lands outside it.
bool Leaves(QWidget& window, QWidget* control, bool withCtrl) {
  control->setFocus(Qt::TabFocusReason);
  if (window.focusWidget() != control) return true;  // it cannot take the keyboard
  KeyToFocused(window, Qt::Key_Tab, withCtrl ? Qt::ControlModifier : Qt::NoModifier);
  const QWidget* now = window.focusWidget();
  return now != control && !control->isAncestorOf(now);
}

}  // namespace

QStringList KeyboardTraps(QWidget& window) {
  const QPointer<QWidget> before = window.focusWidget();
  QStringList traps;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!Usable(control)) continue;
    const auto* view = qobject_cast<QAbstractItemView*>(control);
    const bool keepsTab = core::windows::KeepsTab(*control);
    if (!view && !keepsTab) continue;
    const bool withCtrl = keepsTab || core::windows::TypedInto(*view);
    if (!Leaves(window, control, withCtrl))
      traps << control->objectName() + (withCtrl ? " (Ctrl+Tab)" : " (Tab)");
  }
  if (before) before->setFocus(Qt::OtherFocusReason);
  return traps;
}

QString EnterButtonName(QWidget& window) {
  for (QWidget* field : window.findChildren<QWidget*>()) {
    const auto* line = qobject_cast<QLineEdit*>(field);
    const bool oneLine =
        (line && !line->isReadOnly() && !line->parentWidget()->inherits("QAbstractSpinBox")) ||
        qobject_cast<QAbstractSpinBox*>(field);
    if (!oneLine || !field->isVisible() || !field->isEnabled()) continue;
    const QAbstractButton* button = core::windows::EnterButtonFor(field);
    return button ? button->objectName() : QStringLiteral("none");
  }
  return {};
}

QString FocusField(QWidget& window, const QString& field, const QString& text) {
  QLineEdit* line = nullptr;
  for (QLineEdit* named : window.findChildren<QLineEdit*>(field))
    if (named->isVisible() && named->isEnabled()) line = named;
  if (!line) return QStringLiteral("no shown field %1 in %2").arg(field, KindOf(window));
  if (!text.isEmpty()) line->setText(text);
  window.activateWindow();
  line->setFocus(Qt::OtherFocusReason);
  return {};
}

QStringList CloseAllBut(const QList<QPointer<QWidget>>& kept) {
  QStringList closed;
  for (int round = 0; round < 10; ++round) {
    // A modal window first: the windows under it wait for its loop to end.
    QWidget* newest = QApplication::activeModalWidget();
    if (newest && kept.contains(newest)) newest = nullptr;
    for (QWidget* window : ShownWindows())
      if (!newest && !kept.contains(window)) newest = window;
    if (!newest) break;
    closed << Dismiss(newest);
  }
  return closed;
}

QStringList CloseModals() {
  QStringList closed;
  for (int round = 0; round < 10; ++round) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) break;
    closed << Dismiss(modal);
  }
  return closed;
}

bool SaveScreen(const QString& path) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->grabWindow(0).save(path);
}

}  // namespace zr::tour
