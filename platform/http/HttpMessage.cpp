// Length by Content-Length, by chunks, or (replies only) by the end of the stream.
#include "platform/http/HttpMessage.h"

namespace zr::http {
namespace {

// Parses an HTTP message out of a growing buffer and keeps no state between calls: the caller
// passes all bytes received so far, and tries again with more while neither Complete nor Error is
// set. ParseHttpMessage finds the blank line that ends the head, has ParseStart split the start
// line, collects the headers and then settles the body's length, where chunked coding wins over
// Content-Length. Consumed tells where the message ended, so bytes behind it can be kept for the
// next one.
constexpr qsizetype kMaxHead = 64 * 1024;

HttpMessage Failed(const char* why) {
  HttpMessage m;
  m.Error = QString::fromLatin1(why);
  return m;
}

// A request's target runs to the last blank: addresses may carry unescaped blanks.
bool ParseStart(const QByteArray& line, bool request, HttpMessage& m) {
  const qsizetype a = line.indexOf(' ');
  if (a <= 0) return false;
  // In "GET /a b HTTP/1.1" a is 3 and b is 8, which leaves "/a b" as the target. A reply is cut at
  // its first two blanks instead, so the reason "Not Found" stays in one piece.
  const qsizetype b = request ? line.lastIndexOf(' ') : line.indexOf(' ', a + 1);
  const bool third = b > a;
  m.Start1 = line.left(a);
  m.Start2 = third ? line.mid(a + 1, b - a - 1) : line.mid(a + 1);
  m.Start3 = third ? line.mid(b + 1) : QByteArray();
  return !m.Start2.isEmpty();
}

// -1: more bytes needed; -2: malformed; else the end of the chunked body.
qsizetype Dechunk(const QByteArray& buffer, qsizetype from, qsizetype maxBody, QByteArray& body) {
  qsizetype at = from;
  for (;;) {
    const qsizetype eol = buffer.indexOf("\r\n", at);
    // A size line still open after more than 1024 bytes counts as malformed, which limits the wait
    // for its end.
    if (eol < 0) return buffer.size() - at > 1024 ? -2 : -1;
    QByteArray sizeText = buffer.mid(at, eol - at);
    const qsizetype ext = sizeText.indexOf(';');
    if (ext >= 0) sizeText.truncate(ext);
    bool ok = false;
    const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
    if (!ok || size < 0 || body.size() + size > maxBody) return -2;
    at = eol + 2;
    // The search steps back to the CR LF of the size line itself, so a body without trailers
    // matches too: for "0\r\n\r\n" read from 0, at is 3, the match is at 1 and the end is 5.
    if (size == 0) {
      // Trailers end with an empty line.
      const qsizetype end = buffer.indexOf("\r\n\r\n", at - 2);
      return end < 0 ? -1 : end + 4;
    }
    // The 2 is the CR LF behind the chunk's data. Decoding starts over from the first chunk on the
    // next call.
    if (buffer.size() < at + size + 2) return -1;
    body.append(buffer.mid(at, size));
    if (buffer.mid(at + size, 2) != "\r\n") return -2;
    at += size + 2;
  }
}

}  // namespace

QByteArray HttpMessage::Header(const QByteArray& Name) const {
  for (const auto& [name, value] : Headers)
    if (name.compare(Name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

HttpMessage ParseHttpMessage(const QByteArray& Buffer, bool Request, bool Closed,
                             qsizetype MaxBody) {
  const qsizetype headEnd = Buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) {
    if (Buffer.size() > kMaxHead) return Failed("HTTP header too long");
    if (Closed) return Failed("Connection closed before the HTTP header ended");
    return {};
  }
  // Tested again because an overlong head can arrive together with its end.
  if (headEnd > kMaxHead) return Failed("HTTP header too long");
  HttpMessage m;
  const QList<QByteArray> lines = Buffer.left(headEnd).split('\n');
  if (!ParseStart(lines.first().trimmed(), Request, m)) return Failed("Malformed HTTP start line");
  if (!Request && !m.Start1.startsWith("HTTP/")) return Failed("Malformed HTTP status line");
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // The split leaves a CR on the line, which trimmed() removes.
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) return Failed("Malformed HTTP header line");
    m.Headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
  }
  const qsizetype bodyStart = headEnd + 4;
  if (m.Header("Transfer-Encoding").toLower().contains("chunked")) {
    const qsizetype end = Dechunk(Buffer, bodyStart, MaxBody, m.Body);
    if (end == -2) return Failed("Malformed chunked body");
    if (end == -1)
      return Closed ? Failed("Connection closed inside a chunked body") : HttpMessage{};
    m.Consumed = end;
    m.Complete = true;
    return m;
  }
  const QByteArray lengthText = m.Header("Content-Length");
  if (!lengthText.isEmpty()) {
    bool ok = false;
    const qlonglong length = lengthText.toLongLong(&ok);
    if (!ok || length < 0 || length > MaxBody) return Failed("Invalid Content-Length");
    if (Buffer.size() - bodyStart < length)
      return Closed ? Failed("Connection closed before the body ended") : HttpMessage{};
    m.Body = Buffer.mid(bodyStart, length);
    m.Consumed = bodyStart + length;
    m.Complete = true;
    return m;
  }
  // A request without length has no body; a reply runs to the end of the stream.
  const bool noBody = Request || m.Status() == 204 || m.Status() == 304 || m.Status() / 100 == 1;
  // Only the end of the stream shows where such a reply stops, so until then it is incomplete.
  if (!noBody && !Closed) return {};
  if (!noBody && Buffer.size() - bodyStart > MaxBody) return Failed("HTTP body too long");
  m.Body = noBody ? QByteArray() : Buffer.mid(bodyStart);
  m.Consumed = noBody ? bodyStart : Buffer.size();
  m.Complete = true;
  return m;
}

}  // namespace zr::http
