// Sizes of thumbnails and of a fitted preview: pure arithmetic.
#pragma once

#include <optional>
#include <utility>

namespace zr::core {

// The TagString that marks a control as a full-size picture's preview.
inline constexpr auto kThumbPreviewTag = "Thumb4-Preview";

// A picture of w × h scaled so its longer side is at most `bound`, sides
// rounded to the nearest integer with halves to even.
std::pair<int, int> ThumbSize(int w, int h, int bound);

// The fitted size of a preview of w × h in a panel of W × H; none when a
// side is not positive.
std::optional<std::pair<int, int>> ResizeThumbSize(int w, int h, int W, int H);

}  // namespace zr::core
