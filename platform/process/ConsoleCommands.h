// One-off console commands and ending processes by name.
#pragma once

#include <QString>
#include <functional>

namespace zr::process {

// Runs `sh -c CommandLine` in the folder Work (the command is one argument, never spliced into
// another text) and waits for it to end. Output and errors merged, NUL characters removed, every
// line break (CR LF or LF) one blank. Empty when the process cannot start.
QString GetDosOutput(const QString& CommandLine, const QString& Work);
// The same, checking Stop every 50 ms while the command runs: once it answers true the command
// is killed and what it printed until then is answered.
QString GetDosOutput(const QString& CommandLine, const QString& Work,
                     const std::function<bool()>& Stop);

// Ends the first process of this user whose executable name equals ProcessName (letter case
// ignored), never this process; true when one was ended. Only one per call.
bool KillProcess(const QString& ProcessName);

}  // namespace zr::process
