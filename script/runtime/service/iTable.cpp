// The row inserter's post: checks, float and date fixes, the insert and its error road.
#include "script/runtime/service/iTable.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include "script/interpreter/Errors.h"
#include "script/interpreter/PlatformRole.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

// Compared with the lower-cased base name of the table, so it has to stay in lower case itself.
const QString kLedgerTable = QStringLiteral("zraccounttransactions");

bool IsFloatType(const QString& type) {
  return type == QLatin1String("float") || type == QLatin1String("float unsigned") ||
         type == QLatin1String("double") || type == QLatin1String("double unsigned");
}

// Takes what follows the last dot: "main.zraccounttransactions" gives "zraccounttransactions", and
// a name without a dot comes back whole.
QString BaseTableName(const QString& table) {
  return table.section(u'.', -1);
}

// Without a service object the process-wide host serves. It is dereferenced unchecked, so a host
// must be installed before any post.
IServiceHost& HostOf(const TServerObjectLight* object) {
  return object ? object->Host() : *CurrentServiceHost();
}

// The order matters, because the first format that reads the text wins. With a short format of
// "dd/MM/yyyy" the loose twin is "d/M/yyyy", which also takes "5/3/2024".
QStringList DateFormats(const TServerObjectLight* object) {
  const settings::FormatSettings fs =
      object ? object->ProtocolObject.Formats() : settings::FormatSettings{};
  QString shortPadded = fs.ShortDateFormat;
  QString shortLoose = shortPadded;
  shortLoose.replace(QStringLiteral("dd"), QStringLiteral("d"))
      .replace(QStringLiteral("MM"), QStringLiteral("M"));
  return {shortPadded,
          shortLoose,
          shortPadded + u' ' + fs.LongTimeFormat,
          shortLoose + u' ' + fs.LongTimeFormat,
          shortPadded + u' ' + fs.ShortTimeFormat,
          QStringLiteral("yyyy-M-d"),
          QStringLiteral("yyyy-M-d H:m:s")};
}

}  // namespace

QString NormalizedDate(const QString& value, const QStringList& formats) {
  const QString text = value.trimmed();
  for (const QString& format : formats) {
    QDate date = QDate::fromString(text, format);
    // A format with a time part does not match as a plain date, so the text is read again as a
    // date-time and its time dropped: "2024-3-5 14:30:00" becomes "2024-3-5".
    if (!date.isValid()) date = QDateTime::fromString(text, format).date();
    if (date.isValid())
      return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
  }
  return QStringLiteral("1000-01-01");
}

void TiTable::SetFieldValue(const QString& FieldName, const QVariant& Value) {
  Set(FieldName, Value.isNull() ? QString() : Value.toString());
}

void TiTable::Set(const QString& name, const QString& value) {
  // Both lists change together, so one index serves name and value. A replaced value keeps its
  // column's place in the insert.
  const qsizetype index = FFieldsList.indexOf(name.toLower());
  if (index >= 0) {
    FFieldsValues[index] = value;
    return;
  }
  FFieldsList.append(name.toLower());
  FFieldsValues.append(value);
}

std::optional<QString> TiTable::FieldValue(const QString& FieldName) const {
  const qsizetype index = FFieldsList.indexOf(FieldName.toLower());
  if (index < 0) return std::nullopt;
  return FFieldsValues.at(index);
}

QString TiTable::ValueOr(const QString& name, const QString& fallback) const {
  return FieldValue(name).value_or(fallback);
}

// Fixes the values, adds the fields the table needs, builds the literal text and then runs the
// bound insert. Each caught exception leaves through FailRoad, which always throws, so the lines
// after the try block run only on success.
TiResult TiTable::Post(bool SkipCheckFloating, bool Silent, bool AcceptZRSpecialChar,
                       int InsertVersion) {
  TiResult result;
  const TInsertState state{FActive, DataConnection.isValid(), FTableName, int(FFieldsList.size()),
                           FAppended};
  if (!MayPost(state, Silent)) return result;
  // The lookup of column types and the ledger comparison both use the lower-case name.
  FTableName = FTableName.toLower();
  Text.clear();
  PostedID = 0;
  PostedBalance.reset();
  // Tells FailRoad whether the literal text existed when the error came.
  bool built = false;
  try {
    // A table name cannot be bound and goes into the statement as text, so it is checked before
    // any SQL is made from it.
    if (!IsPlainTableName(FTableName))
      throw interp::EDatabaseError(QStringLiteral("Invalid table name [%1]").arg(FTableName));
    // Must come before the ledger fields: their hash is taken from the pending values and has to
    // see "12.5", not "12,5".
    if (!SkipCheckFloating) FixFloatsAndDates();
    const bool ledger = BaseTableName(FTableName) == kLedgerTable;
    if (ledger)
      LedgerLineFields();
    else
      StandAloneOperator();
    // Built once all fields are set, so an error text shows the complete row. ExecuteInsert
    // prepares its own statement with placeholders and never runs this one.
    Text = LiteralInsert(FTableName, FFieldsList, FFieldsValues, AcceptZRSpecialChar);
    built = true;
    if (ledger)
      PostLedger(AcceptZRSpecialChar);
    else
      ExecuteInsert(AcceptZRSpecialChar);
  } catch (const interp::EDatabaseError& e) {
    FailRoad(e.Message(), true, built, Silent, InsertVersion);
  } catch (const interp::EZRException& e) {
    FailRoad(e.Message(), false, built, Silent, InsertVersion);
  } catch (const std::exception& e) {
    FailRoad(QString::fromUtf8(e.what()), false, built, Silent, InsertVersion);
  }
  // The table name stays: a second post then names the real reason, the missing binding.
  FAppended = false;
  Text.clear();
  result.ResultState = true;
  return result;
}

// Without a service object or known column types the values go to the server as they were set.
void TiTable::FixFloatsAndDates() {
  if (!ServerObject) return;
  const auto types = HostOf(ServerObject).FieldsTypes(FTableName, *ServerObject);
  if (!types) return;
  for (qsizetype i = 0; i < types->FieldsNames.size(); ++i) {
    // The pending names are in lower case and this search is case-sensitive, so the type list must
    // give its names in lower case too.
    const qsizetype index = FFieldsList.indexOf(types->FieldsNames.at(i));
    if (index < 0) continue;
    const QString type = types->FieldsTypes.value(i);
    if (IsFloatType(type))
      FFieldsValues[index].replace(u',', u'.');
    else if (type == QLatin1String("date"))
      FFieldsValues[index] = NormalizedDate(FFieldsValues.at(index), DateFormats(ServerObject));
  }
}

void TiTable::StandAloneOperator() {
  const IServiceHost& host = HostOf(ServerObject);
  if (host.ZRPlatform() != interp::PF_STAND_ALONE) return;
  // Only a missing operator or the text "0" is filled in; any other value the script set stays.
  const std::optional<QString> operatorId = FieldValue(QStringLiteral("operatorid"));
  if (!operatorId || *operatorId == QLatin1String("0"))
    Set(QStringLiteral("operatorid"), QString::number(host.ZRHO()));
}

void TiTable::ExecuteInsert(bool AcceptZRSpecialChar) {
  QSqlQuery query(DataConnection);
  if (!query.prepare(BoundInsert(FTableName, FFieldsList)))
    throw interp::EDatabaseError(query.lastError().text());
  // The placeholders follow FFieldsList, so the values must be bound in that same order.
  for (const QString& value : FFieldsValues)
    query.addBindValue(BoundValue(value, AcceptZRSpecialChar));
  if (!query.exec()) throw interp::EDatabaseError(query.lastError().text());
  // An id the driver cannot give converts to 0, the value PostedID also has before the insert.
  PostedID = query.lastInsertId().toLongLong();
}

// Counts the error, logs it if the host asks for that, reports it and throws. Silent skips the
// report only; the exception is raised either way.
void TiTable::FailRoad(const QString& message, bool database, bool built, bool Silent,
                       int InsertVersion) {
  IServiceHost& host = HostOf(ServerObject);
  ++host.ServiceCounters().NBDataBaseInsertErrors;
  if (host.DEBUG_DBInsertsErrors())
    host.Log(QStringLiteral("DB Inserts Error"),
             message + QStringLiteral(" : Full Query <") + Text + u'>', 0, 1);
  if (!Silent) {
    const QString text = QStringLiteral("Post EDatabaseError Error :") + message +
                         QStringLiteral(" : Full Query <") + Text + QStringLiteral("> ");
    // The station message is the fallback for when the host did not take the error text.
    if (!host.WriteInsertError(text) && ServerObject)
      ServerObject->WriteStationMessage(text, QStringLiteral("Server ipw"), QString());
  }
  // "Query2" appears only when the error came before the text was built and InsertVersion is not
  // 1. A missing ledger field under version 2 thus ends in " : Full Query2 <> ", while a failed
  // insert ends in "Query1" with the statement.
  const QString road = (!built && InsertVersion != 1) ? QStringLiteral(" : Full Query2 <")
                                                      : QStringLiteral(" : Full Query1 <");
  const QString raised = message + road + Text + QStringLiteral("> ");
  if (database) throw interp::EDatabaseError(raised);
  throw interp::EZRException(raised);
}

}  // namespace zr::runtime
