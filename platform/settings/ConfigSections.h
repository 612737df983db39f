// The one reader and writer of "Config.ini": a section's keys as texts, and
// single keys written in place with the other sections left as they are.
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>

namespace zr::settings {

// The largest "Config.ini" read; a settings file is a few kilobytes.
inline constexpr qint64 kConfigFileMaxBytes = 1 << 20;
// The bound in use: ZR_CONFIGFILEMAXBYTES when set to a positive number (an
// environment setting only, as the file itself is what it bounds), else the
// default.
qint64 ConfigFileMaxBytes();

// Empty when the bytes may be a text settings file, else why not: control
// bytes such as NUL only come from binary files.
QString ConfigTextProblem(QByteArrayView bytes);
// Empty when the file is missing or a plausible settings file of at most
// maxBytes; else why it is not read.
QString ConfigFileProblem(const QString& path, qint64 maxBytes = ConfigFileMaxBytes());
// Moves a file that is not a settings file aside as "<path>.bad" (0600), so
// the client starts from defaults and nothing rewrites it; returns why, or
// empty when the file was left as it is.
QString SetAsideBadConfigFile(const QString& path, qint64 maxBytes = ConfigFileMaxBytes());

// The section's keys and their values as texts; empty when the file or the
// section is missing, and when the file is not a settings file.
QHash<QString, QString> ReadConfigSection(const QString& path, const QString& section);
// Sets one key, creating the file (in a private folder) when needed; the
// file stays private to the user.
bool WriteConfigValue(const QString& path, const QString& section, const QString& key,
                      const QVariant& value);
// Removes one key; a missing file has nothing to remove.
bool RemoveConfigValue(const QString& path, const QString& section, const QString& key);

}  // namespace zr::settings
