// Balance reads with their currency fall-back, and the seal of a ledger row.
#include "script/payments/Ledger.h"

#include <QSqlError>
#include <QSqlQuery>
#include <iterator>

#include "script/interpreter/Errors.h"
#include "script/payments/CurrencyRates.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

// The columns the seal hashes, in the order the posting hashed them.
const char* const kSealedColumns[] = {
    "NEng",       "AccountID", "TransferAccountIDFrom", "TransferAccountIDTo", "EntryAmount",
    "ExitAmount", "Currency",  "TransactionType",       "IDDateTime"};

// "PASSWORD(ConCat(NEng,:Sep1,AccountID,…,IDDateTime))", or with "?" for each separator.
QString SealHash(bool positional) {
  // Adds a separator between neighbouring columns only, so the nine columns take eight: the text
  // starts "PASSWORD(ConCat(NEng,:Sep1,AccountID,:Sep2," and the last name is :Sep8. The
  // positional form has eight "?" in the same places. Both callers must bind exactly that many
  // separators, so a change to kSealedColumns changes their bindings too.
  QString text = QStringLiteral("PASSWORD(ConCat(");
  for (std::size_t i = 0; i < std::size(kSealedColumns); ++i) {
    if (i > 0) text += positional ? QStringLiteral(",?,") : QStringLiteral(",:Sep%1,").arg(i);
    text += QLatin1String(kSealedColumns[i]);
  }
  return text + QStringLiteral("))");
}

// The named form under an alias, so that ZRLockTransactionIntegrityID can read the computed hash
// back as a field.
QString SealExpression() {
  return SealHash(false) + QStringLiteral(" AS ZRLockIntegrityID");
}

}  // namespace

// Checks that a row exists for each value and reads nothing else from it. The credit type goes
// first, so when both are unknown the text is "Invalid Credit Type". On failure it overwrites the
// ResultBoolean and ResultString that GetUserBalance has preset.
bool TLedger::KnownTypeAndCurrency(const QString& Currency, int TransactionType,
                                   TAllResultTypeExtended& Result) {
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT NEng FROM zraccountbalancestype"),
              QStringLiteral("WHERE TransactionType=:TransactionType"), QStringLiteral("LIMIT 1")},
             {{"TransactionType", QString::number(TransactionType)}});
  if (query.Empty()) {
    Result.ResultBoolean = false;
    Result.ResultString = QStringLiteral("Invalid Credit Type");
    return false;
  }
  query.Open({QStringLiteral("SELECT NEng FROM ZRCurrencies"),
              QStringLiteral("WHERE AlphabeticCode=:Currency"), QStringLiteral("LIMIT 1")},
             {{"Currency", Currency}});
  if (query.Empty()) {
    Result.ResultBoolean = false;
    Result.ResultString = QStringLiteral("Invalid Currency");
    return false;
  }
  return true;
}

void TLedger::GetUserBalance(qint64 AccountID, const QString& Currency, int TransactionType,
                             TAllResultTypeExtended& Result) {
  // These presets are the answer when no balance row can be used: success, balance 0, rate 1, in
  // the currency asked for. The steps below change only the fields for which they have something
  // better.
  Result.ResultBoolean = true;
  Result.ResultDouble = 0;
  Result.ResultDouble1 = 1;
  Result.ResultInteger = TransactionType;
  Result.ResultString = Currency;
  try {
    // Returns with the failure text already in Result, before any balance is read.
    if (!KnownTypeAndCurrency(Currency, TransactionType, Result)) return;
    TPaymentQuery query(object_);
    query.Open(
        {QStringLiteral("SELECT Amount FROM zraccountbalances"),
         QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("AND Currency=:Currency"),
         QStringLiteral("AND TransactionType=:TransactionType"), QStringLiteral("LIMIT 1")},
        {{"AccountID", QString::number(AccountID)},
         {"Currency", Currency},
         {"TransactionType", QString::number(TransactionType)}});
    // A row in the asked currency settles the answer even when its Amount is 0 or negative; other
    // currencies are tried only when there is no such row. The rate stays at the preset 1.
    if (!query.Empty()) {
      Result.ResultDouble = query.Rows().FieldByNameDouble(QStringLiteral("Amount"));
      return;
    }
    OtherCurrencies(AccountID, Currency, TransactionType, Result);
  } catch (...) {
    // Only the flag changes here; the other fields keep what they held when the error came, so
    // they mean nothing to a caller once ResultBoolean is false.
    Result.ResultBoolean = false;
  }
}

// Takes the first row whose converted amount is above 0; amounts are not added up over currencies.
// At most eleven rows are looked at, in the order the database gives them. If none qualifies,
// Result is left alone and the caller's presets stand.
void TLedger::OtherCurrencies(qint64 AccountID, const QString& Currency, int TransactionType,
                              TAllResultTypeExtended& Result) {
  TPaymentQuery query(object_);
  query.Open(
      {QStringLiteral("SELECT Amount, Currency FROM zraccountbalances"),
       QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("AND Currency<>:Currency"),
       QStringLiteral("AND TransactionType=:TransactionType"), QStringLiteral("LIMIT 11")},
      {{"AccountID", QString::number(AccountID)},
       {"Currency", Currency},
       {"TransactionType", QString::number(TransactionType)}});
  interp::TZRSADOQuery& rows = query.Rows();
  TCurrencyRates rates(object_);
  rows.First();
  for (int row = 0; row < rows.GetRecordCount(); ++row, rows.Next()) {
    const QString rowCurrency = rows.FieldByName(QStringLiteral("Currency"));
    // The row's currency is the base, so the rate is units of Currency for one unit of the row: 10
    // at a rate of 0.9 becomes 9.
    const TAllResultTypeExtended rate = rates.GetCurrencyRate(rowCurrency, Currency);
    // A failed rate counts as 0, which makes the converted amount 0 and passes the row over.
    const double factor = rate.ResultBoolean ? rate.ResultDouble : 0;
    const double converted = rows.FieldByNameDouble(QStringLiteral("Amount")) * factor;
    if (converted > 0) {
      Result.ResultDouble = converted;
      Result.ResultDouble1 = factor;
      // Names the currency of the row, not the one asked for, so the caller can see that a
      // conversion took place.
      Result.ResultString = rowCurrency;
      return;
    }
  }
}

bool TLedger::UpdateUserBalance(qint64, const QString&, int) {
  return false;
}

TAllResultTypeExtended TLedger::ZRLockTransactionIntegrityID(const QString& AccountID,
                                                             const QString& IntegrityID) {
  TAllResultTypeExtended r;
  r.ResultBoolean = false;
  const QString separator = object_.Host().IntegritySeparator();
  TPaymentQuery query(object_);
  // The database computes the new hash while the row is still found by its provisional one. This
  // read has to come first, because the update below overwrites the LineIntegrity value it
  // searches for.
  query.Open({QStringLiteral("SELECT NEng, ") + SealExpression() +
                  QStringLiteral(" FROM ZRAccountTransactions"),
              QStringLiteral("WHERE LineIntegrity=:IntegrityID"),
              QStringLiteral("AND AccountID=:AccountID"), QStringLiteral("LIMIT 1")},
             {{"Sep1", separator},
              {"Sep2", separator},
              {"Sep3", separator},
              {"Sep4", separator},
              {"Sep5", separator},
              {"Sep6", separator},
              {"Sep7", separator},
              {"Sep8", separator},
              {"IntegrityID", IntegrityID},
              {"AccountID", AccountID}});
  r.ResultInteger = query.Rows().FieldByNameInt64(QStringLiteral("NEng"));
  r.ResultString = query.Rows().FieldByName(QStringLiteral("ZRLockIntegrityID"));
  // Addresses the row by the NEng just read, not by the hash.
  query.Exec({QStringLiteral("UPDATE ZRAccountTransactions SET LineIntegrity=:LineIntegrity "
                             "WHERE NEng=:NEng LIMIT 1")},
             {{"LineIntegrity", r.ResultString}, {"NEng", QString::number(r.ResultInteger)}});
  r.ResultBoolean = true;
  return r;
}

// Lets the database compute each row's hash inside the update, so no row is read first. For three
// rows the statement has eight separator marks and then "IN (?,?,?)", eleven values in all.
int TLedger::SealPostedRows(const QList<qint64>& NEngs) {
  // An empty list would leave "IN ()", which is not valid SQL, so it ends before the connection is
  // touched.
  if (NEngs.isEmpty()) return 0;
  // The query below is built straight on the connection, which must be open before prepare.
  OpenIfClosed(object_);
  QStringList marks(NEngs.size(), QStringLiteral("?"));
  QSqlQuery seal(object_.DataBase);
  if (!seal.prepare(QStringLiteral("UPDATE ZRAccountTransactions SET LineIntegrity=") +
                    SealHash(true) + QStringLiteral(" WHERE NEng IN (") + marks.join(u',') + u')'))
    throw interp::EDatabaseError(seal.lastError().text());
  const QString separator = object_.Host().IntegritySeparator();
  // Positional values bind in the order of the marks in the text: the separators of the SET part
  // first, then the row numbers. Starting at 1 gives one separator fewer than there are columns.
  for (std::size_t i = 1; i < std::size(kSealedColumns); ++i) seal.addBindValue(separator);
  for (const qint64 neng : NEngs) seal.addBindValue(neng);
  if (!seal.exec()) throw interp::EDatabaseError(seal.lastError().text());
  return seal.numRowsAffected();
}

}  // namespace zr::payments
