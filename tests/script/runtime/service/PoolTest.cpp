// The pool of service objects, the script cache and its synchronisation texts, named actions.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>
#include <stdexcept>
#include <thread>

#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/layer/ServiceObjectPool.h"
#include "tests/support/WaitUntil.h"

namespace zr::runtime {
namespace {

// Translates without opening: the objects count as having their own connection.
const QString kText = QStringLiteral("Server=127.0.0.1;Database=zr_pool_test");

// A plain host that declines to keep the database connection, for the pool tests that work with
// `kText` and need no running server.
class NoKeepHost final : public TPlainServiceHost {
 public:
  bool DataBaseKeepConnection() const override { return false; }
};

// One setting of the pool count with what handing an object back should then give.
struct PoolCase {
  const char* name;
  int poolCount;
  bool handBackStays;  // GarbageCollect's answer
  int pooledAfter;     // objects kept by the pool
};

TEST(ServiceObjectPool, PoolingFollowsTheCountNegativeAsZero) {
  for (const PoolCase c : {PoolCase{"off", 0, false, 0}, PoolCase{"negative", -3, false, 0},
                           PoolCase{"on", 1, true, 1}}) {
    NoKeepHost host;
    // The count is given as a function, so the pool asks for it instead of holding a fixed number.
    TServiceObjectPool pool(&host, [&] { return c.poolCount; });
    TServerObjectLight* object = pool.ServerObjectLightGet(kText, nullptr, "tag");
    ASSERT_NE(object, nullptr) << c.name;
    // Status 1 marks an object as lent out.
    EXPECT_EQ(object->Status, 1) << c.name;
    // False means the object was not kept. It has then been destroyed, as the counter below shows,
    // and `object` must not be used again.
    EXPECT_EQ(pool.GarbageCollect(object, 1, false), c.handBackStays) << c.name;
    EXPECT_EQ(pool.NBServerObjectLightInstances(), c.pooledAfter) << c.name;
    EXPECT_EQ(host.ServiceCounters().NBServerObjectLightsDestroyed, c.handBackStays ? 0 : 1)
        << c.name;
  }
}

TEST(ServiceObjectPool, ChoosesByConnectionAndReusesTheFirstFreeObject) {
  NoKeepHost host;
  TServiceObjectPool pool(&host, [] { return 1; });
  TServerObjectLight* first = pool.ServerObjectLightGet(kText, nullptr, {});
  TServerObjectLight* second = pool.ServerObjectLightGet(kText, nullptr, {});
  // The first object is still lent, so the same request has to create another.
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->DataBaseCreated && first->DBInitiated);
  EXPECT_TRUE(pool.GarbageCollect(second, 1, false));
  EXPECT_TRUE(pool.GarbageCollect(first, 1, false));
  // `second` was handed back first, yet `first` is chosen: the search follows the order in the
  // pool, not the order of return.
  EXPECT_EQ(pool.ServerObjectLightGet(kText, nullptr, {}), first);
  EXPECT_EQ(pool.NBServerObjectLightsReUsed, 1);
  // Another text does not fit a free object; an empty text takes any free one.
  TServerObjectLight* other = pool.ServerObjectLightGet(kText + ";Port=1", nullptr, {});
  // `second` is free at this point, but its connection text differs, so a new object is made.
  EXPECT_NE(other, second);
  EXPECT_EQ(pool.ServerObjectLightGet({}, nullptr, {}), second);
  // A given connection needs an object that was bound to an outside one.
  const QSqlDatabase outside;
  // The connection is a default one that was never opened; passing a pointer at all is what asks
  // for a bound object.
  TServerObjectLight* bound = pool.ServerObjectLightGet({}, &outside, {});
  EXPECT_NE(bound, first);
  // The four are first, second, other and bound; the reuses added none.
  EXPECT_EQ(pool.NBServerObjectLightInstances(), 4);
  // With 2 as the second argument the hand-back is refused, and the object stays lent with status
  // 1.
  EXPECT_FALSE(pool.GarbageCollect(first, 2, false));
  EXPECT_EQ(first->Status, 1);
}

TEST(ServiceObjectPool, EightThreadsBorrowingNeverShareAnObject) {
  TPlainServiceHost host;
  TServiceObjectPool pool(&host, [] { return 1; });
  std::atomic<int> shared{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int round = 0; round < 300; ++round) {
        // Neither text nor connection is given, so any free object fits and the threads compete
        // for the same ones.
        TServerObjectLight* object = pool.ServerObjectLightGet({}, nullptr, {});
        // A second borrower would find the mark already set.
        if (object->Set5.size() != 0) ++shared;
        object->Set5.append("mine");
        // Gives the other threads a chance to run while the mark is set, so that a shared object
        // would be noticed.
        std::this_thread::yield();
        if (object->Set5.size() != 1) ++shared;
        pool.GarbageCollect(object, 1, false);  // empties Set5 again
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(shared, 0);
  // At most eight objects are lent at one time, so the pool never needs a ninth. Every one of the
  // 2400 requests is still counted.
  EXPECT_LE(pool.NBServerObjectLightInstances(), 8);
  EXPECT_EQ(pool.NBServerObjectLightsCalls, 8 * 300);
}

TEST(ServiceObjectPool, AConnectionIsLentOnlyOnTheThreadThatMadeIt) {
  NoKeepHost host;
  TServiceObjectPool pool(&host, [] { return 1; });
  TServerObjectLight* mine = pool.ServerObjectLightGet(kText, nullptr, {});
  // Without a valid connection the rule about threads would not be put to the test.
  ASSERT_TRUE(mine->DataBase.isValid());
  EXPECT_TRUE(pool.GarbageCollect(mine, 1, false));
  TServerObjectLight* theirs = nullptr;
  std::thread other([&] {
    theirs = pool.ServerObjectLightGet(kText, nullptr, {});
    pool.GarbageCollect(theirs, 1, false);
  });
  other.join();
  // `mine` was free and its text matched, so only the thread can be the reason for a second
  // object.
  EXPECT_NE(theirs, mine);
  // Each thread finds its own object again.
  EXPECT_EQ(pool.ServerObjectLightGet(kText, nullptr, {}), mine);
  EXPECT_EQ(pool.NBServerObjectLightInstances(), 2);
}

// Builds a script whose key and date follow from its id, so the joined texts can be foreseen: id
// "1" gives K1 and D1.
TZRScript Script(const char* service, const char* id, const char* name) {
  TZRScript script;
  script.ServiceID = service;
  script.ScriptID = id;
  script.ScriptName = name;
  script.ScriptIDKey = QStringLiteral("K") + id;
  script.LastUpdateDateTime = QStringLiteral("D") + id;
  return script;
}

TEST(ScriptCache, AddsReplacesByIdAndBuildsTheFiveTexts) {
  TScriptCache cache;
  EXPECT_EQ(cache.SyncTexts().ScriptID, "");
  // A script without a name is refused and takes no place, so the next one added gets index 0.
  EXPECT_FALSE(cache.AddZRScript(Script("AccessPoint", "1", "")).ResultBoolean);
  auto added = cache.AddZRScript(Script("AccessPoint", "1", "one"));
  EXPECT_TRUE(added.ResultBoolean);
  EXPECT_EQ(added.ResultString, "Added one");
  // ResultInteger is the script's index in the cache, here the second place.
  EXPECT_EQ(cache.AddZRScript(Script("Editor", "2", "two")).ResultInteger, 1);
  // Same id with an empty service: the entry is replaced where it stands, and the empty
  // ResultString tells this from an addition.
  TZRScript replaced = Script("", "1", "one");
  replaced.ScriptText = "new text";
  const auto again = cache.AddZRScript(replaced);
  EXPECT_EQ(again.ResultInteger, 0);
  EXPECT_EQ(again.ResultString, "");
  EXPECT_EQ(cache.Script(0).ScriptText, "new text");
  EXPECT_EQ(cache.Script(0).ServiceID, "AccessPoint");  // an empty service keeps the old one
  EXPECT_EQ(cache.GetZRScriptIndex("2"), 1);
  EXPECT_EQ(cache.GetZRScriptIndex("3"), -1);
  // Each text lists one value per script in cache order, so the same position in all five belongs
  // to the same script.
  const TScriptSyncTexts texts = cache.SyncTexts();
  EXPECT_EQ(texts.ServiceID, "AccessPoint,Editor");
  EXPECT_EQ(texts.ScriptID, "1,2");
  EXPECT_EQ(texts.ScriptIDKey, "K1,K2");
  EXPECT_EQ(texts.LastUpdateDateTime, "D1,D2");
  EXPECT_EQ(texts.WithFolder, "1,0");
}

// Stands in for the download service: it keeps the texts it was sent and answers with an error
// text, without marking success.
class RecordingSync final : public IBulkScriptSync {
 public:
  interp::TAllResultTypeExtended ZRScriptDownload2(const TScriptSyncTexts& texts) override {
    seen = texts;
    interp::TAllResultTypeExtended result;
    result.ResultString = "server said no";
    done = true;
    return result;
  }
  TScriptSyncTexts seen;
  // Atomic because the call may come from a thread other than the test's; set after `seen` is
  // filled.
  std::atomic<bool> done{false};
};

TEST(LayerScripts, SynchronisationSendsTheTextsAndLogsAFailure) {
  TLayerEnvironment env;
  TMultipurposeLayer layer(env);
  layer.Scripts.AddZRScript(Script("AccessPoint", "7", "seven"));
  layer.Scripts.AddZRScript(Script("Editor", "8", "eight"));
  // Shared, so the test can still read `seen` while the layer holds the same object.
  auto sync = std::make_shared<RecordingSync>();
  layer.SetBulkScriptSync(sync);
  layer.ZRScriptDownload2();
  // The timer is still off when the call returns and starts once the answer has been handled.
  // Waiting for it therefore also ensures that `seen` and the log entry are there to read.
  EXPECT_FALSE(layer.TimerLoadZRScripts.isActive());
  ASSERT_TRUE(test::WaitUntil([&] { return layer.TimerLoadZRScripts.isActive(); }));
  EXPECT_EQ(sync->seen.ScriptID, "7,8");
  EXPECT_EQ(sync->seen.WithFolder, "1,0");
  ASSERT_GT(layer.Logs.Count(), 0);
  const TLogEntry last = layer.Logs.Entry(layer.Logs.Count() - 1);
  EXPECT_EQ(last.Category, "ZRScriptDownload2");
  EXPECT_EQ(last.Data, "server said no");
  layer.TimerLoadZRScripts.stop();
}

TEST(ZRSActions, UnknownIdsAndHandlersThatAnswerThroughTheHint) {
  TZRSActions actions;
  EXPECT_EQ(actions.ZRSActionExecute("x", "in").ResultString, "Action ID not found");
  actions.ZRSActionAdd("echo", [](TZRSActionObject& a) { a.Hint = "1," + a.Caption; });
  auto result = actions.ZRSActionExecute("echo", "hello");
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, "1,hello");
  // Adding a known id replaces its handler, so the count stays at 1.
  actions.ZRSActionAdd("echo", [](TZRSActionObject& a) { a.Hint = "2," + a.Caption; });
  EXPECT_EQ(actions.ZRSActionExecute("echo", "x").ResultString, "2,x");
  EXPECT_EQ(actions.NBZRSActions(), 1);
  // A missing handler is accepted when added and answered with an error only when the action is
  // run.
  actions.ZRSActionAdd("empty", nullptr);
  EXPECT_EQ(actions.ZRSActionExecute("empty", "x").ResultString, "Action execute error");
  // The exception is caught inside the call. The caller gets a false result with an empty text, so
  // "boom" does not reach it.
  actions.ZRSActionAdd("raise", [](TZRSActionObject&) { throw std::runtime_error("boom"); });
  result = actions.ZRSActionExecute("raise", "x");
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, "");
}

}  // namespace
}  // namespace zr::runtime

namespace zr::runtime {
namespace {

// Without a reachable database the layer's timers and loaders do nothing, and never crash.
TEST(LayerWithoutDatabase, TimersAndLoadersLeaveEverythingAsItWas) {
  TMultipurposeLayer layer{TLayerEnvironment{}};
  layer.TimerBlackListUpadateTimer();
  EXPECT_TRUE(layer.IPsBlackListed().isEmpty());
  // The timer must be armed again even though nothing could be loaded, or the list would not be
  // tried again later.
  EXPECT_TRUE(layer.TimerBlackListUpadate.isActive());
  layer.TimerBlackListUpadate.stop();
  EXPECT_EQ(layer.RunSessionDestroyer(), 0);
  // A failed connection attempt is answered with false, and the layer goes on reporting its
  // database as disabled.
  EXPECT_FALSE(layer.ConnectDatabaseZR("Server=127.0.0.1;Port=1;Database=none"));
  EXPECT_FALSE(layer.DatabaseEnabled());
}

}  // namespace
}  // namespace zr::runtime
