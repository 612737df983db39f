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
#include "tests/support/script/FakeRuntime.h"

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
// checks, once the budget is spent (the interpreter has no step counter).
// One watchdog thread for the process: arming and disarming never wait for
// it, which matters on a busy machine.
class Watchdog {
 public:
  static Watchdog& Instance() {
    static Watchdog* watchdog = new Watchdog;  // lives as long as its thread
    return *watchdog;
  }
  void Arm(std::atomic<bool>* flag, std::chrono::milliseconds limit) {
    std::lock_guard lock(mutex_);
    flag_ = flag;
    deadline_ = std::chrono::steady_clock::now() + limit;
    wake_.notify_one();
  }
  void Disarm() {
    std::lock_guard lock(mutex_);
    flag_ = nullptr;
  }

 private:
  Watchdog() {
    std::thread([this] { Run(); }).detach();
  }
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (!flag_) {
        wake_.wait(lock);
      } else if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && flag_ &&
                 std::chrono::steady_clock::now() >= deadline_) {
        flag_->store(true);
        flag_ = nullptr;
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool>* flag_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
};

class Budget {
 public:
  Budget(std::atomic<bool>& aborted, std::chrono::milliseconds limit) {
    Watchdog::Instance().Arm(&aborted, limit);
  }
  ~Budget() { Watchdog::Instance().Disarm(); }
  Budget(const Budget&) = delete;
  Budget& operator=(const Budget&) = delete;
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
  Budget budget(compiler.Aborted, std::chrono::milliseconds(25));
  TiCodeSource& code = *compiler.iMainExpression;
  TAllResultTypeExtended result = compiler.NormaliserExpression(script);
  if (result.ResultBoolean1) result = compiler.AssignVariables(code, true);
  if (result.ResultBoolean1) result = compiler.VerifierExpression(code);
  if (result.ResultBoolean1) compiler.GetFinalTotalResult(code, false, false);
  return 0;
}
