// The families' register calls and the process-wide frame.
#include "script/builtins/core/BuiltinFamilies.h"

#include "script/builtins/core/BuiltinFrame.h"
#include "script/builtins/core/CsvBuiltins.h"
#include "script/builtins/core/DateBuiltins.h"
#include "script/builtins/core/MathBuiltins.h"
#include "script/builtins/core/TextBuiltins.h"
#include "script/builtins/core/XmlBuiltins.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/DispatchRegistry.h"

namespace zr::builtins {

void RegisterBuiltinFamilies(interp::TBuiltinRegistry& Registry) {
  RegisterTextBuiltins(Registry);
  RegisterMathBuiltins(Registry);
  RegisterDateBuiltins(Registry);
  RegisterXmlBuiltins(Registry);
  RegisterCsvBuiltins(Registry);
}

TFrameExecutor& ProcessBuiltinFrame() {
  // Never destroyed: interpreters may still run while the process ends.
  static auto* registry = [] {
    auto* made = new interp::TBuiltinRegistry;
    RegisterBuiltinFamilies(*made);
    return made;
  }();
  static auto* frame = new TFrameExecutor(*registry);
  return *frame;
}

void InstallBuiltinFrame() {
  interp::TCompilerHost host = interp::CompilerHost();
  host.BuiltinExecutor = &ProcessBuiltinFrame();
  interp::SetCompilerHost(std::move(host));
}

}  // namespace zr::builtins
