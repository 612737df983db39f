// The code memo's stock stylers for the languages a caller may choose.
#pragma once

#include <memory>

#include "script/runtime/editor/ScriptEditor.h"

class QsciLexer;

namespace zr::runtime::editor {

// A new stock styler; none for the script styler (the window keeps its own) and for Basic, which
// has no stock styler (plain text).
std::unique_ptr<QsciLexer> MakeStockStyler(TEditorStyler styler);

}  // namespace zr::runtime::editor
