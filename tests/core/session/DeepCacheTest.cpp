// Deep cache: entry identity, files, restore-mode classification, threads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <thread>

#include "core/session/DeepCache.h"
#include "core/session/RequestClass.h"
#include "tests/support/TempDataDir.h"

using namespace zr::core;

class DeepCacheTest : public zr::test::DataDirTest {
 protected:
  QString folder() const { return dataDir.filePath("Zandorel/System/Cache"); }
  DeepCache cache;
};

TEST_F(DeepCacheTest, SameCommandAndSlotsShareOneEntry) {
  const int a = cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57", "XAF"});
  EXPECT_EQ(cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57", "XAF"}), a);
  EXPECT_NE(cache.AddDeepBuffer("ACCOUNT_INFOS", {"57", "XAF"}), a);
  EXPECT_NE(cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57,XAF"}), a);
  EXPECT_EQ(cache.Count(), 3);
  EXPECT_EQ(cache.ZRGetDeepCachedData({"57", "XAF"}, "ACCOUNT_BALANCE"), a);
  EXPECT_EQ(cache.ZRGetDeepCachedData({"58", "XAF"}, "ACCOUNT_BALANCE"), -1);
}

TEST_F(DeepCacheTest, RequestKeysQuoteAndEscape) {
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
    const int i = cache.AddDeepBuffer("CMD_LIST", c.slotTexts);
    EXPECT_EQ(cache.ZRGetDeepCachedData(c.slotTexts, "CMD_LIST"), i);
  }
}

TEST_F(DeepCacheTest, FilesRoundTripAndDropUnansweredEntries) {
  const int answered = cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57", "a \"b\"\nc"});
  cache.StoreAnswer(answered, "OK**1ZREOLZR1**1 500**1ZREOLZR1**");
  cache.AddDeepBuffer("ACCOUNT_INFOS", {"57"});  // never answered
  const int secret = cache.AddDeepBuffer("USER_LOGIN", {"me", "pwd"});
  cache.StoreAnswer(secret, "OK**1ZREOLZR1**");
  ASSERT_TRUE(cache.SaveDeepCache(folder()));
  EXPECT_EQ(QFileInfo(QDir(folder()).filePath("EntriesData.txt")).permissions() & 0x0777,
            QFileDevice::Permissions(0x0600));

  DeepCache loaded;
  loaded.LoadDeepCache(folder());
  ASSERT_EQ(loaded.Count(), 1);  // unanswered dropped, the login kept off disk
  EXPECT_EQ(loaded.ZRGetDeepCachedData({"57", "a \"b\"\nc"}, "ACCOUNT_BALANCE"), 0);
  EXPECT_EQ(loaded.Answer(0), "OK**1ZREOLZR1**1 500**1ZREOLZR1**");
  EXPECT_FALSE(loaded.IsUsed(0));
}

TEST_F(DeepCacheTest, MissingDataFileGivesEmptyCache) {
  const int i = cache.AddDeepBuffer("ACCOUNT_BALANCE", {"57"});
  cache.StoreAnswer(i, "OK**1ZREOLZR1**");
  ASSERT_TRUE(cache.SaveDeepCache(folder()));
  QFile::remove(QDir(folder()).filePath("EntriesData.txt"));
  DeepCache loaded;
  loaded.LoadDeepCache(folder());
  EXPECT_EQ(loaded.Count(), 0);
  DeepCache nothing;
  nothing.LoadDeepCache(dataDir.filePath("absent"));
  EXPECT_EQ(nothing.Count(), 0);
}

TEST_F(DeepCacheTest, OnlyReadingCommandsAreReplayed) {
  for (const char* cmd :
       {"ACCOUNT_BALANCE", "ZR_PRODUCT_PURCHASE", "ACCOUNT_TRANSFERS_LIST", "ACCOUNT_TRANSFER"}) {
    const int i = cache.AddDeepBuffer(cmd, {"57"});
    cache.StoreAnswer(i, "OK**1ZREOLZR1**");
  }
  EXPECT_TRUE(cache.FindReplayable("ACCOUNT_BALANCE", {"57"}));
  EXPECT_TRUE(cache.FindReplayable("ACCOUNT_TRANSFERS_LIST", {"57"}));
  EXPECT_FALSE(cache.FindReplayable("ZR_PRODUCT_PURCHASE", {"57"}));
  EXPECT_FALSE(cache.FindReplayable("ACCOUNT_TRANSFER", {"57"}));
  EXPECT_FALSE(cache.FindReplayable("ACCOUNT_BALANCE", {"58"}));
  const int pending = cache.AddDeepBuffer("PRODUCTS_LIST", {"1"});  // no answer yet
  EXPECT_FALSE(cache.FindReplayable("PRODUCTS_LIST", {"1"}));
  EXPECT_GE(pending, 0);
}

TEST(RequestClass, UnknownCommandsAreNotReplayable) {
  EXPECT_FALSE(IsReplayableCommand("ACCOUNT_PRIVILEGES_AND_ALERT"));
  EXPECT_FALSE(IsReplayableCommand("ZR_PUBLICATION_DELETE"));
  EXPECT_TRUE(IsReplayableCommand("GET_CLIENT_REGIONAL_INFOS"));
  EXPECT_TRUE(CarriesSecret("USER_LOGIN"));
  EXPECT_TRUE(CarriesSecret("ZR_PRODUCT_PURCHASE"));
  // The application activation carries the financial code in slot 5.
  EXPECT_TRUE(CarriesSecret("ACCOUNT_APP_ACTIVATION_DO"));
  EXPECT_FALSE(CarriesSecret("ACCOUNT_BALANCE"));
  EXPECT_TRUE(CarriesSecret("ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST"));
  EXPECT_FALSE(CarriesSecret("ACCOUNT_LOAD_ZR_SERVICES"));
}

TEST_F(DeepCacheTest, ConcurrentRegistrationKeepsEntriesWhole) {
  std::vector<std::thread> tasks;
  for (int t = 0; t < 8; ++t)
    tasks.emplace_back([this, t] {
      for (int i = 0; i < 200; ++i) {
        const QStringList slotTexts{QString::number(i % 50), QString::number(t % 2)};
        const int index = cache.AddDeepBuffer("ITEMS_LIST", slotTexts);
        cache.StoreAnswer(index, slotTexts.join('|'));
      }
    });
  for (auto& t : tasks) t.join();
  ASSERT_EQ(cache.Count(), 100);
  for (int i = 0; i < 50; ++i)
    for (int p = 0; p < 2; ++p) {
      const QStringList slotTexts{QString::number(i), QString::number(p)};
      const int index = cache.ZRGetDeepCachedData(slotTexts, "ITEMS_LIST");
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
  QFile::remove(QDir(account).filePath("_5.txt"));

  OrdinaryCache reloaded;
  reloaded.LoadPertinentCache(account, 200);
  ASSERT_EQ(reloaded.NBZRData(), 5);
  EXPECT_EQ(reloaded.Entry(3).DataReceivedBuffer, (QStringList{"OK", "row 3\nnext"}));
  EXPECT_EQ(reloaded.Entry(3).CacheLevel, 1);

  // An older recording never replaces a newer answer.
  EXPECT_TRUE(reloaded.ZRUpdateCacheData(0, 0, {}, {"STALE"}, 150));
  EXPECT_EQ(reloaded.Entry(0).DataReceivedBuffer.first(), "OK");
  EXPECT_TRUE(reloaded.ZRUpdateCacheData(0, 0, {}, {"FRESH"}, 250));
  EXPECT_EQ(reloaded.Entry(0).DataReceivedBuffer.first(), "FRESH");
}
