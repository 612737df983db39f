// The database server's PASSWORD() of a text, computed here once the connection's server has
// been seen to give the same: the ledger's provisional hashes then cost no round trip.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace zr::runtime {

// MariaDB's PASSWORD() with its default (4.1) hashing: "*" and the upper-case hex of
// SHA1(SHA1(the text's UTF-8 bytes)); empty for an empty text.
QString NativeServerPassword(const QString& text);

class TServerPassword {
 public:
  // PASSWORD(text) as the server of `db` gives it; throws EDatabaseError when the server fails.
  // The first call on a connection asks the server for both the text and a probe, and goes
  // native on that connection only when the probe agrees.
  QString Of(QSqlDatabase& db, const QString& text);

 private:
  QString checkedConnection_;
  bool native_ = false;
};

}  // namespace zr::runtime
