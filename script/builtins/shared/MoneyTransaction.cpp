// The money built-ins' transaction: their own on the run's connection, else a savepoint.
#include "script/builtins/shared/MoneyTransaction.h"

#include <QStringList>
#include <utility>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/services/HostServices.h"
#include "script/services/RunService.h"

namespace zr::builtins {

// Groups money movements with their records, whether or not the script already holds a
// transaction. id_ picks the road: the number of a transaction begun here, or -1 for a savepoint
// inside the script's. open_ is set last, so a failed start leaves nothing to end, and it is
// cleared by Commit and Rollback, so a later call of either does nothing.
TMoneyTransaction::TMoneyTransaction(interp::TRunState& Compiler) : compiler_(Compiler) {
  if (ServiceObjectOf(compiler_).InTransaction()) {
    Savepoint("SAVEPOINT zr_money");
  } else {
    id_ = HostServicesOf(compiler_).DataBaseBeginTransZR();
    if (id_ == -1) throw interp::EZRException(QStringLiteral("The transaction did not begin"));
  }
  open_ = true;
}

TMoneyTransaction::~TMoneyTransaction() {
  try {
    Rollback();
  } catch (...) {
    // Nothing more can be done for a connection that refuses the rollback.
  }
}

void TMoneyTransaction::Commit() {
  if (!open_) return;
  open_ = false;
  // Releasing the savepoint keeps the work, but its fate still hangs on the script's own
  // transaction.
  if (id_ == -1) return Savepoint("RELEASE SAVEPOINT zr_money");
  if (HostServicesOf(compiler_).DataBaseCommitTranZR(std::exchange(id_, -1)) == -1)
    throw interp::EZRException(QStringLiteral("The transaction's commit was refused"));
}

void TMoneyTransaction::Rollback() {
  if (!open_) return;
  open_ = false;
  // This undoes the work since the savepoint and leaves the script's transaction open.
  if (id_ == -1) return Savepoint("ROLLBACK TO SAVEPOINT zr_money");
  ServiceObjectOf(compiler_).DataBaseRollbackTranZR(std::exchange(id_, -1));
}

void TMoneyTransaction::Savepoint(const char* Statement) {
  interp::TZRSADOQuery* query = ServiceObjectOf(compiler_).GeneralPurposeQuery(3);
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  query->Close();
  query->SQL = QStringList{QString::fromLatin1(Statement)};
  query->ExecSQL();
}

}  // namespace zr::builtins
