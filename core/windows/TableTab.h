// Tab in tables and lists: a list the user only reads lets Tab go to the
// window's next control, the arrows move inside it; a table with editable
// cells keeps Tab for its cells and Ctrl+Tab leaves it.
#pragma once

class QAbstractItemView;
class QObject;

namespace zr::core::windows {

// Whether the user types into the view's cells.
bool TypedInto(const QAbstractItemView& view);

// Watches every table and list from now on; owned by `owner`.
void WatchTableTab(QObject* owner);

}  // namespace zr::core::windows
