// One request to the airtime service in its envelope, at the clock's moment, with the login and
// token of the settings.
#pragma once

#include <QString>

#include "script/builtins/airtime/AirtimeExchange.h"

namespace zr::builtins {

// Raises as AirtimePost does, or "<key> not configured" before anything is sent.
TAirtimeReply PostToAirtimeService(const QString& Elements);

}  // namespace zr::builtins
