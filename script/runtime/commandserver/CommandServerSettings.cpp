// The command server's settings from the process's deployment values.
#include "script/runtime/commandserver/CommandServerSettings.h"

#include "platform/settings/Settings.h"

namespace zr::runtime {

// Builds the server's settings from deployment values, leaving the struct's defaults wherever a
// value is missing or unusable.
TCommandServerSettings TCommandServerSettings::FromSettings() {
  const settings::Settings& s = settings::Settings::instance();
  TCommandServerSettings result;
  // Spaces around the commas are dropped, and an unset value gives an empty list.
  for (const QString& origin :
       s.Deployment(QStringLiteral("CommandServerOrigins")).split(u',', Qt::SkipEmptyParts))
    result.AllowedOrigins.append(origin.trimmed());
  bool ok = false;
  const qint64 bytes = s.Deployment(QStringLiteral("CommandServerMaxBodyBytes")).toLongLong(&ok);
  // Text that is no number, zero and negative values keep the default of 1 MiB.
  if (ok && bytes > 0) result.MaxBodyBytes = bytes;
  result.HandlerAccessKey =
      s.Deployment(QStringLiteral("CommandServerAccessKey"), result.HandlerAccessKey);
  return result;
}

}  // namespace zr::runtime
