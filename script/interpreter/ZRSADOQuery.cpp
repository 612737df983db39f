// Query wrapper: statement runs with bound parameters, the snapshot and its accessors.
#include "script/interpreter/ZRSADOQuery.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>

#include "platform/settings/RegionalSettings.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/ListText.h"
#include "script/interpreter/RuntimeServices.h"

namespace zr::interp {
namespace {

// Runs a statement through QSqlQuery and serves its rows from a flat vector with a one-based
// current record. SetParamValue collects parameters; Open or ExecSQL then resets the old result
// with Init, runs Execute, and turns a failure into an exception through Fail. Open fills the
// vector and marks the query active, which the field accessors and record moves require; ExecSQL
// leaves it inactive. Field reads go through FindField and CurrentCell, which turn a column name
// and the current record into a position in the vector.
const QString kNotActive = QStringLiteral("Query not active...");
const QString kSqlErrorsCategory = QStringLiteral("SQL Execute Errors");

QString ErrorMessage(const QSqlError& error) {
  return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Accepts both spellings: "id" and ":id" give ":id".
QString PlaceholderName(const QString& name) {
  return name.startsWith(u':') ? name : u':' + name;
}

bool IsIntegral(int typeId) {
  switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return true;
    default:
      return false;
  }
}

QString DateTimeText(const QDateTime& value) {
  const settings::FormatSettings fs = settings::Regional();
  // Only exactly 00:00:00.000 counts as midnight; half a second later the time part is shown.
  const QString date = value.date().toString(fs.ShortDateFormat);
  // A date-time at midnight reads as the date alone.
  return value.time() == QTime(0, 0) ? date
                                     : date + u' ' + value.time().toString(fs.LongTimeFormat);
}

// Variant equality with the key taken as text: numbers compare as numbers.
bool CellEquals(const QVariant& cell, const QString& key) {
  // NULL matches no key, not even an empty one.
  if (cell.isNull()) return false;
  const int type = cell.typeId();
  if (IsIntegral(type)) {
    bool ok = false;
    // Whole numbers are compared as qint64 first, because a double cannot tell 9007199254740993
    // from 9007199254740992. A key that does not parse this way falls through to the comparison as
    // double.
    const qint64 number = key.toLongLong(&ok);
    if (ok) return number == cell.toLongLong();
  }
  if (IsIntegral(type) || type == QMetaType::Double || type == QMetaType::Float) {
    const std::optional<double> number = settings::TextToFloat(key);
    return number && *number == cell.toDouble();
  }
  // Exact, case-sensitive comparison: a boolean cell needs "True" or "False", a date its regional
  // form.
  return VariantToText(cell) == key;
}

}  // namespace

QString VariantToText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    // Needs its own case, since QVariant itself would give lower-case "true" and "false".
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
      return settings::FloatToText(value.toDouble());
    case QMetaType::QDate:
      return value.toDate().toString(settings::Regional().ShortDateFormat);
    case QMetaType::QTime:
      return value.toTime().toString(settings::Regional().LongTimeFormat);
    case QMetaType::QDateTime:
      return DateTimeText(value.toDateTime());
    case QMetaType::QByteArray:
      return QString::fromUtf8(value.toByteArray());
    default:
      return value.toString();
  }
}

TZRSADOQuery::TZRSADOQuery(IRuntimeLayer* layer) : layer_(layer) {}

TZRSADOQuery::~TZRSADOQuery() {
  active_ = false;
}

// The value becomes text here, at the time of the call. A name given twice is kept twice and bound
// in order, so the later value stands.
void TZRSADOQuery::SetParamValue(const QString& ParamName, const QVariant& Value) {
  paramCheck_ = true;
  paramsNames_.append(ParamName);
  paramsValues_.append(VariantToText(Value));
}

// Leaves paramCheck_ on, so later statements are still prepared until SetParamCheck(false).
void TZRSADOQuery::ClearParams() {
  paramsNames_.clear();
  paramsValues_.clear();
}

// Keeps SQL and the parameters, since Open and ExecSQL call this before they bind them.
void TZRSADOQuery::Init() {
  active_ = false;
  recNo_ = 0;
  nbColums_ = 0;
  rowsAffectedCount_ = 0;
  rowsCount_ = 0;
  queryContents_.clear();
  columnsNames_.clear();
}

void TZRSADOQuery::Close() {
  Init();
  ClearParams();
}

bool TZRSADOQuery::Execute(QSqlQuery& query) {
  if (connection_.isValid() && !connection_.isOpen()) connection_.open();
  // Joining with line breaks keeps a "--" comment from swallowing the next line of the statement.
  const QString text = SQL.join(u'\n');
  // Without parameter parsing the text runs as it stands (":" in literals is harmless).
  if (!paramCheck_) return query.exec(text);
  if (!query.prepare(text)) return false;
  for (qsizetype i = 0; i < paramsNames_.size(); ++i)
    query.bindValue(PlaceholderName(paramsNames_.at(i)), paramsValues_.value(i));
  return query.exec();
}

// Does not return: it ends in a throw, with or without a layer. Counting needs a layer, logging
// also the matching debug flag; only the opening entry includes the statement text.
void TZRSADOQuery::Fail(const QSqlQuery& query, bool opening) {
  const QString message = ErrorMessage(query.lastError());
  if (layer_) {
    TRuntimeCounters& counters = layer_->Counters();
    ++(opening ? counters.NBQueriesOpenSQLErrors : counters.NBQueriesExecSQLErrors);
    if (opening && layer_->DEBUG_SQLOpenErrors())
      layer_->LogObjectAdd(kSqlErrorsCategory, message + QStringLiteral(" --- ") + SQL.join(u'\n'),
                           1, 0);
    else if (!opening && layer_->DEBUG_SQLExecuteErrors())
      layer_->LogObjectAdd(kSqlErrorsCategory, message, 1, 0);
  }
  throw EZRException(message);
}

void TZRSADOQuery::Open() {
  Init();
  QSqlQuery query(connection_);
  // Has to be set before the statement runs; one forward pass is enough because the rows are
  // copied.
  query.setForwardOnly(true);
  if (layer_) ++layer_->Counters().NBQueriesOpen;
  if (!Execute(query)) Fail(query, true);
  FetchSnapshot(query);
  // Reached only on success: after a throw from Fail the parameters stay recorded until a later
  // successful run or Close.
  ClearParams();
  query.finish();
  // Set last, so accessors keep throwing after a failed Open.
  active_ = true;
}

void TZRSADOQuery::FetchSnapshot(QSqlQuery& query) {
  const QSqlRecord record = query.record();
  nbColums_ = record.count();
  for (int i = 0; i < nbColums_; ++i) columnsNames_.append(record.fieldName(i));
  // Set even when no row follows; CurrentCell then finds the position past the end and returns
  // null.
  recNo_ = 1;
  // Only a capacity hint: size() is -1 when the driver cannot tell, so the rows are counted while
  // reading.
  if (query.size() > 0) queryContents_.reserve(std::size_t(query.size()) * std::size_t(nbColums_));
  while (query.next()) {
    for (int column = 0; column < nbColums_; ++column)
      queryContents_.push_back(query.value(column));
    ++rowsCount_;
  }
  // A failed fetch leaves an empty snapshot, unreported.
  if (query.lastError().isValid()) {
    // Column names and their count stay, so field names still resolve on the emptied snapshot.
    queryContents_.clear();
    rowsCount_ = 0;
  }
}

void TZRSADOQuery::ExecSQL() {
  Init();
  QSqlQuery query(connection_);
  if (layer_) ++layer_->Counters().NBQueriesExecSQL;
  if (!Execute(query)) Fail(query, false);
  // Read before finish(), after which Qt no longer reports it; -1 means the driver cannot tell.
  rowsAffectedCount_ = query.numRowsAffected();
  ClearParams();
  query.finish();
  active_ = false;
}

void TZRSADOQuery::CheckActive() const {
  if (!active_) throw EDatabaseError(kNotActive);
}

int TZRSADOQuery::FindField(const QString& FieldName) const {
  CheckActive();
  const int index = IndexOfText(columnsNames_, FieldName);
  if (index < 0) throw EDatabaseError(QStringLiteral("Query FieldName not found..."));
  return index;
}

// Null means no current row, whereas an unknown name throws. With 3 columns, record 2 and column 1
// the position is (2 - 1) * 3 + 1 = 4. The pointer holds only until the next Init.
const QVariant* TZRSADOQuery::CurrentCell(const QString& FieldName) const {
  const int column = FindField(FieldName);
  const qsizetype at = qsizetype(recNo_ - 1) * nbColums_ + column;
  // Record 0 occurs after Last() on an empty result.
  if (recNo_ < 1 || at >= qsizetype(queryContents_.size())) return nullptr;
  return &queryContents_[std::size_t(at)];
}

QString TZRSADOQuery::FieldByName(const QString& FieldName) const {
  const QVariant* cell = CurrentCell(FieldName);
  return cell ? VariantToText(*cell) : QString();
}

// Gives 0 when the result has no rows and -1 when the cell is NULL or no whole number, such as
// 12.5; a stored -1 looks the same.
qint64 TZRSADOQuery::FieldByNameInt64(const QString& FieldName) const {
  // Looked up before the row test, so a wrong field name throws even on an empty result.
  const QVariant* cell = CurrentCell(FieldName);
  if (rowsCount_ == 0) return 0;
  bool ok = false;
  const qint64 value = cell ? VariantToText(*cell).toLongLong(&ok) : 0;
  return ok ? value : -1;
}

// Follows FieldByNameInt64, but a value beyond int, such as 3000000000, also gives -1.
int TZRSADOQuery::FieldByNameInt(const QString& FieldName) const {
  const QVariant* cell = CurrentCell(FieldName);
  if (rowsCount_ == 0) return 0;
  bool ok = false;
  const int value = cell ? VariantToText(*cell).toInt(&ok) : 0;
  return ok ? value : -1;
}

double TZRSADOQuery::FieldByNameDouble(const QString& FieldName) const {
  const QVariant* cell = CurrentCell(FieldName);
  if (rowsCount_ == 0) return 0.0;
  // Writing and reading the text both use the regional settings, so the decimal separator has to
  // agree between the two.
  const std::optional<double> value =
      cell ? settings::TextToFloat(VariantToText(*cell)) : std::nullopt;
  return value ? *value : -1.0;
}

QString TZRSADOQuery::FieldName(int FieldIndex) const {
  CheckActive();
  if (FieldIndex < 0 || FieldIndex >= nbColums_)
    throw EDatabaseError(QStringLiteral("Query FieldIndex out of range..."));
  return columnsNames_.at(FieldIndex);
}

int TZRSADOQuery::FieldCount() const {
  CheckActive();
  return nbColums_;
}

// Has no active check, unlike FieldName; after ExecSQL there are no names to list.
QString TZRSADOQuery::FieldsList() const {
  return DelimitedText(columnsNames_);
}

// Searches from the first row, not from the current one, and takes KeyFields as one column name. A
// hit at row index 4 makes record 5 current; a miss leaves the current record as it was.
bool TZRSADOQuery::Locate(const QString& KeyFields, const QString& KeyValues, int /*LocateType*/) {
  CheckActive();
  const int column = FindField(KeyFields);
  for (int row = 0; row < rowsCount_; ++row) {
    if (!CellEquals(queryContents_[std::size_t(row) * nbColums_ + column], KeyValues)) continue;
    recNo_ = row + 1;
    return true;
  }
  return false;
}

void TZRSADOQuery::First() {
  CheckActive();
  recNo_ = 1;
}

// Gives record 0 on an empty result, which field reads treat as no row.
void TZRSADOQuery::Last() {
  CheckActive();
  recNo_ = rowsCount_;
}

void TZRSADOQuery::Next() {
  CheckActive();
  // Stays on the last row without any signal, so a loop has to be bounded by RowsCount().
  if (recNo_ != rowsCount_) ++recNo_;
}

void TZRSADOQuery::Prior() {
  CheckActive();
  // Stops at record 1.
  if (recNo_ >= 2) --recNo_;
}

}  // namespace zr::interp
