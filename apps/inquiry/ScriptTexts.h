// The inquiry editor's script texts: the editor header, the styler a file
// type picks, CRM expressions to and from the editor, the download name, and
// the lines of an imported file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "script/runtime/editor/ScriptEditor.h"

namespace zr::apps::inquiry {

// name + " (" + file identifier + ")".
QString EditorHeader(const QString& name, const QString& fileID);
// File types 0 to 4: script, HTML, JavaScript, CSS, PHP; others none (keep).
std::optional<runtime::editor::TEditorStyler> EditorStylerFor(int fileType);
// The code memo's own colouring: "zr", "html", "js", "css"; others none.
std::optional<runtime::editor::TEditorStyler> MemoStylerFor(int fileType);

// "{$}" becomes "," and "[$]" a line break.
QString ExpressionToEditor(const QString& entry);
// After the editor: "{$}" and "[$]" dropped, then "," becomes "{$}" and line
// breaks "[$]"; an empty text a single blank.
QString ExpressionFromEditor(const QString& text);

// The name a download proposes: without path separators or "..".
QString ProposedDownloadName(const QString& name);
// ".zr", ".html", ".js" or ".css" by file type; none for the other types.
std::optional<QString> DownloadExtension(int fileType);

// An imported file: at most this many bytes are read.
inline constexpr qint64 kMaxImportBytes = 1 << 20;
// An imported file's lines: UTF-8 after a byte order mark, else
// Windows-1252; lines end with CR LF or LF; no line after the last break.
QStringList DecodeImportLines(const QByteArray& bytes);

}  // namespace zr::apps::inquiry
