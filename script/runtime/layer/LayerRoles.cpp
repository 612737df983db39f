// The platform-by-name table of the runtime layer.
#include "script/runtime/layer/LayerRoles.h"

#include <QFileInfo>

#include "script/interpreter/PlatformRole.h"

namespace zr::runtime {
namespace {

// Finds the layer's role from the name of the executable. LayerExecutableKey reduces a file name
// to a key, and LayerRoleFor looks that key up in a fixed table; a key that is not listed gives no
// role. The comparison is exact, so a new row needs an upper-case name that ends in .EXE and has
// no digit from 1 to 7.
struct RoleRow {
  const char* key;
  TLayerRole role;
};

TLayerRole Role(bool dev, bool code, bool prod, bool translate, QLatin1StringView platform,
                QLatin1StringView platform1, const char* database, int connectionType = 0) {
  return {dev,
          code,
          prod,
          translate,
          QString(platform),
          QString(platform1),
          QString::fromLatin1(database),
          connectionType};
}

const std::vector<RoleRow>& Rows() {
  using namespace zr::interp;
  const QLatin1StringView none;
  // Built once, on the first call, with C++ guarding against two threads doing so together; the
  // returned reference stays valid afterwards.
  static const std::vector<RoleRow> rows{
      {"ZANDOREL.EXE", Role(true, true, false, false, PF_COUNTER_DESK, PF_PC_APPLICATION, "zrs")},
      {"WORKBENCH.EXE", Role(true, true, false, false, PF_COUNTER_DESK, PF_PC_APPLICATION, "zrs")},
      {"KIOSKAPP.EXE", Role(true, true, false, false, PF_KIOSKAPP, PF_KIOSKAPP, "zrs")},
      {"HUBHOST.EXE", Role(false, false, true, true, PF_HUBHOST, none, "zandorel")},
      {"CASHWORKER.EXE", Role(false, false, true, true, PF_CASHWORKER, none, "zandorel")},
      {"JOBWORKER.EXE", Role(false, false, true, true, PF_JOBWORKER, none, "zandorel")},
      {"CODEHOST.EXE", Role(true, true, false, false, PF_CODEHOST, none, "")},
      {"COUNTERDESK.EXE", Role(true, false, false, false, PF_COUNTER_DESK, none, "zrs")},
      {"SCRIPTBOX.EXE", Role(true, true, false, true, PF_STAND_ALONE, none, "zrs", 4)},
      {"HEAPPROBE.EXE", Role(true, true, false, false, QLatin1StringView("HEAPPROBE"), none, "")},
      {"MATCHDAY.EXE", Role(true, true, false, false, QLatin1StringView("MATCHDAY"), none, "")},
  };
  return rows;
}

}  // namespace

QString LayerExecutableKey(const QString& executableName) {
  QString key = QFileInfo(executableName).fileName().toUpper();
  // Numbered copies share one role: "HubHost3.exe" becomes HUBHOST3.EXE and then HUBHOST.EXE,
  // while "jobworker" becomes JOBWORKER.EXE through the line below. The digits 0, 8 and 9 stay, so
  // "HubHost8.exe" matches no row.
  key.removeIf([](QChar c) { return c >= u'1' && c <= u'7'; });
  if (!key.endsWith(QLatin1String(".EXE"))) key += QLatin1String(".EXE");
  return key;
}

std::optional<TLayerRole> LayerRoleFor(const QString& key) {
  for (const RoleRow& row : Rows())
    if (key == QLatin1String(row.key)) return row.role;
  return std::nullopt;
}

}  // namespace zr::runtime
