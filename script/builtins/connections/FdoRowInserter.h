// One row written into a table of a script's connection: the names checked against the table's
// own columns, the values bound as text.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zr::builtins {

class TFdoRowInserter final {
 public:
  TFdoRowInserter(QSqlDatabase Connection, QString Table);

  // Names are kept lower-cased and trimmed; a repeated name keeps its last value.
  void SetFieldValue(const QString& Name, const QString& Value);

  // Raises EDatabaseError for a database failure, EZRException for any other, each message ended
  // by " : Full query <" + the statement it was running + "> ".
  void Post();

 private:
  QStringList Probe(QStringList& statement) const;
  void Insert(const QStringList& floats, QStringList& statement) const;

  QSqlDatabase connection_;
  QString table_;
  QStringList names_;
  QStringList values_;
};

}  // namespace zr::builtins
