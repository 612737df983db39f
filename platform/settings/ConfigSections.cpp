// QSettings in ini form keeps every other section and key as it is when one
// key changes.
#include "platform/settings/ConfigSections.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/settings/PrivateFiles.h"

namespace zr::settings {
namespace {

bool Finish(QSettings& ini, const QString& path) {
  ini.sync();
  return ini.status() == QSettings::NoError && MakePrivateFile(path);
}

}  // namespace

QHash<QString, QString> ReadConfigSection(const QString& path, const QString& section) {
  QHash<QString, QString> values;
  if (!QFileInfo::exists(path)) return values;
  QSettings ini(path, QSettings::IniFormat);
  ini.beginGroup(section);
  for (const QString& key : ini.childKeys()) values.insert(key, ini.value(key).toString());
  ini.endGroup();
  return values;
}

bool WriteConfigValue(const QString& path, const QString& section, const QString& key,
                      const QVariant& value) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir(folder).exists()) MakePrivateDir(folder);
  QSettings ini(path, QSettings::IniFormat);
  ini.setValue(section + '/' + key, value);
  return Finish(ini, path);
}

bool RemoveConfigValue(const QString& path, const QString& section, const QString& key) {
  if (!QFileInfo::exists(path)) return true;
  QSettings ini(path, QSettings::IniFormat);
  ini.remove(section + '/' + key);
  return Finish(ini, path);
}

}  // namespace zr::settings
