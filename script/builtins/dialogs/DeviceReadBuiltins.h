// DEVICESOURCECODEVARIABLE, DEVICESOURCECODEFILE, GETUSERGEOLOCATION and CRYPTOJS: what a script
// may read from the user's device after consent, and the layer's CryptoJS text.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> DeviceReadRows();

}  // namespace zr::builtins
