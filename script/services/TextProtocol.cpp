// Finds the text helpers on the run's protocol object.
#include "script/services/TextProtocol.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

ITextProtocol& TextProtocolOf(interp::TRunState& Compiler) {
  if (!Compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  auto* helpers = dynamic_cast<ITextProtocol*>(&Compiler.ServerObjectLight->Protocol());
  if (!helpers) throw interp::EZRException(QStringLiteral("No text helpers for this run"));
  return *helpers;
}

}  // namespace zr::builtins
