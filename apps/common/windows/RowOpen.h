// A list's row that opens something on a double click opens on Enter too.
#pragma once

#include <functional>

class QAbstractItemView;

namespace zr::apps {

// A double click in `view` or Enter in it runs `open` with the row the
// keyboard is on; nothing while no row is current.
void OnRowOpen(QAbstractItemView* view, std::function<void(int row)> open);

}  // namespace zr::apps
