// The test SMTP server: one session object per connection, lines handled as they arrive.
#include "tests/platform/mail/SmtpPeer.h"

#include <QFile>
#include <QSslSocket>

namespace zr::mail::test {

// Plays the server side of SMTP on the event loop of the thread that owns the peer. Incoming bytes
// gather in the session's buffer; Serve cuts them into command lines or, after DATA, into a
// message, and Command answers the lines. Command sets the flags that decide how the next bytes
// are read. What was seen goes into the peer's public lists and counter, which all connections
// share, so refusals count across reconnects.
struct SmtpPeer::Session {
  QSslSocket* socket = nullptr;
  bool tls = false;
  bool inData = false;
  bool inAuth = false;  // the credentials line comes next
  QByteArray buffer;
};

namespace {

// An unreadable file gives empty bytes, so a wrong path shows only later, when TLS starts.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The key is parsed as an elliptic curve key; one of another algorithm would come out null.
SmtpPeer::SmtpPeer(const QString& certFile, const QString& keyFile, bool offerStartTls)
    : cert_(ReadFile(certFile)), key_(ReadFile(keyFile), QSsl::Ec), offerStartTls_(offerStartTls) {}

void SmtpPeer::incomingConnection(qintptr descriptor) {
  auto* session = new Session;
  session->socket = new QSslSocket(this);
  session->socket->setSocketDescriptor(descriptor);
  session->socket->setLocalCertificate(cert_);
  session->socket->setPrivateKey(key_);
  connect(session->socket, &QSslSocket::readyRead, this, [this, session] { Serve(*session); });
  connect(session->socket, &QSslSocket::encrypted, this, [session] { session->tls = true; });
  // The session lives as long as its socket, which the peer owns.
  connect(session->socket, &QObject::destroyed, [session] { delete session; });
  // deleteLater, not delete: QUIT closes the socket from inside Serve, whose loop still uses the
  // session afterwards.
  connect(session->socket, &QSslSocket::disconnected, session->socket, &QObject::deleteLater);
  session->socket->write("220 localhost ESMTP test peer\r\n");
}

void SmtpPeer::Serve(Session& session) {
  session.buffer += session.socket->readAll();
  // One read may bring several commands or half of one, so the loop runs until no complete line or
  // message is left.
  while (true) {
    if (session.inData) {
      const qsizetype end = session.buffer.indexOf("\r\n.\r\n");
      if (end < 0) return;
      // Two more bytes keep the last line's own break; five drop the whole terminator. For
      // "Hi\r\n.\r\n" end is 2, data is "Hi\r\n" and all 7 bytes leave the buffer.
      QByteArray data = session.buffer.left(end + 2);
      session.buffer.remove(0, end + 5);
      session.inData = false;
      data.replace("\r\n..", "\r\n.");
      if (refused < refuseSends) {
        ++refused;
        session.socket->write("554 5.7.1 Refused for the test\r\n");
      } else {
        messages.append(data);
        session.socket->write("250 2.0.0 Queued\r\n");
      }
      continue;
    }
    const qsizetype end = session.buffer.indexOf("\r\n");
    if (end < 0) return;
    const QByteArray line = session.buffer.left(end);
    session.buffer.remove(0, end + 2);
    Command(session, line);
  }
}

void SmtpPeer::Command(Session& session, const QByteArray& line) {
  const QByteArray verb = line.split(' ').first().toUpper();
  QSslSocket& s = *session.socket;
  // Must come before the verbs: this line holds credentials, not a command, and joins the AUTH
  // entry it belongs to.
  if (session.inAuth) {
    session.inAuth = false;
    auths.last() += u' ' + QString::fromLatin1(line);
    s.write("235 2.7.0 Authentication successful\r\n");
    return;
  }
  if (verb == "EHLO" || verb == "HELO") {
    s.write("250-localhost\r\n");
    // No longer offered once the link is encrypted. The dash after 250 announces further lines;
    // the last one has a blank.
    if (offerStartTls_ && !session.tls) s.write("250-STARTTLS\r\n");
    s.write("250 AUTH PLAIN\r\n");
  } else if (verb == "STARTTLS" && offerStartTls_) {
    s.write("220 2.0.0 Ready to start TLS\r\n");
    // The go-ahead has to leave in clear text before the handshake begins.
    s.flush();
    s.startServerEncryption();
  } else if (verb == "AUTH") {
    auths.append((session.tls ? "tls: " : "clear: ") + QString::fromLatin1(line));
    // "AUTH PLAIN" alone has two parts, so 334 asks for the credentials; with them on the same
    // line there are three and the login is done.
    session.inAuth = line.split(' ').size() < 3;
    s.write(session.inAuth ? "334 \r\n" : "235 2.7.0 Authentication successful\r\n");
  } else if (verb == "MAIL") {
    s.write("250 2.1.0 OK\r\n");
  } else if (verb == "RCPT") {
    rcpts.append(QString::fromLatin1(line));
    s.write("250 2.1.5 OK\r\n");
  } else if (verb == "DATA") {
    session.inData = true;
    s.write("354 Go ahead\r\n");
  } else if (verb == "QUIT") {
    s.write("221 2.0.0 Bye\r\n");
    s.disconnectFromHost();
  } else if (verb == "RSET" || verb == "NOOP") {
    s.write("250 OK\r\n");
  } else {
    s.write("502 5.5.1 Not implemented\r\n");
  }
}

}  // namespace zr::mail::test
