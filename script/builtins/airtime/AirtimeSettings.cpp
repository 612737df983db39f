// The airtime settings with their defaults.
#include "script/builtins/airtime/AirtimeSettings.h"

#include "platform/settings/Settings.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Looks up one deployment setting, falling back to a built-in value for the login and token keys
// only, and raises when the result is empty, so callers can use the returned text without checking
// it.
QString AirtimeSetting(const char* Key) {
  const QString key = QString::fromLatin1(Key);
  QString fallback;
  if (key == QLatin1StringView("AirtimeLogin")) fallback = QStringLiteral("zandorel_tx");
  if (key == QLatin1StringView("AirtimeToken")) fallback = QStringLiteral("527048276350");
  const QString value = settings::Settings::instance().Deployment(key, fallback);
  if (value.isEmpty()) throw interp::EZRException(key + QStringLiteral(" not configured"));
  return value;
}

}  // namespace zr::builtins
