// A database connection an interpreter keeps under a script-given name.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace zr::interp {

// Owns one Qt SQL connection definition; releasing the object closes the
// connection and removes the definition.
class TZRSQLConnection final {
 public:
  explicit TZRSQLConnection(QString ConnectionDefName);
  ~TZRSQLConnection();
  TZRSQLConnection(const TZRSQLConnection&) = delete;
  TZRSQLConnection& operator=(const TZRSQLConnection&) = delete;

  const QString& ConnectionDefName() const { return connectionDefName_; }
  QSqlDatabase DataBase() const;
  bool Connected() const;
  void Close();

 private:
  QString connectionDefName_;
};

}  // namespace zr::interp
