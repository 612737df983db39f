// Deep cache: entry identity, files, what it keeps and replays, threads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <thread>

#include "core/session/DeepCache.h"
#include "tests/support/TempDataDir.h"

using namespace zr::core;

// Registers command and slot texts in a DeepCache, attaches answers by the index that comes back,
// and checks lookup, replay and saving. Lookups go through ZRGetDeepCachedData, which finds an
// entry, or FindReplayable, which also needs an answer that may be reused. File tests save or
// write files under folder(), then load them and look the entries up again. The last test does the
// same for OrdinaryCache and its numbered files.
class DeepCacheTest : public zr::test::DataDirTest {
 protected:
  QString folder() const { return dataDir.filePath("Zandorel/System/Cache"); }
  DeepCache cache;
};

TEST_F(DeepCacheTest, SameCommandAndSlotsShareOneEntry) {
  const int a = cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57", "XAF"});
  EXPECT_EQ(cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57", "XAF"}), a);
  EXPECT_NE(cache.AddDeepBuffer("ACCOUNT_PRODUCT_INFOS", {"57", "XAF"}), a);
  // One slot holding a comma is not the same request as two slots: its key is quoted, while {"57",
  // "XAF"} gives plain 57,XAF.
  EXPECT_NE(cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57,XAF"}), a);
  EXPECT_EQ(cache.Count(), 3);
  EXPECT_EQ(cache.ZRGetDeepCachedData({"57", "XAF"}, "ACCOUNT_BALANCE"), a);
  EXPECT_EQ(cache.ZRGetDeepCachedData({"58", "XAF"}, "ACCOUNT_BALANCE"), -1);
}

TEST_F(DeepCacheTest, RequestKeysQuoteAndEscape) {
  // A text with a space, comma or quote is wrapped in quotes and its inner quotes are doubled. CR
  // and LF become tokens carrying their codes 13 and 10, so a key stays on one line of a file.
  struct Case {
    QStringList slotTexts;
    QString key;
  } cases[] = {
      {{"a", "b"}, "a,b"},
      {{"a b", "c,d", "say \"hi\""}, "\"a b\",\"c,d\",\"say \"\"hi\"\"\""},
      {{"line1\r\nline2"}, "\"line1**ZREOL13****ZREOL10**line2\""},
      {{"", "x"}, ",x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeepCache::RequestKey(c.slotTexts), c.key);
    const int i = cache.AddDeepBuffer("ACCOUNT_GROUP_LIST", c.slotTexts);
    EXPECT_EQ(cache.ZRGetDeepCachedData(c.slotTexts, "ACCOUNT_GROUP_LIST"), i);
  }
}

TEST_F(DeepCacheTest, FilesRoundTripAndDropUnansweredEntries) {
  const int answered = cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57", "a \"b\"\nc"});
  cache.StoreAnswer(answered, "OK**1ZREOLZR1**1 500**1ZREOLZR1**");
  cache.AddDeepBuffer("ACCOUNT_PRODUCT_INFOS", {"57"});  // never answered
  ASSERT_TRUE(cache.SaveDeepCache(folder()));
  // Qt's permission flags are hexadecimal, not octal: 0x0400 is ReadUser and 0x0200 WriteUser. The
  // mask drops the separate owner bits (0x7000), so this demands that group and others have no
  // access.
  EXPECT_EQ(QFileInfo(QDir(folder()).filePath("EntriesData.txt")).permissions() & 0x0777,
            QFileDevice::Permissions(0x0600));

  DeepCache loaded;
  loaded.LoadDeepCache(folder());
  ASSERT_EQ(loaded.Count(), 1);  // unanswered dropped
  EXPECT_EQ(loaded.ZRGetDeepCachedData({"57", "a \"b\"\nc"}, "ACCOUNT_BALANCE"), 0);
  EXPECT_EQ(loaded.Answer(0), "OK**1ZREOLZR1**1 500**1ZREOLZR1**");
  // Neither loading, the lookup nor reading the answer marks an entry as used.
  EXPECT_FALSE(loaded.IsUsed(0));
}

TEST_F(DeepCacheTest, MissingDataFileGivesEmptyCache) {
  const int i = cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57"});
  cache.StoreAnswer(i, "OK**1ZREOLZR1**");
  ASSERT_TRUE(cache.SaveDeepCache(folder()));
  // The other files stay, but without this one the answers have no slots to belong to, so nothing
  // is loaded.
  QFile::remove(QDir(folder()).filePath("EntriesData.txt"));
  DeepCache loaded;
  loaded.LoadDeepCache(folder());
  EXPECT_EQ(loaded.Count(), 0);
  DeepCache nothing;
  nothing.LoadDeepCache(dataDir.filePath("absent"));
  EXPECT_EQ(nothing.Count(), 0);
}

TEST_F(DeepCacheTest, OnlyDeclaredReadsWithoutSecretsAreKeptAndReplayed) {
  struct Case {
    const char* command;
    bool kept;
    bool replayed;
  } cases[] = {
      {"ACCOUNT_BALANCE", true, true},
      {"ACCOUNT_USSD_ACCESS_POINTS_DELETE", true, false},  // changes state
      {"ZR_PRODUCT_PURCHASE", false, false},               // financial code
      {"USER_LOGIN", false, false},                        // password
      {"ACCOUNT_UNDECLARED_LIST", false, false},           // not declared
  };
  for (const Case& c : cases) {
    const int i = cache.AddDeepBuffer(c.command, {"57"});
    EXPECT_EQ(i >= 0, c.kept) << c.command;
    // A refused command leaves i negative and it is passed on all the same, so StoreAnswer has to
    // accept a negative index.
    cache.StoreAnswer(i, "OK**1ZREOLZR1**");
    EXPECT_EQ(bool(cache.FindReplayable(c.command, {"57"})), c.replayed) << c.command;
  }
  EXPECT_FALSE(cache.FindReplayable("ACCOUNT_BALANCE", {"58"}));
  const int pending = cache.AddDeepBuffer("ACCOUNT_GROUP_LIST", {"1"});  // no answer yet
  EXPECT_FALSE(cache.FindReplayable("ACCOUNT_GROUP_LIST", {"1"}));
  // Shows that the entry was registered, so the refused replay above comes from the missing answer
  // and not from a missing entry.
  EXPECT_GE(pending, 0);
}

// Files written before a command was declared, or by an older build that kept
// a secret, lose those entries at the next load.
TEST_F(DeepCacheTest, LoadingDropsEntriesTheCacheMayNotKeep) {
  QDir().mkpath(folder());
  // ASSERT_TRUE leaves only this lambda, so after a failed open the test itself goes on.
  const auto write = [&](const char* name, const QByteArray& text) {
    QFile file(QDir(folder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  // The three files are matched line by line: the second line of each gives ACCOUNT_BALANCE, slot
  // 57 and its OK answer.
  write("EntriesHeaders.txt", "USER_LOGIN\r\nACCOUNT_BALANCE\r\nSOME_UNKNOWN\r\n");
  write("EntriesData.txt", "me,pwd\r\n57\r\n1\r\n");
  write("EntriesResultData.txt", "OK**1ZREOLZR1**\r\nOK**1ZREOLZR1**\r\nOK**1ZREOLZR1**\r\n");
  cache.LoadDeepCache(folder());
  ASSERT_EQ(cache.Count(), 1);
  // Second in the files but index 0 here, as dropped entries leave no hole.
  EXPECT_EQ(cache.ZRGetDeepCachedData({"57"}, "ACCOUNT_BALANCE"), 0);
}

TEST_F(DeepCacheTest, ConcurrentRegistrationKeepsEntriesWhole) {
  std::vector<std::thread> tasks;
  for (int t = 0; t < 8; ++t)
    tasks.emplace_back([this, t] {
      for (int i = 0; i < 200; ++i) {
        // Eight threads of 200 rounds make 1600 registrations of only 50 * 2 = 100 keys, so each
        // key is registered 16 times, by four different threads.
        const QStringList slotTexts{QString::number(i % 50), QString::number(t % 2)};
        const int index = cache.AddDeepBuffer("ACCOUNT_GROUP_LIST", slotTexts);
        // Threads sharing a key store the same text, so the result does not depend on their order,
        // and an answer put in the wrong entry shows.
        cache.StoreAnswer(index, slotTexts.join('|'));
      }
    });
  for (auto& t : tasks) t.join();
  ASSERT_EQ(cache.Count(), 100);
  for (int i = 0; i < 50; ++i)
    for (int p = 0; p < 2; ++p) {
      const QStringList slotTexts{QString::number(i), QString::number(p)};
      const int index = cache.ZRGetDeepCachedData(slotTexts, "ACCOUNT_GROUP_LIST");
      ASSERT_GE(index, 0);
      EXPECT_EQ(cache.Answer(index), slotTexts.join('|'));
    }
}

#include "core/session/OrdinaryCache.h"

TEST_F(DeepCacheTest, OrdinaryCacheFilesReloadUpToFirstGap) {
  OrdinaryCache ordinary;
  for (int n = 0; n < 6; ++n)
    ordinary.ZRUpdateCacheData(-1, 0, {}, {"OK", QString("row %1\nnext").arg(n)}, 100);
  const QString account = dataDir.filePath("Zandorel/System/Cache/57");
  ordinary.WritePertinentCache(account);
  // Entries are numbered from 0, so this takes half of the sixth pair and loading stops after
  // five.
  QFile::remove(QDir(account).filePath("_5.txt"));

  OrdinaryCache reloaded;
  reloaded.LoadPertinentCache(account, 200);
  ASSERT_EQ(reloaded.NBZRData(), 5);
  EXPECT_EQ(reloaded.Entry(3).DataReceivedBuffer, (QStringList{"OK", "row 3\nnext"}));
  EXPECT_EQ(reloaded.Entry(3).CacheLevel, 1);

  // An older recording never replaces a newer answer.
  EXPECT_TRUE(reloaded.ZRUpdateCacheData(0, 0, {}, {"STALE"}, 150));
  // The update returned true, yet the answer stayed: its time 150 is before the load time 200,
  // while 250 below is after it.
  EXPECT_EQ(reloaded.Entry(0).DataReceivedBuffer.first(), "OK");
  EXPECT_TRUE(reloaded.ZRUpdateCacheData(0, 0, {}, {"FRESH"}, 250));
  EXPECT_EQ(reloaded.Entry(0).DataReceivedBuffer.first(), "FRESH");
}
