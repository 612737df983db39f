// What the interpreter needs of the script runtime: the runtime layer and the service object it
// lends. The runtime subsystem implements these; tests use doubles.
#pragma once

#include <QString>
#include <atomic>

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
};

}  // namespace zr::interp
