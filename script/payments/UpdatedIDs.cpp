// Changed rows: names checked against the database's own catalogue, then one read of the rows.
#include "script/payments/UpdatedIDs.h"

#include "script/interpreter/Errors.h"
#include "script/payments/query/PaymentQuery.h"

namespace zr::payments {

// Finds which of the listed rows hold a column value other than the one the caller knows.
// GetUpdatedIDs keeps a fixed order: UpdatedIDsRefusal checks the form of the arguments,
// UnknownName looks the table and column up in information_schema, and only then does Compare
// build its SELECT. That order matters because table and column names cannot be bound as
// parameters and have to be spliced in. Refusals and caught exceptions come back as text in
// ResultString.
std::optional<QString> TUpdatedIDs::UnknownName(const TUpdatedIDsArgs& Args) {
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES"),
              QStringLiteral("WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=:TableName"),
              QStringLiteral("LIMIT 1")},
             {{"TableName", Args.TableName}});
  if (query.Empty()) return QStringLiteral("Invalid TableName ") + Args.TableName;
  // The column is looked up within the table just found, so a column that exists only in another
  // table is refused.
  query.Open({QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS"),
              QStringLiteral("WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=:TableName"),
              QStringLiteral("AND COLUMN_NAME=:UpdateField"), QStringLiteral("LIMIT 1")},
             {{"TableName", Args.TableName}, {"UpdateField", Args.UpdateField}});
  if (query.Empty()) return QStringLiteral("Invalid UpdateField ") + Args.UpdateField;
  return std::nullopt;
}

TAllResultTypeExtended TUpdatedIDs::Compare(const TUpdatedIDsArgs& Args) {
  TAllResultTypeExtended r;
  TPaymentQuery query(object_);
  // Names and identifiers were checked above; they are the only spliced texts.
  query.Open({QStringLiteral("SELECT NEng, ") + Args.UpdateField + QStringLiteral(" FROM ") +
                  Args.TableName,
              QStringLiteral("WHERE NEng IN (") + Args.NEngs + u')'});
  interp::TZRSADOQuery& rows = query.Rows();
  if (query.Empty()) {
    r.ResultString = QStringLiteral("No IDs found for (") + Args.NEngs +
                     QStringLiteral(") in table ") + Args.TableName;
    return r;
  }
  // The database may return the rows in another order than the list, so they are keyed by NEng.
  // The look-up is by exact text.
  QHash<QString, QString> current;
  rows.First();
  for (int row = 0; row < rows.GetRecordCount(); ++row, rows.Next())
    current.insert(rows.FieldByName(QStringLiteral("NEng")), rows.FieldByName(Args.UpdateField));
  // Identifiers and known values are paired by position. With NEngs "5,8", values "a|b" and
  // separator "|", current values "a" for 5 and "c" for 8 give "8".
  const QStringList changed =
      ChangedIDs(SplitKept(Args.NEngs, QStringLiteral(",")),
                 SplitKept(Args.UpdateFieldValues, Args.UpdateFieldValuesSeperator), current);
  if (changed.isEmpty()) {
    r.ResultString = QStringLiteral("No update in table ") + Args.TableName +
                     QStringLiteral(" for ids ") + Args.NEngs;
    return r;
  }
  r.ResultBoolean = true;
  r.ResultString = changed.join(u',');
  return r;
}

TAllResultTypeExtended TUpdatedIDs::GetUpdatedIDs(const TUpdatedIDsArgs& Args) {
  TAllResultTypeExtended r;
  r.ResultBoolean = false;
  if (const std::optional<QString> refusal = UpdatedIDsRefusal(Args)) {
    r.ResultString = *refusal;
    return r;
  }
  // ChangedIDs raises std::out_of_range when the list of known values is too short; that also ends
  // here as a text.
  try {
    if (const std::optional<QString> unknown = UnknownName(Args)) {
      r.ResultString = *unknown;
      return r;
    }
    return Compare(Args);
  } catch (const interp::EZRException& e) {
    r.ResultString = e.Message();
  } catch (const std::exception& e) {
    r.ResultString = QString::fromUtf8(e.what());
  }
  return r;
}

}  // namespace zr::payments
