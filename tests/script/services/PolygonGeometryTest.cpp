// Centroid and point-in-polygon on JSON polygons, under both decimal separators.
#include <gtest/gtest.h>

#include "script/interpreter/Errors.h"
#include "script/services/PolygonGeometry.h"

namespace zr::builtins {
namespace {

// Checks the centroid of a JSON polygon and whether a point lies inside one. The settings built
// here decide how the centroid is written, while input with a comma or a dot is read under either
// separator; the point test takes no settings.
settings::FormatSettings Separator(QChar decimal) {
  settings::FormatSettings fs = settings::FormatSettings::Invariant();
  fs.DecimalSeparator = decimal;
  return fs;
}

const QString kSquare =
    R"([{"lat":"0","lng":"0"},{"lat":"0","lng":"2"},{"lat":"2","lng":"2"},{"lat":"2","lng":"0"}])";

TEST(PolygonGeometryTest, Centroid) {
  for (QChar decimal : {QChar(u'.'), QChar(u',')}) {
    EXPECT_EQ(PolygonCentroid(kSquare, Separator(decimal)), R"({"lat":"1","lng":"1"})");
  }
  // Latitudes run from 0.5 to 1.5 and longitudes from 0 to 1, so the centre is 1 and 0.5.
  const QString half =
      R"([{"lat":"0,5","lng":0},{"lat":"0.5","lng":"1"},{"lat":"1.5","lng":"1"},{"lat":"1,5","lng":"0"}])";
  EXPECT_EQ(PolygonCentroid(half, Separator(u',')), R"({"lat":"1","lng":"0,5"})");
  EXPECT_EQ(PolygonCentroid(half, Separator(u'.')), R"({"lat":"1","lng":"0.5"})");
  for (const char* bad : {"{}", "not json", R"([{"lat":"1"}])", R"([{"lat":"x","lng":"1"}])"})
    EXPECT_EQ(PolygonCentroid(QString::fromUtf8(bad), Separator(u'.')),
              R"({"lat":"-1","lng":"-1"})");
  // An empty list is valid JSON and gives NAN, unlike the -1 of unreadable input.
  EXPECT_EQ(PolygonCentroid("[]", Separator(u'.')), R"({"lat":"NAN","lng":"NAN"})");
}

TEST(PolygonGeometryTest, PointInPolygon) {
  struct Case {
    const char* point;
    const char* polygon;
    int inside;
  };
  const std::string square = kSquare.toStdString();
  // In the triangle case the point 1,1 lies on the edge from 2,2 to 0,0 and counts as outside.
  const Case cases[] = {
      {R"({"lat":"1","lng":"1"})", square.c_str(), 1},
      {R"({"lat":"1,9","lng":"0.1"})", square.c_str(), 1},
      {R"({"lat":"3","lng":"1"})", square.c_str(), 0},
      {R"({"lat":"1","lng":"1"})",
       R"([{"lat":"0","lng":"0"},{"lat":"0","lng":"2"},{"lat":"2","lng":"2"}])", 0},
      {R"({"lat":"1","lng":"1"})", "oops", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(PointInPolygonZR(QString::fromUtf8(c.point), QString::fromUtf8(c.polygon)), c.inside);
  }
  // A point that is not an object throws, whereas an unreadable polygon gives 0.
  EXPECT_THROW(PointInPolygonZR("[]", kSquare), interp::EZRException);
}

}  // namespace
}  // namespace zr::builtins
