// Reading the JSON points, the centroid sums and the ray-casting test.
#include "script/services/PolygonGeometry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <optional>
#include <vector>

#include "script/interpreter/Errors.h"

namespace zr::builtins {
namespace {

struct TPoint {
  double Lat = 0;
  double Lng = 0;
};

std::optional<double> Coordinate(const QJsonObject& object, const char* name) {
  const QJsonValue value = object.value(QLatin1String(name));
  // JSON numbers are taken as they are and texts go through the settings parser; a missing key is
  // neither, so it yields no coordinate.
  if (value.isDouble()) return value.toDouble();
  if (!value.isString()) return std::nullopt;
  return settings::TextToFloat(value.toString());
}

std::optional<TPoint> ReadPoint(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const auto lat = Coordinate(value.toObject(), "lat");
  const auto lng = Coordinate(value.toObject(), "lng");
  if (!lat || !lng) return std::nullopt;
  return TPoint{*lat, *lng};
}

std::optional<std::vector<TPoint>> ReadPolygon(const QString& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (!document.isArray()) return std::nullopt;
  std::vector<TPoint> points;
  for (const QJsonValue& item : document.array()) {
    const auto point = ReadPoint(item);
    // One unreadable vertex rejects the whole polygon, since dropping it would change the shape.
    // An empty array still succeeds, with no points.
    if (!point) return std::nullopt;
    points.push_back(*point);
  }
  return points;
}

QString Number(double value, const settings::FormatSettings& fs) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  return settings::FloatToText(value, fs);
}

QString PointText(const QString& lat, const QString& lng) {
  return QStringLiteral("{\"lat\":\"") + lat + QStringLiteral("\",\"lng\":\"") + lng +
         QStringLiteral("\"}");
}

bool Inside(const TPoint& p, const std::vector<TPoint>& polygon) {
  bool inside = false;
  // j trails i by one and starts at the last vertex, so the closing edge is tested first. The
  // polygon must not be empty, or size() - 1 would wrap around.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const TPoint& a = polygon[i];
    const TPoint& b = polygon[j];
    // An edge counts only when its ends lie on different sides of p.Lng, which also keeps the
    // divisor from being zero. For the square (0,0), (0,10), (10,10), (10,0) and point (5,5), the
    // edges at latitude 0 and 10 qualify; only 5 < 10 holds, so one toggle gives inside.
    if ((a.Lng > p.Lng) != (b.Lng > p.Lng) &&
        p.Lat < (b.Lat - a.Lat) * (p.Lng - a.Lng) / (b.Lng - a.Lng) + a.Lat)
      inside = !inside;
  }
  return inside;
}

}  // namespace

QString PolygonCentroid(const QString& PolygonStr, const settings::FormatSettings& Settings) {
  const auto polygon = ReadPolygon(PolygonStr);
  if (!polygon) return PointText(QStringLiteral("-1"), QStringLiteral("-1"));
  double area = 0, cx = 0, cy = 0;
  const std::size_t n = polygon->size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint& a = (*polygon)[i];
    // The modulo joins the last vertex to the first. If the input already repeats the first
    // vertex, that extra edge has a zero cross product and adds nothing.
    const TPoint& b = (*polygon)[(i + 1) % n];
    const double cross = a.Lat * b.Lng - b.Lat * a.Lng;
    area += cross;
    cx += cross * (a.Lat + b.Lat);
    cy += cross * (a.Lng + b.Lng);
  }
  area /= 2;
  // The area keeps its sign, so either winding gives the same centroid. The square (0,0), (2,0),
  // (2,2), (0,2) has area 4 and both sums 24, hence 24 / 24 = 1 for each coordinate.
  return PointText(Number(cx / (6 * area), Settings), Number(cy / (6 * area), Settings));
}

int PointInPolygonZR(const QString& PointStr, const QString& PolygonStr) {
  // Text that is not a JSON object becomes an empty object here, so it fails for want of
  // coordinates and raises below.
  const auto point = ReadPoint(QJsonDocument::fromJson(PointStr.toUtf8()).object());
  if (!point) throw interp::EZRException(QStringLiteral("Invalid point ") + PointStr);
  const auto polygon = ReadPolygon(PolygonStr);
  if (!polygon || polygon->size() < 4) return 0;
  return Inside(*point, *polygon) ? 1 : 0;
}

}  // namespace zr::builtins
