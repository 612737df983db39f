// The auth family: account keys and the terminal user's PIN and login checks.
#pragma once

#include <QString>
#include <vector>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/SecretCompare.h"

namespace zr::builtins {

void RegisterAuthBuiltins(interp::TBuiltinRegistry& Registry);

std::vector<TBuiltinRow> AccountKeyRows();
std::vector<TBuiltinRow> UserCheckRows();

// A new API key from the secure random source: 32 lower-case hexadecimal digits in groups of
// 8, 4, 4, 4 and 12 joined by hyphens.
QString NewApiKey();

}  // namespace zr::builtins
