// What the interpreter needs of the script runtime: the runtime layer and the service object it
// lends. The runtime subsystem implements these; tests use doubles.
#pragma once

#include <QCryptographicHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <optional>

#include "script/interpreter/InputRecord.h"
#include "script/interpreter/ResultRecord.h"
#include "script/interpreter/TerminalUserSession.h"

class QSqlDatabase;

namespace zr::interp {

// The message type of the interpreter's own lines in the station logs.
inline const QString kServerIpw = QStringLiteral("Server ipw");

class TUssdMenu;
class TZRSADOQuery;

// Counters the layer keeps for all interpreters and query objects.
struct TRuntimeCounters {
  std::atomic<int> NBCompilersCreated{0};
  std::atomic<int> NBCompilersDestroyed{0};
  std::atomic<int> NBQueriesOpen{0};
  std::atomic<int> NBQueriesExecSQL{0};
  std::atomic<int> NBQueriesOpenSQLErrors{0};
  std::atomic<int> NBQueriesExecSQLErrors{0};
  // Registered-function runs and the exceptions they caught, never reset.
  std::atomic<int> ExternalFunction{0};
  std::atomic<int> ExternalFunction_Threaded{0};
  std::atomic<int> ExternalFunction_Errors{0};
  std::atomic<int> ExternalFunction_Threaded_Errors{0};
};

// The layer's input timing and input switches, as "Debug.zrs" and the start set them.
struct TInputTiming {
  int InputsTimeOut = 0;
  int InputsTimeOutUssdNative = 0;
  int InputsTimeOutUssdVirtual = 0;
  int InputsTimeOutTerminal = 0;
  int InputsLoopWaitTime = 0;
  int InputsReUseTimeOutPercentageUssd = 0;
  int InputsReUseTimeOutPercentageTerminal = 0;
  int InputsReUseTimeOutPercentageUssdVirtual = 0;
  bool InputsExitOnAbort = false;
  bool DEBUG_Inputs = false;
  int DEBUG_AccountID = 0;
};

// The protocol object of a service object.
class IServiceProtocol {
 public:
  virtual ~IServiceProtocol() = default;
  // A new GUID as 36 lower-case characters with hyphens, without braces.
  virtual QString CreateGuidZR2() = 0;
  // The text without "//" and "(*" ... "*)" comments outside single-quoted strings.
  virtual QString ZRScriptCommentsFilter(const QString& InputString) = 0;
  // The next-page text ("01.Next", "01.Suiv"); unless SkipGraphic, also its menu item.
  virtual QString USSD_NEXT(TUssdMenu& UssdMenu, bool SkipGraphic) = 0;
  // The MD5 digest of the text's UTF-8 bytes, lower-case hexadecimal.
  virtual QString GetMD5String(const QString& Str) const {
    return QString::fromLatin1(
        QCryptographicHash::hash(Str.toUtf8(), QCryptographicHash::Md5).toHex());
  }
  // The current date-time identifier (tests pin the clock).
  virtual qint64 GetIDDateTime() const { return 0; }
  // Today's date and the time of day in the regional formats, joined by a blank.
  virtual QString GetDateTime() const { return {}; }
  virtual int GetIDDate() const { return 0; }
  // Sends a USSD message through the operator gateway.
  virtual bool SendUSSD(const QString& /*msIsdn*/, const QString& /*senderCB*/,
                        const QString& /*receiveCB*/, const QString& /*Msg*/, int /*ussdOpType*/,
                        int /*OrperatorID*/, const QString& /*serviceCode*/) {
    return false;
  }
};

// One column value of a row to append: column name and value.
using TFieldValues = QList<QPair<QString, QVariant>>;

// The service object lent to one run.
class IServiceObject {
 public:
  virtual ~IServiceObject() = default;
  virtual IServiceProtocol& Protocol() = 0;
  virtual TTerminalUserSession& TerminalUserSession() = 0;
  // Creates, once, the lists and queries the service object keeps for interpreter runs.
  virtual void CompilerObjectsCreate() = 0;
  // Releases them; nothing when they were not created. Never throws.
  virtual void CompilerObjectsDestroy() = 0;
  // Appends a row to "ServerDetailMessages" when there is a database; never throws.
  virtual void WriteStationMessage(const QString& StationMessage, const QString& TypeSMDR,
                                   const QString& GroupSMDR) = 0;
  // The same into "ServerDetailMessagesSec" (the timing and exception log); never throws.
  virtual void WriteStationMessageSec(const QString& StationMessage, const QString& TypeSMDR,
                                      const QString& GroupSMDR) = 0;

  // What a run uses beyond the above; the defaults stand for an object without a database.
  virtual QString ConnectionText() const { return {}; }
  virtual bool HasDataBase() const { return false; }
  virtual bool InTransaction() const { return false; }
  // The connection's tag (the transaction identifier); 0 when none.
  virtual int DataBaseTag() const { return 0; }
  // Rolls back when the tag equals TransactionID; the identifier, or -1. Never throws.
  virtual int DataBaseRollbackTranZR(int /*TransactionID*/) { return -1; }
  // Rolls back an open transaction without the tag check. Never throws.
  virtual void DataBaseRollbackTranZR2() {}
  // The general-purpose queries bound to the database (1 to 3; 3 serves one-off statements);
  // null without a database.
  virtual TZRSADOQuery* GeneralPurposeQuery(int /*which*/) { return nullptr; }
  // The connection itself, for a child that must work inside this object's transaction; null
  // without a database.
  virtual QSqlDatabase* SharedDataBase() { return nullptr; }
  virtual bool TerminalUserSessionCopy(const TTerminalUserSession& session) {
    TerminalUserSession() = session;
    return true;
  }
  // Appends one row to the table through the row inserter (iTableAppend, the values, Post);
  // false when nothing was written.
  virtual bool iTableAppendRow(const QString& /*TableName*/, const TFieldValues& /*Fields*/) {
    return false;
  }
  // Whether a session's HTTP connection is a server-side data connection (else a response object).
  virtual bool IsDataConnection(const IHostObject* /*Connection*/) const { return true; }
  // Writes Data as the HTTP response (connection types 1, 2 and 4) with the custom headers.
  virtual void WriteHttpConnection(IHostObject* /*Sender*/, IHostObject* /*SenderParam1*/,
                                   int /*ConnectionType*/, const QString& /*Data*/,
                                   IHostObject* /*AResponseInfo*/,
                                   const QStringList& /*ResponseCustomHeaders*/,
                                   IHostObject* /*ARequestInfo*/, int /*ResponseCode*/,
                                   const QString& /*ResponseText*/) {}
};

// The console session of the command-prompt built-in; destroying it stops its process.
class ICommandLine {
 public:
  virtual ~ICommandLine() = default;
  // Writes one line to the console's input.
  virtual void WriteLine(const QString& /*Text*/) {}
  // The output chunks received since the console started, oldest first.
  virtual QStringList OutputChunks() const { return {}; }
};

// The process-wide runtime layer.
class IRuntimeLayer {
 public:
  virtual ~IRuntimeLayer() = default;
  virtual TRuntimeCounters& Counters() = 0;
  virtual bool DatabaseEnabled() const = 0;
  virtual bool DEBUG_Global() const = 0;
  virtual bool LOGS_Global() const = 0;
  virtual bool DEBUG_SQLOpenErrors() const = 0;
  virtual bool DEBUG_SQLExecuteErrors() const = 0;
  virtual bool DEBUG_ExternalFunction_Errors() const { return false; }
  virtual bool DEBUG_ExternalFunction_Threaded_Errors() const { return false; }
  // Milliseconds a threaded built-in waits when its wait argument is no integer.
  virtual int TaskDefaultWaiTime() const { return 25; }
  // A service object marked busy; never null.
  virtual IServiceObject* ServerObjectLightGet(const QString& ConnectionString,
                                               QSqlDatabase* DataBase,
                                               const QString& TagString) = 0;
  // Hands an object back (GarbageType 1: a service object); true when it stays pooled.
  virtual bool GarbageCollect(IServiceObject* GarbageObject, int GarbageType, bool BoolParam) = 0;
  virtual bool LogObjectAdd(const QString& Category, const QString& Value, int Importance,
                            int LogColor) = 0;

  // Pending inputs: the request's fields (InputRequest, SessionID, the identifiers, TimeOut,
  // GUIType, ServiceCode, InSubRoutine, ExternalReturnedValue, Status) fill a record; its
  // index, or -1. The defaults keep no inputs.
  virtual int InputRecordAdd(const TInputRecord& /*request*/) { return -1; }
  virtual int InputRecordGetBySession(const QString& /*SessionID*/) const { return -1; }
  virtual std::optional<TInputRecord> InputRecord(int /*index*/) const { return std::nullopt; }
  // Runs `change` on the record under the store's lock; false for a bad index.
  virtual bool InputRecordUpdate(int /*index*/,
                                 const std::function<void(TInputRecord&)>& /*change*/) {
    return false;
  }
  virtual TInputTiming InputTiming() const { return {}; }
  // Prompts waiting for an answer, changed atomically by the waiting runs.
  virtual std::atomic<int>* NBInputsCore() { return nullptr; }
  virtual bool AppCloseRequested() const { return false; }
  // The active application host, port and secured flag the inputs table names.
  virtual QString AppActiveHost() const { return {}; }
  virtual QString AppActivePort() const { return {}; }
  virtual QString AppActiveSecured() const { return {}; }
  // Root folder of the prepared-script cache.
  virtual QString CompiletRoot() const { return {}; }
  // The operator's USSD-send link written into the APIType 5 reply (a setting).
  virtual QString OperatorUssdLink() const { return {}; }
  // The CryptoJS library text read at the layer's start; empty without the file.
  virtual QString CryptoJS() const { return {}; }
  // The numbers no SMS goes to; the defaults keep none.
  virtual QStringList BlackListedSMSNumbers() const { return {}; }

  // Session objects shared by every interpreter; the defaults keep none.
  virtual bool SessionObjectAdd(const QString& /*Name*/, const QString& /*Value*/,
                                const QString& /*GroupID*/) {
    return false;
  }
  virtual bool SessionObjectSet(const QString& /*Name*/, const QString& /*Value*/,
                                const QString& /*GroupID*/) {
    return false;
  }
  virtual bool SessionObjectDel(const QString& /*Name*/, const QString& /*GroupID*/) {
    return false;
  }
  virtual int SessionObjectDelGroup(const QString& /*GroupID*/) { return 0; }
  virtual std::optional<QString> SessionObjectGet(const QString& /*Name*/,
                                                  const QString& /*GroupID*/) const {
    return std::nullopt;
  }

  // Runs the named action (exact ID) on the caller's thread: its output text, "Action ID not
  // found", "Action execute error", or "" when the action raised. The default has no actions.
  virtual TAllResultTypeExtended ZRSActionExecute(const QString& /*ID*/, const QString& /*Input*/) {
    TAllResultTypeExtended result;
    result.ResultString = QStringLiteral("Action ID not found");
    return result;
  }
};

}  // namespace zr::interp
