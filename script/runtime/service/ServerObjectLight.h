// The service object lent to one script run at a time: its database binding, queries,
// row inserters, scratch lists, session, transactions and station messages.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"
#include "script/runtime/service/ObjectHostServices.h"
#include "script/runtime/service/ServerPassword.h"
#include "script/runtime/service/ServiceHost.h"
#include "script/runtime/service/ServiceParts.h"
#include "script/services/AccountServices.h"
#include "script/services/ActiveDatabase.h"
#include "script/services/EncodingServices.h"
#include "script/services/NetServices.h"

namespace zr::runtime {

class TiTable;
class TiTableFD;

class TScriptHostHelpers;

// The host services (console, machine, JavaScript, translation) come from THostServices.
class TServerObjectLight final : public interp::IServiceObject,
                                 public THostServices,
                                 public builtins::IEncodingService,
                                 public builtins::IAccountServicesSource,
                                 public builtins::ISecurityLayer,
                                 public builtins::IActiveDatabase {
 public:
  // Makes the account and payment services of one object; the payment services register it.
  using TAccountServicesFactory =
      std::unique_ptr<builtins::IAccountServices> (*)(TServerObjectLight& Object);
  // The process-wide slot; a later registration replaces an earlier one.
  static void SetAccountServicesFactory(TAccountServicesFactory Factory);

  // Binds the database with CreateDB; never throws. Host null: the process's host.
  TServerObjectLight(const QString& ConnectionString, const QSqlDatabase* DataBase,
                     const QString& TagString, IServiceHost* host = nullptr);
  ~TServerObjectLight() override;  // the destroyer
  TServerObjectLight(const TServerObjectLight&) = delete;
  TServerObjectLight& operator=(const TServerObjectLight&) = delete;

  std::unique_ptr<TiTable> iTable, iTableSMDR, iTableSMS;
  const QString csSimple = QStringLiteral("`");
  const QString csExtended = QStringLiteral("**1ZREOLZR1**");
  const QString csCacheRefreshSkipStart = QStringLiteral("**1ZRCRSSTARTZR1**");
  const QString csCacheRefreshSkipStop = QStringLiteral("**1ZRCRSSTOPZR1**");
  QString ConnectionString;  // may hold a password: never logged
  int SessionIndex = 0;
  bool Active = false;
  bool Busy = false;
  int BusySince = 0;
  std::atomic<int> Status{0};  // 1 lent, 0 free; read by the pool from any thread
  int ConnectionType = 0;
  TServerObjectProtocol ProtocolObject;
  interp::TTerminalUserSession Session;
  interp::TiCodeSource CodeVariables;
  QSqlDatabase DataBase;
  bool DataBaseCreated = false;
  bool DBInitiated = false;
  std::unique_ptr<interp::TZRSADOQuery> GeneralPurpose, GeneralPurpose1, GeneralPurpose2,
      GeneralPurpose3, GeneralPurpose4;
  QStringList Set0, Set1, Set2, Set3, Set4, Set5;
  QStringList iDataBuffer, iDataBuffer1, iDataBuffer2;
  std::unique_ptr<interp::TZRSADOQuery> C_GeneralPurpose, C_GeneralPurpose1, C_GeneralPurpose2,
      C_GeneralPurpose3;
  std::unique_ptr<TiTable> C_iTable;
  std::unique_ptr<QStringList> C_Set0, C_Set1, C_Set2, C_Set3, C_Set4, C_Set5;
  bool CompilerObjectsCreated = false;
  QString TagString;
  bool DEBUG = false;
  bool LOGS = false;
  // Services of later families live here (HTTP answers, mail, host services).
  TServiceParts Parts;

  IServiceHost& Host() const { return *host_; }
  // The JavaScript and native AES helpers over the layer's current texts.
  TScriptHostHelpers ScriptHost() const;

  void CreateDB(const QString& ConnectionString, const QSqlDatabase* DataBase,
                const QString& TagString);
  // Hand-back to the pool: buffers emptied; unless QueriesOnly, an open transaction of
  // the own connection rolled back and the connection closed.
  void Release(bool QueriesOnly);

  // Transactions: the identifier, or -1 when refused or when the database refused.
  int DataBaseBeginTransZR();
  int DataBaseCommitTranZR(int TransactionID);
  // Commits and opens the next transaction in the same statement: the new identifier, or -1
  // when the commit was refused (its work rolled back, no transaction left open).
  int DataBaseCommitAndChainZR(int TransactionID);
  int DataBaseRollbackTranZR(int TransactionID) override;
  void DataBaseRollbackTranZR2() override;
  bool InTransaction() const override { return inTransaction_; }
  int TransactionTag() const { return transactionTag_; }

  bool TerminalUserSessionCopy(
      const interp::TTerminalUserSession& TerminalUserSessionTarget) override;
  bool CodeVariablesCopy(const interp::TiCodeSource& CodeVariablesSource);
  bool iTableAppend(TiTable* ZRTable, const QString& TableName, const QString& DataBaseName);
  bool iTableAppendFD(TiTableFD* ZRTable, const QString& TableName, const QString& DataBaseName);
  // Rows of a text grid (row-major); the rows below ARow move up, the last goes.
  static void DeleteRow(QList<QStringList>& Grid, int ARow);
  QString SkipCacheRefresh(const QString& SkipString) const;

  // Integrity hashes computed by the database server. The transaction one throws on a
  // database error; the balance one answers empty on any error or another algorithm.
  QString ZRTransactionIntegrityID(const QString& NEng, const QString& AccountID,
                                   const QString& TransferAccountIDFrom,
                                   const QString& TransferAccountIDTo, const QString& EntryAmount,
                                   const QString& ExitAmount, const QString& Currency,
                                   const QString& TransactionType, const QString& IDDateTime,
                                   const QString& Options);
  QString ZRBalanceIntegrityID(const QString& NEng, const QString& AccountID, const QString& Amount,
                               const QString& Currency, const QString& TransactionType,
                               const QString& Disabled, const QString& IDDateTime,
                               const QString& AlgorithmID);

  // Opens the own or outside connection when closed; throws EZRException, also when the
  // object has no database or its binding failed (no queries).
  void EnsureOpen();
  // The name is sent as a quoted identifier; the server's refusal is raised as EDatabaseError.
  void SetActiveDatabase(const QString& DatabaseName) override;
  // The default database the object's connection is set to.
  QString DefaultDatabase() const { return DataBase.databaseName(); }

  // IServiceObject
  interp::IServiceProtocol& Protocol() override { return ProtocolObject; }
  interp::TTerminalUserSession& TerminalUserSession() override { return Session; }
  void CompilerObjectsCreate() override;
  void CompilerObjectsDestroy() override;
  void WriteStationMessage(const QString& StationMessage, const QString& TypeSMDR,
                           const QString& GroupSMDR) override;
  void WriteStationMessageSec(const QString& StationMessage, const QString& TypeSMDR,
                              const QString& GroupSMDR) override;
  QString ConnectionText() const override { return ConnectionString; }
  bool HasDataBase() const override { return DataBase.isValid() && GeneralPurpose != nullptr; }
  int DataBaseTag() const override { return transactionTag_; }
  // C_GeneralPurpose1 to 3; null before CompilerObjectsCreate or without a database.
  interp::TZRSADOQuery* GeneralPurposeQuery(int which) override;
  QSqlDatabase* SharedDataBase() override { return DataBase.isValid() ? &DataBase : nullptr; }
  bool iTableAppendRow(const QString& TableName, const interp::TFieldValues& Fields) override;
  // Connections are THttpExchange records; anything else is not written to.
  bool IsDataConnection(const interp::IHostObject* Connection) const override;
  void WriteHttpConnection(interp::IHostObject* Sender, interp::IHostObject* SenderParam1,
                           int ConnectionType, const QString& Data,
                           interp::IHostObject* AResponseInfo,
                           const QStringList& ResponseCustomHeaders,
                           interp::IHostObject* ARequestInfo, int ResponseCode,
                           const QString& ResponseText) override;

  // IAccountServicesSource: made on first use as one of the object's parts.
  builtins::IAccountServices* AccountServices() override;

  // The root users of the accounts that registered the number (UserType 0 to 2: accounts of
  // that type; 3: all); ids in ResultString, each quoted in ResultString1. Values are bound.
  // Failures are written to the station log and answer nobody. The account services hand
  // their look-up here.
  void GetUsersFromPhoneNumber(const QString& PhoneNumber, int UserType,
                               const QString& CountryPhoneCode,
                               interp::TAllResultTypeExtended& Result);

  // IEncodingService
  QString EncodeBase64(const QByteArray& Input) override;
  std::optional<QString> NativeAESEncrypt(const QString& Data, const QString& Key) override;
  std::optional<QString> NativeAESDecrypt(const QString& Data, const QString& Key) override;

  // ISecurityLayer
  interp::TAllResultTypeExtended ZRSecurityEncrypt(const QString& Payload,
                                                   const QString& PayloadRef) override;
  interp::TAllResultTypeExtended ZRSecurityDecrypt(const QString& Payload) override;
  QString SecurityPlatform() override;

 private:
  bool OpenOwnConnection();
  void MakeQueriesAndInserters();
  void FreeQueriesAndInserters();
  void CloseOwnConnection();
  void WriteMessageRow(const QString& table, const QString& StationMessage, const QString& TypeSMDR,
                       const QString& GroupSMDR, const QString& source);
  int EndTransaction(int TransactionID, bool commit);
  void EndTransactionPlain();
  QString DefaultDatabaseByExe() const;
  // A run's database switch ends with the run: the next borrower gets the configured one.
  void RestoreActiveDatabase();
  bool databaseSwitched_ = false;

  IServiceHost* host_;
  QString ownConnectionName_;
  TServerPassword password_;
  int transactionTag_ = 0;  // the open transaction's identifier, 0 none
  bool inTransaction_ = false;
};

}  // namespace zr::runtime
