// A certificate authority made at test start with the openssl command line, and one server
// certificate it signed for "localhost" and 127.0.0.1.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zr::test {

class TestCa {
 public:
  TestCa();
  // False when openssl failed; Error() says why.
  bool Ok() const { return ok_; }
  const QString& Error() const { return error_; }

  QString CaFile() const { return dir_.filePath("ca.pem"); }
  QString ServerCertFile() const { return dir_.filePath("server.pem"); }
  QString ServerKeyFile() const { return dir_.filePath("server.key"); }

 private:
  bool Run(const QStringList& args);

  QTemporaryDir dir_;
  bool ok_ = false;
  QString error_;
};

}  // namespace zr::test
