// Connection text translation and opening.
#include "script/runtime/service/ConnectionText.h"

#include <QSqlError>
#include <QSqlQuery>

#include "platform/settings/Settings.h"
#include "script/interpreter/Errors.h"

namespace zr::runtime {
namespace {

// Keys are tried in the order given, and an empty value counts as missing: "server=;host=db1"
// gives "db1". The keys must be lower case, because ParseConnectionPairs lowers those of the text.
QString First(const QHash<QString, QString>& pairs, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    const auto it = pairs.constFind(QString::fromLatin1(key));
    if (it != pairs.constEnd() && !it->isEmpty()) return *it;
  }
  return {};
}

TConnectionTarget TargetOf(const QHash<QString, QString>& pairs) {
  TConnectionTarget target;
  target.Host = First(pairs, {"server", "host", "address"});
  // A missing or non-numeric port becomes 0, which the code below reads as "not set".
  target.Port = First(pairs, {"port"}).toInt();
  target.Socket = First(pairs, {"socket", "unix_socket"});
  target.Database = First(pairs, {"database", "initial catalog", "db"});
  target.User = First(pairs, {"user id", "uid", "user"});
  target.Password = First(pairs, {"password", "pwd"});
  return target;
}

void Fill(QString& field, const QString& fallback) {
  if (field.isEmpty()) field = fallback;
}

}  // namespace

QHash<QString, QString> ParseConnectionPairs(const QString& text) {
  QHash<QString, QString> pairs;
  for (const QString& item : text.split(u';')) {
    const qsizetype equals = item.indexOf(u'=');
    // Skips items without "=" or with nothing before it, such as the empty one after a final ";".
    // Only the first "=" splits, so "Password=a=b" keeps "a=b" as its value; a ";" always ends the
    // value.
    if (equals <= 0) continue;
    pairs.insert(item.left(equals).trimmed().toLower(), item.mid(equals + 1).trimmed());
  }
  return pairs;
}

std::optional<QString> DeploymentDsn(const QString& dsn) {
  const QString text = settings::Settings::instance().Deployment(QStringLiteral("DSN_") + dsn);
  // A key that is missing and one that is empty both count as an unknown name.
  if (text.isEmpty()) return std::nullopt;
  return text;
}

TConnectionTarget TranslateConnectionText(const QString& text, const DsnLookup& lookup) {
  const QHash<QString, QString> pairs = ParseConnectionPairs(text);
  TConnectionTarget target = TargetOf(pairs);
  const QString dsn = First(pairs, {"data source", "dsn"});
  if (!dsn.isEmpty()) {
    // An empty std::function would throw when called, so a caller that passes none gets the "not
    // found" error instead.
    const std::optional<QString> dsnText = lookup ? lookup(dsn) : std::nullopt;
    if (!dsnText)
      throw interp::EZRException(QStringLiteral("Data source name not found [%1]").arg(dsn));
    // The DSN's text goes through TargetOf only, so a DSN named inside it is not followed. With
    // "dsn=main;server=a" and the DSN text "server=b;port=3307" the target is host a, port 3307.
    const TConnectionTarget base = TargetOf(ParseConnectionPairs(*dsnText));
    Fill(target.Host, base.Host);
    Fill(target.Socket, base.Socket);
    Fill(target.Database, base.Database);
    Fill(target.User, base.User);
    Fill(target.Password, base.Password);
    if (target.Port == 0) target.Port = base.Port;
  }
  // Tested after the merge, since the DSN may be what supplies the host or the socket.
  if (target.Host.isEmpty() && target.Socket.isEmpty())
    throw interp::EZRException(
        QStringLiteral("Invalid connection string: no server and no data source name"));
  return target;
}

QSqlDatabase AddMySqlConnection(const QString& name, const TConnectionTarget& target) {
  // Qt keeps connections by name; adding one under a name already in use replaces the earlier one.
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
  // A target with a socket alone still gets "localhost", the host for which the MySQL client uses
  // a Unix socket.
  db.setHostName(target.Host.isEmpty() ? QStringLiteral("localhost") : target.Host);
  // Port 0 is not passed on, which leaves the driver's default in force.
  if (target.Port > 0) db.setPort(target.Port);
  if (!target.Socket.isEmpty())
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + target.Socket);
  db.setDatabaseName(target.Database);
  db.setUserName(target.User);
  db.setPassword(target.Password);
  return db;
}

void OpenConnection(QSqlDatabase& db) {
  // The level is the session's: set once when the connection opens, not before every use.
  if (db.isOpen()) return;
  if (!db.open()) throw interp::EZRException(db.lastError().text());
  QSqlQuery query(db);
  query.exec(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ UNCOMMITTED"));
}

}  // namespace zr::runtime
