// What the tour reads of the program's windows and does to them; every
// function here runs on the main thread.
#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace zr::tour {

// The class of a window without its namespace.
QString KindOf(const QWidget& window);

// Kept from input by the open modal window, as Qt decides it.
bool IsBlocked(const QWidget* window);

// Empty while the window's frame lies inside its screen's free area.
QString OffScreenFault(const QWidget& window);

// A shown client window: no pop-up, menu or tool tip.
bool IsClientWindow(const QWidget* widget);
// Notices and floating tools never take the keyboard.
bool TakesKeyboard(const QWidget* window);

// The shown client windows: no pop-ups, menus or tool tips.
QList<QWidget*> ShownWindows();
QWidget* ShownWindowOfKind(const QString& kind);

// The named controls the user can press, on every tab.
QStringList ControlNames(QWidget& window);

// Posts a click on the control named `control` in `window`, after showing
// the tab it lies on; an error text when there is no such control or row yet.
// "Field=text" types the text into that field, "Field!" presses Enter in it,
// "List#N" clicks row N of that list or table (chooses item N of a
// drop-down list), "Box/Name" the first shown
// control of the name inside a widget named Box.
QString PressControl(QWidget& window, const QString& control);

// A shown window as the checks need it.
struct TWindowState {
  bool Visible = false;
  qulonglong Id = 0;
  // Kept from input by an open modal window.
  bool Blocked = false;
  // Not a notice or a floating tool.
  bool TakesKeyboard = false;
  // The program counts it the active window: it has read the focus X gave
  // it, as it has before any key the user presses there.
  bool Active = false;
  QStringList FitFaults;
  QPoint Pos;
  // A point of its background on the screen in the X server's pixels, when
  // it has one.
  std::optional<QPoint> Background;
  // X server pixels per window pixel (a scaled screen has more).
  qreal Scale = 1;
  // The other shown windows that could be above it.
  QList<qulonglong> Others;
};
TWindowState StateOf(QWidget* window);

// Empty while the notification bar is in a shown window, or while none of
// the windows that show it (home, social page, market) is shown.
QString NotificationBarFault();
// The tables and editors of the window that keep the keyboard: a list read
// only that Tab does not leave, a table typed into or an editor keeping Tab
// that Ctrl+Tab does not leave. Keys go through the program's own rules,
// which answer only in the active window: the window must be active.
QStringList KeyboardTraps(QWidget& window);
// The button Enter presses in the window's first shown one-line field, as
// "none" when it presses none, empty when the window has no such field.
QString EnterButtonName(QWidget& window);

// Types `text` into the shown field named `field` and gives it the keyboard;
// an error text when there is no such field.
QString FocusField(QWidget& window, const QString& field, const QString& text);

// Closes the shown windows not in `kept`, the newest first; answers their kinds.
QStringList CloseAllBut(const QList<QPointer<QWidget>>& kept);

// Closes the open modal windows, the newest first; answers their kinds.
QStringList CloseModals();

// The whole screen as a PNG.
bool SaveScreen(const QString& path);

}  // namespace zr::tour
