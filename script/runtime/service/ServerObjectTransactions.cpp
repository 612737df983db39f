// The service object's transactions (identifier per connection), integrity hashes and station
// messages.
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ConnectionText.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::runtime {

// Opens a transaction and returns its identifier, or -1 on failure. A service object holds one
// transaction at a time, so a begin while one is open is refused and leaves the running one
// untouched. The counter belongs to the host, so objects sharing it draw different numbers: with
// LastDBTransaction at 41 this call returns 42.
int TServerObjectLight::DataBaseBeginTransZR() {
  TServiceCounters& counters = host_->ServiceCounters();
  if (!DataBase.isValid() || transactionTag_ != 0 || inTransaction_) {
    ++counters.NBQueriesTransactionsBeginFailed;
    return -1;
  }
  try {
    OpenConnection(DataBase);
    // Positive and never -1: the low 31 bits of the process-wide number.
    const int id = int((++counters.LastDBTransaction) & 0x7fffffff);
    transactionTag_ = id;
    // Qt reports a refused start by returning false; the throw sends it down the same path as a
    // failed connection, and the catch turns both into -1.
    if (!DataBase.transaction()) throw interp::EZRException(DataBase.lastError().text());
    // Set only after the server has accepted the start, so the catch has just the tag to clear.
    inTransaction_ = true;
    ++counters.NBQueriesTransactionsBegin;
    return id;
  } catch (...) {
    transactionTag_ = 0;  // the next begin may try again
    ++counters.NBQueriesTransactionsBeginFailed;
    return -1;
  }
}

int TServerObjectLight::DataBaseCommitTranZR(int TransactionID) {
  return EndTransaction(TransactionID, true);
}

// Commits and opens the next transaction in one server statement. The identifier passed in is
// spent afterwards and the caller must go on with the returned one: after 42 comes, say, 43, and a
// later commit of 42 is refused. inTransaction_ stays true throughout.
int TServerObjectLight::DataBaseCommitAndChainZR(int TransactionID) {
  TServiceCounters& counters = host_->ServiceCounters();
  if (!DataBase.isValid() || TransactionID != transactionTag_ || !inTransaction_) {
    ++counters.NBQueriesTransactionsCommitFailed;
    return -1;
  }
  QSqlQuery chain(DataBase);
  if (!chain.exec(QStringLiteral("COMMIT AND CHAIN"))) {
    // The state of the chain is unknown after a failure, so the object forgets the transaction and
    // rolls back; the caller has to begin anew.
    transactionTag_ = 0;
    inTransaction_ = false;
    DataBase.rollback();
    ++counters.NBQueriesTransactionsCommitFailed;
    return -1;
  }
  // One statement ends a transaction and starts another, so it counts as both a commit and a
  // begin.
  ++counters.NBQueriesTransactionsCommit;
  ++counters.NBQueriesTransactionsBegin;
  const int id = int((++counters.LastDBTransaction) & 0x7fffffff);
  transactionTag_ = id;
  return id;
}

int TServerObjectLight::DataBaseRollbackTranZR(int TransactionID) {
  return EndTransaction(TransactionID, false);
}

// Shared end of commit and rollback: returns the given identifier on success and -1 otherwise. The
// reference picks the matching failure counter once for both failing exits.
int TServerObjectLight::EndTransaction(int TransactionID, bool commit) {
  TServiceCounters& counters = host_->ServiceCounters();
  auto& failed = commit ? counters.NBQueriesTransactionsCommitFailed
                        : counters.NBQueriesTransactionsRollBackFailed;
  // A stale or foreign identifier changes nothing but the counter; the open transaction keeps
  // running and can still be ended with its own identifier.
  if (!DataBase.isValid() || TransactionID != transactionTag_ || !inTransaction_) {
    ++failed;
    return -1;
  }
  // Cleared before the server is asked, so whatever it answers, the object can begin again and a
  // second end with the same identifier is refused.
  transactionTag_ = 0;
  inTransaction_ = false;
  const bool done = commit ? DataBase.commit() : DataBase.rollback();
  if (!done) {
    // A commit the server refused is not reported as done; its work is rolled back.
    if (commit) DataBase.rollback();
    ++failed;
    return -1;
  }
  ++(commit ? counters.NBQueriesTransactionsCommit : counters.NBQueriesTransactionsRollBack);
  return TransactionID;
}

// Rolls back whatever is open without needing its identifier. It does nothing when no transaction
// is open, and it leaves the counters alone and reports no result.
void TServerObjectLight::DataBaseRollbackTranZR2() {
  if (!inTransaction_) return;
  transactionTag_ = 0;
  inTransaction_ = false;
  DataBase.rollback();
}

// Hashes the joined fields through password_. An EDatabaseError from there reaches the caller,
// unlike in ZRBalanceIntegrityID.
QString TServerObjectLight::ZRTransactionIntegrityID(
    const QString& NEng, const QString& AccountID, const QString& TransferAccountIDFrom,
    const QString& TransferAccountIDTo, const QString& EntryAmount, const QString& ExitAmount,
    const QString& Currency, const QString& TransactionType, const QString& IDDateTime,
    const QString& /*Options*/) {
  EnsureOpen();
  // The order of the fields is part of the hash: moving, adding or dropping one gives a different
  // result for the same entry. The separator keeps neighbours apart, since "1","23" and "12","3"
  // would otherwise both join to "123".
  const QStringList fields{
      NEng,       AccountID, TransferAccountIDFrom, TransferAccountIDTo, EntryAmount,
      ExitAmount, Currency,  TransactionType,       IDDateTime};
  return password_.Of(DataBase, fields.join(host_->IntegritySeparator()));
}

// Gives an empty text for an algorithm other than "1" and for a database failure alike, so a
// caller must treat empty as "no hash". The disabled flag does not enter the hash.
QString TServerObjectLight::ZRBalanceIntegrityID(const QString& NEng, const QString& AccountID,
                                                 const QString& Amount, const QString& Currency,
                                                 const QString& TransactionType,
                                                 const QString& /*Disabled*/,
                                                 const QString& IDDateTime,
                                                 const QString& AlgorithmID) {
  if (AlgorithmID != QLatin1String("1")) return {};
  try {
    EnsureOpen();
    const QStringList fields{NEng, AccountID, Amount, Currency, TransactionType, IDDateTime};
    QSqlQuery query(DataBase);
    // The server computes both steps here, so each call costs a query; password_ and its native
    // shortcut are not used.
    query.prepare(QStringLiteral("SELECT MD5(PASSWORD(?)) AS ZRLineIntegrity"));
    query.addBindValue(fields.join(host_->IntegritySeparator()));
    if (!query.exec() || !query.next()) return {};
    return query.value(0).toString();
  } catch (...) {
    return {};
  }
}

void TServerObjectLight::WriteStationMessage(const QString& StationMessage, const QString& TypeSMDR,
                                             const QString& GroupSMDR) {
  const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  // Inside this executable, whatever the case of its file name, the row names the host's active
  // application instead of the file.
  const QString source =
      exe.toUpper() == QLatin1String("HUBHOST.EXE") ? host_->AppActiveHost() : exe;
  WriteMessageRow(QStringLiteral("ServerDetailMessages"), StationMessage, TypeSMDR, GroupSMDR,
                  source);
}

void TServerObjectLight::WriteStationMessageSec(const QString& StationMessage,
                                                const QString& TypeSMDR, const QString& GroupSMDR) {
  WriteMessageRow(QStringLiteral("ServerDetailMessagesSec"), StationMessage, TypeSMDR, GroupSMDR,
                  QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// Fills and posts one row through iTableSMDR, for both message tables. An empty message, a missing
// table object or an invalid database ends the call without a row.
void TServerObjectLight::WriteMessageRow(const QString& table, const QString& StationMessage,
                                         const QString& TypeSMDR, const QString& GroupSMDR,
                                         const QString& source) {
  if (!DataBase.isValid() || !iTableSMDR || StationMessage.isEmpty()) return;
  try {
    EnsureOpen();
    if (!iTableAppend(iTableSMDR.get(), table, QString())) return;
    const QString dateTime = ProtocolObject.GetDateTime();
    iTableSMDR->SetFieldValue(QStringLiteral("StationMessage"), StationMessage);
    iTableSMDR->SetFieldValue(QStringLiteral("DateTime"), dateTime);
    // Takes the part before the first space of the time already read, so IDDate and DateTime
    // cannot fall on different days around midnight.
    iTableSMDR->SetFieldValue(QStringLiteral("IDDate"),
                              ProtocolObject.GetIDDate(dateTime.section(u' ', 0, 0)));
    iTableSMDR->SetFieldValue(QStringLiteral("IDDateTime"), ProtocolObject.GetIDDateTime());
    iTableSMDR->SetFieldValue(QStringLiteral("TypeMessage"), TypeSMDR);
    iTableSMDR->SetFieldValue(QStringLiteral("GroupMessage"), GroupSMDR);
    iTableSMDR->SetFieldValue(QStringLiteral("Source"), source);
    // Silent: a failing message row must not write another message row.
    iTableSMDR->Post(true, true, true, 1);
  } catch (...) {
    // A lost log row never stops the caller.
  }
}

}  // namespace zr::runtime
