// An FTP server for tests on its own thread: USER/PASS against one account, TYPE, EPSV/PASV,
// EPRT/PORT, APPE, and explicit TLS (AUTH TLS, PBSZ, PROT). Commands and stored bytes are kept.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

namespace zr::test {

class TestCa;

class FakeFtpPeer final {
 public:
  // With a CA: AUTH TLS is offered with the CA's server certificate.
  FakeFtpPeer(const QByteArray& User, const QByteArray& Password, const TestCa* Ca = nullptr);
  ~FakeFtpPeer();
  FakeFtpPeer(const FakeFtpPeer&) = delete;
  FakeFtpPeer& operator=(const FakeFtpPeer&) = delete;

  bool Start();
  int Port() const { return port_; }

  // Every command line as received (after TLS too), in order over all sessions.
  QStringList Commands() const;
  // The stored file, or "<none>".
  QByteArray File(const QString& Name) const;
  // Whether the last data connection was encrypted.
  bool LastDataEncrypted() const;

  // For the server's sessions.
  void Note(const QString& Command);
  void Append(const QString& Name, const QByteArray& Bytes, bool Encrypted);
  const QByteArray user, password;
  const TestCa* ca;

 private:
  QThread thread_;
  class QObject* server_ = nullptr;
  int port_ = 0;
  mutable QMutex mutex_;
  QStringList commands_;
  QMap<QString, QByteArray> files_;
  bool lastEncrypted_ = false;
};

}  // namespace zr::test
