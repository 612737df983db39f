// Which of the page's side columns give way so that the feed stands beside
// the left column: first the year list, then the ads column, then the
// messenger column slides out, then the left column narrows; only when
// even that leaves too little room does the feed go above the left column.
#pragma once

namespace zr::social::page {

struct TPageRoom {
  // The feed's scroll box width with the year list and the ads column shown
  // and the messenger as it is.
  int Width = 0;
  // The left column and the feed side by side, with what the box takes
  // around them (scroll bar, margins, spacing).
  int Left = 0;
  int LeftNarrowest = 0;
  int Feed = 0;
  int Around = 0;
  // What each column gives back when it folds (0: it cannot fold now).
  int History = 0;
  int Ads = 0;
  int Messenger = 0;
};

struct TPageColumns {
  bool History = true;
  bool Ads = true;
  bool Messenger = true;
  int Left = 0;
  bool SideBySide = true;  // else the feed above the left column
};

TPageColumns FitPageColumns(const TPageRoom& room);

}  // namespace zr::social::page
