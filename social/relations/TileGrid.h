// Where the picture grids put their tiles: the album images window five to
// a row, the albums window six to a row. Pure arithmetic on the prototype
// tile's geometry so both windows and their tests agree.
#pragma once

#include <QPoint>
#include <QRect>

namespace zr::social::relations {

inline constexpr int kImageTilesPerRow = 5;
inline constexpr int kAlbumTilesPerRow = 6;

// Tile `index` of the album images window; one unit of gap per step.
QPoint ImageTilePlace(const QRect& proto, int index);

// Tile `index` of the albums window; later rows sit 12 below their step.
QPoint AlbumTilePlace(const QRect& proto, int index);

// Rows a grid of `count` tiles needs, `perRow` to a row.
int TileRows(int count, int perRow);

}  // namespace zr::social::relations
