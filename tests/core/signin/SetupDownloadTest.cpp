// The setup download: the transfer, its cancel, the safe unpacking, and the
// window's road from the confirmation to the opened folder.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/login/Login.h"
#include "core/signin/SetupDownload.h"
#include "core/signin/windows/ClientMain1.h"
#include "platform/settings/Settings.h"
#include "platform/zip/Zip.h"
#include "tests/core/signin/SignInSimFixture.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::signin {
namespace {

// Serves one archive over plain HTTP on loopback; `held` sends its first half
// and holds the rest until the client gives up or the server ends, so a
// transfer stays in progress for as long as a test needs it.
class ArchiveServer {
 public:
  // The handler captures `this`, so the server object has to outlive the requests it serves. The
  // port is bound before the thread starts, so port_ is already set when Url() is called, and the
  // constructor returns only once the server is running. The route is written with a plain space
  // because the server matches the decoded path, while Url() has to send %20.
  ArchiveServer(QByteArray archive, bool held) : archive_(std::move(archive)) {
    server_.Get("/download/Zandorel Setup.zip", [this, held](const httplib::Request&,
                                                             httplib::Response& res) {
      if (!held) {
        res.set_content(archive_.toStdString(), "application/zip");
        return;
      }
      // The provider is called again with a growing offset until archive_.size() bytes have gone
      // out.
      res.set_content_provider(
          archive_.size(), "application/zip",
          [this](size_t offset, size_t, httplib::DataSink& sink) {
            const size_t half = archive_.size() / 2;
            // For an archive of 1000 bytes the first call sends bytes 0 to 499; the next one
            // arrives with offset 500 and waits below.
            if (offset == 0) return sink.write(archive_.constData(), half);
            std::unique_lock lock(mutex_);
            // The predicate also covers a release that came before the wait began. Without any
            // release the rest is sent after 30 seconds.
            released_.wait_for(lock, std::chrono::seconds(30), [this] { return release_; });
            return sink.write(archive_.constData() + offset, archive_.size() - offset);
          });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ArchiveServer() {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    // The release has to come first: the listening thread ends only after its running handlers do,
    // so a provider still holding its half could keep join() waiting for up to 30 seconds.
    server_.stop();
    thread_.join();
  }
  QString Url() const {
    return QStringLiteral("http://127.0.0.1:%1/download/Zandorel%20Setup.zip").arg(port_);
  }

 private:
  // Not changed after construction, so the server's threads read it without the mutex.
  QByteArray archive_;
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  // Guarded by mutex_.
  bool release_ = false;
  int port_ = 0;
};

// A zip holding "ZandorelSetup.exe" and "docs/readme.txt".
QByteArray SetupArchive(const QString& work) {
  QDir(work).mkpath("content/docs");
  QFile exe(work + "/content/ZandorelSetup.exe");
  EXPECT_TRUE(exe.open(QIODevice::WriteOnly));
  exe.write(QByteArray(64 * 1024, 'x'));
  exe.close();
  // Executable before packing, so the later check for a missing execute bit is not met merely
  // because the source had none.
  exe.setPermissions(exe.permissions() | QFile::ExeOwner);
  QFile readme(work + "/content/docs/readme.txt");
  EXPECT_TRUE(readme.open(QIODevice::WriteOnly));
  readme.write("Zandorel setup");
  readme.close();
  // The archive is written beside "content", not inside it, so it cannot take itself in. An empty
  // return is the success case.
  EXPECT_TRUE(zip::AddZip(work + "/setup.zip", work + "/content").isEmpty());
  QFile archive(work + "/setup.zip");
  EXPECT_TRUE(archive.open(QIODevice::ReadOnly));
  return archive.readAll();
}

class SetupDownloadTest : public test::SignInSimTest {
 protected:
  // Holds the source files and archives; the session's own data lives in dataDir.
  QTemporaryDir work;
};

TEST_F(SetupDownloadTest, DownloadsWritesAndUnpacksWithoutRunningAnything) {
  ArchiveServer server(SetupArchive(work.path()), false);
  const QString folder = DownloadFolder();
  EXPECT_TRUE(folder.startsWith(dataDir.path()));
  TDownload download(server.Url(), folder + "/Zandorel.zip");
  // The spies are attached before Start(), so an early signal is not lost.
  QSignalSpy done(&download, &TDownload::Downloaded);
  QSignalSpy progress(&download, &TDownload::Work);
  download.Start();
  ASSERT_TRUE(WaitFor([&] { return done.size() == 1; }));
  EXPECT_FALSE(progress.isEmpty());
  ASSERT_TRUE(ExtractSetupArchive(folder + "/Zandorel.zip", folder));
  // A successful unpacking removes the archive; the refused one further down is kept.
  EXPECT_FALSE(QFile::exists(folder + "/Zandorel.zip"));
  EXPECT_TRUE(QFile::exists(folder + "/docs/readme.txt"));
  EXPECT_FALSE(QFileInfo(folder + "/ZandorelSetup.exe").isExecutable());
  // Private to the user: no group or other bits.
  constexpr auto kOthers = QFileDevice::Permissions(0x0077);
  // An ordinary file with mode 0644 would leave 0x0044 here, the read bits of group and others.
  EXPECT_EQ(QFileInfo(folder + "/ZandorelSetup.exe").permissions() & kOthers, 0);
  EXPECT_EQ(QFileInfo(folder + "/docs").permissions() & kOthers, 0);
}

TEST_F(SetupDownloadTest, ATamperedArchiveLeavesTheFolderAsItWas) {
  QByteArray tampered = SetupArchive(work.path());
  // The CRC in the central directory record, 30 bytes before the entry's name.
  const qsizetype at = tampered.lastIndexOf("docs/readme.txt") - 30;
  // The last match of the name lies in the central directory, which follows the entries' data. A
  // record there has its CRC at byte 16 and its name at byte 46, hence the 30. XOR with a non-zero
  // value changes the byte whatever it held.
  tampered[at] = char(tampered[at] ^ 0x55);
  const QString folder = work.filePath("out");
  QDir().mkpath(folder);
  QFile kept(folder + "/kept.txt");
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("mine");
  kept.close();
  const QString archive = work.filePath("Zandorel.zip");
  QFile file(archive);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(tampered);
  file.close();
  EXPECT_FALSE(ExtractSetupArchive(archive, folder));
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"kept.txt"});
  // This looks in the parent of `folder`, so a hidden unpacking folder left beside the target
  // would be found too.
  EXPECT_EQ(QDir(work.path()).entryList({".*unpacking*"}, QDir::AllEntries | QDir::Hidden),
            QStringList{});
}

TEST_F(SetupDownloadTest, ABodyPastTheBoundFailsTheDownload) {
  ArchiveServer server(SetupArchive(work.path()), true);
  // Set before Start(), so the bound is in place for the whole transfer.
  settings::Settings::instance().SetDeployment("HttpMaxBodyBytes", "100");
  TDownload download(server.Url(), work.filePath("Zandorel.zip"));
  QSignalSpy failed(&download, &TDownload::Failed);
  download.Start();
  ASSERT_TRUE(WaitFor([&] { return failed.size() == 1; }));
  EXPECT_EQ(failed[0][0].toString(), "reply larger than 100 bytes");
  EXPECT_FALSE(QFile::exists(work.filePath("Zandorel.zip")));
  // Settings is one instance for the whole process; without this the small bound would also apply
  // to later tests.
  settings::Settings::instance().SetDeployment("HttpMaxBodyBytes", "");
}

TEST_F(SetupDownloadTest, ANonZipArchiveIsRefusedAndKept) {
  const QString archive = work.filePath("Zandorel.zip");
  QFile file(archive);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html>not found</html>");
  file.close();
  EXPECT_FALSE(ExtractSetupArchive(archive, work.filePath("out")));
  EXPECT_TRUE(QFile::exists(archive));
}

TEST_F(SetupDownloadTest, ACancelStopsAtTheNextBlockAndClearsDownloading) {
  ArchiveServer server(SetupArchive(work.path()), true);
  // No window takes part here, so the test raises the flag itself; the wait further down ends when
  // the cancelled transfer lowers it.
  Login().Downloading = true;
  TDownload download(server.Url(), work.filePath("Zandorel.zip"));
  QSignalSpy done(&download, &TDownload::Downloaded);
  QSignalSpy failed(&download, &TDownload::Failed);
  QSignalSpy progress(&download, &TDownload::Work);
  download.Start();
  // Progress shows that the first part has arrived. The server holds back the second half, so the
  // cancel falls in the middle of the transfer.
  ASSERT_TRUE(WaitFor([&] { return !progress.isEmpty(); }));
  Login().StopDownloading = true;
  ASSERT_TRUE(WaitFor([] { return !Login().Downloading; }));
  // Delivers signals that are still queued, so a late Downloaded or Failed would reach the spies
  // before they are checked.
  Settle();
  EXPECT_FALSE(Login().StopDownloading);
  EXPECT_TRUE(done.isEmpty());
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_FALSE(QFile::exists(work.filePath("Zandorel.zip")));
}

TEST_F(SetupDownloadTest, TheWindowAsksThenUnpacksAndOpensTheFolder) {
  ArchiveServer server(SetupArchive(work.path()), false);
  settings::Settings::instance().SetDeployment("SetupArchiveUrl", server.Url());
  auto dialogs = std::make_shared<windows::TScriptedDialogProvider>();
  windows::TScopedDialogProvider scoped(dialogs);
  QList<QUrl> opened;
  TClientMain1Context context;
  context.ExtractionPauseMs = 1;
  // Stands in for the desktop's opener: it records the address, and its result tells the window
  // whether opening worked.
  context.OpenUrl = [&](const QUrl& url) {
    opened << url;
    return true;
  };
  TClientMain1 window(std::move(context));

  // No answer is queued yet, and the scripted dialog then counts as declined.
  window.ImageDownloadClick();  // declined
  EXPECT_FALSE(Login().Downloading);
  EXPECT_EQ(dialogs->CallsOf("SelectAction").at(0).Texts.value(0), "Download new version?");

  dialogs->QueueSelectAction(true);
  window.ImageDownloadClick();
  EXPECT_TRUE(Login().Downloading);
  auto* label = window.findChild<QLabel*>("LabelDownload");
  // `opened` is checked without a further wait, so the window has to open the folder no later than
  // in the event-loop turn that sets this text.
  ASSERT_TRUE(WaitFor([&] { return label->text() == "Zandorel Installed!"; }));
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(DownloadFolder())});
  EXPECT_TRUE(QFile::exists(DownloadFolder() + "/ZandorelSetup.exe"));
  EXPECT_TRUE(Login().Downloading) << "replies stay ignored after a finished download";
  settings::Settings::instance().SetDeployment("SetupArchiveUrl", {});
}

TEST_F(SetupDownloadTest, TheWindowsButtonsSayWhyNothingHappened) {
  auto dialogs = std::make_shared<windows::TScriptedDialogProvider>();
  windows::TScopedDialogProvider scoped(dialogs);
  QList<QUrl> tried;
  TClientMain1Context context;
  context.OpenUrl = [&](const QUrl& url) {
    tried << url;
    // False plays a desktop without a browser, which the window has to report in a message.
    return false;
  };
  TClientMain1 window(std::move(context));
  const char* links[] = {"ImageWebLink", "ImageDevLink", "ImageIosLink", "ImageAndroidLink"};
  for (const char* name : links) {
    window.findChild<QPushButton*>(name)->click();
    // An assertion, not an expectation: back() on an empty list below would be undefined.
    ASSERT_FALSE(dialogs->CallsOf("ShowMessage").empty()) << name;
    const QString shown = dialogs->CallsOf("ShowMessage").back().Texts.value(0);
    EXPECT_TRUE(shown.contains(tried.back().toDisplayString()) && shown.contains("no web browser"))
        << name << ": " << shown.toStdString();
  }
  // One message for each link, counted before the about box adds its own.
  EXPECT_EQ(dialogs->CallsOf("ShowMessage").size(), 4u);

  window.findChild<QPushButton*>("ImageAbout")->click();
  EXPECT_TRUE(dialogs->CallsOf("ShowMessage").back().Texts.value(0).contains("Version : 33"));

  window.WithdrawCode();
  // The window is not shown in this test, so isVisible() would be false for each child; isHidden()
  // tells what the window itself asked for.
  EXPECT_FALSE(window.findChild<QWidget*>("PanelReload")->isHidden());
  EXPECT_TRUE(window.findChild<QWidget*>("ImageNoQR")->isHidden())
      << "the reload button never covers the placeholder";
  window.findChild<QPushButton*>("ImageReload")->click();
  EXPECT_FALSE(window.findChild<QWidget*>("ImageNoQR")->isHidden());
}

TEST_F(SetupDownloadTest, AFailedDownloadIsToldAndTheWindowKeepsItsSize) {
  // Nothing is expected to listen on port 1 of loopback, so the connection is refused without a
  // server in the test.
  settings::Settings::instance().SetDeployment("SetupArchiveUrl",
                                               "http://127.0.0.1:1/Zandorel.zip");
  auto dialogs = std::make_shared<windows::TScriptedDialogProvider>();
  windows::TScopedDialogProvider scoped(dialogs);
  TClientMain1 window(TClientMain1Context{});
  window.show();
  // The code's arrival changes the window's layout: it comes first.
  auto* code = window.findChild<QWidget*>("PaintBoxQR");
  ASSERT_TRUE(WaitFor([&] { return code->isVisible(); }));
  Settle();
  // At its smallest size the window has no slack, so a download panel needing more room would
  // force it to grow and the comparisons below would notice.
  window.resize(window.minimumSizeHint());
  Settle();
  const QSize before = window.size();
  dialogs->QueueSelectAction(true);
  window.ImageDownloadClick();
  window.layout()->activate();  // the panel's room, before the failure can arrive
  EXPECT_EQ(window.size(), before);
  ASSERT_TRUE(WaitFor([&] { return !dialogs->CallsOf("ShowMessage").empty(); }));
  Settle();
  const QString shown = dialogs->CallsOf("ShowMessage")[0].Texts.value(0);
  // The fixed opening is 41 characters long, so a longer text means that a reason follows it.
  EXPECT_TRUE(shown.startsWith("The new version could not be downloaded: ") && shown.size() > 41)
      << shown.toStdString();
  // A failure lowers the flag again, whereas a finished download leaves it raised.
  EXPECT_FALSE(Login().Downloading);
  EXPECT_TRUE(window.findChild<QWidget*>("PanelDownloadSupport")->isHidden());
  EXPECT_EQ(window.size(), before);
  window.hide();
  settings::Settings::instance().SetDeployment("SetupArchiveUrl", {});
}

}  // namespace
}  // namespace zr::core::signin
