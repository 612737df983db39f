// Qt's TLS client refuses a server of the test authority until the setting's file is trusted.
#include <gtest/gtest.h>

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include "platform/http/QtTlsTrust.h"
#include "platform/settings/Settings.h"
#include "tests/support/TestCa.h"
#include "tests/support/WaitUntil.h"

namespace zr::http::test {
namespace {

// Shows the effect of TrustExtraCaInQt through real handshakes: a local TLS server presents a
// certificate from a TestCa, and a client using Qt's default configuration connects before and
// after the call. The steps share two process-wide values, the kExtraCaFile setting and Qt's
// default SSL configuration, so their order matters and both are reset at the end.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every connection with TLS under the test authority's server certificate.
class TlsServer final : public QTcpServer {
 public:
  explicit TlsServer(const zr::test::TestCa& ca)
      : cert_(ReadFile(ca.ServerCertFile())), key_(ReadFile(ca.ServerKeyFile()), QSsl::Ec) {}

 protected:
  void incomingConnection(qintptr descriptor) override {
    // Owned by the server, so the sockets live until it is destroyed at the end of the test.
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(cert_);
    socket->setPrivateKey(key_);
    socket->startServerEncryption();
  }

 private:
  QSslCertificate cert_;
  QSslKey key_;
};

bool Handshake(quint16 port) {
  QSslSocket client;
  bool failed = false;
  QObject::connect(&client, &QSslSocket::sslErrors, [&failed] { failed = true; });
  QObject::connect(&client, &QSslSocket::errorOccurred, [&failed] { failed = true; });
  client.connectToHostEncrypted(QStringLiteral("localhost"), port);
  zr::test::WaitUntil([&] { return failed || client.isEncrypted(); }, 10000);
  // Asks for encryption itself, not for the absence of errors, so a handshake that runs into the
  // timeout counts as failed too.
  return client.isEncrypted();
}

TEST(QtTlsTrust, TheSettingsAuthorityIsTrustedAfterwards) {
  zr::test::TestCa ca;
  if (!ca.Ok()) GTEST_SKIP() << "no test authority: " << ca.Error().toStdString();
  TlsServer server(ca);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
  // Must fail first; otherwise the later success would not show that the setting made the
  // difference.
  EXPECT_FALSE(Handshake(server.serverPort()));

  settings::Settings::instance().SetDeployment(settings::kExtraCaFile, ca.CaFile());
  EXPECT_TRUE(TrustExtraCaInQt());
  EXPECT_TRUE(Handshake(server.serverPort()));
  EXPECT_FALSE(TrustExtraCaInQt(ca.ServerKeyFile()));  // no certificate in it
  // The checks since the first handshake are EXPECTs, so a failed one still reaches these two
  // resets.
  settings::Settings::instance().SetDeployment(settings::kExtraCaFile, {});
  QSslConfiguration::setDefaultConfiguration(saved);
}

}  // namespace
}  // namespace zr::http::test
