// The bodies of the device-requests family; their rows are in one table.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void UserGeoLocation2(TBuiltinCall& Call);
void GeoLocationPicker(TBuiltinCall& Call);
void GetBarcode(TBuiltinCall& Call);
void ExeZRCmd(TBuiltinCall& Call);
void InputToPdf(TBuiltinCall& Call);

}  // namespace zr::builtins
