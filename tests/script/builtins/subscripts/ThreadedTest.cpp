// The threaded forms: the immediate answer and the bounded waits, a caller that ends or is
// stopped while its child runs, and the workers' counters and failure log. SLEEP stands in for
// the session built-in of that name: it naps in steps and gives up when its run is aborted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <stdexcept>

#include "script/interpreter/Compiler.h"
#include "tests/script/builtins/subscripts/SubscriptFixture.h"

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

void Nap(TBuiltinCall& c) {
  const int total = c.Text(0).toInt();
  for (int slept = 0; slept < total && !c.Compiler.Aborted; slept += 10) QThread::msleep(10);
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
    QMutexLocker lock(&f.layer.mutex);
    return f.layer.logs;
  }
  SubscriptFixture f;
};

TEST_F(ThreadedTest, AnswersAtOnceOrAfterTheWaitAsked) {
  const QString child = Sleeping(500);
  const QByteArray script = child.toUtf8();
  const struct {
    const char* name;
    std::vector<Arg> args;
    qint64 atLeast, below;
  } cases[] = {
      // The bounds leave room for the sanitizers' slower runs; the child sleeps 500 ms.
      {"EXECUTE_SCRIPT_THREADED", {S(script.constData()), S(""), S("1")}, 0, 250},
      {"EXTERNALFUNCTION_THREADED", {S("60"), S("")}, 25, 250},
      {"EXTERNALFUNCTION_THREADED", {S("60"), S(""), S("-1")}, 25, 250},
      {"EXTERNALFUNCTION_THREADED", {S("60"), S(""), S("abc")}, 50, 300},
      {"EXTERNALFUNCTION_THREADED", {S("60"), S(""), S("2000")}, 500, 1900},
      {"EXECUTE_SCRIPT_THREADED",
       {S(script.constData()), S(""), S("1"), S("0"), S("2000")},
       500,
       1900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << " " << c.args.size());
    TAllResultTypeExtended r;
    const qint64 elapsed = Timed(c.name, c.args, r);
    EXPECT_EQ(r.ResultString, "1, Thread Executing");
    EXPECT_TRUE(r.ResultBoolean);
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_GE(elapsed, c.atLeast);
    EXPECT_LT(elapsed, c.below);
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
  EXPECT_LT(clock.elapsed(), 5000);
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
  while (askedMain.load() == 0 && clock.elapsed() < 5000) QThread::msleep(1);
  ASSERT_EQ(askedMain.load(), 1);
  StopSubRunWorkers();
  EXPECT_LT(clock.elapsed(), 5000);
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
