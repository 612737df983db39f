// The checks and the comparison of the changed-rows question, apart from the database.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace zr::payments {

struct TUpdatedIDsArgs {
  QString TableName, NEngs, UpdateField, UpdateFieldValues, UpdateFieldValuesSeperator;
};

// The refusal text of arguments that may not reach a statement: empty arguments first (in the
// order TableName, UpdateField, UpdateFieldValues, separator), then a table or column name
// that is not a plain identifier, then identifiers that are not whole numbers. None: go on.
std::optional<QString> UpdatedIDsRefusal(const TUpdatedIDsArgs& Args);

// A name made only of letters, digits, "_" and "$" (at most 64 characters).
bool IsPlainIdentifier(const QString& Name);

// The identifiers whose current value differs from the known one at the same position; an
// identifier without a current row is skipped. Raises std::out_of_range when an identifier
// with a row has no known value.
QStringList ChangedIDs(const QStringList& IDs, const QStringList& Known,
                       const QHash<QString, QString>& Current);

// The list split as the service splits it: empty pieces kept, "0" one item.
QStringList SplitKept(const QString& Text, const QString& Separator);

}  // namespace zr::payments
