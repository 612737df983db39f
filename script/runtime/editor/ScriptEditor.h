// The caller contract of the script editor: the windows that let the user write a script use it.
#pragma once

#include <QString>

namespace zr::runtime::editor {

// The code memo's stylers a caller may choose before showing the editor.
enum class TEditorStyler {
  Script,
  Html,
  JavaScript,
  Css,
  Php,
  Sql,
  CSharp,
  Xml,
  Json,
  Python,
  Perl,
  Web,
  Lua,
  Basic,
  Ini,
};

class IScriptEditor {
 public:
  virtual ~IScriptEditor() = default;
  virtual void SetScriptText(const QString& text) = 0;
  virtual QString ScriptText() const = 0;
  // Closing the editor sets it back to the script styler.
  virtual void SetStyler(TEditorStyler styler) = 0;
  // The header panel's text.
  virtual void SetHeader(const QString&) {}
  // Shows the editor modally; true when the user validated ("Insert" or Ctrl+S).
  virtual bool ShowModalValidated() = 0;
};

// The process's editor (IExpressionBuilder) once the start-up made it; none before and after.
IScriptEditor* ScriptEditor();
void SetScriptEditor(IScriptEditor* editor);

// The contract in one call: the editor gets `text`; when it comes back validated `text` takes the
// edited script and the call answers true, else `text` is kept. False without an editor.
bool EditScript(QString& text, TEditorStyler styler = TEditorStyler::Script);
bool EditScript(IScriptEditor& editor, QString& text, TEditorStyler styler);

}  // namespace zr::runtime::editor
