// The inquiry editor's script texts and imported lines.
#include <gtest/gtest.h>

#include "apps/inquiry/ScriptTexts.h"

namespace zr::apps::inquiry {
namespace {

using runtime::editor::TEditorStyler;

// A stored expression writes a comma as {$} and a line break as [$], while the editor shows the
// real characters. The way back is not an exact mirror: an empty text is stored as one space, CRLF
// and LF both become [$], and markers already in the edited text are dropped, so p{$}q[$]r gives
// pqr.
TEST(ScriptTextsTest, ExpressionsToAndFromTheEditor) {
  EXPECT_EQ(ExpressionToEditor("a{$}b[$]c"), "a,b\r\nc");
  const struct {
    QString edited, entry;
  } cases[] = {
      {"x,y", "x{$}y"}, {"", " "}, {"a\r\nb", "a[$]b"}, {"a\nb", "a[$]b"}, {"p{$}q[$]r", "pqr"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpressionFromEditor(c.edited), c.entry) << c.edited.toStdString();
}

TEST(ScriptTextsTest, StylersByFileType) {
  EXPECT_EQ(EditorStylerFor(0), TEditorStyler::Script);
  EXPECT_EQ(EditorStylerFor(1), TEditorStyler::Html);
  EXPECT_EQ(EditorStylerFor(4), TEditorStyler::Php);
  EXPECT_EQ(EditorStylerFor(5), std::nullopt);
  EXPECT_EQ(MemoStylerFor(3), TEditorStyler::Css);
  // Type 4 has a styler in the editor but none in the memo, so the two lookups cannot replace each
  // other.
  EXPECT_EQ(MemoStylerFor(4), std::nullopt);
  EXPECT_EQ(EditorHeader("Promo", "F12"), "Promo (F12)");
}

TEST(ScriptTextsTest, DownloadNamesStayInTheChosenFolder) {
  // Slashes go first, which leaves "....etcpasswd", and then the leading dots. Dots inside a name
  // stay, as in v1.2, and a name of dots alone ends up empty.
  EXPECT_EQ(ProposedDownloadName("../../etc/passwd"), "etcpasswd");
  EXPECT_EQ(ProposedDownloadName(R"(a\b:c)"), "abc");
  EXPECT_EQ(ProposedDownloadName("Promo v1.2"), "Promo v1.2");
  EXPECT_EQ(ProposedDownloadName("...."), "");
  EXPECT_EQ(DownloadExtension(0), ".zr");
  EXPECT_EQ(DownloadExtension(3), ".css");
  EXPECT_EQ(DownloadExtension(4), std::nullopt);
}

TEST(ScriptTextsTest, ImportLinesByEncodingAndLineEnd) {
  // Bytes that are not valid UTF-8 are read as Windows-1252, where E9 is é and 80 is the euro
  // sign. A byte order mark is dropped. A final line break adds no line, but an empty line in the
  // middle is kept.
  const struct {
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"\xEF\xBB\xBF+237\xC3\xA9\n", {QString::fromUtf8("+237\xC3\xA9")}},
      {"caf\xE9\r\n\x80", {QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("\xE2\x82\xAC")}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeImportLines(c.bytes), c.lines);
}

}  // namespace
}  // namespace zr::apps::inquiry
