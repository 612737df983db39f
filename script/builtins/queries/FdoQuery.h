// A query of the interpreter's second database store as the cursor built-ins use it: a 1-based
// record number, moves that stop at the ends, a whole-value locate that ignores case, and the
// closed state.
#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

namespace zr::builtins {

// Operations on a closed query raise EDatabaseError, except the counts, which are 0.
class TFdoQuery final {
 public:
  explicit TFdoQuery(QSqlQuery& Query) : query_(Query) {}

  bool Active() const;
  int RecordCount() const;
  // The current record from 1; 0 without records.
  int RecNo();
  int FieldCount() const;
  // Raises "List index out of bounds (n)" outside the fields.
  QString FieldName(int Index) const;
  QStringList FieldNames() const;
  bool HasField(const QString& Name) const;
  // The current record's value as text (null as empty); raises for an unknown field.
  QString FieldText(const QString& Name);

  void First();
  void Next();
  void Prior();
  void Last();
  // Moves to the first record whose field equals Value, case ignored; stays put when none does.
  bool Locate(const QString& Field, const QString& Value);
  void Close();

 private:
  void CheckActive() const;
  // A cursor before the first or after the last record stands on that record.
  void Settle();

  QSqlQuery& query_;
};

// The names joined by commas; a name holding a control character, blank, double quote or comma
// is double-quoted, inner double quotes doubled.
QString CommaDelimited(const QStringList& Names);

}  // namespace zr::builtins
