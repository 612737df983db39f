// The runtime layer's platform-by-name table: the role a program takes from its executable name.
#pragma once

#include <QString>
#include <optional>

namespace zr::runtime {

inline constexpr auto kHeapProbeExe = "HEAPPROBE.EXE";

struct TLayerRole {
  bool InDevelopment = false;
  bool CanCode = false;
  bool InProduction = false;
  bool CanTranslate = false;
  QString ZRPlatform;
  QString ZRPlatform1;
  QString Database;  // empty: the connection's default stays
  int ConnectionType = 0;
};

// The file name without its folder, upper-cased, digits "1" to "7" removed
// (8, 9 and 0 stay); a name without the ".EXE" ending gets it.
QString LayerExecutableKey(const QString& executableName);

// The row the key matches; none for an unknown program.
std::optional<TLayerRole> LayerRoleFor(const QString& key);

}  // namespace zr::runtime
