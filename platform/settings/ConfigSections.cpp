// QSettings in ini form keeps every other section and key as it is when one
// key changes.
#include "platform/settings/ConfigSections.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "platform/settings/PrivateFiles.h"

namespace zr::settings {
namespace {

// Reads and edits single keys of an ini file through QSettings, after checking that the file looks
// like text of a bounded size. Reading treats a file that fails the check as empty and leaves it
// in place, while writing and removing first try to move it aside. Both edits end in Finish, which
// syncs at once so that a failure can be returned, and then makes the file private.
bool Finish(QSettings& ini, const QString& path) {
  ini.sync();
  return ini.status() == QSettings::NoError && MakePrivateFile(path);
}

// A new file is private from its first byte: the rewrite keeps the mode of
// the file it replaces.
void CreatePrivate(const QString& path) {
  if (QFileInfo::exists(path)) return;
  QFile file(path);
  (void)file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool IsBinaryByte(char c) {
  // The unsigned cast matters: where char is signed, bytes from 0x80 up, as in UTF-8 text, would
  // be negative and count as control bytes.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
         byte != 0x1a;  // end-of-file mark some editors append
}

}  // namespace

qint64 ConfigFileMaxBytes() {
  bool ok = false;
  const qint64 bound = qEnvironmentVariable("ZR_CONFIGFILEMAXBYTES").toLongLong(&ok);
  // Text that is not a number, zero and negative values all fall back to the default.
  return ok && bound > 0 ? bound : kConfigFileMaxBytes;
}

QString ConfigTextProblem(QByteArrayView bytes) {
  if (std::any_of(bytes.begin(), bytes.end(), IsBinaryByte))
    return QStringLiteral("it holds binary bytes");
  return {};
}

QString ConfigFileProblem(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  if (!info.isFile()) return QStringLiteral("it is not a file");
  // A file of exactly maxBytes is still accepted.
  if (info.size() > maxBytes) return QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};  // unreadable: QSettings finds nothing either
  // The read is bounded as well, so a file that grows after the size check cannot fill memory.
  return ConfigTextProblem(file.read(maxBytes + 1));
}

QString SetAsideBadConfigFile(const QString& path, qint64 maxBytes) {
  const QString problem = ConfigFileProblem(path, maxBytes);
  // A folder at this path is reported but not moved.
  if (problem.isEmpty() || !QFileInfo(path).isFile()) return problem;
  const QString aside = path + QStringLiteral(".bad");
  // QFile::rename does not overwrite, so an earlier ".bad" file has to go first; only the latest
  // is kept.
  QFile::remove(aside);
  if (QFile::rename(path, aside)) MakePrivateFile(aside);
  return problem;
}

QHash<QString, QString> ReadConfigSection(const QString& path, const QString& section) {
  QHash<QString, QString> values;
  if (!QFileInfo::exists(path) || !ConfigFileProblem(path).isEmpty()) return values;
  QSettings ini(path, QSettings::IniFormat);
  ini.beginGroup(section);
  // childKeys lists the section's direct keys only, not those of nested groups.
  for (const QString& key : ini.childKeys()) values.insert(key, ini.value(key).toString());
  ini.endGroup();
  return values;
}

bool WriteConfigValue(const QString& path, const QString& section, const QString& key,
                      const QVariant& value) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir(folder).exists()) MakePrivateDir(folder);
  SetAsideBadConfigFile(path);
  // Must follow the set-aside, which may just have vacated the path, and precede QSettings, whose
  // rewrite keeps the mode.
  CreatePrivate(path);
  QSettings ini(path, QSettings::IniFormat);
  ini.setValue(section + '/' + key, value);
  return Finish(ini, path);
}

bool RemoveConfigValue(const QString& path, const QString& section, const QString& key) {
  SetAsideBadConfigFile(path);
  // Checked after the set-aside, so a bad file that was just moved away also counts as nothing to
  // remove.
  if (!QFileInfo::exists(path)) return true;
  QSettings ini(path, QSettings::IniFormat);
  ini.remove(section + '/' + key);
  return Finish(ini, path);
}

}  // namespace zr::settings
