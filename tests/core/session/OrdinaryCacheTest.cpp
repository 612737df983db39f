// Ordinary cache files: save then load gives the same entries back.
#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>

#include "core/session/OrdinaryCache.h"
#include "tests/support/TempDataDir.h"

using namespace zr::core;

namespace {

// Checks that ordinary cache entries survive a save and a load, and that some answers never reach
// the disk. Reloaded writes a cache under account() and reads it into a fresh one; Lists turns
// either cache into pairs of sent and received texts, so the two compare with ==. Levels and times
// are not compared. Saves within one test share the folder, so each must also clear what the one
// before it left.
class OrdinaryCacheTest : public zr::test::DataDirTest {
 protected:
  QString account() const { return dataDir.filePath("Zandorel/System/Cache/57"); }

  // The entries' sent and received lists after a write and a fresh load.
  std::vector<std::pair<QStringList, QStringList>> Reloaded(const OrdinaryCache& cache) {
    cache.WritePertinentCache(account());
    OrdinaryCache loaded;
    loaded.LoadPertinentCache(account(), 1);
    return Lists(loaded);
  }
  static std::vector<std::pair<QStringList, QStringList>> Lists(const OrdinaryCache& cache) {
    std::vector<std::pair<QStringList, QStringList>> lists;
    for (int i = 0; i < cache.NBZRData(); ++i)
      lists.emplace_back(cache.Entry(i).DataSentBuffer, cache.Entry(i).DataReceivedBuffer);
    return lists;
  }
};

TEST_F(OrdinaryCacheTest, UnansweredEntriesAndLoneEmptyItemsReloadInPlace) {
  OrdinaryCache cache;
  cache.ZRUpdateCacheData(-1, 0, {}, {"OK", "first"}, 1);
  cache.ZRUpdateCacheData(-1, 0, {}, {}, 1);  // the answer never came
  // A list with one empty item is not an empty list, though joining either gives the same empty
  // text; the files have to tell them apart.
  cache.ZRUpdateCacheData(-1, 0, {""}, {""}, 1);
  cache.ZRUpdateCacheData(-1, 0, {"a"}, {"OK", "", ""}, 1);
  EXPECT_EQ(Reloaded(cache), Lists(cache));
}

TEST_F(OrdinaryCacheTest, SaveThenLoadIsTheIdentityOnGeneratedCaches) {
  // The pieces mix line breaks with fragments of the escape token. No item can form a whole
  // line-break token, which would keep its entry off the disk: no piece supplies the digits 10 or
  // 13.
  const QStringList pieces{"", "a", "OK", "\r\n", "\n", "\r", "*", "ZREOL", "`", ",", "é", "€ 1"};
  // The fixed seed gives the same caches in each run, so a failing round can be repeated.
  QRandomGenerator random(13);
  auto item = [&] {
    QString text;
    for (int n = int(random.bounded(4)); n > 0; --n) text += pieces[random.bounded(pieces.size())];
    return text;
  };
  auto list = [&] {
    QStringList items;
    for (int n = int(random.bounded(4)); n > 0; --n) items << item();
    return items;
  };
  for (int round = 0; round < 40; ++round) {
    OrdinaryCache cache;
    // Between 0 and 5 entries, so an empty cache is saved over a fuller one too.
    for (int n = int(random.bounded(6)); n > 0; --n)
      cache.ZRUpdateCacheData(-1, 0, list(), list(), 1, "ACCOUNT_GROUP_LIST");
    ASSERT_EQ(Reloaded(cache), Lists(cache)) << "round " << round;
  }
}

TEST_F(OrdinaryCacheTest, SecretBearingAndUnstorableAnswersStayOffDisk) {
  OrdinaryCache cache;
  cache.ZRUpdateCacheData(-1, 0, {}, {"OK", "balance"}, 1, "ACCOUNT_BALANCE");
  cache.ZRUpdateCacheData(-1, 0, {}, {"OK", "token"}, 1, "USER_LOGIN");
  cache.ZRUpdateCacheData(-1, 0, {}, {"OK", "PIN 1234"}, 1, "CARD_PIN_CHECK");  // undeclared
  // Would read back as a line break.
  cache.ZRUpdateCacheData(-1, 0, {}, {"OK", "**ZREOL10**"}, 1, "ACCOUNT_SEARCH");
  cache.ZRUpdateCacheData(-1, 0, {}, {"OK", "rows"}, 1, "ACCOUNT_GROUP_LIST");
  using Lists = std::vector<std::pair<QStringList, QStringList>>;
  // Entries kept off the disk leave no gap: "rows" moves from index 4 to 1, where a gap would have
  // ended the load before it.
  EXPECT_EQ(Reloaded(cache), (Lists{{{}, {"OK", "balance"}}, {{}, {"OK", "rows"}}}));
  // The in-memory cache keeps them for this run.
  EXPECT_EQ(cache.NBZRData(), 5);
}

TEST_F(OrdinaryCacheTest, AShorterCacheLeavesNoOlderPairBehind) {
  OrdinaryCache cache;
  for (int n = 0; n < 4; ++n) cache.ZRUpdateCacheData(-1, 0, {}, {QString::number(n)}, 1);
  cache.WritePertinentCache(account());
  cache.Clear();
  cache.ZRUpdateCacheData(-1, 0, {}, {"new"}, 1);
  EXPECT_EQ(Reloaded(cache), Lists(cache));
  // Only pair 0 may remain. Old pairs 1 to 3 would follow it without a gap and be loaded as
  // current entries.
  EXPECT_FALSE(QDir(account()).exists("1.txt"));
  EXPECT_FALSE(QDir(account()).exists("_3.txt"));
}

}  // namespace
