// Pieces shared by both row inserters: the precondition checks, the insert text and its literal
// form.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zr::runtime {

struct TiResult {
  QString ResultMessage;
  bool ResultState = false;  // the row was written
};

// What an inserter is before a post.
struct TInsertState {
  bool Active = false;
  bool HasConnection = false;
  QString TableName;
  int FieldsCount = 0;
  bool Appended = false;
};

// The message of the first failed precondition, none when the inserter may post.
std::optional<QString> PostPreconditionError(const TInsertState& state);

// True when the inserter may post; false (Silent) or EDatabaseError with the first failure.
bool MayPost(const TInsertState& state, bool Silent);

// True for "name" or "database.name" made of letters, digits, "_" and "$".
bool IsPlainTableName(const QString& name);

// A column name between back quotes, inner back quotes doubled.
QString QuotedColumn(const QString& name);

// One value as the literal of the kept statement text: backslashes and single
// quotes doubled, double quotes escaped, back quotes dropped unless kept.
QString LiteralValue(const QString& value, bool keepBackQuote);

// The value that is bound: back quotes dropped unless kept.
QString BoundValue(const QString& value, bool keepBackQuote);

// The head lines "INSERT INTO t " and " (`a`,`b`) VALUES (".
QStringList InsertHead(const QString& table, const QStringList& fields);

// The statement as it runs: the head, one "?" per value, then ")".
QString BoundInsert(const QString& table, const QStringList& fields);

// The statement in literal form (for error texts), lines joined by CR LF.
QString LiteralInsert(const QString& table, const QStringList& fields, const QStringList& values,
                      bool keepBackQuote);

}  // namespace zr::runtime
