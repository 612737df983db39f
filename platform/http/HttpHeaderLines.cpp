// Line ends are cut whatever mix of CR and LF the peer sent.
#include "platform/http/HttpHeaderLines.h"

namespace zr::http {
namespace {

QByteArray Trimmed(QByteArray line) {
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return line;
}

}  // namespace

void KeepReplyHeadLine(HttpHeadLines& Head, const QByteArray& Line) {
  const QByteArray line = Trimmed(Line);
  if (line.startsWith("HTTP/")) {
    Head.StatusLine = line;
    Head.Lines.clear();
  } else if (!line.isEmpty()) {
    Head.Lines.append(line);
  }
}

QList<QByteArray> RequestHeadLines(const QByteArray& Block) {
  const QList<QByteArray> lines = Block.split('\n');
  QList<QByteArray> kept;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = Trimmed(lines[i]);
    if (!line.isEmpty()) kept.append(line);
  }
  return kept;
}

}  // namespace zr::http
