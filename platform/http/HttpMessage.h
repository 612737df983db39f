// Reads one HTTP/1.x request or reply from the bytes received so far.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace zr::http {

struct HttpMessage {
  bool Complete = false;  // the whole message is in the buffer
  QString Error;          // the bytes cannot be an HTTP message; empty when they may be
  // Request: method, target, version. Reply: version, status text, reason.
  QByteArray Start1, Start2, Start3;
  QList<QPair<QByteArray, QByteArray>> Headers;  // names as sent
  QByteArray Body;                               // chunked bodies put together
  qsizetype Consumed = 0;                        // bytes the message took

  // The first header of that name (case-insensitive), or empty.
  QByteArray Header(const QByteArray& Name) const;
  int Status() const { return Start2.toInt(); }
};

// Closed: the peer has ended the stream (a reply without length ends there). Headers over
// 64 KiB, or bodies over MaxBody bytes, are errors.
HttpMessage ParseHttpMessage(const QByteArray& Buffer, bool Request, bool Closed,
                             qsizetype MaxBody = qsizetype(256) << 20);

}  // namespace zr::http
