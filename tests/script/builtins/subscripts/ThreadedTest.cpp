// The threaded forms: the immediate answer and the bounded waits, a caller that ends or is
// stopped while its child runs, and the workers' counters and failure log. SLEEP stands in for
// the session built-in of that name: it naps in steps and gives up when its run is aborted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "script/interpreter/Compiler.h"
#include "tests/script/builtins/subscripts/SubscriptFixture.h"
#include "tests/support/WaitUntil.h"

namespace zr::builtins::test {
namespace {

// MESSAGEBOX stands in for a dialog: answered on the main thread, the child blocked meanwhile.
std::atomic<int> askedMain{0};
void AskMain(TBuiltinCall& c) {
  QString answer;
  ++askedMain;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&answer] { answer = QStringLiteral("answered"); },
      Qt::BlockingQueuedConnection);
  c.Result.ResultString = answer;
}

// SLEEP('held') naps until the test lets go or the run stops: a call that answers while its
// child is held cannot have waited for the child, whatever the machine's speed.
std::atomic<bool> holding{false};
std::atomic<int> heldEnded{0};

void Nap(TBuiltinCall& c) {
  const bool held = c.Text(0) == u"held";
  const int total = held ? 30000 : c.Text(0).toInt();
  for (int slept = 0; slept < total && !c.Compiler.Aborted && (!held || holding); slept += 10)
    QThread::msleep(10);
  if (held) ++heldEnded;
  c.Result.ResultString = QStringLiteral("woke");
}

class ThreadedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRows(f.registry, {UntypedRow({QStringLiteral("SLEEP")}, TCountRule::Exactly, 1, {},
                                         TExceptionForm::Outer, &Nap),
                              UntypedRow({QStringLiteral("MESSAGEBOX")}, TCountRule::AtLeast, 1, {},
                                         TExceptionForm::Outer, &AskMain)});
    f.scripts.cache.insert(QStringLiteral("60"), Sleeping(500));
    f.scripts.cache.insert(QStringLiteral("62"),
                           QStringLiteral("VAR A : STRING; A := LEFTSTR('abc', 'x');"));
  }
  static QString Sleeping(int ms) {
    return QStringLiteral("VAR A : STRING; A := SLEEP('%1');").arg(ms);
  }
  // Elapsed milliseconds of one call, its answer in r.
  qint64 Timed(const char* name, const std::vector<Arg>& args, TAllResultTypeExtended& r) {
    QElapsedTimer clock;
    clock.start();
    r = f.Call(name, args);
    return clock.elapsed();
  }
  // The log as the workers left it (they write under the layer's lock).
  QStringList Logs() {
    std::lock_guard lock(f.layer.mutex);
    return f.layer.logs;
  }
  SubscriptFixture f;
};

TEST_F(ThreadedTest, AnswersAtOnceOrAfterTheWaitAsked) {
  const QByteArray held = "VAR A : STRING; A := SLEEP('held');";
  f.scripts.cache.insert(QStringLiteral("64"), QString::fromLatin1(held));
  const struct {
    const char* name;
    std::vector<Arg> args;
    qint64 atLeast;
  } atOnce[] = {
      {"EXECUTE_SCRIPT_THREADED", {S(held.constData()), S(""), S("1")}, 0},
      {"EXTERNALFUNCTION_THREADED", {S("64"), S("")}, 25},
      {"EXTERNALFUNCTION_THREADED", {S("64"), S(""), S("-1")}, 25},
      {"EXTERNALFUNCTION_THREADED", {S("64"), S(""), S("abc")}, 50},
  };
  holding = true;
  heldEnded = 0;
  for (const auto& c : atOnce) {
    SCOPED_TRACE(::testing::Message() << c.name << " " << c.args.size());
    TAllResultTypeExtended r;
    EXPECT_GE(Timed(c.name, c.args, r), c.atLeast);
    EXPECT_EQ(r.ResultString, "1, Thread Executing");
    EXPECT_TRUE(r.ResultBoolean);
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(heldEnded.load(), 0);  // answered while its child still runs
  }
  holding = false;
  EXPECT_TRUE(zr::test::WaitUntil([] { return heldEnded.load() == 4; }));

  // Asked to wait: the answer comes when the 500 ms child ends, long before the wait runs out.
  const QByteArray script = Sleeping(500).toUtf8();
  const struct {
    const char* name;
    std::vector<Arg> args;
  } waits[] = {
      {"EXTERNALFUNCTION_THREADED", {S("60"), S(""), S("60000")}},
      {"EXECUTE_SCRIPT_THREADED", {S(script.constData()), S(""), S("1"), S("0"), S("60000")}},
  };
  for (const auto& c : waits) {
    SCOPED_TRACE(c.name);
    TAllResultTypeExtended r;
    const qint64 elapsed = Timed(c.name, c.args, r);
    EXPECT_EQ(r.ResultString, "1, Thread Executing");
    EXPECT_GE(elapsed, 500);
    EXPECT_LT(elapsed, 30000);
  }
  StopSubRunWorkers();
  EXPECT_EQ(f.layer.Outstanding(), 0);
  EXPECT_EQ(f.layer.counters.ExternalFunction_Threaded.load(), 4);
}

TEST_F(ThreadedTest, ACallerEndingMidRunGetsNothingBack) {
  EXPECT_EQ(f.Call("EXTERNALFUNCTION_THREADED", {S("60"), S("")}).ResultString,
            "1, Thread Executing");
  f.compiler.reset();
  StopSubRunWorkers();
  EXPECT_EQ(f.layer.Outstanding(), 0);
}

TEST_F(ThreadedTest, StoppingAbortsTheChildAndWithItTheCaller) {
  f.scripts.cache.insert(QStringLiteral("63"), Sleeping(60000));
  QElapsedTimer clock;
  clock.start();
  f.Call("EXTERNALFUNCTION_THREADED", {S("63"), S("")});
  f.Call("EXECUTE_SCRIPT_THREADED", {S("VAR A : STRING; A := SLEEP('60000');"), S(""), S("1")});
  StopSubRunWorkers();
  // Well short of the children's minute, with room for a loaded machine.
  EXPECT_LT(clock.elapsed(), 30000);
  EXPECT_TRUE(f.compiler->Aborted.load());
  EXPECT_EQ(f.layer.Outstanding(), 0);
}

// Stopping on the main thread while the child waits for that thread's answer must not hang.
TEST_F(ThreadedTest, StoppingWhileTheChildWaitsOnTheMainThreadEnds) {
  askedMain = 0;
  QElapsedTimer clock;
  clock.start();
  f.Call("EXECUTE_SCRIPT_THREADED",
         {S("VAR A : STRING; A := MESSAGEBOX('h', 'b', 1, 0, 0);"), S(""), S("1")});
  while (askedMain.load() == 0 && clock.elapsed() < 30000) QThread::msleep(1);
  ASSERT_EQ(askedMain.load(), 1);
  StopSubRunWorkers();
  EXPECT_LT(clock.elapsed(), 30000);
  EXPECT_EQ(f.layer.Outstanding(), 0);
}

TEST_F(ThreadedTest, AScriptErrorCountsARunAnExceptionAnErrorWithItsLog) {
  f.layer.debugExternalFunctionThreadedErrors = true;
  f.Call("EXTERNALFUNCTION_THREADED", {S("62"), S(""), S("5000")});
  EXPECT_EQ(f.layer.counters.ExternalFunction_Threaded.load(), 1);
  EXPECT_EQ(f.layer.counters.ExternalFunction_Threaded_Errors.load(), 0);
  EXPECT_TRUE(Logs().isEmpty());
  EXPECT_FALSE(f.compiler->Aborted.load());

  // The worker's own object cannot be had: an exception inside the worker.
  QThread* main = QThread::currentThread();
  f.layer.lender = [&](const QString& connection, QSqlDatabase*) -> interp::IServiceObject* {
    if (QThread::currentThread() != main) throw std::runtime_error("pool exhausted");
    return f.Lend(connection);
  };
  EXPECT_EQ(f.Call("EXTERNALFUNCTION_THREADED", {S("62"), S(""), S("5000")}).ResultString,
            "1, Thread Executing");
  StopSubRunWorkers();
  EXPECT_EQ(f.layer.counters.ExternalFunction_Threaded_Errors.load(), 1);
  EXPECT_EQ(Logs(),
            (QStringList{"ExternalFunction_Threaded Exception [Count:1][Level:0]|pool exhausted|0",
                         "ExternalFunction_Threaded Exception [Count:1][Level:0]||0"}));
  EXPECT_EQ(f.layer.Outstanding(), 0);
}

}  // namespace
}  // namespace zr::builtins::test
