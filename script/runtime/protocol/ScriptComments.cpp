// The two comment passes: one left-to-right scan each, a held opener decided by the next character.
#include "script/runtime/protocol/ScriptComments.h"

namespace zr::runtime {
namespace {

enum class Inside { Code, LineComment, BlockComment };

// One scan. `lineOpener` '/' enables "//" line comments; the block comment opens with
// `blockOpener` + '*' and closes with '*' + `blockCloser`.
QString Scan(const QString& text, bool lineComments, QChar blockOpener, QChar blockCloser) {
  QString out;
  out.reserve(text.size());
  Inside inside = Inside::Code;
  bool inString = false;
  bool lastStar = false;
  QChar held;
  for (const QChar c : text) {
    if (inside == Inside::LineComment) {
      if (c == u'\n') {
        out += c;
        inside = Inside::Code;
      }
      continue;
    }
    if (inside == Inside::BlockComment) {
      if (c == blockCloser && lastStar) inside = Inside::Code;
      lastStar = c == u'*';
      continue;
    }
    if (!held.isNull()) {
      const QChar opener = held;
      held = QChar();
      if (lineComments && opener == u'/' && c == u'/') {
        inside = Inside::LineComment;
        continue;
      }
      if (opener == blockOpener && c == u'*') {
        inside = Inside::BlockComment;
        lastStar = true;  // the opening star may close: "(*)" and "/*/"
        continue;
      }
      out += opener;
    }
    if (c == u'\'') {
      inString = !inString;
      out += c;
    } else if (!inString && ((lineComments && c == u'/') || c == blockOpener)) {
      held = c;
    } else {
      out += c;
    }
  }
  return out;  // a held character at the very end is dropped
}

}  // namespace

QString RemoveLineAndParenComments(const QString& Text) {
  return Scan(Text, true, u'(', u')');
}

QString RemoveSlashStarComments(const QString& Text) {
  return Scan(Text, false, u'/', u'/');
}

}  // namespace zr::runtime
