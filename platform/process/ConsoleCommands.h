// One-off console commands and ending processes by name.
#pragma once

#include <QString>

namespace zr::process {

// Runs `sh -c CommandLine` in the folder Work (the command is one argument, never spliced into
// another text) and waits for it to end. Output and errors merged, NUL characters removed, every
// line break (CR LF or LF) one blank. Empty when the process cannot start.
QString GetDosOutput(const QString& CommandLine, const QString& Work);

// Ends the first process of this user whose executable name equals ProcessName (letter case
// ignored), never this process; true when one was ended. Only one per call.
bool KillProcess(const QString& ProcessName);

}  // namespace zr::process
