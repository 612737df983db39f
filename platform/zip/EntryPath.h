// Turns an archive entry name into a path that stays inside the target folder.
#pragma once

#include <QString>
#include <optional>

namespace zr::zip {

struct EntryPath {
  QString relative;  // "/"-separated, no ".", "..", or empty parts; empty = the folder itself
  bool isFolder = false;
};

// Backslashes count as separators (archives made on Windows). Absolute names,
// drive letters and names whose ".." climbs above the folder give nothing.
std::optional<EntryPath> SafeEntryPath(const QString& entryName);

}  // namespace zr::zip
