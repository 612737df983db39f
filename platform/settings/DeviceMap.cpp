// Reading "NAME=device;..." maps.
#include "platform/settings/DeviceMap.h"

#include <QStringList>

namespace zr::settings {

std::optional<QString> MappedDevice(const QString& MapText, const QString& Name) {
  const QString wanted = Name.trimmed();
  if (wanted.isEmpty()) return std::nullopt;
  for (const QString& entry : MapText.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype equals = entry.indexOf(u'=');
    // Skips an entry without "=" as well as one with nothing before it.
    if (equals <= 0) continue;
    if (entry.left(equals).trimmed().compare(wanted, Qt::CaseInsensitive) != 0) continue;
    const QString device = entry.mid(equals + 1).trimmed();
    // An empty device ends the search: "A=;A=/dev/x" gives nothing for "A", the later entry is not
    // tried.
    if (device.isEmpty()) return std::nullopt;
    return device;
  }
  return std::nullopt;
}

}  // namespace zr::settings
