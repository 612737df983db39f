// Connection parameter lines from scripts: the definition's name is a digest that carries none of
// the lines, equal lines give the same name, and the driver target is read or refused, never
// anything else.
#include <QRegularExpression>

#include "fuzz/FuzzSupport.h"
#include "script/services/ConnectionDefinitions.h"
#include "script/services/FdoErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zr::builtins;
  const QStringList lines = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(u'\n');
  const auto result = GetDataBaseConnectionStr(lines);
  ZR_FUZZ_CHECK(result.ResultBoolean);
  static const QRegularExpression digest(QStringLiteral("^ZRFD_[0-9a-f]{64}$"));
  ZR_FUZZ_CHECK(digest.match(result.ResultString).hasMatch());
  ZR_FUZZ_CHECK(GetDataBaseConnectionStr(lines).ResultString == result.ResultString);
  const std::optional<TConnectionDefinition> definition =
      FindConnectionDefinition(result.ResultString);
  ZR_FUZZ_CHECK(definition.has_value());
  ZR_FUZZ_CHECK(definition->DriverID.size() <= 500);
  try {
    const TFdoTarget target = FdoTargetOf(*definition);
    for (QChar c : target.CharacterSet) ZR_FUZZ_CHECK(c.isLetterOrNumber() || c == u'_');
  } catch (const EFdoError&) {
    // Refused: another driver or parameter.
  }
  // Held once and let go: the definition leaves the registry, so inputs do not pile up.
  HoldConnectionDefinition(result.ResultString).reset();
  ZR_FUZZ_CHECK(!FindConnectionDefinition(result.ResultString).has_value());
  return 0;
}
