// The start-up factory of the script editor window.
#include "script/runtime/editor/windows/ExpressionBuilderStartup.h"

#include "script/runtime/editor/PipelineRunner.h"
#include "script/runtime/editor/windows/ExpressionBuilder.h"

namespace zr::runtime::editor {

void RegisterExpressionBuilder(core::startup::StartupWindows& windows) {
  windows.Register(
      core::startup::TWindowId::IExpressionBuilder, [](core::startup::IStartupContext&) {
        TExpressionBuilderDeps deps;
        deps.runner = MakePipelineRunner();
        deps.fetchSnippets = PlatformSnippetFetch();
        deps.catalogueFolder = CatalogueFolder();
        deps.identity = TTestRunIdentity::FromSettings();
        auto window = std::make_unique<TIExpressionBuilder>(std::move(deps));
        SetScriptEditor(window.get());
        QObject::connect(window.get(), &QObject::destroyed, [] { SetScriptEditor(nullptr); });
        return std::unique_ptr<QObject>(std::move(window));
      });
}

}  // namespace zr::runtime::editor
