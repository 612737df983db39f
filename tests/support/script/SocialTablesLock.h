// One lock for the database tests that empty the account, media and notification tables.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

namespace zr::builtins::test {

// The database tests of the social, messaging and menu families empty the tables they use: one
// at a time, across the test processes ctest runs in parallel. Held until the connection closes.
inline bool LockSocialTables(const QSqlDatabase& db) {
  QSqlQuery lock(db);
  return lock.exec(QStringLiteral("SELECT GET_LOCK('zr_social_builtin_tables', 300)")) &&
         lock.next() && lock.value(0).toInt() == 1;
}

}  // namespace zr::builtins::test
