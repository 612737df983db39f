// The seam between the editor's test run and the interpreter's run pipeline.
#include "script/runtime/editor/PipelineRunner.h"

#include "script/interpreter/MonitorView.h"

namespace zr::runtime::editor {
namespace {

class TPipelineRunner final : public IEditorRunner {
 public:
  QString Run(const TTestRunRequest& request) override {
    if (request.views.logs) {
      request.views.logs->AddLine(
          QStringLiteral("The script run pipeline is not part of this build yet."));
    }
    return {};
  }
};

}  // namespace

std::unique_ptr<IEditorRunner> MakePipelineRunner() {
  return std::make_unique<TPipelineRunner>();
}

}  // namespace zr::runtime::editor
