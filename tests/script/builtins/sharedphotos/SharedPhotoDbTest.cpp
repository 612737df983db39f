// The shared-photo built-ins in production on the test database: the session's application
// decides which of the user's enabled photos are read.
#include <gtest/gtest.h>

#include "tests/support/script/MoneyScriptDb.h"

namespace zr::builtins::test {
namespace {

// Runs one script that calls both photo built-ins on rows whose photo account is alice and whose
// application owner is bern, so a look-up that mixed up the two accounts would find nothing.
class SharedPhotoDb : public MoneyScriptDb {
 protected:
  void TearDown() override {
    // AccountID is alice in all the rows added, so this delete takes them all, the disabled one
    // included.
    if (!IsSkipped())
      Run(QStringLiteral("DELETE FROM zrussdaccesspointsappsusersmedias WHERE AccountID=%1")
              .arg(alice));
    MoneyScriptDb::TearDown();
  }
};

TEST_F(SharedPhotoDb, OnlyEnabledPhotosOfTheSessionsApplication) {
  // (11, type 1), (12, type 2), 13 disabled, 14 in another application.
  Run(QStringLiteral("INSERT INTO zrussdaccesspointsappsusersmedias (Disabled, AccountID, UserID, "
                     "ImageID, ImageType, ActivityID, AppID, AppAccountID) VALUES "
                     "('0', %1, %2, 11, 1, 501, 3, %3), ('0', %1, %2, 12, 2, 502, 3, %3), "
                     "('1', %1, %2, 13, 1, 503, 3, %3), ('0', %1, %2, 14, 1, 504, 4, %3)")
          .arg(alice)
          .arg(aliceUser)
          .arg(bern));
  // The rows carry application 3 except image 14, which has 4 and so must not show up in A.
  adjust = [](interp::TTerminalUserSession& s) { s.AppID = 3; };
  const QString user = QString::number(alice) + ", " + QString::number(aliceUser);
  const QHash<QString, QString> v = RunScript(
      "VAR A, B, C, D, E : STRING;\nA := GETUSERPHOTOSSHARED(" + user +
          ", 0);\nB := GETUSERPHOTOSSHARED(" + user + ", 2);\nC := GETUSERPHOTOACTIVITYID(" + user +
          ", 11, 1);\nD := GETUSERPHOTOACTIVITYID(" + user +
          ", 11, 0);\nE := GETUSERPHOTOACTIVITYID(" + user + ", 13, 1);\n",
      bern);
  EXPECT_EQ(v.value("A"), "11:1*12:2") << errors.toStdString();
  EXPECT_EQ(v.value("B"), "12:2");
  EXPECT_EQ(v.value("C"), "501");
  // Type 0 lists all types in A but is compared literally here: image 11 has type 1.
  EXPECT_EQ(v.value("D"), "0, Image not found");
  EXPECT_EQ(v.value("E"), "0, Image not found");
}

}  // namespace
}  // namespace zr::builtins::test
