// Reading a table's float and date columns into the cache.
#include "script/runtime/layer/FieldsTypesCache.h"

#include "script/runtime/service/InsertText.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

// "db.t" as `db`.`t`.
QString QuotedName(const QString& table) {
  QStringList parts;
  // Each part is quoted by itself; quoting "db.t" whole would name a single table with a dot in
  // it.
  for (const QString& part : table.split(u'.')) parts.append(QuotedColumn(part));
  return parts.join(u'.');
}

}  // namespace

// The caller must hold the mutex and pass the name in lower case, as the comparison is exact.
int TFieldsTypesCache::Find(const QString& table) const {
  for (std::size_t i = 0; i < QueryFieldsTypesRecords.size(); ++i)
    if (QueryFieldsTypesRecords[i].TableName == table) return int(i);
  return -1;
}

int TFieldsTypesCache::QueryFieldsTypeRecordGetByTableName(const QString& TableName,
                                                           TServerObjectLight& ServerObjectLight) {
  ++NBQueryFieldsTypesCalls;
  const QString table = TableName.toLower();
  // Held during the query too, so two threads asking for one new table cannot both add it; callers
  // for other tables wait meanwhile.
  QMutexLocker lock(&CSQueryFieldsTypesAdd);
  if (const int index = Find(table); index >= 0) {
    ++NBQueryFieldsTypesReUsed;
    return index;
  }
  // The name becomes part of the SQL text, so others are turned away first. They get no record and
  // are checked again on each call.
  if (!IsPlainTableName(table)) return -1;
  interp::TQueryFieldsTypeRecord record;
  record.TableName = table;
  try {
    interp::TZRSADOQuery* query = ServerObjectLight.GeneralPurpose.get();
    if (query) {
      ServerObjectLight.EnsureOpen();
      query->SQL = {QStringLiteral("SHOW COLUMNS FROM ") + QuotedName(table) +
                    QStringLiteral(" WHERE TYPE IN (\"double\",\"double unsigned\",\"float\","
                                   "\"float unsigned\",\"date\")")};
      query->Open();
      for (int row = 0; row < query->RowsCount(); ++row) {
        // Names and types are paired by position: entry n of one list belongs to entry n of the
        // other.
        record.FieldsNames.append(query->FieldByName(QStringLiteral("Field")).toLower());
        record.FieldsTypes.append(query->FieldByName(QStringLiteral("Type")).toLower());
        query->Next();
      }
      query->Close();
    }
  } catch (...) {
    // A table that cannot be read keeps an empty record: no conversions.
  }
  // Stored even when the query failed or there was none, so the table is not asked for again until
  // Clear.
  QueryFieldsTypesRecords.push_back(record);
  return int(QueryFieldsTypesRecords.size()) - 1;
}

std::optional<interp::TQueryFieldsTypeRecord> TFieldsTypesCache::Record(int index) const {
  QMutexLocker lock(&CSQueryFieldsTypesAdd);
  if (index < 0 || std::size_t(index) >= QueryFieldsTypesRecords.size()) return std::nullopt;
  // Returns a copy, which stays usable after the lock is released or the cache is cleared.
  return QueryFieldsTypesRecords[std::size_t(index)];
}

// Indexes handed out earlier become invalid: they may miss or name another table. The call
// counters keep their values.
void TFieldsTypesCache::Clear() {
  QMutexLocker lock(&CSQueryFieldsTypesAdd);
  QueryFieldsTypesRecords.clear();
}

}  // namespace zr::runtime
