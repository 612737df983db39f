// Reading a search session's options: whether the terminal is only looked at briefly.
#pragma once

#include <QString>

namespace zr::builtins {

// The wait of a non-blocking search session, in seconds.
inline constexpr int kNonBlockingTimeOut = 11;

// True when Options is a JSON object whose "Headers" member holds "NONBlocking" with the value 1
// (text or number). Anything else, also text that is not JSON, is blocking.
bool IsNonBlockingSearch(const QString& Options);

}  // namespace zr::builtins
