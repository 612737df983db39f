// Height fitting of a container to its visible children.
#pragma once

#include <vector>

namespace zr::core::windows {

struct TChildExtent {
  bool Visible = true;
  bool IsPanel = false;
  double Height = 0;
  double MarginTop = 0;
  double MarginBottom = 0;
};

// The sum of the visible children's heights and margins (only panels when
// `panelsOnly`) plus the container's own padding, in single precision.
float FitHeight(const std::vector<TChildExtent>& children, double paddingTop, double paddingBottom,
                bool panelsOnly);

}  // namespace zr::core::windows
