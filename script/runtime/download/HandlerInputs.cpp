// The handler and event scripts' input variables.
#include "script/runtime/download/HandlerInputs.h"

namespace zr::runtime {

void FillHandlerInputs(interp::TiCodeSource& code, const THandlerInputs& inputs) {
  code.Variables.assign(6, interp::TiVariableRecord{});
  const std::pair<const char*, const QString*> named[] = {
      {"ExternalFunctionParametersWebLink", &inputs.WebLink},
      {"ExternalFunctionParametersWebPost", &inputs.WebPost},
      {"ExternalFunctionParametersWebHeader", &inputs.WebHeader},
      {"ExternalFunctionParameters", &inputs.Parameters}};
  for (std::size_t i = 0; i < 4; ++i) {
    interp::TiVariableRecord& v = code.Variables[i + 1];
    v.Nom = QString::fromLatin1(named[i].first);
    v.Valeur = *named[i].second;
    v.TypeVariable = QStringLiteral("STRING");
  }
}

}  // namespace zr::runtime
