// The float and date columns of tables, read once per table for the row inserter.
#pragma once

#include <QMutex>
#include <QString>
#include <atomic>
#include <deque>
#include <optional>

#include "script/interpreter/QueryFieldsTypeRecord.h"

namespace zr::runtime {

class TServerObjectLight;

class TFieldsTypesCache final {
 public:
  // The record's index; the table name is compared in lower case. -1 when the table
  // name is not a plain name.
  int QueryFieldsTypeRecordGetByTableName(const QString& TableName,
                                          TServerObjectLight& ServerObjectLight);
  std::optional<interp::TQueryFieldsTypeRecord> Record(int index) const;
  void Clear();

  std::atomic<int> NBQueryFieldsTypesCalls{0};
  std::atomic<int> NBQueryFieldsTypesReUsed{0};

 private:
  int Find(const QString& table) const;

  mutable QMutex CSQueryFieldsTypesAdd;
  std::deque<interp::TQueryFieldsTypeRecord> QueryFieldsTypesRecords;
};

}  // namespace zr::runtime
