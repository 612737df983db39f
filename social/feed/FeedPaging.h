// The search of a new-activities reply for the viewer's own activity, and
// the walk that lifts a newer item above the older ones.
#pragma once

#include <QtGlobal>
#include <optional>
#include <span>

#include "social/feed/ActivityColumns.h"

namespace zr::social::feed {

// The first row by the viewer (slot 4) that, off the own page, was posted on
// the page shown (slot 45).
std::optional<int> FindOwnActivity(const TActivityColumns& columns, int rows, qint64 viewerUserID,
                                   bool ownPage, qint64 pageUserID);

// An item as the walk sees it.
struct TItemPlace {
  bool Shown = false;  // built and visible
  qint64 NEng = 0;
  int Y = 0;
};

// The new top of item `index`: 12 above the topmost built, visible, older
// item above it among items 0 to count - 2. None when it stays.
std::optional<int> RepositionY(std::span<const TItemPlace> items, int index);

}  // namespace zr::social::feed
