// Balances read from the ledger's balance rows and the sealing of posted ledger rows.
#pragma once

#include <QList>
#include <QString>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

class TLedger final {
 public:
  explicit TLedger(runtime::TServerObjectLight& Object) : object_(Object) {}

  // The balance in Currency (ResultDouble), the rate applied (ResultDouble1) and the currency of
  // the balance row used (ResultString); without a row in Currency, the first other row worth
  // more than 0. Never raises.
  void GetUserBalance(qint64 AccountID, const QString& Currency, int TransactionType,
                      TAllResultTypeExtended& Result);
  // Balances move only by posting: false, nothing run.
  bool UpdateUserBalance(qint64 AccountID, const QString& Currency, int TransactionType);
  // Replaces the row's provisional hash by one over its own NEng. Raises database errors.
  TAllResultTypeExtended ZRLockTransactionIntegrityID(const QString& AccountID,
                                                      const QString& IntegrityID);
  // Seals rows just posted, found by their NEng, in one statement; the number sealed. Raises
  // database errors.
  int SealPostedRows(const QList<qint64>& NEngs);

 private:
  // False (with the failure text) when the credit type or the currency is unknown.
  bool KnownTypeAndCurrency(const QString& Currency, int TransactionType,
                            TAllResultTypeExtended& Result);
  void OtherCurrencies(qint64 AccountID, const QString& Currency, int TransactionType,
                       TAllResultTypeExtended& Result);

  runtime::TServerObjectLight& object_;
};

}  // namespace zr::payments
