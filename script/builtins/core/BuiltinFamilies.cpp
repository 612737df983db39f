// The families' register calls and the process-wide frame.
#include "script/builtins/core/BuiltinFamilies.h"

#include "script/builtins/core/ArrayBuiltins.h"
#include "script/builtins/core/BuiltinFrame.h"
#include "script/builtins/core/CsvBuiltins.h"
#include "script/builtins/core/DateBuiltins.h"
#include "script/builtins/core/EncodingBuiltins.h"
#include "script/builtins/core/FileBuiltins.h"
#include "script/builtins/core/InterpreterLife.h"
#include "script/builtins/core/JsonBuiltins.h"
#include "script/builtins/core/MathBuiltins.h"
#include "script/builtins/core/MessagingBuiltins.h"
#include "script/builtins/core/RuntimeBuiltins.h"
#include "script/builtins/core/SocialBuiltins.h"
#include "script/builtins/core/TextBuiltins.h"
#include "script/builtins/core/XmlBuiltins.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/DispatchRegistry.h"

namespace zr::builtins {

// Builds the process's single set of built-ins and connects it to the interpreter host. The
// families fill one registry, an executor is made over it on first use, and a host is then given
// that executor together with the hook for an interpreter's end. Runs that use this host therefore
// share one executor.
void RegisterBuiltinFamilies(interp::TBuiltinRegistry& Registry) {
  RegisterTextBuiltins(Registry);
  RegisterEncodingBuiltins(Registry);
  RegisterArrayBuiltins(Registry);
  RegisterJsonBuiltins(Registry);
  RegisterSocialBuiltins(Registry);
  RegisterMessagingBuiltins(Registry);
  RegisterFileBuiltins(Registry);
  RegisterRuntimeBuiltins(Registry);
  RegisterMathBuiltins(Registry);
  RegisterDateBuiltins(Registry);
  RegisterXmlBuiltins(Registry);
  RegisterCsvBuiltins(Registry);
}

TFrameExecutor& ProcessBuiltinFrame() {
  // Never destroyed: interpreters may still run while the process ends.
  static auto* registry = [] {
    // Runs once, on the first call, even when several threads arrive together. The registry is
    // handed out only after all families are in it, so the executor below starts from a full one.
    auto* made = new interp::TBuiltinRegistry;
    RegisterBuiltinFamilies(*made);
    return made;
  }();
  static auto* frame = new TFrameExecutor(*registry);
  return *frame;
}

void UseBuiltinFrame(interp::TCompilerHost& Host) {
  // The host gets a bare pointer, which stays valid because the executor is never destroyed.
  Host.BuiltinExecutor = &ProcessBuiltinFrame();
  Host.InterpreterEnded = [](interp::TiCompiler& compiler) { InterpreterEnded(compiler); };
}

void InstallBuiltinFrame() {
  // A copy of the current host is changed and set back, so its other settings survive.
  interp::TCompilerHost host = interp::CompilerHost();
  UseBuiltinFrame(host);
  interp::SetCompilerHost(std::move(host));
}

}  // namespace zr::builtins
