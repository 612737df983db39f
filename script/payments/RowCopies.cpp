// Row copies: the source row read with its columns, inserted again without its NEng, the new
// id read back on the same connection.
#include "script/payments/RowCopies.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "script/interpreter/Errors.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

// A copy would move and seal balances a second time.
bool Refused(const QString& table) {
  const QString name = table.toLower();
  return name == u"zraccounttransactions" || name == u"zraccountbalances";
}

}  // namespace

QString TRowCopies::RealTable(const QString& TableName) {
  if (TableName.isEmpty() || Refused(TableName)) return {};
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES"),
              QStringLiteral("WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=:TableName"),
              QStringLiteral("LIMIT 1")},
             {{"TableName", TableName}});
  if (query.Empty()) return {};
  const QString real = query.Rows().FieldByName(QStringLiteral("TABLE_NAME"));
  return Refused(real) ? QString() : real;
}

bool TRowCopies::Copy(const QString& Table, const QString& LineID, TAllResultTypeExtended& Result) {
  QSqlQuery source(object_.DataBase);
  // The table name is the database's own, checked above; the id is bound.
  source.prepare(QStringLiteral("SELECT * FROM `") + Table +
                 QStringLiteral("` WHERE NEng=? LIMIT 1"));
  source.addBindValue(QString(LineID).remove(u'`'));
  if (!source.exec()) throw interp::EDatabaseError(source.lastError().text());
  if (!source.next()) {
    Result.ResultString = QStringLiteral("Line not found.");
    return false;
  }
  runtime::TiTable* table = object_.iTable.get();
  if (!object_.iTableAppend(table, Table, QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  const QSqlRecord row = source.record();
  for (int i = 0; i < row.count(); ++i) {
    const QSqlField field = row.field(i);
    // A NULL is left out: the column keeps its default rather than an empty text.
    if (field.name().compare(u"NEng", Qt::CaseInsensitive) == 0 || field.isNull()) continue;
    table->SetFieldValue(field.name(), field.value().toString());
  }
  table->Post(false, false, false, 2);
  TPaymentQuery id(object_);
  id.Open({QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")});
  Result.ResultInteger = id.Rows().FieldByNameInt64(QStringLiteral("NEng"));
  return true;
}

TAllResultTypeExtended TRowCopies::DuplicateTableLine(const QString& TableName,
                                                      const QString& LineID) {
  TAllResultTypeExtended r;
  r.ResultBoolean = false;
  try {
    const QString table = RealTable(TableName);
    if (table.isEmpty()) {
      r.ResultString = QStringLiteral("Table not found.");
      return r;
    }
    r.ResultBoolean = Copy(table, LineID, r);
  } catch (const std::exception& e) {
    const auto* known = dynamic_cast<const interp::EZRException*>(&e);
    object_.WriteStationMessage(QStringLiteral("DuplicateTableLine: ") +
                                    (known ? known->Message() : QString::fromUtf8(e.what())),
                                QStringLiteral("Server ipw"), QString());
  }
  return r;
}

}  // namespace zr::payments
