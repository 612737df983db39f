// A certificate authority made for one test run and a 127.0.0.1 server certificate it signs.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zr::runtime::test {

// Runs the openssl command three times to make a throwaway CA, a server key with its signing
// request, and the certificate that the CA signs from it. MakeTestAuthority chains the runs and
// returns the three paths a TLS test needs; the CA key, the request and the extension file stay
// beside them in the directory.
struct TTestAuthority {
  QString CaFile;
  QString ServerCert;
  QString ServerKey;
};

inline bool RunOpenSsl(const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral("openssl"), arguments);
  // A program that cannot be started also makes waitForFinished return false, so a machine without
  // openssl fails like a timeout or a non-zero exit.
  return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

// Files named after `name` inside `dir`; empty paths when openssl fails.
inline TTestAuthority MakeTestAuthority(const QTemporaryDir& dir, const QString& name) {
  const auto path = [&](const char* suffix) { return dir.filePath(name + QLatin1String(suffix)); };
  TTestAuthority made{path("-ca.pem"), path("-server.pem"), path("-server.key")};
  const QString extensions = path("-ext.cnf");
  QFile ext(extensions);
  if (!ext.open(QIODevice::WriteOnly)) return {};
  ext.write("subjectAltName=IP:127.0.0.1\n");
  ext.close();
  // The order is fixed, as the last run reads the first one's CA files and the second one's
  // request.
  const bool ok =
      RunOpenSsl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                  "/CN=" + name + " test CA", "-keyout", path("-ca.key"), "-out", made.CaFile}) &&
      RunOpenSsl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                  made.ServerKey, "-out", path("-server.csr")}) &&
      RunOpenSsl({"x509", "-req", "-in", path("-server.csr"), "-CA", made.CaFile, "-CAkey",
                  path("-ca.key"), "-CAcreateserial", "-days", "2", "-extfile", extensions, "-out",
                  made.ServerCert});
  return ok ? made : TTestAuthority{};
}

}  // namespace zr::runtime::test
