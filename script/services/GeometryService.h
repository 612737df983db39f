// The service object's plane geometry the maths family hands coordinate texts to. The service
// object implements this beside IServiceObject; bodies find it through the run.
#pragma once

#include <QString>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class IGeometryService {
 public:
  virtual ~IGeometryService() = default;
  // {"lat":"…","lng":"…"} of a JSON array of {"lat","lng"} vertices.
  virtual QString PolygonCentroid(const QString& PolygonStr) = 0;
  // 1 when the point lies inside the polygon, else 0; raises when the point does not read.
  virtual int PointInPolygonZR(const QString& PointStr, const QString& PolygonStr) = 0;
};

// The run's geometry; raises EZRException when the run's service object has none.
IGeometryService& GeometryServiceOf(interp::TRunState& Compiler);

}  // namespace zr::builtins
