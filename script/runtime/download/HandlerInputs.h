// The six input variables a handler or event script is run with (0 and 5 stay empty).
#pragma once

#include <QString>

#include "script/interpreter/CodeModel.h"

namespace zr::runtime {

struct THandlerInputs {
  QString WebLink, WebPost, WebHeader, Parameters;
};

// Six cleared variables; 1 to 4 named "ExternalFunctionParametersWebLink", "...WebPost",
// "...WebHeader" and "ExternalFunctionParameters", type "STRING".
void FillHandlerInputs(interp::TiCodeSource& code, const THandlerInputs& inputs);

}  // namespace zr::runtime
