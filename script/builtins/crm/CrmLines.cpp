// CRM_INSERT and CRM_UPDATE: one line of an owner's file written from name and value lists;
// names must be real columns of the line table, values are bound, and a customer code stays
// unique within its file.
#include "script/builtins/crm/CrmBuiltins.h"
#include "script/builtins/crm/CrmShared.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/TableColumns.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Writes one line of an owner's file, either as a new row or over the row with a given customer
// code. On the database the script's parallel name and value lists are cut into items and paired
// with real columns, and the row or statement is built from those pairs. Both calls check the file
// first and look up the customer code before they write. The lookups and the update share the
// run's general-purpose query, so a value must be read before the next statement runs. Away from
// the database the lists go to the script service unpaired.
struct TNamedValue {
  QString Column;
  QString Value;
};

// Names and values paired on the line table's columns, AccountID (back-quotes stripped first)
// and the skipped names left out. False after failing the call.
bool PairFields(TBuiltinCall& c, const QStringList& names, const QStringList& values,
                const QStringList& skipped, const QString& countText, QList<TNamedValue>& fields) {
  // Skipped names count too: "AccountID,Remark" needs two values although the first pair is then
  // dropped. One name with an empty value text also fails here, because an empty text gives no
  // items at all.
  if (names.size() != values.size()) {
    ResultFailure(c, countText);
    return false;
  }
  // Reached only when both lists are empty, since one empty list already fails the count.
  if (names.isEmpty()) {
    ResultFailure(c, QStringLiteral("At leat one field name or field value required"));
    return false;
  }
  const QStringList columns = CrmColumns(c);
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString name = QString(names[i]).remove(u'`');
    if (skipped.contains(name, Qt::CaseInsensitive)) continue;
    // The name kept is the one RealColumn returns, not the script's spelling, because it later
    // becomes part of the UPDATE text, where it cannot be bound.
    const QString column = RealColumn(columns, name);
    if (column.isEmpty()) {
      ResultFailure(c, QStringLiteral("Field \"") + name + QStringLiteral("\" not found in zrcrm"));
      return false;
    }
    fields.append({column, values[i]});
  }
  return true;
}

// The value given for CustomerCode (first such name), if any.
const TNamedValue* NewCode(const QList<TNamedValue>& fields) {
  // The result points into the caller's list, so that list must outlive it and must not grow while
  // the pointer is in use.
  for (const TNamedValue& field : fields)
    if (field.Column.compare(QStringLiteral("CustomerCode"), Qt::CaseInsensitive) == 0)
      return &field;
  return nullptr;
}

// The NEng of the file's line with that code, or -1.
qint64 LineWithCode(TBuiltinCall& c, const QString& file, const QString& code) {
  TQueryParams params = OwnerFileParams(c, file);
  params.append({QStringLiteral("code"), code});
  const int rows =
      CrmSelect(c,
                {QStringLiteral("SELECT NEng FROM zrcrm"), QStringLiteral("WHERE AccountID=:owner"),
                 QStringLiteral("AND HeaderID=:file"), QStringLiteral("AND CustomerCode=:code"),
                 QStringLiteral("LIMIT 1")},
                params);
  // NEng is read straight away because the next statement on the shared query replaces this row.
  // Callers take any value from 0 up as found.
  return rows > 0 ? GeneralQuery(c.Compiler).FieldByNameInt64(QStringLiteral("NEng")) : -1;
}

void SetField(interp::TFieldValues& row, const QString& name, const QVariant& value) {
  // Replacing a field of the same name, whatever its case, keeps each column once in the row and
  // lets a later call override an earlier one.
  for (auto& field : row)
    if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
      field.second = value;
      return;
    }
  row.append({name, value});
}

void InsertOnDatabase(TBuiltinCall& c, const QString& names) {
  const QString& file = c.Text(0);
  if (!OwnerFile(c, file)) return;
  QList<TNamedValue> fields;
  // AccountID and HeaderID are skipped because the session and the first argument decide them. A
  // missing separator is passed as empty text, which CrmItems takes as a comma.
  if (!PairFields(c, CrmItems(names, QStringLiteral(",")),
                  CrmItems(c.Text(2), c.Count() > 3 ? c.Text(3) : QString()),
                  {QStringLiteral("AccountID"), QStringLiteral("HeaderID")},
                  QStringLiteral("Fields names count MUST match Fields values count"), fields))
    return;
  if (const TNamedValue* code = NewCode(fields); code && LineWithCode(c, file, code->Value) >= 0)
    return SetString(c, QStringLiteral("Duplicate CustomerCode value for this file."));
  interp::TFieldValues row{{QStringLiteral("AccountID"), SessionOf(c.Compiler).OwnerAccountID},
                           {QStringLiteral("HeaderID"), file}};
  for (const TNamedValue& field : fields) SetField(row, field.Column, field.Value);
  // The stamps are set after the script's fields, so they win over any date the script gave. One
  // stamp serves all of them, which makes the creation and last-update times of a new row equal.
  const TRowStamp stamp = RowStampOf(c.Compiler);
  for (const char* name : {"DateTime", "LastUpdateDateTime"})
    SetField(row, QString::fromLatin1(name), stamp.DateTime);
  SetField(row, QStringLiteral("IDDate"), stamp.IDDate);
  for (const char* name : {"IDDateTime", "LastUpdateIDDateTime"})
    SetField(row, QString::fromLatin1(name), stamp.IDDateTime);
  // A row the inserter declined is no success.
  if (!ServiceObjectOf(c.Compiler).iTableAppendRow(QStringLiteral("ZRCRM"), row))
    return SetString(c, QStringLiteral("0,Row not inserted in zrcrm."));
  SetString(c, QStringLiteral("1 Row inserted."));
  // Set only once the row is in. The duplicate and declined answers return before this point.
  c.Result.ResultBoolean = true;
}

void UpdateOnDatabase(TBuiltinCall& c, const QString& names, const QString& separator) {
  const QString& file = c.Text(0);
  const QString& code = c.Text(1);
  if (!OwnerFile(c, file, QStringLiteral("CRM "))) return;
  // The line is found by its present code. Its NEng is kept to tell this line from another one in
  // the check on the new code.
  const qint64 line = LineWithCode(c, file, code);
  if (line < 0)
    return ResultFailure(c, QStringLiteral("CRM Line not found in file. CustomerCode \"") + code +
                                QStringLiteral("\" is invalid."));
  QList<TNamedValue> fields;
  if (!PairFields(c, CrmItems(names, QStringLiteral(",")), CrmItems(c.Text(3), separator),
                  {QStringLiteral("AccountID")},
                  QStringLiteral("Field names count must MUST match Field values count"), fields))
    return;
  if (const TNamedValue* newCode = NewCode(fields)) {
    const qint64 other = LineWithCode(c, file, newCode->Value);
    if (other >= 0 && other != line)
      return ResultFailure(c, QStringLiteral("New CustomerCode \"") + newCode->Value +
                                  QStringLiteral("\" value exist in this file already."));
  }
  // The neutral NEng=NEng lets each field start with a comma, and keeps the statement valid when
  // AccountID was the only name given and no field is left.
  QStringList lines{QStringLiteral("UPDATE zrcrm SET NEng=NEng")};
  TQueryParams params = OwnerFileParams(c, file);
  params.append({QStringLiteral("code"), code});
  for (int i = 0; i < fields.size(); ++i) {
    const QString mark = QStringLiteral(":v") + QString::number(i);
    // The column name stands in back-quotes, so a back-quote inside it is doubled. The first field
    // gives ", `Remark`=:v0", the second uses :v1, and the values themselves are bound.
    lines.append(QStringLiteral(", `") +
                 QString(fields[i].Column).replace(u'`', QStringLiteral("``")) +
                 QStringLiteral("`=") + mark);
    params.append({mark, fields[i].Value});
  }
  lines << QStringLiteral("WHERE AccountID=:owner") << QStringLiteral("AND HeaderID=:file")
        << QStringLiteral("AND CustomerCode=:code");
  const int affected = CrmExecute(c, lines, params);
  // The middle number is the count of rows affected, so one changed line gives "1,1,Done".
  SetString(c, QStringLiteral("1,") + QString::number(affected) + QStringLiteral(",Done"));
}

}  // namespace

void CrmInsert(TBuiltinCall& c) {
  // The names are corrected before the road is chosen, so the database and the service see the
  // same column names.
  const QString names = CrmNames(c.Text(1));
  if (CrmOnDatabase(c)) return InsertOnDatabase(c, names);
  CrmServerCall(c, QStringLiteral("CRM_INSERT"),
                {c.Text(0), names, c.Text(2), c.Count() > 3 ? c.Text(3) : QStringLiteral(",")});
}

void CrmUpdate(TBuiltinCall& c) {
  if (!CommandWordGuard(c, {0, 1, 2, 3},
                        QStringLiteral("(String(FileID), String(CustomerCode), "
                                       "String(FieldsNames), String(FieldsValues))]"),
                        false))
    return;
  const QString names = CrmNames(c.Text(2));
  // A missing and an empty fifth argument both mean a comma. It splits the values only; on the
  // database the names are split at commas in any case.
  const QString separator = c.Count() > 4 && !c.Text(4).isEmpty() ? c.Text(4) : QStringLiteral(",");
  if (CrmOnDatabase(c)) return UpdateOnDatabase(c, names, separator);
  CrmServerCall(c, QStringLiteral("CRM_UPDATE"),
                {c.Text(0), c.Text(1), names, c.Text(3), separator});
}

}  // namespace zr::builtins
