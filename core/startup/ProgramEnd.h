// The program's end, whatever windows are open.
#pragma once

namespace zr::core::startup {

// Leaves the event loop with code 0. QCoreApplication::quit() first asks every window to
// close and is refused while one ignores its close (the presence toast, the floating icon).
void EndProgram();

}  // namespace zr::core::startup
