// Geometry on latitude/longitude polygons given as JSON: [{"lat":"..","lng":".."}, ...].
// Coordinates may use "." or "," as decimal separator, as texts or numbers.
#pragma once

#include <QString>

#include "platform/settings/RegionalSettings.h"

namespace zr::builtins {

// The signed-area centroid as {"lat":"..","lng":".."} written with Settings' decimal separator;
// {"lat":"-1","lng":"-1"} when the text is no polygon; an empty array gives not-a-number.
QString PolygonCentroid(const QString& PolygonStr, const settings::FormatSettings& Settings);

// 1 inside, 0 outside, by ray casting with the latitude as x and the longitude as y. A polygon
// of fewer than 4 vertices (the first repeated at the end counts) or one that cannot be read is
// 0; a point that cannot be read raises EZRException.
int PointInPolygonZR(const QString& PointStr, const QString& PolygonStr);

}  // namespace zr::builtins
