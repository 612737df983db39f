// The run's switch of its connection's default database, undone when the object is handed back.
#include <QSqlError>
#include <QSqlQuery>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

// USE takes no bound parameter: the name goes in as an identifier, backquotes doubled.
QString UseStatement(const QString& name) {
  return QStringLiteral("USE `") + QString(name).replace(u'`', QStringLiteral("``")) + u'`';
}

}  // namespace

void TServerObjectLight::SetActiveDatabase(const QString& DatabaseName) {
  EnsureOpen();
  QSqlQuery query(DataBase);
  databaseSwitched_ = true;
  if (!query.exec(UseStatement(DatabaseName)))
    throw interp::EDatabaseError(query.lastError().databaseText().isEmpty()
                                     ? query.lastError().text()
                                     : query.lastError().databaseText());
}

void TServerObjectLight::RestoreActiveDatabase() {
  if (!databaseSwitched_) return;
  databaseSwitched_ = false;
  if (!DataBase.isValid() || !DataBase.isOpen()) return;
  const QString configured = DataBase.databaseName();
  QSqlQuery query(DataBase);
  // Without a database of its own the switch cannot be undone: a fresh connection is.
  if (configured.isEmpty() || !query.exec(UseStatement(configured))) DataBase.close();
}

}  // namespace zr::runtime
