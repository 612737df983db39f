// What a service object needs of the process around it (the runtime layer implements it).
#pragma once

#include <QMutex>
#include <QString>
#include <atomic>
#include <optional>
#include <vector>

#include "script/interpreter/QueryFieldsTypeRecord.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/runtime/service/answers/AnswerContext.h"
#include "script/runtime/service/host/Translation.h"

namespace zr::runtime {

class TServerObjectLight;

// Counters of service objects, transactions and inserts, raised from any thread.
struct TServiceCounters {
  std::atomic<int> NBServerObjectLightsCreated{0};
  std::atomic<int> NBServerObjectLightsReleased{0};
  std::atomic<int> NBServerObjectLightsDestroyed{0};
  std::atomic<int> NBQueriesTransactionsBegin{0};
  std::atomic<int> NBQueriesTransactionsBeginFailed{0};
  std::atomic<int> NBQueriesTransactionsCommit{0};
  std::atomic<int> NBQueriesTransactionsCommitFailed{0};
  std::atomic<int> NBQueriesTransactionsRollBack{0};
  std::atomic<int> NBQueriesTransactionsRollBackFailed{0};
  std::atomic<int> NBDataBaseInsertErrors{0};
  // Atomic: several service objects begin transactions at once.
  std::atomic<qint64> LastDBTransaction{0};
};

// The defaults stand for "no layer": nothing logged, no pool, no column cache.
class IServiceHost {
 public:
  virtual ~IServiceHost() = default;
  virtual TServiceCounters& ServiceCounters() = 0;
  // The interpreter's view of the layer (query counters, logs); may be null.
  virtual interp::IRuntimeLayer* RuntimeLayer() { return nullptr; }
  // The layer's executable key ("ZANDOREL.EXE") and its platform value.
  virtual QString EXEName() const { return {}; }
  virtual QString ZRPlatform() const { return {}; }
  virtual qint64 ZRHO() const { return 0; }
  virtual QString AppActiveHost() const { return {}; }
  virtual bool LayerDatabaseEnabled() const { return false; }
  // The default database of the layer's own connection.
  virtual QString LayerDefaultDatabase() const { return {}; }
  virtual bool DataBaseKeepConnection() const { return true; }
  virtual bool DEBUG_Global() const { return false; }
  virtual bool LOGS_Global() const { return false; }
  virtual bool DEBUG_DBInsertsErrors() const { return false; }
  // The JavaScript texts of the layer: the CryptoJS library and the security script.
  virtual QString CryptoJS() const { return {}; }
  virtual QString ZREndToEndEncryption() const { return {}; }
  // What the HTTP answer writer reads and counts; the default counts in a process-wide set.
  virtual TAnswerSettings AnswerSettings() const { return {}; }
  virtual TAnswerCounters& AnswerCounters();
  // The fixed text mixed between the fields of integrity hashes.
  virtual QString IntegritySeparator() const;
  // Serialises the hand-out of financial operators' transaction numbers; one per process.
  virtual QMutex& CSTransactionObject();
  virtual void Log(const QString& /*category*/, const QString& /*text*/, int /*importance*/,
                   int /*colour*/) {}
  // The float and date columns of a table, read through `object` on first use.
  virtual std::optional<interp::TQueryFieldsTypeRecord> FieldsTypes(
      const QString& /*table*/, TServerObjectLight& /*object*/) {
    return std::nullopt;
  }
  // Writes an insert failure as a station message from an object of its own;
  // false when it has none (the inserter then uses its own object).
  virtual bool WriteInsertError(const QString& /*message*/) { return false; }
  // The translation tables, loaded first when needed; none without a layer.
  virtual std::vector<TTranslationTable> TranslationTables() { return {}; }
  // "scheme://host[:port]" of the platform's script endpoint; without a layer the
  // "ScriptEndpointBase" setting.
  virtual QString ScriptEndpointBase() const;
};

// The process's host (the layer once it is made); service objects made without
// one use it. Null: a plain host with counters only.
IServiceHost* CurrentServiceHost();
void SetServiceHost(IServiceHost* host);

// Counters only; for objects made outside any layer and for tests.
class TPlainServiceHost : public IServiceHost {
 public:
  TServiceCounters& ServiceCounters() override { return counters_; }

 private:
  TServiceCounters counters_;
};

// The default of the [Deployment] key "IntegritySeparator".
inline constexpr auto kDefaultIntegritySeparator = "~#={<(seal-R7.3)>}=#~";

}  // namespace zr::runtime
