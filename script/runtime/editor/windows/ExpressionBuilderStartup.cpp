// The start-up factory of the script editor window.
#include "script/runtime/editor/windows/ExpressionBuilderStartup.h"

#include "script/runtime/editor/PipelineRunner.h"
#include "script/runtime/editor/windows/ExpressionBuilder.h"

namespace zr::runtime::editor {
namespace {

std::unique_ptr<TIExpressionBuilder> MakeExpressionBuilder() {
  TExpressionBuilderDeps deps;
  deps.runner = MakePipelineRunner();
  deps.fetchSnippets = PlatformSnippetFetch();
  deps.catalogueFolder = CatalogueFolder();
  deps.identity = TTestRunIdentity::FromSettings();
  return std::make_unique<TIExpressionBuilder>(std::move(deps));
}

// The process's editor in the start-up's place; its window is built at the first call. The
// window costs the start a good share of its time, and it only shows when a user opens it.
class TScriptEditorOnDemand final : public QObject, public IScriptEditor {
 public:
  TScriptEditorOnDemand() { SetScriptEditor(this); }
  ~TScriptEditorOnDemand() override {
    if (ScriptEditor() == this) SetScriptEditor(nullptr);
  }

  void SetScriptText(const QString& text) override { Window().SetScriptText(text); }
  QString ScriptText() const override { return Window().ScriptText(); }
  void SetStyler(TEditorStyler styler) override { Window().SetStyler(styler); }
  void SetHeader(const QString& text) override { Window().SetHeader(text); }
  bool ShowModalValidated() override { return Window().ShowModalValidated(); }

 private:
  TIExpressionBuilder& Window() const {
    if (!window_) window_ = MakeExpressionBuilder();
    return *window_;
  }

  mutable std::unique_ptr<TIExpressionBuilder> window_;
};

}  // namespace

void RegisterExpressionBuilder(core::startup::StartupWindows& windows) {
  windows.Register(core::startup::TWindowId::IExpressionBuilder,
                   [](core::startup::IStartupContext&) -> std::unique_ptr<QObject> {
                     return std::make_unique<TScriptEditorOnDemand>();
                   });
}

}  // namespace zr::runtime::editor
