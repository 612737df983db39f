// The row is the current one: the press of a double click has made the row
// under the pointer current, and Enter acts where the arrows left it.
#include "apps/common/windows/RowOpen.h"

#include <QAbstractItemView>

#include "core/windows/OnClick.h"

namespace zr::apps {

void OnRowOpen(QAbstractItemView* view, std::function<void(int row)> open) {
  core::windows::OnDoubleClick(view, [view, open = std::move(open)] {
    const QModelIndex current = view->currentIndex();
    if (current.isValid()) open(current.row());
  });
}

}  // namespace zr::apps
