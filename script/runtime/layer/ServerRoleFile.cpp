// Server-role configuration files: which file, its keys, the password kept out of records.
#include "script/runtime/layer/ServerRoleFile.h"

#include <QFile>
#include <QRegularExpression>

#include "script/interpreter/PlatformRole.h"
#include "script/runtime/layer/StrictNumber.h"

namespace zr::runtime {

// Picks the configuration file for a platform, reads its keys and turns them into settings. The
// steps chain: the fileName chosen here leads to the path for ReadServerRoleValues, whose map goes
// to ApplyServerRoleValues together with the same TServerRoleFile. Two platforms share one file
// name and differ only in the message. The full connection string stays in connectionString, while
// the recorded list gets the masked form.
std::optional<TServerRoleFile> ServerRoleFileFor(const QString& platform) {
  if (platform == interp::PF_HUBHOST)
    return TServerRoleFile{
        QStringLiteral("ZRUssdServer.txt"),
        QStringLiteral("Invalid UssdServer Config file, may be least one parameter is missing"),
        true};
  if (platform == interp::PF_JOBWORKER)
    return TServerRoleFile{
        QStringLiteral("ZRUssdServerRobots.txt"),
        QStringLiteral("Invalid Robots Config file, may be least one parameter is missing"), false};
  if (platform == interp::PF_CASHWORKER)
    return TServerRoleFile{
        QStringLiteral("ZRUssdServerRobots.txt"),
        QStringLiteral(
            "Invalid financial Robots Config file, may be least one parameter is missing"),
        false};
  return std::nullopt;
}

std::optional<QHash<QString, QString>> ReadServerRoleValues(const QString& path) {
  QFile file(path);
  // Only a failed open gives no result; an empty file gives an empty map.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QHash<QString, QString> values;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    // Splits at the first equals sign, so "ConnectionStr=Server=db1;Port=1" keeps
    // "Server=db1;Port=1" whole as the value.
    const qsizetype equals = line.indexOf(u'=');
    // Skips lines without an equals sign and lines with nothing before it.
    if (equals <= 0) continue;
    const QString key = line.left(equals);
    // The first line with a key wins over later ones. Only the value is trimmed, so spaces around
    // a key make it a different key.
    if (!values.contains(key)) values.insert(key, line.mid(equals + 1).trimmed());
  }
  return values;
}

TServerRoleConfig ApplyServerRoleValues(const QHash<QString, QString>& values,
                                        const TServerRoleFile& kind) {
  TServerRoleConfig config;
  config.connectionString = values.value(QStringLiteral("ConnectionStr"));
  config.recorded.emplace_back(QStringLiteral("ConnectionStr"),
                               MaskConnectionString(config.connectionString));
  if (!kind.serverKeys) return config;
  const QString level = values.value(QStringLiteral("HttpCompressionLevel"), QStringLiteral("-1"));
  // Recorded before parsing, so a text such as "6x" still shows up in the records although it
  // gives no number.
  config.recorded.emplace_back(QStringLiteral("HttpCompressionLevel"), level);
  config.httpCompressionLevel = StrictInt(level);
  // An unreadable level ends here, leaving httpSecured unset and unrecorded. A missing key does
  // not, as it defaults to "-1".
  if (!config.httpCompressionLevel) return config;
  config.httpSecured = values.value(QStringLiteral("HttpSecured"), QStringLiteral("0"));
  config.recorded.emplace_back(QStringLiteral("HttpSecured"), *config.httpSecured);
  return config;
}

QString MaskConnectionString(const QString& connectionString) {
  // The key must open the string or follow a semicolon, and its value runs to the next semicolon:
  // "Server=db1;Pwd=abc;Port=1" becomes "Server=db1;Pwd=****;Port=1".
  static const QRegularExpression password(
      QStringLiteral("((?:^|;)\\s*(?:password|pwd)\\s*=)[^;]*"),
      QRegularExpression::CaseInsensitiveOption);
  QString masked = connectionString;
  masked.replace(password, QStringLiteral("\\1****"));
  return masked;
}

}  // namespace zr::runtime
