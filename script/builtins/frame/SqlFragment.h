// Conditions and SET lists that scripts write, checked against a small grammar and rewritten so
// that every value is bound and every column is one of the table's own.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "script/builtins/frame/SessionQueries.h"

namespace zr::builtins {

// Condition: columns and literals compared with = <> != < > <= >= [NOT] LIKE, [NOT] IN (...),
// [NOT] BETWEEN .. AND .., IS [NOT] NULL, joined by AND, OR, NOT and parentheses.
// Assignments: column = literal, NULL or column, separated by commas.
// Nothing else passes: no sub-select, ";", comment, function, variable or operator outside these.
// The list kinds of a SELECT: SelectList ("*" alone, or columns and COUNT/SUM/MIN/MAX/AVG of a
// column, COUNT(*), each with an optional [AS] alias), ColumnList (GROUP BY), OrderList (columns
// or those aggregates, each ASC or DESC); AggregateCondition is a Condition (HAVING) whose
// operands may be those aggregates.
enum class TSqlFragmentKind {
  Condition,
  Assignments,
  SelectList,
  ColumnList,
  OrderList,
  AggregateCondition
};

struct TSqlFragment {
  QString Sql;          // columns back-quoted, each value a ":" placeholder
  TQueryParams Params;  // placeholder names (with ":") and their texts, in order
};

// Columns: the table's real column names (compared without regard to case, written as listed).
// Prefix: the placeholder names' start, so that fragments and fixed terms do not collide.
// None when refused; Refusal (when given) then says why.
std::optional<TSqlFragment> ParseSqlFragment(const QString& Text, TSqlFragmentKind Kind,
                                             const QStringList& Columns, const QString& Prefix,
                                             QString* Refusal = nullptr);

}  // namespace zr::builtins
