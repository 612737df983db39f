// Named connection: close and remove its definition on release.
#include "script/interpreter/SQLConnection.h"

namespace zr::interp {

// Wraps one named Qt SQL connection, looking the handle up by name on each call without opening
// it, so the object itself holds no handle that would block removal.
TZRSQLConnection::TZRSQLConnection(QString ConnectionDefName)
    : connectionDefName_(std::move(ConnectionDefName)) {}

TZRSQLConnection::~TZRSQLConnection() {
  if (connectionDefName_.isEmpty() || !QSqlDatabase::contains(connectionDefName_)) return;
  // Close's local handle is gone once it returns; removeDatabase expects no handle to be in use.
  Close();
  QSqlDatabase::removeDatabase(connectionDefName_);
}

QSqlDatabase TZRSQLConnection::DataBase() const {
  return QSqlDatabase::database(connectionDefName_, false);
}

bool TZRSQLConnection::Connected() const {
  return DataBase().isOpen();
}

void TZRSQLConnection::Close() {
  QSqlDatabase db = DataBase();
  if (db.isOpen()) db.close();
}

}  // namespace zr::interp
