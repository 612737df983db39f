// Insert statement texts and the inserters' preconditions.
#include "script/runtime/service/InsertText.h"

#include <QRegularExpression>

#include "script/interpreter/Errors.h"

namespace zr::runtime {

// The order decides the message: an inserter that is inactive and also has no table name reports
// "Table not active...".
std::optional<QString> PostPreconditionError(const TInsertState& state) {
  if (!state.Active) return QStringLiteral("Table not active...");
  if (!state.HasConnection) return QStringLiteral("DataBase invalid...");
  if (state.TableName.isEmpty()) return QStringLiteral("invalid Table Name...");
  if (state.FieldsCount == 0)
    return QStringLiteral("No data to insert in table [No field loaded]...");
  if (!state.Appended) return QStringLiteral("Table not appended for new insert...");
  return std::nullopt;
}

// Silent changes only how a failure is told, by false or by exception; the checks are the same.
bool MayPost(const TInsertState& state, bool Silent) {
  const std::optional<QString> error = PostPreconditionError(state);
  if (!error) return true;
  if (Silent) return false;
  throw interp::EDatabaseError(*error);
}

bool IsPlainTableName(const QString& name) {
  // Allows one dot at most, with characters on both sides: "shop.items" matches, "a.b.c", ".items"
  // and an empty name do not. The pattern is static, so it is compiled once.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_$]+(\\.[A-Za-z0-9_$]+)?$"));
  return plain.match(name).hasMatch();
}

QString QuotedColumn(const QString& name) {
  QString inner = name;
  inner.replace(u'`', QStringLiteral("``"));
  return u'`' + inner + u'`';
}

QString BoundValue(const QString& value, bool keepBackQuote) {
  if (keepBackQuote) return value;
  QString text = value;
  return text.remove(u'`');
}

QString LiteralValue(const QString& value, bool keepBackQuote) {
  QString text = BoundValue(value, keepBackQuote);
  // Backslashes go first: the step for double quotes adds a backslash, which would be doubled if
  // this ran later. a"b becomes a\"b and a\b becomes a\\b.
  text.replace(u'\\', QStringLiteral("\\\\"));
  text.replace(u'\'', QStringLiteral("''"));
  text.replace(u'"', QStringLiteral("\\\""));
  return u'\'' + text + u'\'';
}

// The table name goes in as given, without quotes, while each column is quoted. IsPlainTableName
// is the test for a name that can stand there.
QStringList InsertHead(const QString& table, const QStringList& fields) {
  QStringList columns;
  for (const QString& field : fields) columns.append(QuotedColumn(field));
  return {QStringLiteral("INSERT INTO ") + table + u' ',
          QStringLiteral(" (") + columns.join(u',') + QStringLiteral(") VALUES (")};
}

QString BoundInsert(const QString& table, const QStringList& fields) {
  QStringList lines = InsertHead(table, fields);
  QStringList marks;
  // One mark per field, in field order, so values must be bound in that order. For t with a and b
  // the lines are "INSERT INTO t ", " (`a`,`b`) VALUES (", "?,?" and ")".
  for (qsizetype i = 0; i < fields.size(); ++i) marks.append(QStringLiteral("?"));
  lines.append(marks.join(u','));
  lines.append(QStringLiteral(")"));
  return lines.join(QStringLiteral("\r\n"));
}

QString LiteralInsert(const QString& table, const QStringList& fields, const QStringList& values,
                      bool keepBackQuote) {
  QStringList lines = InsertHead(table, fields);
  // Each value has its own line, with the comma in front of all but the first. The same
  // keepBackQuote as for the bound values keeps this text in step with what was sent.
  for (qsizetype i = 0; i < values.size(); ++i)
    lines.append((i == 0 ? QString() : QStringLiteral(",")) +
                 LiteralValue(values.at(i), keepBackQuote));
  lines.append(QStringLiteral(")"));
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace zr::runtime
