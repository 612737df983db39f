// Script text conversions of the inquiry editor.
#include "apps/inquiry/ScriptTexts.h"

#include <QRegularExpression>

#include "apps/record/AccessPointValues.h"
#include "platform/codec/AnsiCodec.h"

namespace zr::apps::inquiry {
namespace {

using runtime::editor::TEditorStyler;

const QString kComma = QStringLiteral("{$}");
const QString kBreak = QStringLiteral("[$]");

}  // namespace

QString EditorHeader(const QString& name, const QString& fileID) {
  return name + QStringLiteral(" (") + fileID + u')';
}

std::optional<TEditorStyler> EditorStylerFor(int fileType) {
  switch (fileType) {
    case 0:
      return TEditorStyler::Script;
    case 1:
      return TEditorStyler::Html;
    case 2:
      return TEditorStyler::JavaScript;
    case 3:
      return TEditorStyler::Css;
    case 4:
      return TEditorStyler::Php;
    default:
      return std::nullopt;
  }
}

// Narrower than EditorStylerFor by one type: 3 gives Css in both, while 4 gives Php there and none
// here.
std::optional<TEditorStyler> MemoStylerFor(int fileType) {
  return fileType >= 0 && fileType <= 3 ? EditorStylerFor(fileType) : std::nullopt;
}

QString ExpressionToEditor(const QString& entry) {
  return ReadExpressionEntry(entry);
}

QString ExpressionFromEditor(const QString& text) {
  QString plain = text;
  // The stored entry uses these same marks for a comma and a line break, so typed ones go before
  // the conversion; afterwards they would read back as a comma or a break.
  plain.remove(kComma).remove(kBreak);
  const QString entry = ExpressionEntry(plain);
  return entry.isEmpty() ? QStringLiteral(" ") : entry;
}

// Separators and colons go before the dots because taking them out can bring two dots together:
// "./." first becomes "..", which the loop then removes.
QString ProposedDownloadName(const QString& name) {
  QString safe = name;
  // The proposal never points out of the folder the user picks.
  safe.remove(QRegularExpression(QStringLiteral(R"([/\\:])")));
  while (safe.contains(QStringLiteral(".."))) safe.remove(QStringLiteral(".."));
  return safe;
}

std::optional<QString> DownloadExtension(int fileType) {
  // The file type is the index here, so the order must follow EditorStylerFor; type 4 lies past
  // the end and gives none.
  static const QStringList extensions{".zr", ".html", ".js", ".css"};
  if (fileType < 0 || fileType >= extensions.size()) return std::nullopt;
  return extensions[fileType];
}

QStringList DecodeImportLines(const QByteArray& bytes) {
  static const QByteArray bom("\xEF\xBB\xBF", 3);
  const QString text = bytes.startsWith(bom) ? QString::fromUtf8(bytes.mid(bom.size()))
                                             : codec::AnsiToUnicode(bytes);
  QStringList lines = text.split(u'\n');
  // Text ending in a break splits with an empty last piece: "a\nb\n" gives "a", "b" and "". Only
  // that one goes, so blank lines further up stay.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  return lines;
}

}  // namespace zr::apps::inquiry
