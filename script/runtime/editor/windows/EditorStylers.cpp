// Maps the caller's styler choice to QScintilla's stock lexers.
#include "script/runtime/editor/windows/EditorStylers.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercsharp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerjson.h>
#include <Qsci/qscilexerlua.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>

namespace zr::runtime::editor {

// Picks the QScintilla lexer for a styler choice and gives the caller ownership of a new object
// each time. Null is a regular answer with two meanings, which the caller has to tell apart by the
// styler it asked for: Script means the window's own lexer, Basic means no lexer at all.
std::unique_ptr<QsciLexer> MakeStockStyler(TEditorStyler styler) {
  switch (styler) {
    case TEditorStyler::Html:
    case TEditorStyler::Php:
    case TEditorStyler::Web:
      // One lexer serves all three, since QScintilla's HTML lexer also styles embedded PHP and
      // scripts.
      return std::make_unique<QsciLexerHTML>();
    case TEditorStyler::JavaScript:
      return std::make_unique<QsciLexerJavaScript>();
    case TEditorStyler::Css:
      return std::make_unique<QsciLexerCSS>();
    case TEditorStyler::Sql:
      return std::make_unique<QsciLexerSQL>();
    case TEditorStyler::CSharp:
      return std::make_unique<QsciLexerCSharp>();
    case TEditorStyler::Xml:
      return std::make_unique<QsciLexerXML>();
    case TEditorStyler::Json:
      return std::make_unique<QsciLexerJSON>();
    case TEditorStyler::Python:
      return std::make_unique<QsciLexerPython>();
    case TEditorStyler::Perl:
      return std::make_unique<QsciLexerPerl>();
    case TEditorStyler::Lua:
      return std::make_unique<QsciLexerLua>();
    case TEditorStyler::Ini:
      // The properties lexer handles the key=value lines and sections of ini files.
      return std::make_unique<QsciLexerProperties>();
    case TEditorStyler::Script:
    case TEditorStyler::Basic:
      break;
  }
  return nullptr;
}

}  // namespace zr::runtime::editor
