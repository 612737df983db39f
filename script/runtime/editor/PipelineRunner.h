// The test run's runner over the interpreter's run pipeline.
#pragma once

#include <memory>

#include "script/runtime/editor/TestRun.h"

namespace zr::runtime::editor {

// The runner the window uses in the program: the interpreter's run pipeline on a service object
// the runtime layer lends; without a layer or a free object it tells the log view and runs
// nothing.
std::unique_ptr<IEditorRunner> MakePipelineRunner();

}  // namespace zr::runtime::editor
