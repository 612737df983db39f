// Each panel's pass asks the panel around it for one of its own, which the
// next step runs; the requests are Qt's own, so a later turn finds none left.
#include "core/windows/LayoutNow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace zr::core::windows {

void LayOutAroundNow(QWidget* resized) {
  if (!resized) return;
  for (QWidget* panel = resized->parentWidget(); panel; panel = panel->parentWidget()) {
    QCoreApplication::sendPostedEvents(panel, QEvent::LayoutRequest);
    if (panel->isWindow()) return;
  }
}

}  // namespace zr::core::windows
