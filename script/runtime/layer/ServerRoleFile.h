// The server roles' configuration files ("ZRUssdServer.txt", "ZRUssdServerRobots.txt").
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zr::runtime {

struct TServerRoleFile {
  QString fileName;
  QString message;          // shown when the file cannot be loaded
  bool serverKeys = false;  // "HttpCompressionLevel" and "HttpSecured" too
};

// The file a platform reads; none for the other platforms.
std::optional<TServerRoleFile> ServerRoleFileFor(const QString& platform);

// "Key=Value" lines; none when the file cannot be read.
std::optional<QHash<QString, QString>> ReadServerRoleValues(const QString& path);

struct TServerRoleConfig {
  QString connectionString;
  std::optional<int> httpCompressionLevel;  // none when not a decimal number
  std::optional<QString> httpSecured;
  // What the layer records as session objects: the password masked.
  std::vector<std::pair<QString, QString>> recorded;
};

TServerRoleConfig ApplyServerRoleValues(const QHash<QString, QString>& values,
                                        const TServerRoleFile& kind);

// A connection string with its password values replaced by "****".
QString MaskConnectionString(const QString& connectionString);

}  // namespace zr::runtime
