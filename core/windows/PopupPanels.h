// Pop-up panels shown over a window's body (a notification callout, a search
// list): Escape closes them and, while one has the keyboard, Tab stays in it.
#pragma once

#include <QList>

class QObject;
class QWidget;

namespace zr::core::windows {

// From now on Escape in its window while `panel` is shown hides the panel
// first; a panel hidden with the keyboard inside gives it back to the
// opener's control that had it when the panel showed (the entry pressed to
// open it), else to the opener. Tab, Shift+Tab and the arrows stay inside
// the shown panel, and Tab from the opener enters it. `opener` may be null
// or hold several controls.
void MarkPopupPanel(QWidget* panel, QWidget* opener = nullptr);

// A shown pop-up panel lies over `control`: it shows no mark and is no stop.
// A panel that shows over the control with the keyboard takes the keyboard
// in, and gives it back when it hides.
bool UnderOpenPopup(const QWidget* control);

// The shown pop-up panel that holds `control`; null when none.
QWidget* OpenPopupAround(const QWidget* control);
// The shown pop-up panel that lies over `control`; null when none.
QWidget* PopupOver(const QWidget* control);

// The marked pop-up panels of `window`, shown or not.
QList<QWidget*> PopupPanelsOf(const QWidget* window);

// Watches keys for every marked panel; owned by `owner`.
void WatchPopupPanels(QObject* owner);

}  // namespace zr::core::windows
