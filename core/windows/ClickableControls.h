// The pointing hand alone, for click helpers that have not moved to OnClick:
// it makes no Tab stop and no key click; OnClick does.
#pragma once

class QWidget;

namespace zr::core::windows {

// Gives `control` the pointing hand unless it has a cursor of its own.
void MarkClickable(QWidget* control);

}  // namespace zr::core::windows
