// Connection texts of the platform ("Key=Value;" pairs, DSN names) turned into Qt SQL connections.
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace zr::runtime {

// The parts of a connection text that reach the MySQL driver.
struct TConnectionTarget {
  QString Host;
  int Port = 0;
  QString Socket;
  QString Database;
  QString User;
  QString Password;  // never logged
};

// Pure: the "Key=Value" pairs (keys lower-cased and trimmed; a later key wins).
QHash<QString, QString> ParseConnectionPairs(const QString& text);

// Resolves a DSN name to its own connection text; none when unknown.
using DsnLookup = std::function<std::optional<QString>(const QString& dsn)>;

// The [Deployment] key "DSN_" + name of the process's settings.
std::optional<QString> DeploymentDsn(const QString& dsn);

// The target of a connection text: keys of the text win over those of its DSN.
// Throws EZRException when no server, socket or known DSN is named.
TConnectionTarget TranslateConnectionText(const QString& text,
                                          const DsnLookup& lookup = &DeploymentDsn);

// A new QMYSQL connection under `name` set to the target; not opened.
QSqlDatabase AddMySqlConnection(const QString& name, const TConnectionTarget& target);

// Opens the connection (once) in read-uncommitted isolation; throws EZRException with the
// driver's message when it cannot.
void OpenConnection(QSqlDatabase& db);

}  // namespace zr::runtime
