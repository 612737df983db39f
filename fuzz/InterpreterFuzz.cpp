// The interpreter on any script text through its public entry points:
// tokenise, bind, verify, evaluate; a time budget ends endless loops.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "fuzz/FuzzSupport.h"
#include "script/interpreter/BuiltinExecutor.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "tests/script/interpreter/FakeRuntime.h"

using namespace zr::interp;

namespace {

// Built-ins answer their initial result; they are fuzzed on their own.
class NoBuiltins final : public IBuiltinExecutor {
 public:
  TAllResultTypeExtended AssignFunctions(TiCompiler&, const QString&,
                                         std::vector<TiExpressionRecord>&, bool) override {
    return InitialBuiltinResult();
  }
};

// Raises the compiler's abort flag, which every loop pass and statement
// checks, once the budget is spent. The interpreter has no step counter.
class Budget {
 public:
  Budget(bool& aborted, std::chrono::milliseconds limit)
      : thread_([this, &aborted, limit] {
          std::unique_lock lock(mutex_);
          if (!wake_.wait_for(lock, limit, [this] { return done_; }))
            std::atomic_ref<bool>(aborted).store(true);
        }) {}
  ~Budget() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;  // last: starts once the rest exists
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static test::FakeRuntimeLayer layer;
  static test::FakeServiceObject service;
  static NoBuiltins builtins;
  TCompilerHost host;
  host.RuntimeLayer = &layer;
  host.BuiltinExecutor = &builtins;
  host.ExecutableName = QStringLiteral("zandorel");
  host.ShowMessage = [](const QString&) {};
  TiCompiler compiler(host);
  compiler.ServerObjectLight = &service;
  const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  Budget budget(compiler.Aborted, std::chrono::milliseconds(200));
  TiCodeSource& code = *compiler.iMainExpression;
  TAllResultTypeExtended result = compiler.NormaliserExpression(script);
  if (result.ResultBoolean1) result = compiler.AssignVariables(code, true);
  if (result.ResultBoolean1) result = compiler.VerifierExpression(code);
  if (result.ResultBoolean1) compiler.GetFinalTotalResult(code, false, false);
  return 0;
}
