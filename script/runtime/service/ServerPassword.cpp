/*
 * Gives the server's PASSWORD() text either by a query or by hashing in the process.
 * TServerPassword::Of chooses by connection name and remembers only the last one, so switching
 * between two connections probes again at each switch.
 */
#include "script/runtime/service/ServerPassword.h"

#include <QSqlError>
#include <QSqlQuery>

#include "platform/crypto/Digest.h"
#include "script/interpreter/Errors.h"

namespace zr::runtime {
namespace {

// Non-ASCII and a separator-like run, so an agreeing server agrees on the texts the ledger hashes.
const QString kProbe = QStringLiteral("probe-7~#={<(é)>}=#~1750419372~0");

}  // namespace

QString NativeServerPassword(const QString& text) {
  if (text.isEmpty()) return {};
  const QByteArray twice = crypto::Sha1(crypto::Sha1(text.toUtf8()));
  return QLatin1Char('*') + QString::fromLatin1(twice.toHex().toUpper());
}

QString TServerPassword::Of(QSqlDatabase& db, const QString& text) {
  if (checkedConnection_ == db.connectionName() && native_) return NativeServerPassword(text);
  QSqlQuery query(db);
  const bool probing = checkedConnection_ != db.connectionName();
  query.prepare(probing ? QStringLiteral("SELECT PASSWORD(?) AS ZRLineIntegrity, PASSWORD(?)")
                        : QStringLiteral("SELECT PASSWORD(?) AS ZRLineIntegrity"));
  query.addBindValue(text);
  if (probing) query.addBindValue(kProbe);
  // A throw leaves checkedConnection_ unchanged, so the next call still probes if this one did.
  if (!query.exec() || !query.next()) throw interp::EDatabaseError(query.lastError().text());
  if (probing) {
    checkedConnection_ = db.connectionName();
    // The caller's own text must agree as well as the probe; otherwise later calls on this
    // connection keep asking the server.
    native_ = query.value(1).toString() == NativeServerPassword(kProbe) &&
              query.value(0).toString() == NativeServerPassword(text);
  }
  return query.value(0).toString();
}

}  // namespace zr::runtime
