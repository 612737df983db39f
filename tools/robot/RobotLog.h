// The walk's log: one line per action, written through at once, so that the
// lines before a crash are all on disk.
#pragma once

#include <QString>

namespace zr::robot {

// Opens (empties) the log file; until then lines go to the standard output only.
bool OpenLog(const QString& path);

// One line, to the log and, when `shown`, to the standard output too.
void Note(const QString& line, bool shown = false);

}  // namespace zr::robot
