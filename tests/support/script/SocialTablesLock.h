// One lock for the database tests that empty the account, media and notification tables.
#pragma once

#include <QSqlDatabase>

#include "tests/db/TestDatabase.h"

namespace zr::builtins::test {

// The database tests of the social, messaging and menu families empty the tables they use: one
// at a time, across the test processes ctest runs in parallel. Held until the connection closes.
inline bool LockSocialTables(const QSqlDatabase& db) {
  return zr::test::HoldTestLock(db, QStringLiteral("zr_social_builtin_tables"));
}

}  // namespace zr::builtins::test
