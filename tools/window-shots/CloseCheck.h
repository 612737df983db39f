// How a user closes a shown window without a window manager: Escape in it,
// else a visible close control of its own.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// Empty when the window closed; else one line saying it stayed. `closedBy`
// says how it closed. The window may be gone afterwards (deleted on close).
QStringList CloseFaults(QWidget& window, QString& closedBy);

}  // namespace zr::shots
