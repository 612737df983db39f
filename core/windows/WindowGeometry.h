// Where a control sits in its window or on the screen, and fitting a
// container's height to its children.
#pragma once

#include "core/records/ClientRecords.h"

class QObject;
class QTableView;
class QWidget;

namespace zr::core::windows {

// The nearest enclosing window (the object itself when it is one).
QWidget* GetParentWindow(QObject* component);

// A window or dialog of the program; popups, tool tips, menus and the like
// place themselves and are not dragged.
bool IsProgramWindow(const QWidget* widget);

// Moves the window to the middle of its screen's free area; with no window
// manager a window would otherwise open at the top-left corner.
void CentreOnScreen(QWidget* window);
// Moves the window to the middle of its parent's window when that one is
// shown, else to the middle of the screen; kept inside the screen.
void CentreOverParent(QWidget* window);

// Widens each column narrower than its header's text, so no header is cut,
// and from then on each column narrower than its cells' texts (never narrows).
void FitSectionsToHeaders(QTableView* view);
// Widens each shown column narrower than its cells' texts.
void WidenSectionsToCells(QTableView* view);

// The control's position in its window's client area; with ScreenAsOrigine
// the client area's screen position is added. No control: RootForm false.
records::TZRPosition GetComponentPositionToFormNew(QWidget* control, bool ScreenAsOrigine);
// The control's position inside `ancestor` plus the ancestor's own position;
// RootForm false when `ancestor` does not enclose the control.
records::TZRPosition GetComponentPositionToFormNewP2P(QWidget* control, QWidget* ancestor);

// Sets the control's height to its visible children's heights (only panels
// for AutosizePanel) plus its padding; the height is in ResultSingle.
records::TAllResultType Autosize(QWidget* control);
records::TAllResultType AutosizePanel(QWidget* control);

}  // namespace zr::core::windows
