// Engines kept per thread: same answers as fresh engines, one engine per
// thread, freed when the thread ends, and safe from many threads at once.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThreadPool>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/js/JsEngine.h"
#include "platform/js/JsServices.h"
#include "platform/js/KeptEngines.h"
#include "platform/threads/PoolTask.h"
#include "tests/platform/js/JsTestSupport.h"

namespace zr::js {
namespace {

using namespace zr::js::test;

// Runs the same calls through services that differ only in whether they keep engines, and compares
// answers, engine creations (NBJsEngineInstancesCalls) and living engines (JsEngine::LiveCount).
// EngineRoad makes the security script run in an engine in each test that uses it. The thread
// tests share one JsServices; RoundTrips counts successes in an atomic that the test reads after
// its tasks have finished.
const QString kKey = QStringLiteral("0123456789abcdefghijklmnopqrstuv");

// Every answer that does not depend on randomness, as text.
QStringList Answers(const JsServices& services) {
  // SealEnvelope uses a fixed message key, so this text is the same at each call;
  // ZRSecurityEncrypt is left out because its envelopes differ every time.
  const QString sealed = SealEnvelope(QString::fromUtf8("Grüße"), kSeed);
  const QString cipher = services.NativeAESEncrypt(QString::fromUtf8("clear é"), kKey);
  // The order matters: the test reads entries 1 and 3. The wrong key has 16 characters, a valid
  // size, so that entry exercises a failed decryption and not a refused key.
  return {cipher,
          services.NativeAESDecrypt(cipher, kKey),
          services.NativeAESDecrypt(cipher, "wrong key of 16!"),
          services.ZRSecurityDecrypt(sealed).ResultString,
          services.ZRSecurityDecrypt(SealEnvelope("x", kOtherSeed)).ResultString,
          services.ZRSecurityDecrypt(SealEnvelope("x", kSeed, kAlgorithm3Md5)).ResultString,
          services.ZRSecurityDecrypt("not json").ResultString};
}

TEST(KeptEngine, GivesTheSameAnswersAsAFreshEngine) {
  const QStringList fresh = Answers(JsServices(EngineRoad(MakeConfig(kSeed, false))));
  const QStringList kept = Answers(JsServices(EngineRoad(MakeConfig(kSeed, true))));
  EXPECT_EQ(kept, fresh);
  // Equality alone would also hold if both sides failed alike, so the two successful decryptions
  // are checked against their clear texts.
  EXPECT_EQ(fresh[1], QString::fromUtf8("clear é"));
  EXPECT_EQ(fresh[3], QString::fromUtf8("Grüße"));
}

TEST(KeptEngine, IsCreatedOnceAndSurvivesSwitchingSeedsAndServices) {
  const JsServices first(EngineRoad(MakeConfig(kSeed, true)));
  const JsServices second(EngineRoad(MakeConfig(kOtherSeed, true)));
  // One call per seed lets the thread create the engines it needs before the count is taken.
  first.ZRSecurityEncrypt("warm", "Ref");
  second.ZRSecurityEncrypt("warm", "Ref");
  const int before = NBJsEngineInstancesCalls();
  for (int i = 0; i < 10; ++i) {
    // Each pass alternates the seeds, so a store that kept only the last engine and rebuilt it at
    // every switch would raise the count.
    EXPECT_EQ(first.ZRSecurityDecrypt(SealEnvelope("one", kSeed)).ResultString, "one");
    EXPECT_EQ(second.ZRSecurityDecrypt(SealEnvelope("two", kOtherSeed)).ResultString, "two");
    // An envelope of the other seed must still fail after that seed has just been used on this
    // thread.
    EXPECT_FALSE(first.ZRSecurityDecrypt(SealEnvelope("two", kOtherSeed)).ResultBoolean1);
    EXPECT_EQ(first.NativeAESDecrypt(first.NativeAESEncrypt("aes", kKey), kKey), "aes");
  }
  EXPECT_EQ(NBJsEngineInstancesCalls(), before);
}

TEST(KeptEngine, FreshEnginesAreCreatedForEveryCall) {
  const JsServices services(EngineRoad(MakeConfig(kSeed, false)));
  const int before = NBJsEngineInstancesCalls();
  services.ZRSecurityEncrypt("p", "r");
  services.NativeAESEncrypt("p", kKey);
  // The difference is taken because earlier tests move the counter. Two calls give exactly two
  // engines, so the AES call does not reuse the one of the security call.
  EXPECT_EQ(NBJsEngineInstancesCalls() - before, 2);
}

// typeof gives "undefined" for a missing name instead of throwing, so two removed globals and the
// remaining function join into the expected text.
TEST(KeptEngine, NativeAesLeavesNoDataOrKeyBehind) {
  JsServices(MakeConfig({}, true)).NativeAESEncrypt("clear", kKey);
  JsOutcome failure;
  // Must run on the thread that made the AES call, since engines are kept per thread.
  JsEngine* engine = KeptLibraryEngine(CryptoJs(), failure);
  ASSERT_NE(engine, nullptr);
  // EncryptAesText shows that this is the engine the call used.
  EXPECT_EQ(engine->Run("typeof ciphertext + typeof cipherkey + typeof EncryptAesText").text,
            "undefinedundefinedfunction");
}

// Round trips from several threads; each thread checks its own answers.
void RoundTrips(const JsServices& services, int thread, std::atomic<int>& good) {
  // Five round trips per call: 8 tasks give the 40 expected below, 4 tasks or threads give 20.
  for (int i = 0; i < 5; ++i) {
    const QString payload = QStringLiteral("thread %1 call %2 é").arg(thread).arg(i);
    const JsResult sealed = services.ZRSecurityEncrypt(payload, "Ref");
    const JsResult opened = services.ZRSecurityDecrypt(sealed.ResultString);
    // OpenEnvelope checks the envelope without the JavaScript, so matching errors in sealing and
    // opening cannot cancel out. A failure shows only as a lower count.
    if (opened.ResultBoolean1 && opened.ResultString == payload &&
        OpenEnvelope(sealed.ResultString, kSeed) == payload)
      ++good;
  }
}

// Raises peak to value without ever lowering it. A failed exchange reloads seen: with peak 3 and
// value 5, if another thread stores 6 first, seen becomes 6 and the loop ends.
void RaiseTo(std::atomic<int>& peak, int value) {
  int seen = peak.load();
  while (seen < value && !peak.compare_exchange_weak(seen, value)) {
  }
}

TEST(KeptEngine, PoolThreadsRoundTripAtOnceAndFreeTheirEnginesWhenTheyEnd) {
  const JsServices services(EngineRoad(MakeConfig(kSeed, true)));
  // Engines already kept by this thread stay alive, so the baseline need not be zero.
  const int live = JsEngine::LiveCount();
  std::atomic<int> good{0};
  std::atomic<int> peak{0};
  {
    // The pool's destructor waits for its tasks and ends its threads, so the block must close
    // before the counts are read.
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int task = 0; task < 8; ++task) {
      threads::StartInPool(pool, [&, task] {
        RoundTrips(services, task, good);
        // Sampled inside the task, while its thread still holds its engine; after the block there
        // would be nothing left to see.
        RaiseTo(peak, JsEngine::LiveCount());
      });
    }
  }
  EXPECT_EQ(good.load(), 40);
  EXPECT_GT(peak.load(), live);
  EXPECT_EQ(JsEngine::LiveCount(), live);
}

TEST(KeptEngine, PlainThreadsRoundTripAtOnceAndFreeTheirEnginesWhenTheyEnd) {
  const JsServices services(EngineRoad(MakeConfig(kSeed, true)));
  const int live = JsEngine::LiveCount();
  std::atomic<int> good{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) threads.emplace_back([&, t] { RoundTrips(services, t, good); });
  // The live count means something only once every thread has ended.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(good.load(), 20);
  EXPECT_EQ(JsEngine::LiveCount(), live);
}

// The global pool's threads keep their engines until the program ends, which
// is the exit path every test run then goes through.
TEST(KeptEngine, GlobalPoolThreadsKeepTheirEnginesUntilExit) {
  const JsServices services(EngineRoad(MakeConfig(kSeed, true)));
  std::atomic<int> good{0};
  QSemaphore done;
  for (int task = 0; task < 4; ++task) {
    threads::StartInGlobalPool([&, task] {
      RoundTrips(services, task, good);
      done.release();
    });
  }
  // Blocks until all four tasks have released, since they use this test's local variables by
  // reference.
  done.acquire(4);
  EXPECT_EQ(good.load(), 20);
}

}  // namespace
}  // namespace zr::js
