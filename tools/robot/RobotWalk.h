// The walk: signed in, random actions for a while, each logged before it is
// done; the process ends at the first finding with a non-zero code.
#pragma once

#include <QtGlobal>

namespace zr::robot {

struct TWalkOptions {
  quint32 Seed = 1;
  int Minutes = 2;
};

// Exit codes of the findings the walk itself makes.
enum TFinding : int {
  NoSignIn = 2,
  Frozen = 3,  // told by the watchdog, which aborts
  ProgramEnded = 4,
  OffScreen = 5,
  KeyboardAstray = 6,
};

// Runs on a thread of its own beside the program's event loop; ends the
// process.
[[noreturn]] void Walk(const TWalkOptions& options);

}  // namespace zr::robot
