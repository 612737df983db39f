// The checks the file, system and runtime built-ins run before their work: the platform-account
// guard, empty arguments and the folders open to scripts.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// The run's session belongs to the platform's own account, or a stand-alone engine runs it.
bool IsPlatformAccountRun(TBuiltinCall& Call);
// False after failing the call with the account text (Errors, ResultString, failure flag).
bool PlatformAccountGuard(TBuiltinCall& Call);
// True after failing the call with Prefix + name when argument Index is empty.
bool EmptyArgument(TBuiltinCall& Call, int Index, const char* Prefix);

// The script's path inside the folders open to scripts; raises EZRException when it resolves
// elsewhere, so nothing is touched.
QString ScriptPath(const QString& Path);

// The interpreter's platform value is Platform.
bool OnPlatform(const TBuiltinCall& Call, QLatin1StringView Platform);

}  // namespace zr::builtins
