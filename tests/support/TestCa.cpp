// The test authority: elliptic-curve keys (fast to make), valid for two days.
#include "tests/support/TestCa.h"

#include <QFile>
#include <QProcess>

namespace zr::test {

// The constructor writes the extension file, then has openssl make a self-signed authority, a
// server key with its signing request, and the signed server certificate, all in the temporary
// folder. Each command gets 30 seconds; a failed start, a crash or a non-zero exit counts as
// failure and leaves the command line and its error output in error_. The first failure stops the
// chain.
bool TestCa::Run(const QStringList& args) {
  QProcess openssl;
  openssl.setWorkingDirectory(dir_.path());
  openssl.start(QStringLiteral("openssl"), args);
  if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
      openssl.exitCode() != 0) {
    error_ = QStringLiteral("openssl ") + args.join(u' ') + QStringLiteral(": ") +
             QString::fromLocal8Bit(openssl.readAllStandardError());
    return false;
  }
  return true;
}

TestCa::TestCa() {
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  QFile ext(dir_.filePath("server.ext"));
  if (!ext.open(QIODevice::WriteOnly) || ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n"
                                                   "basicConstraints=CA:FALSE\n"
                                                   "extendedKeyUsage=serverAuth\n") < 0)
    return;
  // Closing flushes the text to disk, where the separate openssl process reads it.
  ext.close();
  // -nodes leaves the keys unencrypted, so openssl never asks for a passphrase.
  const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
  ok_ = Run(QStringList{"req", "-x509"} + ec +
            QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                        "/CN=Zandorel Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                        "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
        Run(QStringList{"req"} + ec +
            QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"}) &&
        Run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
             "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
}

}  // namespace zr::test
