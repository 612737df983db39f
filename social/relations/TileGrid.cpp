/*
 * Turns a zero-based tile index into a column and row, then into a position.
 */
#include "social/relations/TileGrid.h"

namespace zr::social::relations {

QPoint ImageTilePlace(const QRect& proto, int index) {
  const int c = index % kImageTilesPerRow;
  const int r = index / kImageTilesPerRow;
  return {proto.x() + (c + 1) + c * proto.width(), proto.y() + (r + 1) + r * proto.height()};
}

QPoint AlbumTilePlace(const QRect& proto, int index) {
  const int c = index % kAlbumTilesPerRow;
  const int r = index / kAlbumTilesPerRow;
  // With y 10 and height 100, row 0 sits at 10 and row 1 at 110 + 12 = 122.
  const int y = r == 0 ? proto.y() : r * (proto.y() + proto.height()) + 12;
  return {c * (proto.x() + proto.width()), y};
}

int TileRows(int count, int perRow) {
  // Rounds up: 11 tiles, 5 per row, give 15 / 5 = 3.
  return count <= 0 || perRow <= 0 ? 0 : (count + perRow - 1) / perRow;
}

}  // namespace zr::social::relations
