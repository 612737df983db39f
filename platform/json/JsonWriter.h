// The two written forms of a JSON value; neither adds blanks.
#pragma once

#include <QString>

#include "platform/json/JsonValue.h"

namespace zr::json {

// Standard escapes in strings (\" \\ \/ \b \f \n \r \t), and \u with four upper-case hexadecimal
// digits for every other character below 32 or above 127.
QString WriteFull(const TJsonValue& Value);

// Strings are written as they are but for the double quote, the backslash and the control
// characters, which are escaped so that the text stays JSON.
QString WritePlain(const TJsonValue& Value);

}  // namespace zr::json
