// The session object: creation from "Config.ini", the password's move to the
// keyring, forgetting the user, identifiers, folders and the queue.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "core/login/Login.h"
#include "core/login/LoginConfig.h"
#include "core/session/MessagesQueue.h"
#include "platform/settings/Settings.h"
#include "tests/core/FakeSecretStore.h"
#include "tests/support/TempDataDir.h"

namespace zr::core {
namespace {

// The owner bit is tested too because a missing file reports no permissions at all and would
// otherwise pass as private.
bool IsPrivate(const QString& path) {
  const auto p = QFileInfo(path).permissions();
  const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther;
  return (p & others) == 0 && (p & QFile::ReadOwner);
}

class LoginTest : public test::DataDirTest {
 protected:
  // The session is shared by the tests, so the fake keyring is taken out again before the next
  // one.
  void TearDown() override { Login().SetSecretStore({}); }

  QString ConfigPath() const { return dataDir.filePath("Config.ini"); }

  // Sets only the given keys and keeps the others in the file. The values reach the disk at the
  // latest when "ini" is destroyed on return, so an Initialise that follows sees them.
  void WriteConfig(std::initializer_list<std::pair<const char*, QString>> values) {
    QSettings ini(ConfigPath(), QSettings::IniFormat);
    for (const auto& [key, value] : values)
      ini.setValue(QStringLiteral("Parameters/") + key, value);
  }

  // Reads the raw text rather than the parsed settings, so that a password is found wherever it
  // stands in the file.
  QString ConfigText() const {
    QFile file(ConfigPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

TEST_F(LoginTest, NoConfigFileGivesEmptyFieldsAndNoRestore) {
  // An empty fake keyring keeps any secret stored on the machine out of the result.
  Login().SetSecretStore(std::make_shared<test::FakeSecretStore>());
  Login().Initialise();
  EXPECT_TRUE(Login().SignInSettings().LastUser.isEmpty());
  EXPECT_TRUE(Login().SignInSettings().SaveSession);
  EXPECT_TRUE(Login().AutoLoginPwd().isEmpty());
  EXPECT_EQ(Login().AutoLoginEnabled, 1);
  EXPECT_FALSE(Login().AutoRestoreMode);
  // The session counts as online until a connectivity check says otherwise.
  EXPECT_TRUE(Login().InternetConnection);
}

// SaveSession follows the number read from the file: 1 gives true, 0 and 2 give false. In the
// first case it stays false although AutoLoginEnabled is then forced from 0 to 1, so the two
// fields must not be derived from each other after the restore decision.
TEST_F(LoginTest, LastUserDisconnectedDecidesRestoreMode) {
  struct Case {
    QString autoLogin, disconnected;
    bool restore;
    int autoLoginAfter;
    bool saveSession;
  } cases[] = {
      {"0", "0", true, 1, false},   // did not sign out: restore, automatic sign-in forced on
      {"0", "1", false, 0, false},  // signed out
      {"1", "7", false, 1, true},   // other values change nothing
      {"2", "", false, 2, false},   // an empty value: the default 1
      {"x", "1", false, 1, true},   // not a number: the default 1
  };
  for (const Case& c : cases) {
    // Each round writes the same three keys, so nothing is carried over from the case before.
    WriteConfig({{"AutoLoginEnabled", c.autoLogin},
                 {"LastUserDisconnected", c.disconnected},
                 {"LastUser", "demo"}});
    Login().Initialise();
    SCOPED_TRACE((c.autoLogin + "/" + c.disconnected).toStdString());
    EXPECT_EQ(Login().AutoRestoreMode, c.restore);
    EXPECT_EQ(Login().AutoLoginEnabled, c.autoLoginAfter);
    EXPECT_EQ(Login().SignInSettings().SaveSession, c.saveSession);
    EXPECT_EQ(Login().SignInSettings().LastUser, "demo");
  }
}

TEST_F(LoginTest, SignOutAndSignInRecordTheNextStart) {
  WriteConfig({{"LastUser", "demo"}});
  // Each record only prepares the next start; calling Initialise again plays that start and reads
  // the file back.
  ASSERT_TRUE(Login().RecordSignedIn());
  Login().Initialise();
  EXPECT_TRUE(Login().AutoRestoreMode);
  ASSERT_TRUE(Login().RecordDeliberateSignOut());
  Login().Initialise();
  EXPECT_FALSE(Login().AutoRestoreMode);
  // Read from the file itself, so the session's memory cannot hide a lost key.
  EXPECT_EQ(ReadLoginParameters(ConfigPath()).LastUser, "demo");  // other keys kept
  EXPECT_TRUE(IsPrivate(ConfigPath()));
}

TEST_F(LoginTest, PlainPasswordOfAnOldFileMovesToTheKeyring) {
  // The test keeps its own pointer to the store so that it can look inside after the session has
  // taken it.
  auto keyring = std::make_shared<test::FakeSecretStore>();
  Login().SetSecretStore(keyring);
  WriteConfig({{"LastUser", "demo"}, {"AutoLoginPwd", "s3cret"}});
  Login().Initialise();
  EXPECT_EQ(keyring->secrets.value("AutoLoginPwd"), "s3cret");
  // The move has two halves: the secret arrives in the keyring, and both the value and its key
  // leave the file.
  EXPECT_FALSE(ConfigText().contains("s3cret"));
  EXPECT_FALSE(ConfigText().contains("AutoLoginPwd"));
  Login().Initialise();  // the next start finds it in the keyring
  EXPECT_EQ(Login().AutoLoginPwd(), "s3cret");
}

TEST_F(LoginTest, WithoutKeyringThePasswordIsNeverSaved) {
  // The store exists but refuses: Write returns false and Read gives no value.
  auto none = std::make_shared<test::FakeSecretStore>(false);
  Login().SetSecretStore(none);
  WriteConfig({{"AutoLoginPwd", "s3cret"}});
  Login().Initialise();
  // The plain text leaves the file even though no keyring can take it; the password then lives in
  // memory only.
  EXPECT_FALSE(ConfigText().contains("s3cret"));
  EXPECT_EQ(Login().AutoLoginPwd(), "s3cret");  // this run only
  EXPECT_FALSE(Login().SaveAutoLoginPwd("other"));
  // A second start finds the password in neither the file nor the keyring, so it comes up empty.
  Login().Initialise();
  EXPECT_TRUE(Login().AutoLoginPwd().isEmpty());
  EXPECT_FALSE(ConfigText().contains("other"));
}

TEST_F(LoginTest, CreationSetsEndpointsPortsAndFolders) {
  // The deployment values must be set before Initialise reads them. They are emptied right
  // afterwards because the settings object is shared by the whole process.
  settings::Settings::instance().SetDeployment("ActiveHost", "platform.example");
  settings::Settings::instance().SetDeployment("ActiveHostSSL", "api.example:8443");
  Login().Initialise();
  settings::Settings::instance().SetDeployment("ActiveHost", "");
  settings::Settings::instance().SetDeployment("ActiveHostSSL", "");
  TLogin& s = Login();
  // A host given in the environment can replace the deployment value, so the check applies only
  // when the variable is unset or empty.
  if (qEnvironmentVariableIsEmpty("ZR_ACTIVEHOST")) {
    // A host without a port gets ":89" added, while the TLS host below keeps the port it was
    // given.
    EXPECT_EQ(s.ActiveHost(), "platform.example:89");
  }
  if (qEnvironmentVariableIsEmpty("ZR_ACTIVEHOSTSSL")) {
    EXPECT_EQ(s.ActiveHostSSL(), "api.example:8443");
  }
  EXPECT_EQ(s.GlobalSocketPort, 5757);
  EXPECT_EQ(s.GlobalSocketPortSSL, 443);
  EXPECT_EQ(s.GlobalSocketPortFTP, 21);
  EXPECT_EQ(s.GlobalSocketTimeOutConnect, 8000);
  EXPECT_EQ(s.Language.Get().LangCode, "en");
  EXPECT_EQ(s.InstanceGuid().size(), 32);
  // The path ends with a slash, which lets other paths be built by plain joining, as the next
  // check does.
  EXPECT_EQ(s.LocalDataPath(), QDir(dataDir.path()).absolutePath() + '/');
  EXPECT_EQ(s.LocalAppDataPath(true), s.LocalDataPath() + "Zandorel/Default/UserData/Cache/");
  const TSoftphoneSettings softphone = s.Softphone.Get();
  EXPECT_TRUE(QFileInfo(softphone.VoIPSystemPath).isDir());
  // This folder must also be closed to group and others.
  EXPECT_TRUE(IsPrivate(softphone.MadiaSystemPath));
  EXPECT_EQ(softphone.UsedSIPPort, (std::array<int, 4>{443, 80, 5060, 54221}));
  EXPECT_TRUE(softphone.ConfigFileName.endsWith("Zandorel/VoIP/Dlls/VoIPConfig.ini"));
}

// A session used before its set-up keeps its files under the data folder,
// never under whatever folder the program was started in.
TEST_F(LoginTest, ASessionNeverSetUpWritesUnderItsDataFolder) {
  // An empty working folder acts as a trap: whatever is written through a relative path lands here
  // and is found at the end.
  QTemporaryDir started;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(started.path()));
  // A session of its own, because the shared one may already have been set up by an earlier test.
  TLogin fresh;
  // The account number selects the cache folder that is checked below.
  fresh.Identity.Edit([](TSessionIdentity& id) { id.AccountID = 1001; });
  fresh.WritePertinentCache();
  fresh.LoadDeepCache();
  const QString data = QDir(dataDir.path()).absolutePath() + '/';
  const QString folders[] = {fresh.LocalDataPath(), fresh.DeepCacheFolder(),
                             fresh.AccountCacheFolder(1001)};
  // Put back before "started" is destroyed, or the process would be left in a deleted folder.
  QDir::setCurrent(previous);
  for (const QString& folder : folders)
    EXPECT_TRUE(folder.startsWith(data)) << folder.toStdString();
  EXPECT_TRUE(QFileInfo(fresh.AccountCacheFolder(1001)).isDir());
  // Hidden entries are listed too, so a dot file would also be noticed.
  EXPECT_TRUE(QDir(started.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(LoginTest, ForgettingTheUserKeepsSocialFlagsAndSomeLists) {
  TLogin& s = Login();
  s.Initialise();
  s.UserConnected = true;
  s.Identity.Edit([](TSessionIdentity& id) {
    id.AccountID = 57;
    id.UserID = 9;
    id.UserLogin = "demo";
    id.AccountType = 2;
    id.UserEmail = "kept@example";
  });
  // The two social flags differ, 1 and 0, so the checks below show that each is kept as it was
  // rather than both being set to one value.
  s.Privileges.Edit([](TSessionPrivileges& p) {
    p.Account.CanTransfer = 1;
    p.Account.CanSocial = 1;
    p.User.CanExchange = 1;
    p.User.CanSocial = 0;
  });
  s.Alerts.Edit([](TSessionAlerts& a) {
    a.User.SMSRecharge = 1;
    a.User.SMSSocial = 1;
    a.SMSAlertNumberUser = "+237";
  });
  // All five lists are filled first, so an empty one afterwards was cleared by SetNoUserConnected:
  // the first two are cleared, the last three stay.
  for (TRefList list :
       {TRefList::CurrenciesAll, TRefList::AccountPubsIDAll, TRefList::CountriesAllTelCodes,
        TRefList::CountriesAllCurCodes, TRefList::AppsCategoriesIDs})
    s.ReferenceLists.Set(list, {"x"});
  ASSERT_TRUE(s.SetNoUserConnected());
  EXPECT_FALSE(s.UserConnected);
  const TSessionIdentity id = s.Identity.Get();
  EXPECT_EQ(id.AccountID, 0);
  EXPECT_EQ(id.UserID, 0);
  EXPECT_EQ(id.AccountType, 0);
  EXPECT_TRUE(id.UserLogin.isEmpty());
  // The address stays although the login name and the identifiers are cleared.
  EXPECT_EQ(id.UserEmail, "kept@example");
  const TSessionPrivileges p = s.Privileges.Get();
  // The reset value is kUnknown and not 0, which would say that the platform had denied the
  // privilege.
  EXPECT_EQ(p.Account.CanTransfer, kUnknown);
  EXPECT_EQ(p.User.CanExchange, kUnknown);
  EXPECT_EQ(p.Account.CanSocial, 1);
  EXPECT_EQ(p.User.CanSocial, 0);
  const TSessionAlerts a = s.Alerts.Get();
  EXPECT_EQ(a.User.SMSRecharge, kUnknown);
  EXPECT_EQ(a.User.SMSSocial, 1);
  EXPECT_TRUE(a.SMSAlertNumberUser.isEmpty());
  EXPECT_TRUE(s.ReferenceLists.IsEmpty(TRefList::CurrenciesAll));
  EXPECT_TRUE(s.ReferenceLists.IsEmpty(TRefList::AccountPubsIDAll));
  EXPECT_FALSE(s.ReferenceLists.IsEmpty(TRefList::CountriesAllTelCodes));
  EXPECT_FALSE(s.ReferenceLists.IsEmpty(TRefList::CountriesAllCurCodes));
  EXPECT_FALSE(s.ReferenceLists.IsEmpty(TRefList::AppsCategoriesIDs));
}

// A privilege the sign-in never filled refuses, like one the platform denied;
// an operation needs both the account's and the user's.
TEST(LoginPrivileges, UnfilledOrDeniedRefuses) {
  // Only a positive value on both sides grants: 2 with 1 passes, -2 with 1 does not.
  struct Case {
    int account;
    int user;
    bool granted;
  } cases[] = {{kUnknown, kUnknown, false},
               {kUnknown, 1, false},
               {1, kUnknown, false},
               {0, 1, false},
               {1, 0, false},
               {1, 1, true},
               {2, 1, true},
               {-2, 1, false}};
  for (const Case& c : cases) {
    TSessionPrivileges p;
    p.Account.CanTransfer = c.account;
    p.User.CanTransfer = c.user;
    // The privilege is named by a member pointer, so one function reads the same field from both
    // the account's and the user's set.
    EXPECT_EQ(PrivilegeGranted(p, &TPrivilegeSet::CanTransfer), c.granted)
        << c.account << "/" << c.user;
    EXPECT_FALSE(PrivilegeGranted(p, &TPrivilegeSet::CanBuy));  // never filled
  }
}

// The social privilege travels in no sign-in reply: unknown is left to the
// platform, a known refusal still refuses. A loaded privilege that failed to
// load refuses.
TEST(LoginPrivileges, SocialUnknownIsLeftToThePlatform) {
  // For this privilege an unknown side does not count against the other: unknown with 1 is
  // granted, but unknown with 0 is still refused.
  const struct {
    int account;
    int user;
    bool social;
  } cases[] = {{kUnknown, kUnknown, true}, {kUnknown, 1, true},  {1, kUnknown, true},
               {0, kUnknown, false},       {kUnknown, 0, false}, {1, 1, true}};
  for (const auto& c : cases) {
    TSessionPrivileges p;
    p.Account.CanSocial = c.account;
    p.User.CanSocial = c.user;
    EXPECT_EQ(PrivilegeGranted(p, &TPrivilegeSet::CanSocial), c.social)
        << c.account << "/" << c.user;
    EXPECT_FALSE(PrivilegeGranted(p, &TPrivilegeSet::CanExchange));  // loaded, never came
  }
  // Tells the two kinds of privilege apart. A new privilege that sign-in does not load has to
  // answer false here, or its unknown value would refuse.
  EXPECT_FALSE(LoadedAtSignIn(&TPrivilegeSet::CanSocial));
  EXPECT_TRUE(LoadedAtSignIn(&TPrivilegeSet::CanExchange));
}

TEST(LoginHelpers, CreateGuidIsUniqueAndRewindFolderFindsTheParent) {
  const QString a = Login().CreateGuid();
  const QString b = Login().CreateGuid();
  EXPECT_NE(a, b);
  // Only the first 32 characters are checked as hexadecimal digits.
  EXPECT_TRUE(a.left(32).contains(QRegularExpression("^[0-9A-F]{32}$")));
  struct Case {
    QString in, out;
  } cases[] = {{"/opt/zandorel/bin/zandorel", "/opt/zandorel/"},
               {"C:\\Apps\\Zandorel\\Zandorel.exe", "C:\\Apps\\"},
               {"/opt/zandorel/bin/", "/opt/zandorel/"},
               {"C:\\Zandorel.exe", ""},
               {"zandorel", ""}};
  // The text is cut after the last separator but one, with either kind of slash:
  // "/opt/zandorel/bin/zandorel" loses "zandorel", then "bin/". With a trailing slash the last
  // part is already empty, so the result is the same. Fewer than two separators leave an empty
  // text.
  for (const Case& c : cases) EXPECT_EQ(TLogin::RewindFolder(c.in), c.out) << c.in.toStdString();
}

// A window that counts its message actions.
class CountingWindow final : public QObject, public IMessageConsumer {
 public:
  // Takes the entries that are ready for this window and keeps VarInt1, which carries the second
  // argument of ZRPostMessage.
  void ActionMessagesExecute() override {
    Login().Messages().ConsumeReady(this, [this](const TZRMessagesQueue& e) {
      codes.push_back(e.VarInt1);
      return true;
    });
  }
  std::vector<int> codes;
};

TEST(LoginQueue, PostsReachTheWindowAndAreRefusedWhileDisabled) {
  Login().Initialise();
  CountingWindow window;
  EXPECT_TRUE(Login().ZRPostMessage(&window, 3, kMsgSucceeded, "OK", ""));
  Login().SetZRMessageQueueDisable(true);
  EXPECT_TRUE(Login().ZRMessageQueueDisable());
  // A refused post is dropped, not held back: code 4 does not turn up once the queue is enabled
  // again.
  EXPECT_FALSE(Login().ZRPostMessage(&window, 4, kMsgSucceeded, "OK", ""));
  Login().SetZRMessageQueueDisable(false);
  // Several passes, since a delivery may need more than one turn of the event loop.
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(window.codes, std::vector<int>{3});
  // The entry is still counted after the window has consumed it, and the refused post added none.
  EXPECT_EQ(Login().Messages().NBZRMessagesQueue(), 1);
}

}  // namespace
}  // namespace zr::core
