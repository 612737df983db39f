// The script-service family: user look-ups, reference lists and the language switch, each with a
// database road (production) and a road through the platform's script services.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterScriptServiceBuiltins(interp::TBuiltinRegistry& Registry);

std::vector<TBuiltinRow> UserLookupRows();
std::vector<TBuiltinRow> ReferenceListRows();
std::vector<TBuiltinRow> LanguageSwitchRows();

}  // namespace zr::builtins
