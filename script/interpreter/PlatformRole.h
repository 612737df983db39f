// Platform roles: the interpreter takes its role from the name of the running executable.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace zr::interp {

// Program-wide platform values; the text equals the name.
inline constexpr QLatin1StringView PF_CODEHOST{"PF_CODEHOST"};
inline constexpr QLatin1StringView PF_HUBHOST{"PF_HUBHOST"};
inline constexpr QLatin1StringView PF_CASHWORKER{"PF_CASHWORKER"};
inline constexpr QLatin1StringView PF_JOBWORKER{"PF_JOBWORKER"};
inline constexpr QLatin1StringView PF_COUNTER_DESK{"PF_COUNTER_DESK"};
inline constexpr QLatin1StringView PF_STAND_ALONE{"PF_STAND_ALONE"};
inline constexpr QLatin1StringView PF_KIOSKAPP{"PF_KIOSKAPP"};
inline constexpr QLatin1StringView PF_PC_APPLICATION{"PF_PC_APPLICATION"};  // the runtime's own

struct TPlatformRole {
  bool Known = false;
  bool InProduction = false;
  bool InDevelopment = false;
  bool CanCode = false;
  QString ZRPlatform;
  QString ZRPlatform1;
};

// The file name without its folder, upper-cased, digits "1" to "9" removed
// ("0" stays); a name without the ".EXE" ending gets it, so "zandorel" reads
// as "ZANDOREL.EXE".
QString NormalisedExecutableName(const QString& executablePath);

// The row of the platform-by-name table that the normalised name matches.
TPlatformRole PlatformRoleFromExecutable(const QString& executablePath);

}  // namespace zr::interp
