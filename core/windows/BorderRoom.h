// The rows of a window that draws its own border line keep their controls
// off that line: a panel's background may run under it, its controls not.
#pragma once

class QWidget;

namespace zr::core::windows {

// Pixels from the window's rim, the line included, that a control keeps at
// least.
inline constexpr int kBorderClearance = 4;
// What a row nearer the rim than that is set in to: the usual margin of a
// panel's controls.
inline constexpr int kBorderRowMargin = 6;

// Each row of the window's main layout that comes nearer the rim than the
// clearance is set in to the row margin: a plain panel or a nested layout by
// its own margins, any other control by a layout around it (named after it).
// Rows already clear are left as they are; a second call changes nothing.
void KeepRowsOffTheBorder(QWidget& window);

}  // namespace zr::core::windows
