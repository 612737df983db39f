// The header lines of an exchange as the HTTP call keeps them: reply heads line by line (a new
// status line starts the next reply), request heads as whole blocks; start lines apart.
#pragma once

#include <QByteArray>
#include <QList>

namespace zr::http {

struct HttpHeadLines {
  QByteArray StatusLine;
  QList<QByteArray> Lines;
};

// One line of a reply head, with or without its CR LF; blank lines are dropped.
void KeepReplyHeadLine(HttpHeadLines& Head, const QByteArray& Line);
// A request head as one block: its lines without the request line and without blanks.
QList<QByteArray> RequestHeadLines(const QByteArray& Block);

}  // namespace zr::http
