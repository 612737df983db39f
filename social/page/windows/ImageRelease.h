// The picture release of rows scrolled out of view: their pictures show the
// one placeholder file and come back from their own files, never fetched
// again, when the rows return into view.
#pragma once

#include <QString>

#include "social/page/neighbours/FeedServices.h"

class QWidget;

namespace zr::social::page {

// TagFloat of a row's first picture while the placeholder shows.
inline constexpr double kTagPlaceholder = 11;

// "Empty.jpg" beside the program.
QString PlaceholderFile();

struct TReleaseView {
  QWidget* Contents = nullptr;  // what the row's position is measured in
  double Height = 0;            // H
  double Position = 0;          // V
};

// One row of a release pass. `onlyUnmarked`: the page suggestion rows
// release only while their mark is 0.
void ReleaseRow(const TReleasable& row, const TReleaseView& view, bool onlyUnmarked);

}  // namespace zr::social::page
