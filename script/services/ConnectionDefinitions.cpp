// Connection definitions: named by a digest of their lines, held by the connections opened from
// them, and turned into QMYSQL connections.
#include "script/services/ConnectionDefinitions.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlQuery>

#include "script/services/FdoErrors.h"

namespace zr::builtins {
namespace {

// Turns parameter lines into a definition named by a hash, keeps definitions in one mutex-guarded
// registry, and opens MySQL connections from them. Registering a definition and holding it are
// separate steps: an entry starts with no holders, each hold adds one, and releasing the last one
// erases it. Opening a connection does not touch the registry, so the caller has to take the hold
// itself.
constexpr int kDriverIDLength = 500;

struct TEntry {
  TConnectionDefinition Definition;
  // Counts hold calls, not copies of the returned pointer. An entry registered but not yet held
  // stays at 0 and is erased only by a release.
  int Holders = 0;
};

struct TRegistry {
  QMutex Lock;
  QHash<QString, TEntry> Entries;
};

TRegistry& Registry() {
  // Never destroyed: connections may be released while the process ends.
  static auto* registry = new TRegistry;
  return *registry;
}

QString WithoutBlanks(QString Line) {
  return Line.remove(u' ');
}

void Release(const QString& name) {
  TRegistry& registry = Registry();
  const QMutexLocker locker(&registry.Lock);
  const auto it = registry.Entries.find(name);
  if (it != registry.Entries.end() && --it->Holders <= 0) registry.Entries.erase(it);
}

// Lets go of the definition when the last copy goes.
std::shared_ptr<const void> Holder(const QString& Name) {
  // The deleter runs Release, which takes the registry lock. The mutex is not recursive, so the
  // last copy must not be dropped while that lock is held.
  return std::shared_ptr<const QString>(new QString(Name), [](const QString* name) {
    Release(*name);
    delete name;
  });
}

// Callers pass the key rather than the value after the equals sign, which keeps a password value
// out of the error text.
void Unsupported(const QString& what) {
  throw EFdoError(QStringLiteral("Unsupported connection parameter [") + what + u']');
}

void Apply(TFdoTarget& target, const QString& key, const QString& value) {
  bool ok = true;
  if (key == u"server")
    target.Host = value;
  else if (key == u"port")
    target.Port = value.toInt(&ok);
  else if (key == u"database")
    target.Database = value;
  else if (key == u"user_name")
    target.User = value;
  else if (key == u"password")
    target.Password = value;
  else if (key == u"characterset")
    target.CharacterSet = value;
  else
    Unsupported(key);
  // Only the port conversion can clear ok, so an empty or non-numeric port is refused here.
  if (!ok) Unsupported(key);
}

}  // namespace

TFdoTarget FdoTargetOf(const TConnectionDefinition& definition) {
  if (definition.DriverID.compare(QStringLiteral("MySQL"), Qt::CaseInsensitive) != 0)
    throw EFdoError(QStringLiteral("Unsupported DriverID [") + definition.DriverID + u']');
  TFdoTarget target;
  for (const QString& line : definition.Params) {
    // Splitting at the first equals sign keeps later ones in the value: "Password=a=b" gives
    // "a=b". When a key is repeated, the last line wins.
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) Unsupported(line.section(u'=', 0, 0).trimmed());
    Apply(target, line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
  }
  // The set is written into a statement: only a plain name passes.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]*$"));
  if (!plain.match(target.CharacterSet).hasMatch()) Unsupported(QStringLiteral("characterset"));
  return target;
}

namespace {

// A connection that did not open is released at once: nothing is left under its name.
[[noreturn]] void Discard(QSqlDatabase& db, const QString& qtName, const QString& message) {
  db.close();
  // Qt expects no live handle when a connection is removed, so the caller's own handle is emptied
  // through the reference first.
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(qtName);
  throw EFdoError(message);
}

}  // namespace

TConnectionDefinition ConnectionDefinitionOf(const QStringList& Parameters) {
  TConnectionDefinition definition;
  QString lines;
  for (const QString& line : Parameters) {
    const QString bare = WithoutBlanks(line);
    // The search ignores case and blanks: "Driver ID = MySQL" becomes "DriverID=MySQL", and
    // skipping the 9 characters of the key leaves "MySQL".
    const qsizetype driver = bare.toUpper().indexOf(QStringLiteral("DRIVERID="));
    if (driver >= 0)
      definition.DriverID = bare.mid(driver + 9, kDriverIDLength);
    else
      definition.Params.append(line);
    // The line break keeps line boundaries in the digest, so "ab", "c" and "a", "bc" get different
    // names. Letter case and line order also change the name.
    lines += bare + u'\n';
  }
  definition.Name =
      QStringLiteral("ZRFD_") +
      QString::fromLatin1(
          QCryptographicHash::hash(lines.toUtf8(), QCryptographicHash::Sha256).toHex());
  return definition;
}

interp::TAllResultTypeExtended GetDataBaseConnectionStr(const QStringList& Parameters) {
  interp::TAllResultTypeExtended result;
  result.ResultBoolean = false;
  result.ResultBoolean1 = false;
  result.TypeResult = QStringLiteral("STRING");
  if (Parameters.isEmpty()) {
    result.ResultString = QStringLiteral("Parameters List empty.");
    return result;
  }
  const TConnectionDefinition definition = ConnectionDefinitionOf(Parameters);
  TRegistry& registry = Registry();
  {
    const QMutexLocker locker(&registry.Lock);
    // Inserting over an existing entry would reset its holder count to 0 while connections still
    // use it.
    if (!registry.Entries.contains(definition.Name))
      registry.Entries.insert(definition.Name, {definition, 0});
  }
  result.ResultBoolean = true;
  result.ResultString = definition.Name;
  return result;
}

std::optional<TConnectionDefinition> FindConnectionDefinition(const QString& Name) {
  TRegistry& registry = Registry();
  const QMutexLocker locker(&registry.Lock);
  const auto it = registry.Entries.constFind(Name);
  if (it == registry.Entries.constEnd()) return std::nullopt;
  // Returns a copy, usable after the lock is released, but it does not keep the entry registered.
  return it->Definition;
}

std::shared_ptr<const void> HoldConnectionDefinition(const QString& Name) {
  TRegistry& registry = Registry();
  const QMutexLocker locker(&registry.Lock);
  const auto it = registry.Entries.find(Name);
  if (it == registry.Entries.end()) return nullptr;
  ++it->Holders;
  return Holder(Name);
}

std::shared_ptr<const void> HoldConnectionDefinition(const TConnectionDefinition& Definition) {
  TRegistry& registry = Registry();
  const QMutexLocker locker(&registry.Lock);
  auto it = registry.Entries.find(Definition.Name);
  if (it == registry.Entries.end()) it = registry.Entries.insert(Definition.Name, {Definition, 0});
  ++it->Holders;
  return Holder(Definition.Name);
}

QSqlDatabase OpenDefinitionConnection(const TConnectionDefinition& Definition,
                                      const QString& QtName) {
  // Parsed before the connection is added, so a refused definition leaves nothing to undo.
  const TFdoTarget target = FdoTargetOf(Definition);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QtName);
  db.setHostName(target.Host.isEmpty() ? QStringLiteral("localhost") : target.Host);
  // A port of 0 or below leaves the driver's default.
  if (target.Port > 0) db.setPort(target.Port);
  db.setDatabaseName(target.Database);
  db.setUserName(target.User);
  db.setPassword(target.Password);
  if (!db.open()) Discard(db, QtName, SqlErrorText(db.lastError()));
  if (target.CharacterSet.isEmpty()) return db;
  QString failure;
  {
    // The query must be destroyed before Discard removes the connection, so its error text is
    // carried out of this block.
    QSqlQuery names(db);
    if (!names.exec(QStringLiteral("SET NAMES ") + target.CharacterSet))
      failure = SqlErrorText(names.lastError());
  }
  if (!failure.isEmpty()) Discard(db, QtName, failure);
  return db;
}

}  // namespace zr::builtins
