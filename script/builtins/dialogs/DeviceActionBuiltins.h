// DEVICESAVECONTACTS and DEVICECLEARSTORAGE: head-office actions on the user's device after
// consent.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> DeviceActionRows();

}  // namespace zr::builtins
