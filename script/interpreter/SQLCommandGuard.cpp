// The SQL command guard: a substring test of the command words, in list order.
#include <QStringList>

#include "script/interpreter/Compiler.h"

namespace zr::interp {
namespace {

// Only a to z change: the guard must not match words through other letters' upper cases.
QString AsciiUpper(const QString& text) {
  QString upper = text;
  for (QChar& c : upper)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return upper;
}

}  // namespace

bool TiCompiler::HasSQLCommand(const QString& SQL, const QString& ExcludeThis) const {
  try {
    if (!ListBoxSQLCommands) return false;
    const QString text = AsciiUpper(SQL);
    const QString excluded = AsciiUpper(ExcludeThis);
    for (const QString& word : *ListBoxSQLCommands)
      if (text.contains(word) && (excluded.isEmpty() || excluded != word)) return true;
  } catch (...) {
    return false;
  }
  return false;
}

}  // namespace zr::interp
