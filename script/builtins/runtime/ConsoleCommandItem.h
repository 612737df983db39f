// The console command work item of the threaded console built-in: the command runs on a pool
// task and its output is dropped.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// Stores the command and its folder in the call's frame and starts the item on the process's
// default thread pool; returns at once. The item keeps the frame, never the run.
void LaunchConsoleCommand(TBuiltinCall& Call, const QString& DosCommand, const QString& Directory);

}  // namespace zr::builtins
