// The two picture grids' tile placement.
#include <gtest/gtest.h>

#include "social/relations/TileGrid.h"

namespace zr::social::relations {
namespace {

TEST(TileGrid, ImageTilesFiveToARowWithOneUnitGaps) {
  const QRect proto(10, 20, 100, 150);
  EXPECT_EQ(ImageTilePlace(proto, 0), QPoint(11, 21));
  EXPECT_EQ(ImageTilePlace(proto, 4), QPoint(10 + 5 + 400, 21));
  // Twelve images: the sixth opens the second row, the eleventh the third.
  EXPECT_EQ(ImageTilePlace(proto, 5), QPoint(11, 20 + 2 + 150));
  EXPECT_EQ(ImageTilePlace(proto, 11), QPoint(10 + 2 + 100, 20 + 3 + 300));
  EXPECT_EQ(TileRows(12, kImageTilesPerRow), 3);
}

TEST(TileGrid, AlbumTilesSixToARowLaterRowsTwelveLower) {
  const QRect proto(8, 6, 120, 140);
  EXPECT_EQ(AlbumTilePlace(proto, 0), QPoint(0, 6));
  EXPECT_EQ(AlbumTilePlace(proto, 5), QPoint(5 * 128, 6));
  EXPECT_EQ(AlbumTilePlace(proto, 6), QPoint(0, 146 + 12));
  EXPECT_EQ(AlbumTilePlace(proto, 13), QPoint(128, 2 * 146 + 12));
  EXPECT_EQ(TileRows(0, kAlbumTilesPerRow), 0);
  EXPECT_EQ(TileRows(7, kAlbumTilesPerRow), 2);
}

}  // namespace
}  // namespace zr::social::relations
