// The process-wide script editor and the contract its callers follow.
#include "script/runtime/editor/ScriptEditor.h"

namespace zr::runtime::editor {
namespace {

IScriptEditor*& Current() {
  static IScriptEditor* editor = nullptr;  // main thread only
  return editor;
}

}  // namespace

IScriptEditor* ScriptEditor() {
  return Current();
}

void SetScriptEditor(IScriptEditor* editor) {
  Current() = editor;
}

bool EditScript(QString& text, TEditorStyler styler) {
  IScriptEditor* editor = ScriptEditor();
  return editor && EditScript(*editor, text, styler);
}

bool EditScript(IScriptEditor& editor, QString& text, TEditorStyler styler) {
  editor.SetScriptText(text);
  editor.SetStyler(styler);
  if (!editor.ShowModalValidated()) return false;
  text = editor.ScriptText();
  return true;
}

}  // namespace zr::runtime::editor
