// The row inserter of FDO_QUERY_INSERT: a probe for the table's columns, then one INSERT with
// ":Param0"… placeholders.
#include "script/builtins/connections/FdoRowInserter.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "script/builtins/frame/TableColumns.h"
#include "script/services/FdoErrors.h"

namespace zr::builtins {
namespace {

// Writes one row into a table after checking its field names against the table's columns. Names
// and values are gathered in two parallel lists, then Post runs a probe for the columns and the
// INSERT itself. Both steps write into the same statement list, so Post can quote the text that
// was current when something failed. Fields must be set before Post, which does not clear them: a
// second Post would insert the row again.
QString Joined(const QStringList& lines) {
  return lines.join(QStringLiteral("\r\n"));
}

// Decides which values get their decimal comma turned into a point in Insert.
bool IsFloat(const QSqlField& field) {
  const int type = field.metaType().id();
  return type == QMetaType::Double || type == QMetaType::Float;
}

}  // namespace

TFdoRowInserter::TFdoRowInserter(QSqlDatabase Connection, QString Table)
    : connection_(std::move(Connection)), table_(std::move(Table)) {}

void TFdoRowInserter::SetFieldValue(const QString& Name, const QString& Value) {
  const QString name = Name.trimmed().toLower();
  const qsizetype at = names_.indexOf(name);
  // " Price " and "PRICE" both become "price" and share one slot. The value is replaced in place,
  // so the field keeps its position and thereby its placeholder number.
  if (at >= 0) {
    values_[at] = Value;
    return;
  }
  names_.append(name);
  values_.append(Value);
}

void TFdoRowInserter::Post() {
  // The name is written into the statements: only a plain table name passes.
  if (table_.isEmpty() || !IsPlainTableName(table_))
    throw interp::EDatabaseError(QStringLiteral("invalid Table Name..."));
  if (names_.isEmpty())
    throw interp::EDatabaseError(QStringLiteral("No data to insert in table [No field loaded]..."));
  QStringList statement;
  try {
    // Probe finishes before Insert starts, so an unknown field stops the row before any INSERT is
    // prepared.
    Insert(Probe(statement), statement);
  } catch (...) {
    const QString tail =
        QStringLiteral(" : Full query <") + Joined(statement) + QStringLiteral("> ");
    const TTaggedException e = CurrentTaggedException();
    // Rethrown by kind, so that the caller, which sorts failures by the same tag, still tells a
    // database error from another one.
    if (e.Tag == u"0, [Exception] ") throw interp::EZRException(e.Message + tail);
    throw interp::EDatabaseError(e.Message + tail);
  }
}

// The names of float columns; raises for a name that is no column.
QStringList TFdoRowInserter::Probe(QStringList& statement) const {
  // LIMIT 0 fetches no rows, yet the result still describes the columns and their types.
  statement = {QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" LIMIT 0")};
  QSqlQuery probe(connection_);
  if (!probe.exec(Joined(statement))) throw EFdoError(SqlErrorText(probe.lastError()));
  const QSqlRecord columns = probe.record();
  QStringList floats;
  for (const QString& name : names_) {
    // QSqlRecord compares names without regard to case, so the lower-cased "price" finds a column
    // "Price".
    const int index = columns.indexOf(name);
    if (index < 0)
      throw interp::EDatabaseError(QStringLiteral("Field [") + name +
                                   QStringLiteral("] does not exist in database table ") + table_ +
                                   QStringLiteral("..."));
    if (IsFloat(columns.field(index))) floats.append(name);
  }
  return floats;
}

void TFdoRowInserter::Insert(const QStringList& floats, QStringList& statement) const {
  // A backtick inside a name is doubled, as MySQL wants it in a quoted identifier: a`b is written
  // `a``b`.
  QStringList quoted;
  for (const QString& name : names_)
    quoted.append(u'`' + QString(name).replace(u'`', QStringLiteral("``")) + u'`');
  statement = {QStringLiteral("INSERT INTO ") + table_ + u' ',
               QStringLiteral(" (") + quoted.join(u',') + QStringLiteral(") VALUES (")};
  // Placeholders are numbered by list position, two fields giving ":Param0" and ",:Param1"; the
  // binding loop below relies on the same numbering.
  for (qsizetype i = 0; i < names_.size(); ++i)
    statement.append((i == 0 ? QStringLiteral(":Param") : QStringLiteral(",:Param")) +
                     QString::number(i));
  statement.append(QStringLiteral(")"));
  QSqlQuery insert(connection_);
  if (!insert.prepare(Joined(statement))) throw EFdoError(SqlErrorText(insert.lastError()));
  for (qsizetype i = 0; i < names_.size(); ++i) {
    // Works on a copy, so the stored value stays as given. For a float column "12,5" is bound as
    // "12.5"; in other columns commas are kept.
    QString value = values_[i];
    if (floats.contains(names_[i])) value.replace(u',', u'.');
    insert.bindValue(QStringLiteral(":Param") + QString::number(i), value);
  }
  if (!insert.exec()) throw EFdoError(SqlErrorText(insert.lastError()));
}

}  // namespace zr::builtins
