// Checks of the changed-rows question: names and identifiers that may be put into a statement.
#include "script/payments/UpdatedIDsCheck.h"

#include <stdexcept>

#include "core/wire/FieldLists.h"

namespace zr::payments {
namespace {

// Decides whether the arguments of the changed-rows question may be put into a statement, and
// compares known values with current ones. UpdatedIDsRefusal applies IsPlainIdentifier to the two
// names and IsWholeNumber to each piece of NEngs; ChangedIDs works later on the rows that were
// read. Nothing here touches the database or keeps state.
bool IsWholeNumber(const QString& text) {
  const qsizetype from = text.startsWith(u'-') ? 1 : 0;
  // The first test refuses both an empty text and a lone "-". The limit of 20 characters includes
  // the sign.
  if (text.size() == from || text.size() > 20) return false;
  for (qsizetype i = from; i < text.size(); ++i)
    if (text.at(i) < u'0' || text.at(i) > u'9') return false;
  return true;
}

}  // namespace

bool IsPlainIdentifier(const QString& Name) {
  if (Name.isEmpty() || Name.size() > 64) return false;
  // isLetterOrNumber also accepts letters beyond ASCII such as "é", hence the added limit of 128.
  for (const QChar c : Name)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'$') return false;
  return true;
}

QStringList SplitKept(const QString& Text, const QString& Separator) {
  QStringList items;
  core::GetIDListDyn(Text, items, Separator, false, false, false, 0);
  return items;
}

std::optional<QString> UpdatedIDsRefusal(const TUpdatedIDsArgs& Args) {
  if (Args.TableName.isEmpty()) return QStringLiteral("Invalid TableName ");
  if (Args.UpdateField.isEmpty()) return QStringLiteral("Invalid UpdateField ");
  if (Args.UpdateFieldValues.isEmpty()) return QStringLiteral("Invalid UpdateFieldValues ");
  if (Args.UpdateFieldValuesSeperator.isEmpty())
    return QStringLiteral("Invalid UpdateFieldValuesSeperator ");
  if (!IsPlainIdentifier(Args.TableName))
    return QStringLiteral("Invalid TableName ") + Args.TableName;
  if (!IsPlainIdentifier(Args.UpdateField))
    return QStringLiteral("Invalid UpdateField ") + Args.UpdateField;
  // Empty pieces are kept by the split and fail the number check, so "1,,2" is refused instead of
  // breaking the IN list.
  for (const QString& id : SplitKept(Args.NEngs, QStringLiteral(",")))
    if (!IsWholeNumber(id)) return QStringLiteral("Invalid NEngs ") + Args.NEngs;
  return std::nullopt;
}

QStringList ChangedIDs(const QStringList& IDs, const QStringList& Known,
                       const QHash<QString, QString>& Current) {
  QStringList changed;
  for (qsizetype i = 0; i < IDs.size(); ++i) {
    const auto row = Current.constFind(IDs.at(i));
    if (row == Current.constEnd()) continue;
    // Checked only after the row was found, so a missing known value does no harm for an
    // identifier that is skipped. With IDs 5, 8, 9, known a, b, c and current 5=a, 9=x the result
    // is just 9.
    if (i >= Known.size())
      throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    if (*row != Known.at(i)) changed.append(IDs.at(i));
  }
  return changed;
}

}  // namespace zr::payments
