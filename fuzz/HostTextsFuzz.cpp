// Script-given texts of the host services: polygons and points as JSON, and texts with
// translation markers. Parts between NUL bytes: polygon, point, text to translate.
#include "fuzz/FuzzSupport.h"
#include "script/interpreter/Errors.h"
#include "script/runtime/service/host/Translation.h"
#include "script/services/PolygonGeometry.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = fuzz::Parts(data, size);
  const QString polygon = QString::fromUtf8(parts.value(0));
  const QString point = QString::fromUtf8(parts.value(1));
  const QString text = QString::fromUtf8(parts.value(2));

  const QString centroid =
      builtins::PolygonCentroid(polygon, settings::FormatSettings::Invariant());
  ZR_FUZZ_CHECK(centroid.startsWith(QStringLiteral("{\"lat\":\"")));
  try {
    const int inside = builtins::PointInPolygonZR(point, polygon);
    ZR_FUZZ_CHECK(inside == 0 || inside == 1);
  } catch (const interp::EZRException&) {
  }

  // Without tables nothing is translated: a text without markers comes back unchanged.
  const runtime::TTranslationSource none{};
  const QString back =
      runtime::LanguageDOVarTextTranslation(none, text, QStringLiteral("FR"), 0, {}, {})
          .ResultString;
  if (!text.contains(QStringLiteral("*<{"))) ZR_FUZZ_CHECK(back == text);
  return 0;
}
