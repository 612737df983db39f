// Rows added to a list after its pager was built join the Tab order where
// they stand on the screen, not after everything else of the window.
#pragma once

class QWidget;

namespace zr::social::relations {

// Moves the Tab stops of `row` (itself and what it holds, in their order) to
// follow `after` (or the stop before it, when it takes no keyboard); answers
// the last of them.
QWidget* FollowInTabOrder(QWidget* after, QWidget* row);

}  // namespace zr::social::relations
