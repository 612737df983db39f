// The test run's runner over the interpreter's run pipeline.
#pragma once

#include <memory>

#include "script/runtime/editor/TestRun.h"

namespace zr::runtime::editor {

// The runner the window uses in the program. Until the run pipeline (ExecuteExpression) is part of
// the build, it tells the log view so and answers an empty result.
std::unique_ptr<IEditorRunner> MakePipelineRunner();

}  // namespace zr::runtime::editor
