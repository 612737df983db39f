// The editor takes font sizes in points only; the program's font is sized
// in pixels, which left the margin's numbers a few pixels high.
#include "script/runtime/editor/windows/LineNumbers.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QFont>

namespace zr::runtime::editor {

void ShowLineNumbers(QsciScintilla& memo, const QString& widest) {
  QFont font = memo.lexer() ? memo.lexer()->defaultFont() : memo.font();
  if (font.pointSizeF() <= 0) font.setPointSizeF(font.pixelSize() * 72.0 / memo.logicalDpiY());
  memo.setMarginsFont(font);
  memo.setMarginType(0, QsciScintilla::NumberMargin);
  memo.setMarginLineNumbers(0, true);
  memo.setMarginWidth(0, widest);
}

}  // namespace zr::runtime::editor
