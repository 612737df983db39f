// The session's caches on the real request road against the simulator:
// one entry per request, restore mode without traffic, commands that change
// state always sent, saving only for automatic sign-in, concurrent tasks.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <thread>
#include <vector>

#include "core/login/Login.h"
#include "core/login/SessionCaches.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "tests/support/TempDataDir.h"
#include "tests/tools/SimTestSupport.h"

namespace zr::core {
namespace {

// Sends one request through a new TServerObject and returns what it leaves in the list.
// WriteReadBuffer replaces the request slots with the reply, so the list is taken by value and the
// caller's copy stays as it was. Nothing is shared between calls here, which lets the concurrency
// test call it from several threads.
QStringList CachedExchange(const QString& command, QStringList slotList) {
  TServerObject request{SessionRequestContext()};
  request.ZRDataHeader = command;
  request.WriteReadBuffer(slotList, 0, true, true);
  return slotList;
}

// Runs each test with a new SessionCaches handed to the session. The fixture keeps its own shared
// pointer to it, so a test inspects the very object that the request code fills, and counts start
// from zero.
class SessionCachesTest : public test::SimTest {
 protected:
  void SetUp() override {
    test::SimTest::SetUp();
    caches_ = std::make_shared<SessionCaches>();
    Login().SetResponseCache(caches_);
  }

  DeepCache& Deep() { return caches_->Deep(); }

  // As a member it exists before SetUp runs and is removed only after TearDown.
  test::TempDataDir dataDir_;
  std::shared_ptr<SessionCaches> caches_;
};

TEST_F(SessionCachesTest, SameRequestTwiceMakesOneEntryWithTheLastAnswer) {
  Sim().SetReply("ACCOUNT_BALANCE", {"1", "XAF`", "100`"});
  EXPECT_EQ(CachedExchange("ACCOUNT_BALANCE", {"57", ""}), (QStringList{"1", "XAF`", "100`"}));
  // Only the answer changes here, not the request, so the deep cache must overwrite its entry
  // instead of adding a second one.
  Sim().SetReply("ACCOUNT_BALANCE", {"1", "XAF`", "250`"});
  EXPECT_EQ(CachedExchange("ACCOUNT_BALANCE", {"57", ""}), (QStringList{"1", "XAF`", "250`"}));
  EXPECT_EQ(Sim().Requests().size(), 2u);
  ASSERT_EQ(Deep().Count(), 1);
  // The stored form ends every slot with the separator, the last one included. The 100` of the
  // first answer is gone.
  EXPECT_EQ(Deep().Answer(0), "1**1ZREOLZR1**XAF`**1ZREOLZR1**250`**1ZREOLZR1**");
  // The ordinary cache works the other way and appends one entry per exchange, so the second
  // answer is at index 1.
  EXPECT_EQ(caches_->Ordinary().NBZRData(), 2);
  EXPECT_EQ(caches_->Ordinary().Entry(1).DataReceivedBuffer, (QStringList{"1", "XAF`", "250`"}));
}

TEST_F(SessionCachesTest, RestoreModeAnswersReadsFromTheCacheUntilTheFirstMiss) {
  // The line break in the reply checks that the cached text gives back the same slots after its
  // escapes are undone.
  Sim().SetReply("ACCOUNT_BALANCE", {"1", "line1\nline2"});
  Sim().SetReply("ZR_ACCOUNT_USERS", {"0"});
  CachedExchange("ACCOUNT_BALANCE", {"57"});
  // Forgets the request that filled the cache, so that an empty list below proves the replay made
  // no traffic.
  Sim().ClearRequests();

  Login().AutoRestoreMode = true;
  EXPECT_EQ(CachedExchange("ACCOUNT_BALANCE", {"57"}), (QStringList{"1", "line1\nline2"}));
  EXPECT_TRUE(Sim().Requests().empty());
  // A replayed entry is marked as used, and a hit leaves restore mode on.
  EXPECT_TRUE(Deep().IsUsed(0));
  EXPECT_TRUE(Login().AutoRestoreMode);

  // This command has no entry yet, so it goes to the server, and that first miss ends restore
  // mode.
  EXPECT_EQ(CachedExchange("ZR_ACCOUNT_USERS", {"57"}), QStringList{"0"});
  EXPECT_FALSE(Login().AutoRestoreMode);
  ASSERT_EQ(Sim().Requests().size(), 1u);
  EXPECT_EQ(Sim().Requests()[0].command, "ZR_ACCOUNT_USERS");
}

TEST_F(SessionCachesTest, StoredPurchaseIsSentAgainNotReplayed) {
  Sim().SetReply("ZR_PRODUCT_PURCHASE", {"OK", "Purchase registered"});
  CachedExchange("ZR_PRODUCT_PURCHASE", {"57", "3"});
  Sim().ClearRequests();
  Login().AutoRestoreMode = true;
  // An identical purchase must reach the server again, because a replayed "OK" would report a
  // purchase that did not take place. Sending it ends restore mode, just as a miss does.
  EXPECT_EQ(CachedExchange("ZR_PRODUCT_PURCHASE", {"57", "3"}),
            (QStringList{"OK", "Purchase registered"}));
  ASSERT_EQ(Sim().Requests().size(), 1u);
  EXPECT_EQ(Sim().Requests()[0].command, "ZR_PRODUCT_PURCHASE");
  EXPECT_FALSE(Deep().IsUsed(0));
  EXPECT_FALSE(Login().AutoRestoreMode);
}

TEST_F(SessionCachesTest, OfflineSendsNothingAndLeavesTheCache) {
  Login().InternetConnection = false;
  // Without a connection the request slots do not come back as if they were a reply: the list is
  // empty, and no entry is made for the failed exchange.
  EXPECT_TRUE(CachedExchange("ACCOUNT_BALANCE", {"57"}).isEmpty());
  EXPECT_TRUE(Sim().Requests().empty());
  EXPECT_EQ(Deep().Count(), 0);
}

TEST_F(SessionCachesTest, ConcurrentTasksKeepTheListsAligned) {
  constexpr int kTasks = 8;
  constexpr int kAccounts = 6;
  // Each rule ties the reply to the account in slot 0, so an answer handed to the wrong thread
  // shows up as the wrong account number.
  std::vector<sim::CommandRule> rules;
  for (int a = 0; a < kAccounts; ++a)
    rules.push_back({{{0, QString::number(a)}}, {"OK", "account " + QString::number(a)}});
  Sim().SetRules("ACCOUNT_PRODUCT_INFOS", rules);
  std::vector<std::thread> tasks;
  // Threads only count mismatches; the check itself waits until all of them have been joined.
  std::atomic<int> wrong{0};
  for (int t = 0; t < kTasks; ++t) {
    tasks.emplace_back([t, &wrong] {
      for (int i = 0; i < kAccounts; ++i) {
        // Each task starts at a different account and wraps round, so different accounts and
        // repeated ones overlap in time. Task 7, for example, asks for 1, 2, 3, 4, 5 and 0.
        const QString account = QString::number((t + i) % kAccounts);
        const QStringList reply = CachedExchange("ACCOUNT_PRODUCT_INFOS", {account});
        if (reply != QStringList{"OK", "account " + account}) ++wrong;
      }
    });
  }
  for (auto& task : tasks) task.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(Sim().Requests().size(), size_t(kTasks * kAccounts));
  // The 48 exchanges cover only 6 different requests, so 6 deep entries remain, while the ordinary
  // cache holds all 48.
  ASSERT_EQ(Deep().Count(), kAccounts);
  for (int i = 0; i < Deep().Count(); ++i) {
    // Which thread stores first is not fixed, so the entry is looked up by its request and not by
    // position. Its answer must belong to that same request.
    const int account = Deep().ZRGetDeepCachedData({QString::number(i)}, "ACCOUNT_PRODUCT_INFOS");
    ASSERT_GE(account, 0);
    EXPECT_EQ(Deep().Answer(account),
              "OK**1ZREOLZR1**account " + QString::number(i) + "**1ZREOLZR1**");
  }
  EXPECT_EQ(caches_->Ordinary().NBZRData(), kTasks * kAccounts);
}

// Every file under Folder, read whole.
QByteArray FolderText(const QString& folder) {
  QByteArray text;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    // A file that cannot be opened is skipped without notice, so a caller testing for absent text
    // should also test for some text known to be there.
    if (file.open(QIODevice::ReadOnly)) text += file.readAll();
  }
  return text;
}

TEST_F(SessionCachesTest, SecretsAndUndeclaredCommandsLeaveNoTraceAndAreNotReplayed) {
  Sim().SetReply("ACCOUNT_BALANCE", {"1", "XAF`", "100`"});
  Sim().SetReply("USER_LOGIN", {"OK", "reply-secret-1"});
  Sim().SetReply("ZR_PRODUCT_PURCHASE", {"OK", "reply-secret-2"});
  Sim().SetReply("NOT_DECLARED_ANYWHERE", {"OK", "reply-secret-3"});
  CachedExchange("ACCOUNT_BALANCE", {"57"});
  CachedExchange("USER_LOGIN", {"demo", "request-secret-1"});
  CachedExchange("ZR_PRODUCT_PURCHASE", {"57", "request-secret-2"});
  // Being kept out of the caches must not cost the caller its reply.
  EXPECT_EQ(CachedExchange("NOT_DECLARED_ANYWHERE", {"request-secret-3"}),
            (QStringList{"OK", "reply-secret-3"}));
  EXPECT_EQ(caches_->Ordinary().NBZRData(), 1);
  EXPECT_EQ(Deep().Count(), 1);

  const QString folder = dataDir_.filePath("Cache");
  ASSERT_TRUE(Deep().SaveDeepCache(folder));
  // Both caches are written below one folder, so a single recursive scan covers them.
  caches_->Ordinary().WritePertinentCache(folder + "/57");
  const QByteArray files = FolderText(folder);
  EXPECT_TRUE(files.contains("100`"));  // the declared read was written
  // The short forms match both sides: "secret-1" finds the request's password as well as the
  // reply's text.
  for (const char* secret : {"secret-1", "secret-2", "secret-3", "NOT_DECLARED", "USER_LOGIN"})
    EXPECT_FALSE(files.contains(secret)) << secret;

  // Restore mode answers the declared read and sends everything else.
  Sim().ClearRequests();
  Login().AutoRestoreMode = true;
  CachedExchange("ACCOUNT_BALANCE", {"57"});
  EXPECT_TRUE(Sim().Requests().empty());
  for (const char* command : {"NOT_DECLARED_ANYWHERE", "USER_LOGIN"}) {
    // Each command sent turns restore mode off, so it has to be switched on again for the next
    // one.
    Login().AutoRestoreMode = true;
    EXPECT_EQ(CachedExchange(command, {"again"}).value(0), "OK");
    EXPECT_FALSE(Login().AutoRestoreMode) << command;
  }
  ASSERT_EQ(Sim().Requests().size(), 2u);
}

// The session's own caches: saved each second only for a signed-in user with
// automatic sign-in, loaded again at creation.
class SessionCacheFilesTest : public test::SimTest {
 protected:
  test::TempDataDir dataDir_;
};

TEST_F(SessionCacheFilesTest, SavedOnlyWhileSignedInWithAutomaticSignIn) {
  const QString host = Login().ActiveHost();
  Login().Initialise();
  // Puts the host in use before Initialise back, so the requests below still go to the simulator.
  Login().SetActiveHost(host);
  Sim().SetReply("ACCOUNT_BALANCE", {"1", "XAF`"});
  Sim().SetReply("USER_LOGIN", {"OK"});
  CachedExchange("ACCOUNT_BALANCE", {"57"});
  CachedExchange("USER_LOGIN", {"demo", "password"});
  const QString headers = QDir(Login().DeepCacheFolder()).filePath("EntriesHeaders.txt");
  // The saving case must come last: once the headers file is written it stays, and a later case
  // expecting no file would fail.
  struct Case {
    bool connected;
    int autoLogin;
    bool saved;
  } cases[] = {{false, 1, false}, {true, 0, false}, {true, 1, true}};
  for (const Case& c : cases) {
    Login().UserConnected = c.connected;
    Login().AutoLoginEnabled = c.autoLogin;
    EXPECT_EQ(Login().TimerSaveStateTimer(), c.saved);
    EXPECT_EQ(QFile::exists(headers), c.saved);
  }
  EXPECT_FALSE(Login().TimerSaveStateTimer());  // nothing changed since
  Login().UserConnected = false;

  // Builds the session's caches again, so the entry found below can only have come from the saved
  // files.
  Login().Initialise();
  DeepCache& deep = Login().Caches().Deep();
  ASSERT_EQ(deep.Count(), 1);  // the sign-in carries a password: never kept
  EXPECT_EQ(deep.ZRGetDeepCachedData({"57"}, "ACCOUNT_BALANCE"), 0);
}

}  // namespace
}  // namespace zr::core
