// A database connection an interpreter keeps under a script-given name.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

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
  // Kept until the connection is removed: the shared definition it was opened from.
  void HoldDefinition(std::shared_ptr<const void> Definition) {
    definition_ = std::move(Definition);
  }

 private:
  QString connectionDefName_;
  std::shared_ptr<const void> definition_;
};

}  // namespace zr::interp
