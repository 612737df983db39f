// The registry of built-in bodies by name, and the executor that dispatches to it.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "script/interpreter/BuiltinExecutor.h"
#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {

class TiCompiler;

// Filled once at start-up by the built-in families, read-only afterwards (then safe to share
// between threads). Names are kept upper-case; a body may be registered under several names.
class TBuiltinRegistry final {
 public:
  void Register(const QString& FunctionName, TBuiltinBody Body);
  // The body registered under that name (upper case expected), or null.
  const TBuiltinBody* Find(const QString& FunctionName) const;
  // A registered body's answer from values alone, for the names whose built-in offers it.
  void RegisterPure(const QString& FunctionName, std::shared_ptr<const IPureBuiltin> Pure);
  const IPureBuiltin* FindPure(const QString& FunctionName) const;
  int Count() const { return int(bodies_.size()); }

 private:
  QHash<QString, TBuiltinBody> bodies_;
  QHash<QString, std::shared_ptr<const IPureBuiltin>> pures_;
};

// The executor over a registry: entry (nothing while the run is aborted or exited, initial
// result), look-up by exact name, platform check, the body. A name without body answers the
// initial result: not allowed, success, no error.
class TRegistryExecutor final : public IBuiltinExecutor {
 public:
  explicit TRegistryExecutor(const TBuiltinRegistry& Registry) : registry_(Registry) {}

  TAllResultTypeExtended AssignFunctions(TiCompiler& Compiler, const QString& FunctionName,
                                         std::vector<TiExpressionRecord>& ParamList,
                                         bool InForDebug) override;

 private:
  const TBuiltinRegistry& registry_;
};

// The executor's initial result: TypeResult "STRING", ResultBoolean1 true, everything else empty.
TAllResultTypeExtended InitialBuiltinResult();

// A built-in call as the interpreter makes it (a replayed answer while a call log replays, else
// the host's executor); Body: the executor's Resolve answer for the name, or null to look it up.
TAllResultTypeExtended CallBuiltin(TiCompiler& Compiler, const TBuiltinBody* Body,
                                   const QString& FunctionName,
                                   std::vector<TiExpressionRecord>& ParamList, bool InForDebug);

}  // namespace zr::interp
