// Styling of script text by word groups, double-quoted texts, numbers and brace comments.
#include "script/runtime/editor/windows/ScriptLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFont>

namespace zr::runtime::editor {
namespace {

// Hyphen and underscore count as word characters, so a name like a-b is looked up as one word.
bool IsWordChar(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'-';
}

// A run ending at `close` (inclusive) or at the end of the text.
int RunUntil(const QString& text, int at, QChar close) {
  const int found = int(text.indexOf(close, at + 1));
  // For "ab" in double quotes at position 0 the closing quote is at 3, which gives a length of 4.
  // Without a closing character the run takes the rest of the text.
  return (found < 0 ? int(text.size()) : found + 1) - at;
}

}  // namespace

TScriptLexer::TScriptLexer(QObject* parent) : QsciLexerCustom(parent) {
  QFont font(QStringLiteral("Courier New"), 10);
  font.setStyleHint(QFont::Monospace);
  // ShowLineNumbers also takes the margin's font from this default.
  setDefaultFont(font);
  for (int style = Default; style <= Comment; ++style) setFont(font, style);
  setColor(QColor(0x20, 0x20, 0x20), Default);
  setColor(QColor(0x80, 0x00, 0x80), Variable);
  setColor(QColor(0x00, 0x00, 0xc0), Builtin);
  setColor(QColor(0x00, 0x80, 0x80), Registered);
  setColor(QColor(0xa0, 0x50, 0x00), JavaScript);
  setColor(QColor(0xc0, 0x00, 0x00), Text);
  setColor(QColor(0x00, 0x80, 0x00), Number);
  setColor(QColor(0x80, 0x80, 0x80), Comment);
  QFont bold = font;
  bold.setBold(true);
  // Has to follow the loop above, which gives every style the plain font.
  setFont(bold, Builtin);
}

QString TScriptLexer::description(int style) const {
  // The order must match the Style values, which index this array.
  static const char* const names[] = {"Default",    "Variable", "Built-in", "Published",
                                      "JavaScript", "Text",     "Number",   "Comment"};
  return style >= Default && style <= Comment ? QString::fromLatin1(names[style]) : QString();
}

void TScriptLexer::SetKeywords(int group, const QStringList& words) {
  if (group < 1 || group > 4) return;
  groups_[group].clear();
  AddKeywords(group, words);
}

// Adds to the group, where SetKeywords empties it first. Words are stored in lower case to match
// the lookup in WordStyle, and a group outside 1 to 4 is ignored.
void TScriptLexer::AddKeywords(int group, const QStringList& words) {
  if (group < 1 || group > 4) return;
  for (const QString& word : words) {
    if (!word.isEmpty()) groups_[group].insert(word.toLower());
  }
}

int TScriptLexer::WordStyle(const QString& word) const {
  const QString lower = word.toLower();
  // The order decides for a word in several groups: one that is both built-in and variable is
  // styled as built-in. Group numbers equal their Style values, so the group is returned directly.
  for (int group : {Builtin, Registered, JavaScript, Variable}) {
    if (groups_[group].contains(lower)) return group;
  }
  return Default;
}

// Gives the style of the run starting at `at`, which must be inside the text, and sets its length.
// The length is at least 1, which keeps the loop in styleText moving.
int TScriptLexer::StyleRun(const QString& text, int at, int& length) const {
  const QChar c = text[at];
  if (c == u'"') {
    length = RunUntil(text, at, u'"');
    return Text;
  }
  if (c == u'{') {
    length = RunUntil(text, at, u'}');
    return Comment;
  }
  if (!IsWordChar(c)) {
    length = 1;
    return Default;
  }
  int end = at;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  length = end - at;
  // The first character decides, so 12ab is a number as a whole and is not looked up.
  if (c.isDigit()) return Number;
  return WordStyle(text.mid(at, length));
}

void TScriptLexer::styleText(int start, int end) {
  QsciScintilla* memo = editor();
  if (!memo || end <= start) return;
  // Restyle from the line start so a word cut by the range keeps one style.
  const int line = int(memo->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start));
  start = int(memo->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line));
  // One byte more than the range, for the terminating zero that Scintilla writes.
  QByteArray bytes(end - start + 1, '\0');
  memo->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, start, end, bytes.data());
  const QString text = QString::fromUtf8(bytes.constData(), end - start);
  startStyling(start);
  for (int at = 0; at < text.size();) {
    int length = 1;
    const int style = StyleRun(text, at, length);
    // Scintilla counts bytes and the QString counts UTF-16 units, so the run is measured in UTF-8:
    // an é is one unit but two bytes. Passing `length` would shift all styles after it.
    setStyling(int(text.mid(at, length).toUtf8().size()), style);
    at += length;
  }
}

}  // namespace zr::runtime::editor
