// The cursor operations over a scrollable Qt SQL query.
#include "script/builtins/queries/FdoQuery.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Makes a borrowed QSqlQuery behave like a dataset whose cursor rests on a record whenever there
// is one. Qt lets the cursor stand before the first or after the last row, so reads and relative
// moves call CheckActive and then Settle before they use the position. The query belongs to the
// caller and must outlive this object.
bool TFdoQuery::Active() const {
  return query_.isActive() && query_.isSelect();
}

void TFdoQuery::CheckActive() const {
  if (!Active())
    throw interp::EDatabaseError(
        QStringLiteral("Cannot perform this operation on a closed dataset"));
}

int TFdoQuery::RecordCount() const {
  if (!Active()) return 0;
  // A driver that cannot report the size gives -1. The rows are then counted by jumping to the
  // last one: position 4 means 5 records.
  if (query_.size() >= 0) return query_.size();
  const int at = query_.at();
  int count = 0;
  if (query_.last()) count = query_.at() + 1;
  // Counting must not move the script's cursor. One that stood after the last row stays on the
  // last row, where Settle would put it anyway.
  if (at >= 0)
    query_.seek(at);
  else if (at == QSql::BeforeFirstRow)
    query_.seek(QSql::BeforeFirstRow);
  return count;
}

// Without rows the move fails and the position stays negative, which is why callers still test
// at() < 0 afterwards.
void TFdoQuery::Settle() {
  if (query_.at() == QSql::BeforeFirstRow)
    query_.first();
  else if (query_.at() == QSql::AfterLastRow)
    query_.last();
}

int TFdoQuery::RecNo() {
  if (!Active()) return 0;
  Settle();
  return query_.at() < 0 ? 0 : query_.at() + 1;
}

int TFdoQuery::FieldCount() const {
  return query_.record().count();
}

QString TFdoQuery::FieldName(int Index) const {
  if (Index < 0 || Index >= FieldCount())
    throw interp::EZRException(QStringLiteral("List index out of bounds (") +
                               QString::number(Index) + u')');
  return query_.record().fieldName(Index);
}

QStringList TFdoQuery::FieldNames() const {
  QStringList names;
  for (int i = 0; i < FieldCount(); ++i) names.append(query_.record().fieldName(i));
  return names;
}

bool TFdoQuery::HasField(const QString& Name) const {
  return query_.record().indexOf(Name) >= 0;
}

QString TFdoQuery::FieldText(const QString& Name) {
  CheckActive();
  const int index = query_.record().indexOf(Name);
  // Checked before the position, so an unknown field raises even when there are no records.
  if (index < 0)
    throw interp::EDatabaseError(QStringLiteral("Field '") + Name + QStringLiteral("' not found"));
  Settle();
  return query_.at() < 0 ? QString() : interp::VariantToText(query_.value(index));
}

void TFdoQuery::First() {
  CheckActive();
  query_.first();
}

void TFdoQuery::Next() {
  CheckActive();
  Settle();
  // A failed next() leaves the cursor behind the last row; last() brings it back, so further calls
  // stay on that record. Prior does the same at the front.
  if (!query_.next()) query_.last();
}

void TFdoQuery::Prior() {
  CheckActive();
  Settle();
  if (!query_.previous()) query_.first();
}

void TFdoQuery::Last() {
  CheckActive();
  query_.last();
}

bool TFdoQuery::Locate(const QString& Field, const QString& Value) {
  CheckActive();
  const int index = query_.record().indexOf(Field);
  if (index < 0)
    throw interp::EDatabaseError(QStringLiteral("Field '") + Field + QStringLiteral("' not found"));
  Settle();
  const int at = query_.at();
  // The scan starts at the first row, not at the current one, so repeating a search finds the same
  // record again.
  for (bool more = query_.first(); more; more = query_.next())
    if (interp::VariantToText(query_.value(index)).compare(Value, Qt::CaseInsensitive) == 0)
      return true;
  // After Settle a negative position means there are no rows, so there is nothing to return to.
  if (at >= 0) query_.seek(at);
  return false;
}

void TFdoQuery::Close() {
  // finish() makes the query inactive, so Active() turns false while the query object itself
  // remains.
  query_.finish();
}

QString CommaDelimited(const QStringList& Names) {
  QStringList out;
  for (const QString& name : Names) {
    bool quote = false;
    for (QChar c : name) quote = quote || c.unicode() <= 32 || c == u'"' || c == u',';
    // ID and Full Name give ID,"Full Name", and a"b becomes "a""b"; an empty name stays unquoted.
    out.append(quote ? u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"' : name);
  }
  return out.join(u',');
}

}  // namespace zr::builtins
