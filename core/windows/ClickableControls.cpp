// The pointing hand, unless the control's code chose a cursor of its own.
#include "core/windows/ClickableControls.h"

#include <QWidget>

namespace zr::core::windows {

void MarkClickable(QWidget* control) {
  if (control && !control->testAttribute(Qt::WA_SetCursor))
    control->setCursor(Qt::PointingHandCursor);
}

}  // namespace zr::core::windows
