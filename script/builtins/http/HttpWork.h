// The works of the HTTP family's rows; each runs after the row's count and type checks.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void HttpPost(TBuiltinCall& Call);
void HttpPost2(TBuiltinCall& Call);
void HttpPostFile(TBuiltinCall& Call);
void HttpPostFiles(TBuiltinCall& Call);
void HttpRequest(TBuiltinCall& Call);
void HttpGet2(TBuiltinCall& Call);
void HttpGet(TBuiltinCall& Call);
void DownloadFile(TBuiltinCall& Call);

}  // namespace zr::builtins
