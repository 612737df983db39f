// The pictures a label shows where an item has no picture of its own.
#pragma once

#include <QPixmap>
#include <array>

namespace zr::core::windows {

// Three head-and-shoulders outlines, told apart by their background: the
// neutral one (0) and the two gender ones (1, 2) that person rows ask for.
std::array<QPixmap, 3> DrawnPlaceholders();

}  // namespace zr::core::windows
