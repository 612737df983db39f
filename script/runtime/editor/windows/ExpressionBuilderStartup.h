// The script editor joins the program's start-up in place of its stand-in.
#pragma once

#include "core/startup/StartupWindows.h"

namespace zr::runtime::editor {

class IEditorRunner;

// Registers "TIExpressionBuilder" (the twelfth start-up window): the process-wide script editor,
// whose window, made at its first use, has the process's run pipeline, snippet request and
// catalogue folder.
void RegisterExpressionBuilder(core::startup::StartupWindows& windows);

}  // namespace zr::runtime::editor
