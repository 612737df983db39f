// The QR window's saved connection: a credential kept in the keyring, never
// in "Config.ini"; older files give theirs up to the keyring.
#include <gtest/gtest.h>

#include <QSettings>

#include "core/login/Login.h"
#include "tests/core/FakeSecretStore.h"
#include "tests/support/TempDataDir.h"

namespace zr::core {
namespace {

// Each test puts a fake secret store behind the shared Login() session, runs Initialise() and then
// compares what SavedQRSession() returns with the store or the ini file in the test's data folder.
// The store goes in before Initialise(), so the start-up work already meets it. Login() outlives a
// single test, which is why TearDown takes the fake store out again.
class SavedConnectionTest : public test::DataDirTest {
 protected:
  void TearDown() override { Login().SetSecretStore({}); }
  // Each call builds a new QSettings that is destroyed at the end of the caller's statement; the
  // destructor writes pending changes, so a setValue is in the file before Initialise() runs.
  QSettings Ini() const { return QSettings(dataDir.filePath("Config.ini"), QSettings::IniFormat); }
};

TEST_F(SavedConnectionTest, PlainKeysOfAnOlderFileMoveToTheKeyring) {
  auto secrets = std::make_shared<test::FakeSecretStore>();
  Ini().setValue("Parameters/QRCode", "OldCode");
  Ini().setValue("Parameters/QRSessionID", "old-session");
  Ini().setValue("Parameters/QRNEng", "4100");
  Login().SetSecretStore(secrets);
  Login().Initialise();
  EXPECT_EQ(secrets->secrets.value("QRCode"), "OldCode");
  EXPECT_EQ(secrets->secrets.value("QRNEng"), "4100");
  EXPECT_FALSE(Ini().contains("Parameters/QRCode"));
  EXPECT_FALSE(Ini().contains("Parameters/QRSessionID"));
  EXPECT_EQ(Login().SavedQRSession().QRSessionID, "old-session");
}

TEST_F(SavedConnectionTest, WithoutAKeyringTheConnectionLastsTheRunOnly) {
  auto secrets = std::make_shared<test::FakeSecretStore>(false);
  Login().SetSecretStore(secrets);
  Login().Initialise();
  // False reports that the keyring kept nothing, though the session still holds the connection in
  // memory.
  EXPECT_FALSE(Login().SaveQRSession({"Code", "session", "7"}));
  EXPECT_EQ(Login().SavedQRSession().QRCode, "Code");
  EXPECT_FALSE(Ini().contains("Parameters/QRCode"));
  // A second Initialise() acts as the next run.
  Login().Initialise();
  EXPECT_TRUE(Login().SavedQRSession().QRCode.isEmpty());
}

TEST_F(SavedConnectionTest, ForgettingEmptiesKeyringAndMemory) {
  auto secrets = std::make_shared<test::FakeSecretStore>();
  Login().SetSecretStore(secrets);
  Login().Initialise();
  ASSERT_TRUE(Login().SaveQRSession({"Code", "session", "7"}));
  Login().ForgetQRSession();
  EXPECT_TRUE(secrets->secrets.isEmpty());
  EXPECT_TRUE(Login().SavedQRSession().QRCode.isEmpty());
}

}  // namespace
}  // namespace zr::core
