// What the interpreter needs of the script runtime: the runtime layer and the service object it
// lends. The runtime subsystem implements these; tests use doubles.
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

#include "script/interpreter/InputRecord.h"
#include "script/interpreter/TerminalUserSession.h"

class QSqlDatabase;

namespace zr::interp {

// Counters the layer keeps for all interpreters and query objects.
struct TRuntimeCounters {
  std::atomic<int> NBCompilersCreated{0};
  std::atomic<int> NBCompilersDestroyed{0};
  std::atomic<int> NBQueriesOpen{0};
  std::atomic<int> NBQueriesExecSQL{0};
  std::atomic<int> NBQueriesOpenSQLErrors{0};
  std::atomic<int> NBQueriesExecSQLErrors{0};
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
};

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
};

// The console session of the command-prompt built-in; destroying it stops its process.
class ICommandLine {
 public:
  virtual ~ICommandLine() = default;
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
};

}  // namespace zr::interp
