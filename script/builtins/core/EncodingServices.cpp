// Finds the encoding helpers on the run's service object and its protocol object.
#include "script/builtins/core/EncodingServices.h"

#include "script/interpreter/Compiler.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/RuntimeServices.h"

namespace zr::builtins {
namespace {

// Gives the built-ins the service object of their run, or its protocol object, in the interface
// they need. Each lookup goes through ServiceOf, which raises when the run has no service object,
// so callers get a reference and need no null check. The run keeps ownership.
interp::IServiceObject& ServiceOf(interp::TiCompiler& compiler) {
  if (!compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  return *compiler.ServerObjectLight;
}

}  // namespace

interp::IServiceProtocol& ServiceProtocolOf(interp::TiCompiler& Compiler) {
  return ServiceOf(Compiler).Protocol();
}

IEncodingProtocol& EncodingProtocolOf(interp::TiCompiler& Compiler) {
  // The cast is checked at run time: a protocol without the encoding helpers raises instead of
  // returning null.
  auto* helpers = dynamic_cast<IEncodingProtocol*>(&ServiceOf(Compiler).Protocol());
  if (!helpers) throw interp::EZRException(QStringLiteral("No encoding helpers for this run"));
  return *helpers;
}

IEncodingService& EncodingServiceOf(interp::TiCompiler& Compiler) {
  auto* service = dynamic_cast<IEncodingService*>(&ServiceOf(Compiler));
  if (!service) throw interp::EZRException(QStringLiteral("No encoding services for this run"));
  return *service;
}

}  // namespace zr::builtins
