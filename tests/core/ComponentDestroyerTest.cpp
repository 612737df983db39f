// The component destroyer writes the signed-in account's answers, and only
// then; its cycle keeps going after a failing step.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "core/login/Login.h"
#include "core/login/SessionCaches.h"
#include "core/threads/ComponentDestroyer.h"
#include "tests/support/TempDataDir.h"

namespace zr::core {
namespace {

// Runs a real TZRComponentDestroyer against the shared Login() and looks at the files it leaves.
// SetUp puts one answered and one unanswered entry into the ordinary cache, and a test chooses
// whether an account is signed in before RunCycles starts the thread. TearDown clears the
// identity, because Login() outlives the test and the next one may rely on having no account.
class ComponentDestroyerTest : public test::DataDirTest {
 protected:
  void SetUp() override {
    Login().Initialise();
    Login().Caches().Ordinary().ZRUpdateCacheData(-1, 0, {}, {"OK", "first"}, 1);
    Login().Caches().Ordinary().ZRUpdateCacheData(-1, 0, {}, {}, 1);  // no answer: an empty file
  }
  void TearDown() override { Login().Identity.Set({}); }

  // Runs the destroyer until `cycles` cycles are done.
  void RunCycles(int cycles, std::function<void()> hook = {}) {
    TZRComponentDestroyer destroyer({5, 5}, std::move(hook));
    destroyer.StartLowest();
    QElapsedTimer clock;
    clock.start();
    while (destroyer.CyclesDone() < cycles && clock.elapsed() < 5000) QThread::msleep(5);
    // Stopped before the assertion, which may return early, so the hook no longer runs once the
    // caller's variables are gone.
    destroyer.Stop();
    ASSERT_GE(destroyer.CyclesDone(), cycles);
  }
};

TEST_F(ComponentDestroyerTest, WritesTheSignedInAccountsAnswers) {
  Login().Identity.Edit([](TSessionIdentity& id) { id.AccountID = 57; });
  int calls = 0;
  RunCycles(2, [&] {
    // Throws in the first call only; reaching two cycles shows that the loop survived it.
    if (++calls == 1) throw std::runtime_error("image step failed");
  });
  const QDir account(Login().AccountCacheFolder(57));
  QFile received(account.filePath("_0.txt"));
  ASSERT_TRUE(received.open(QIODevice::ReadOnly));
  EXPECT_EQ(received.readAll(), "OK\r\nfirst\r\n");
  EXPECT_TRUE(QFile::exists(account.filePath("0.txt")));
  QFile unanswered(account.filePath("_1.txt"));
  ASSERT_TRUE(unanswered.open(QIODevice::ReadOnly));
  EXPECT_EQ(unanswered.readAll(), "");
}

TEST_F(ComponentDestroyerTest, NoAccountNoFile) {
  RunCycles(2);
  // Without an account, neither a folder named "0" nor any other may appear.
  EXPECT_FALSE(QDir(Login().DeepCacheFolder()).exists("0"));
  EXPECT_TRUE(
      QDir(Login().DeepCacheFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace zr::core
