// An SMTP server for tests on Qt sockets: STARTTLS with the test authority's certificate, AUTH
// noted with whether it came over TLS, each message captured, the first N sends refused.
#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>

namespace zr::mail::test {

class SmtpPeer final : public QTcpServer {
 public:
  SmtpPeer(const QString& certFile, const QString& keyFile, bool offerStartTls);

  int refuseSends = 0;         // this many DATA ends are answered 554
  QStringList auths;           // "tls: AUTH ..." or "clear: AUTH ..."
  QStringList rcpts;           // the RCPT TO lines
  QList<QByteArray> messages;  // accepted DATA, dot-stuffing undone
  int refused = 0;

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  struct Session;
  void Serve(Session& session);
  void Command(Session& session, const QByteArray& line);

  QSslCertificate cert_;
  QSslKey key_;
  bool offerStartTls_;
};

}  // namespace zr::mail::test
