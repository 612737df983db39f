// The internet photo's cache and refresh, and the threaded job with its
// indicator.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include "core/images/InternetPhoto.h"
#include "core/images/ThreadedExecute.h"
#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "tests/core/images/FakePicture.h"
#include "tests/core/images/PrivateFile.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/PicturesRoute.h"

namespace zr::test {
namespace {

using namespace core;

// Writes each call down as a word in one list. Comparing the whole list checks the order and
// catches calls too many as well as calls missing.
class FakeIndicator final : public QObject, public IBusyIndicator {
 public:
  QObject* Object() override { return this; }
  void SetEnabled(bool enabled) override { calls << (enabled ? "enable" : "disable"); }
  void SetVisible(bool visible) override { calls << (visible ? "show" : "hide"); }
  QStringList calls;
};

// The pool is waited for first, then the events are processed. The other way round, whatever a job
// posts to this thread as it ends would still be waiting in the queue.
void Settle() {
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
}

TEST(ThreadedExecute, JobIndicatorAndOfflineCases) {
  struct Case {
    const char* name;
    bool online;
    bool withJob;
    bool display;
    bool ran;
    QStringList indicator;
    int noJobMessages;
  };
  // Offline, the indicator is switched off without having been on. Online without a job, it goes
  // through its full cycle and one message box is added.
  const Case cases[] = {
      {"runs with its arguments", true, true, true, true, {"enable", "show", "disable", "hide"}, 0},
      {"indicator kept hidden", true, true, false, true, {"enable", "disable"}, 0},
      {"offline: skipped, indicator off", false, true, true, false, {"disable", "hide"}, 0},
      {"no job: the message box",
       true,
       false,
       true,
       false,
       {"enable", "show", "disable", "hide"},
       1},
  };
  auto dialogs = std::make_shared<windows::TScriptedDialogProvider>();
  windows::TScopedDialogProvider scoped(dialogs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The provider is shared by all rows, so its record is emptied to count only this row's
    // messages.
    dialogs->Clear();
    Login().InternetConnection = c.online;
    FakeIndicator indicator;
    // Atomic because the job may set it on a pool thread while the test reads it here.
    std::atomic<bool> ran{false};
    QString caption;
    auto* job = new TZRThreadedExecute(Login());
    if (c.withJob)
      job->ActionJob.OnExecute = [&](const TActionJob& action) {
        // Becomes true only if the job ran and also got the Tag of 7 set below.
        ran = action.Tag == 7;
        caption = action.Caption;
        // Thrown after the values are recorded. The rows with a job still expect "disable" at the
        // end, so an exception must neither escape nor leave the indicator running.
        throw std::runtime_error("swallowed");
      };
    job->ActionJob.Tag = 7;
    job->ActionJob.Caption = QStringLiteral("refresh");
    job->ImageLoading = &indicator;
    job->DisplayLoading = c.display;
    job->Start();
    Settle();
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(indicator.calls, c.indicator);
    const auto shown = dialogs->CallsOf(QStringLiteral("ShowMessage"));
    ASSERT_EQ(int(shown.size()), c.noJobMessages);
    if (!shown.empty()) {
      EXPECT_EQ(shown[0].Texts.at(0), QLatin1String(kNoJobText));
    }
  }
  // Login() is shared with the other tests, so the connection is put back whatever the last row
  // set.
  Login().InternetConnection = true;
}

// Serves a real PNG from a temporary folder through the simulator. `pictures` is shared with the
// route, so a test can change the folder while the simulator runs.
class InternetPhotoTest : public SimTest {
 protected:
  void SetUp() override {
    Login().Initialise();
    SimTest::SetUp();
    pictures->folder = fixtures.path();
    Sim().AddGetRoute(sim::kPicturesRoutePrefix, sim::MakePicturesRoute(pictures));
    // It has to be a picture that can be decoded, because FakePicture refuses a file QImage cannot
    // read.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(fixtures.filePath("logo.png")));
  }
  QString Address(const QString& tail) const {
    return QStringLiteral("http://%1/zandorel/Pictures/%2")
        .arg(const_cast<InternetPhotoTest*>(this)->Sim().HostPort(), tail);
  }
  QString CacheFolder() const { return Login().LocalDataPath() + "Zandorel/System/Cache/Files/"; }

  TempDataDir dataDir;
  QTemporaryDir fixtures;
  std::shared_ptr<sim::PicturesSettings> pictures = std::make_shared<sim::PicturesSettings>();
  QObject form;
};

TEST_F(InternetPhotoTest, NothingUntilTheDownloadThenTheCachedCopyAtOnce) {
  FakePicture picture(&form, QStringLiteral("ImageBanner"));
  {
    TInternetPhoto photo(Login(), &picture, Address("logo.png"));
    // Nothing is cached yet, so the constructor has nothing to show. The picture comes while
    // wait() runs the event loop, which is why the spy can be attached this late.
    EXPECT_TRUE(picture.loads.isEmpty());
    QSignalSpy finished(&photo, &TInternetPhoto::Finished);
    ASSERT_TRUE(finished.wait(5000));
    // The first at(0) picks the first signal, the second its argument: true for a download that
    // succeeded.
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(picture.loads, QStringList{photo.CacheFile()});
    EXPECT_TRUE(photo.CacheFile().startsWith(CacheFolder()));
    EXPECT_TRUE(IsPrivateFile(photo.CacheFile()));
  }
  picture.loads.clear();
  pictures->folder = QStringLiteral("/nonexistent");  // the refresh fails: the copy stays
  TInternetPhoto again(Login(), &picture, Address("logo.png"));
  // The same address leads to the same cache file, so the copy is shown in the constructor, before
  // any event has been processed.
  EXPECT_EQ(picture.loads.size(), 1);
  QSignalSpy finished(&again, &TInternetPhoto::Finished);
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_FALSE(finished.at(0).at(0).toBool());
  // The failed refresh reports false and does not load again, so the count stays at 1.
  EXPECT_EQ(picture.loads.size(), 1);
}

TEST(InternetPhotoNames, NamesStayInTheCacheFolder) {
  // The addresses try to leave the folder with plain parent steps, a bare "..", percent-encoded
  // slashes, and one only has a space in it. The result must be a plain file name without a slash
  // or a leading dot.
  for (const QString& address :
       {QStringLiteral("http://h/a/../../../etc/passwd"), QStringLiteral("http://h/.."),
        QStringLiteral("http://h/x/..%2F..%2Fy"), QStringLiteral("http://h/pic ture.png")}) {
    const QString name = InternetPhotoCacheName(address);
    EXPECT_FALSE(name.contains(u'/')) << qPrintable(address);
    EXPECT_NE(name, u"..");
    EXPECT_FALSE(name.startsWith(u'.')) << qPrintable(address);
  }
  // Both addresses end in x.png. If the host were not part of the name, one site's photo would be
  // shown for the other.
  EXPECT_NE(InternetPhotoCacheName("http://a/x.png"), InternetPhotoCacheName("http://b/x.png"));
  EXPECT_EQ(InternetPhotoUrl("http://h/pic ture.png"), u"http://h/pic%20ture.png");
}

}  // namespace
}  // namespace zr::test
