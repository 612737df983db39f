// Rows of the account transactions table: line fields and hash before the insert, then the
// balance row in the same transaction (the caller's when one is open).
#include <QSqlError>
#include <QSqlQuery>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::runtime {
namespace {

const char* const kRequired[] = {"transferaccountidfrom", "transferaccountidto", "currency",
                                 "transactiontype", "accountid"};

QSqlQuery Run(const QSqlDatabase& db, const QString& text, const QVariantList& values) {
  QSqlQuery query(db);
  if (!query.prepare(text)) throw interp::EDatabaseError(query.lastError().text());
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) throw interp::EDatabaseError(query.lastError().text());
  return query;
}

const QString kWhereBalance =
    QStringLiteral(" WHERE AccountID=? AND Currency=? AND TransactionType=? LIMIT 1");

}  // namespace

void TiTable::LedgerLineFields() {
  if (!ServerObject) throw interp::EZRException(QStringLiteral("No service object"));
  TServerObjectProtocol& protocol = ServerObject->ProtocolObject;
  Set(QStringLiteral("lineid"), protocol.CreateGuidZR2());
  const QString dateTime = protocol.GetDateTime();
  Set(QStringLiteral("datetime"), dateTime);
  Set(QStringLiteral("iddate"), QString::number(protocol.GetIDDate(dateTime.section(u' ', 0, 0))));
  Set(QStringLiteral("iddatetime"), QString::number(protocol.GetIDDateTime()));
  for (const char* name : kRequired)
    if (!FieldValue(QString::fromLatin1(name)))
      throw interp::EZRException(
          QStringLiteral("Missing field [%1] for an account transaction").arg(name));
  const QString hash = ServerObject->ZRTransactionIntegrityID(
      ValueOr(QStringLiteral("lineid"), {}), ValueOr(QStringLiteral("accountid"), {}),
      ValueOr(QStringLiteral("transferaccountidfrom"), {}),
      ValueOr(QStringLiteral("transferaccountidto"), {}),
      ValueOr(QStringLiteral("entryamount"), QStringLiteral("0")),
      ValueOr(QStringLiteral("exitamount"), QStringLiteral("0")),
      ValueOr(QStringLiteral("currency"), {}), ValueOr(QStringLiteral("transactiontype"), {}),
      ValueOr(QStringLiteral("iddatetime"), {}), QString());
  Set(QStringLiteral("lineintegrity"), hash);
}

void TiTable::PostLedger(bool AcceptZRSpecialChar) {
  // The line and its balance move together: the caller's transaction, else one of our own.
  const bool own = !ServerObject->InTransaction();
  if (own && !DataConnection.transaction())
    throw interp::EDatabaseError(DataConnection.lastError().text());
  try {
    ExecuteInsert(AcceptZRSpecialChar);
    UpdateBalance();
    if (own && !DataConnection.commit())
      throw interp::EDatabaseError(DataConnection.lastError().text());
  } catch (...) {
    if (own) DataConnection.rollback();
    throw;
  }
}

void TiTable::UpdateBalance() {
  const qint64 accountId = ValueOr(QStringLiteral("accountid"), {}).toLongLong();
  const QString currency = ValueOr(QStringLiteral("currency"), {});
  const int type = ValueOr(QStringLiteral("transactiontype"), {}).toInt();
  QString delta = ValueOr(QStringLiteral("entryamount"), QStringLiteral("0"));
  QString fee = ValueOr(QStringLiteral("tofee"), QStringLiteral("0"));
  if (delta == QLatin1String("0")) {
    // A row without ExitAmount moves nothing ("-0"), as its hash counts it as "0".
    delta = u'-' + ValueOr(QStringLiteral("exitamount"), QStringLiteral("0"));
    fee = ValueOr(QStringLiteral("fromfee"), QStringLiteral("0"));
  }
  delta.replace(u',', u'.');
  fee.replace(u',', u'.');
  const QVariantList key{accountId, currency, type};
  TServerObjectProtocol& protocol = ServerObject->ProtocolObject;
  const QString now = protocol.GetDateTime();
  const qsizetype absent = AbsentBalances.indexOf(TBalanceKey{accountId, currency, type});
  if (absent >= 0) AbsentBalances.removeAt(absent);
  // The update itself tells whether the row is there (and locks it).
  const bool moved =
      absent < 0 &&
      Run(DataConnection,
          QStringLiteral("UPDATE zraccountbalances SET Amount=Amount+?-?, LastUpdateTime=?") +
              kWhereBalance,
          QVariantList{delta, fee, now} + key)
              .numRowsAffected() != 0;
  // Nothing changed is either no row or a move of nothing: the insert then adds nothing. A first
  // row posted at the same moment by another connection meets the unique key.
  if (!moved)
    Run(DataConnection,
        QStringLiteral("INSERT INTO zraccountbalances (`AccountID`, `Currency`, "
                       "`TransactionType`, `Amount`, `DateTime`, `LastUpdateTime`, `IDDate`, "
                       "`IDDateTime`) VALUES (?,?,?,?-?,?,?,?,?) ON DUPLICATE KEY UPDATE "
                       "Amount=Amount+VALUES(Amount), LastUpdateTime=VALUES(LastUpdateTime)"),
        QVariantList{accountId, currency, type, delta, fee, now, now,
                     protocol.GetIDDate(now.section(u' ', 0, 0)), protocol.GetIDDateTime()});
  QSqlQuery row = Run(DataConnection,
                      QStringLiteral("SELECT NEng, AccountID, Amount, Currency, TransactionType, "
                                     "IDDateTime FROM zraccountbalances") +
                          kWhereBalance,
                      key);
  if (!row.next()) throw interp::EDatabaseError(QStringLiteral("Balance row not found"));
  // The text ZRBalanceIntegrityID hashes (algorithm 1), hashed by the update itself.
  const QString sealed =
      QStringList{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                  row.value(3).toString(), row.value(4).toString(), row.value(5).toString()}
          .join(ServerObject->Host().IntegritySeparator());
  PostedBalance = row.value(2).toDouble();
  Run(DataConnection,
      QStringLiteral("UPDATE zraccountbalances SET LineIntegrity=MD5(PASSWORD(?)), "
                     "TransactionsCount=1+TransactionsCount, LineIntegrityAlgorithm='1' "
                     "WHERE NEng=? LIMIT 1"),
      {sealed, row.value(0)});
}

}  // namespace zr::runtime
