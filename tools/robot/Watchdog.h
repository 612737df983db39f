// A frozen window: the main thread's heartbeat stops while a thread of its
// own watches it.
#pragma once

#include <chrono>

namespace zr::robot {

// On the main thread: a beat every quarter second, in whatever event loop
// runs (a modal window's too).
void StartHeartbeat();

// From now on, a heartbeat older than `limit` is told and the process
// aborted, so a debugger shows where the main thread stands.
void ArmWatchdog(std::chrono::seconds limit);

}  // namespace zr::robot
