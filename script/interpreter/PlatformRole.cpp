// The platform-by-name table.
#include "script/interpreter/PlatformRole.h"

#include <array>

namespace zr::interp {
namespace {

// Maps an executable path to a platform role through a fixed table. The path is first reduced to a
// normalised file name, which is then compared exactly with each row's Name, and a matching row's
// flags and platform texts are copied into the role. A name without a row yields a role with Known
// false, all flags false and empty texts.
struct TPlatformRow {
  QLatin1StringView Name;
  bool InProduction;
  bool InDevelopment;
  bool CanCode;
  QLatin1StringView ZRPlatform;
  QLatin1StringView ZRPlatform1;
};

constexpr QLatin1StringView kNone{""};

// Names here must already be in normalised form: upper case, no digits 1 to 9, ending in ".EXE". A
// row spelled otherwise can never match.
constexpr std::array<TPlatformRow, 11> kPlatformByName{{
    {QLatin1StringView("ZANDOREL.EXE"), false, true, true, PF_COUNTER_DESK, kNone},
    {QLatin1StringView("KIOSKAPP.EXE"), false, true, true, PF_KIOSKAPP, PF_KIOSKAPP},
    {QLatin1StringView("HUBHOST.EXE"), true, false, false, PF_HUBHOST, kNone},
    {QLatin1StringView("CASHWORKER.EXE"), true, false, false, PF_CASHWORKER, kNone},
    {QLatin1StringView("JOBWORKER.EXE"), true, false, false, PF_JOBWORKER, kNone},
    {QLatin1StringView("CODEHOST.EXE"), false, true, true, PF_CODEHOST, kNone},
    {QLatin1StringView("COUNTERDESK.EXE"), false, true, false, PF_COUNTER_DESK, kNone},
    {QLatin1StringView("SCRIPTBOX.EXE"), false, true, true, PF_STAND_ALONE, kNone},
    {QLatin1StringView("WATCHTOWER.EXE"), false, true, true, PF_STAND_ALONE, kNone},
    {QLatin1StringView("HEAPPROBE.EXE"), false, true, true, QLatin1StringView("HEAPPROBE"), kNone},
    {QLatin1StringView("MATCHDAY.EXE"), false, true, true, QLatin1StringView("MATCHDAY"), kNone},
}};

}  // namespace

QString NormalisedExecutableName(const QString& executablePath) {
  // Either separator counts, whichever comes last. With neither, both searches give -1 and mid(0)
  // keeps the whole text.
  const qsizetype slash =
      std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
  QString name = executablePath.mid(slash + 1).toUpper();
  // Numbered copies share one role: "bin/HubHost2.exe" becomes "HUBHOST.EXE", while "job10"
  // becomes "JOB0.EXE".
  name.removeIf([](QChar c) { return c >= u'1' && c <= u'9'; });
  if (!name.endsWith(QLatin1StringView(".EXE"))) name += QLatin1StringView(".EXE");
  return name;
}

TPlatformRole PlatformRoleFromExecutable(const QString& executablePath) {
  const QString name = NormalisedExecutableName(executablePath);
  TPlatformRole role;
  // The loop runs on after a match, so names must stay unique; with duplicates the last row would
  // win.
  for (const TPlatformRow& row : kPlatformByName) {
    if (name != row.Name) continue;
    role.Known = true;
    role.InProduction = row.InProduction;
    role.InDevelopment = row.InDevelopment;
    role.CanCode = row.CanCode;
    role.ZRPlatform = row.ZRPlatform;
    role.ZRPlatform1 = row.ZRPlatform1;
  }
  return role;
}

}  // namespace zr::interp
