// The one reader and writer of "Config.ini": a section's keys as texts, and
// single keys written in place with the other sections left as they are.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace zr::settings {

// The section's keys and their values as texts; empty when the file or the
// section is missing.
QHash<QString, QString> ReadConfigSection(const QString& path, const QString& section);
// Sets one key, creating the file (in a private folder) when needed; the
// file stays private to the user.
bool WriteConfigValue(const QString& path, const QString& section, const QString& key,
                      const QVariant& value);
// Removes one key; a missing file has nothing to remove.
bool RemoveConfigValue(const QString& path, const QString& section, const QString& key);

}  // namespace zr::settings
