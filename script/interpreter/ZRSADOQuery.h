// The query wrapper of scripts and host services: a disconnected in-memory snapshot of a result.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "script/interpreter/CompilerHost.h"

namespace zr::interp {

class IRuntimeLayer;

// Opening copies the whole result into memory and closes the cursor at once;
// ExecSQL keeps only the affected-row count. Parameter values are always
// bound, never written into the statement text.
class TZRSADOQuery final {
 public:
  // The layer receives the query counters and error logs; none: not counted.
  explicit TZRSADOQuery(IRuntimeLayer* layer = CurrentRuntimeLayer());
  ~TZRSADOQuery();
  TZRSADOQuery(const TZRSADOQuery&) = delete;
  TZRSADOQuery& operator=(const TZRSADOQuery&) = delete;

  QSqlDatabase Connection() const { return connection_; }
  void SetConnection(const QSqlDatabase& connection) { connection_ = connection; }
  bool ParamCheck() const { return paramCheck_; }
  void SetParamCheck(bool on) { paramCheck_ = on; }

  // Turns parameter parsing on and records ":"-parameter ParamName with the value as text.
  void SetParamValue(const QString& ParamName, const QVariant& Value);

  void Open();     // throws EZRException with the database's message
  void ExecSQL();  // throws EZRException with the database's message
  void Init();
  void Close();

  // Accessors throw EDatabaseError on misuse ("Query not active...", ...).
  int FindField(const QString& FieldName) const;
  QString FieldByName(const QString& FieldName) const;
  qint64 FieldByNameInt64(const QString& FieldName) const;
  int FieldByNameInt(const QString& FieldName) const;
  double FieldByNameDouble(const QString& FieldName) const;
  QString FieldName(int FieldIndex) const;
  int FieldCount() const;
  QString FieldsList() const;
  bool Locate(const QString& KeyFields, const QString& KeyValues, int LocateType);

  void First();
  void Last();
  void Next();
  void Prior();

  bool Active() const { return active_; }
  int RecNo() const { return recNo_; }
  int RowsCount() const { return rowsCount_; }
  int RecordCount() const { return rowsCount_; }
  int GetRecordCount() const { return rowsCount_; }
  int RowsAffectedCount() const { return rowsAffectedCount_; }
  int RowsAffected() const { return rowsAffectedCount_; }
  int NBColums() const { return nbColums_; }
  const QStringList& ColumnsNames() const { return columnsNames_; }
  const QStringList& ParamsNames() const { return paramsNames_; }
  const QStringList& ParamsValues() const { return paramsValues_; }

  QStringList SQL;  // the statement, line by line

 private:
  bool Execute(QSqlQuery& query);
  void Fail(const QSqlQuery& query, bool opening);
  void FetchSnapshot(QSqlQuery& query);
  void ClearParams();
  void CheckActive() const;
  const QVariant* CurrentCell(const QString& FieldName) const;

  IRuntimeLayer* layer_;
  QSqlDatabase connection_;
  bool paramCheck_ = false;
  bool active_ = false;
  int recNo_ = 0;
  int rowsCount_ = 0;
  int rowsAffectedCount_ = 0;
  int nbColums_ = 0;
  QStringList columnsNames_;
  std::vector<QVariant> queryContents_;  // row-major, nbColums_ values per row
  QStringList paramsNames_;
  QStringList paramsValues_;
};

// A cell or parameter value as text: NULL empty, booleans "True"/"False",
// numbers and dates in the regional settings.
QString VariantToText(const QVariant& value);

}  // namespace zr::interp
