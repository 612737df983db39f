// Readable line numbers in the first margin of a code memo.
#pragma once

class QsciScintilla;
class QString;

namespace zr::runtime::editor {

// Numbers the memo's lines in margin 0, wide enough for `widest`. Run again
// after every change of styler: a styler resets the margin's font.
void ShowLineNumbers(QsciScintilla& memo, const QString& widest);

}  // namespace zr::runtime::editor
