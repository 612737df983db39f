// Activation, version, the files gallery and the uploader offscreen against
// the simulator and its upload page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "apps/folders/windows/AccountAppletFiles.h"
#include "apps/folders/windows/AccountFilesMultiUpload.h"
#include "apps/folders/windows/AppActivation.h"
#include "apps/folders/windows/AppVersion.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/folders/AppsFoldersFixture.h"
#include "ui_AppletFileRow.h"
#include "ui_FilesUploadRow.h"

namespace zr::apps {
namespace {

using AppActivationTest = AppsFoldersTest;

// The code typed into the dialog goes out in the order, and afterwards the files under the
// session's cache folder are searched for it. Any new place that stores the code there makes this
// test fail.
TEST_F(AppActivationTest, PriceThenActivationWithTheCodeKeptOffDisk) {
  core::Login().InstallSessionCaches();
  TAppActivation dialog;
  // ID 0 has to be refused without a request. If it asked the server, that request could be
  // recorded first, and the check of element 0 against 901 below would fail.
  EXPECT_FALSE(dialog.Open(0));
  EXPECT_TRUE(Child<QLineEdit>(&dialog, "EditCode")->placeholderText().endsWith("(default 95273)"));
  dialog.show();
  ASSERT_TRUE(dialog.Prepare(901));
  EXPECT_EQ(WaitRequests("ACCOUNT_APP_ACTIVATION_DETAILS_LOAD", 1)[0].slotList,
            (QStringList{"901", "1001", "XAF", ""}));
  // WaitRequests shows that the request reached the simulator, not that its reply was used. Settle
  // waits for the global thread pool and then runs the event loop five times, so the price is in
  // the edit before it is read.
  Settle();
  EXPECT_EQ(Child<QLineEdit>(&dialog, "EditAmount")->text(), "25000");
  // With the code still empty this must stop at the alert. An order sent here would become element
  // 0 of the orders and fail the full comparison below.
  dialog.Activate();
  EXPECT_EQ(Messages().last(), "Invalid Pin Code... | Alert");
  Child<QComboBox>(&dialog, "PopupBoxDuration")->setCurrentText("10");
  Child<QLineEdit>(&dialog, "EditCode")->setText("95273");
  dialog.Activate();
  const auto orders = WaitRequests("ACCOUNT_APP_ACTIVATION_DO", 1);
  // 25000 is the price the load brought, XAF is the currency the fixture gives the session, and 10
  // and 95273 are the two entries made above.
  EXPECT_EQ(orders[0].slotList,
            (QStringList{"901", "1001", "25000", "XAF", "10", "95273", "2001", "", "", "", ""}));
  Settle();
  EXPECT_EQ(Messages().last(), "Application activated. | Server response");
  EXPECT_TRUE(dialog.Validated());
  core::Login().WritePertinentCache();
  const QString caches = core::Login().DeepCacheFolder();
  // The fixture initialises the session inside its own temporary folder. This confirms that the
  // search below reads this test's caches and not those of some other session.
  EXPECT_TRUE(caches.startsWith(dataDir.path())) << caches.toStdString();
  int written = 0;
  QDirIterator files(caches, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    // An assertion, because a file that cannot be opened would read as empty and pass the search.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("95273")) << file.fileName().toStdString();
    ++written;
  }
  EXPECT_GT(written, 0);  // the check above read the cache the session really wrote
}

TEST_F(AppActivationTest, TheCodeButtonOpensTheFinancialTab) {
  TAppActivation dialog;
  Child<QToolButton>(&dialog, "BCode")->click();
  // The fixture installs the recorder as the neighbours, so the click leaves a line of text here
  // instead of opening the real window.
  EXPECT_TRUE(recorder->Calls.contains("TChangePassword modal TabItemFinancial"));
}

TEST_F(AppActivationTest, VersionCanOnlyBeRaised) {
  TAppVersion dialog;
  EXPECT_FALSE(dialog.Open(0));
  dialog.show();
  dialog.Prepare(901);
  WaitRequests("ACCOUNT_APP_VERSION_DETAILS_LOAD", 1);
  Settle();
  EXPECT_EQ(dialog.Parts(), (QStringList{"2", "3", "0", "7"}));
  auto* minor = Child<QSpinBox>(&dialog, "SpinMinor");
  EXPECT_EQ(minor->minimum(), 3);
  minor->setValue(2);
  EXPECT_EQ(minor->value(), 3);
  minor->setValue(4);
  dialog.Complete();
  const auto saves = WaitRequests("ACCOUNT_APP_VERSION_SAVE", 1);
  QStringList expected(11, QString());
  expected[0] = "901";
  expected[1] = "2.4.0.7";
  expected[2] = "First release";
  expected[3] = "1001";
  EXPECT_EQ(saves[0].slotList, expected);
  Settle();
  EXPECT_TRUE(dialog.Validated());
}

class AppletFilesTest : public AppsFoldersTest {
 protected:
  // Both hooks stand in for other windows: one notes the chosen files and reports success, the
  // other notes the picture address without fetching it. They write to lists declared after the
  // gallery, so it must call neither while it is being built or destroyed.
  TAccountAppletFiles gallery{TAppletFilesHooks{
      [this](core::TZRImageHeader& header, qint64 AppID) {
        uploads_ << QStringLiteral("%1 %2").arg(header.FilesList->join(u',')).arg(AppID);
        return true;
      },
      [this](QLabel*, const QString& url) { urls << url; }}};
  QStringList uploads_;
  QStringList urls;
};

TEST_F(AppletFilesTest, FirstPageThenRefreshRebuildsThePager) {
  gallery.show();
  gallery.Prepare(901);
  const auto loads = WaitRequests("LOAD_APPLET_FILES_ZR", 1);
  QStringList expected(22, QString());
  expected[0] = "1001";
  expected[1] = "2001";
  expected[2] = "0";
  expected[3] = "0";
  expected[4] = "901";
  // Slot 10 carries the page: 0 on the first opening, the page number after a page button, and -1
  // when the pager is to be built anew, as on a refresh or for another application.
  expected[10] = "0";
  EXPECT_EQ(loads[0].slotList, expected);
  ASSERT_TRUE(test::WaitUntil([&] { return gallery.Rows().size() == 3; }));
  Settle();
  ASSERT_EQ(urls.size(), 2);  // report.PDF gets no picture
  EXPECT_TRUE(urls[0].endsWith("/zandorel/Pictures/ZRApplets/Applet_901/External/photo.JPG"));
  EXPECT_TRUE(gallery.Rows()[0]->Form().DescriptionText->text().contains("2048 octeds"));
  // A reply for one row out of three pages. Slot 0 is the row count, slot 1 the page count, and
  // the columns after them end each value with a backtick.
  QStringList pages(22, QString());
  pages[0] = "1";
  pages[1] = "3";
  pages[2] = "7001`";
  pages[3] = "901`";
  pages[5] = "a.txt`";
  Sim().SetReply("LOAD_APPLET_FILES_ZR", pages);
  Child<QPushButton>(&gallery, "BRefresh")->click();
  EXPECT_EQ(WaitRequests("LOAD_APPLET_FILES_ZR", 2)[1].slotList[10], "-1");
  // The row count and the loading flag are both awaited, because the pager is read straight
  // afterwards.
  ASSERT_TRUE(test::WaitUntil([&] { return gallery.Rows().size() == 1 && !gallery.Loading(); }));
  auto* bar = Child<core::windows::TFormButtons>(&gallery, "ListBoxBlocks");
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->DisplayText(), "1 / 3 Pages.");

  // Page 2, then another application: its first page, none of the old rows.
  bar->Button(3)->click();
  // Page buttons begin at index 2, so Button(3) is page 2.
  EXPECT_EQ(WaitRequests("LOAD_APPLET_FILES_ZR", 3)[2].slotList[10], "2");
  ASSERT_TRUE(test::WaitUntil([&] { return !gallery.Loading(); }));
  Sim().SetReply("LOAD_APPLET_FILES_ZR", QStringList{"0", "0"});
  gallery.Prepare(902);
  const auto other = WaitRequests("LOAD_APPLET_FILES_ZR", 4)[3].slotList;
  EXPECT_EQ(other[4], "902");
  // The gallery stood on page 2 of 901. That page must not carry over to 902, so the request has
  // to be -1 and not 2.
  EXPECT_EQ(other[10], "-1");
  ASSERT_TRUE(test::WaitUntil([&] { return gallery.Rows().empty() && !gallery.Loading(); }));
  Settle();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(bar->ShownPages().isEmpty());
}

TEST_F(AppletFilesTest, FailedRemoveShowsTheRowAgainAndDescriptionsNameTheRecord) {
  gallery.show();
  gallery.Prepare(901);
  ASSERT_TRUE(test::WaitUntil([&] { return gallery.Rows().size() == 3; }));
  Settle();
  photos->descriptionAnswer = "New text";
  gallery.EditDescription(gallery.Rows()[1]);
  // Row 1 holds record 7002. The description window gets the record's ID and the old text, and its
  // scripted answer then replaces the text in the row.
  EXPECT_TRUE(photos->calls.last().startsWith("UpdatePhotDescription 7002 Our logo"));
  EXPECT_EQ(gallery.Rows()[1]->Form().DescriptionText->text(), "New text");
  Sim().SetReply("ACCOUNT_GALLERY_REMOVE_ITEM", {"NO", "Locked."});
  Dialogs().QueueSelectAction(true);
  TAppletFileRowWidget* row = gallery.Rows()[0];
  gallery.RemoveFile(row);
  // The row is hidden before the server has answered. On a refusal the same widget is shown again,
  // so it must be kept until the reply: the pointer is still used after Settle.
  EXPECT_TRUE(row->isHidden());
  EXPECT_EQ(WaitRequests("ACCOUNT_GALLERY_REMOVE_ITEM", 1)[0].slotList, (QStringList{"7001", ""}));
  Settle();
  EXPECT_FALSE(row->isHidden());
}

class UploaderTest : public AppsFoldersTest {
 protected:
  // A picture's name on a picture's first bytes: the platform refuses a
  // ".png" that is none.
  QString File(const QString& name, int size) {
    QFile file(QDir(dir.path()).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray data(size, 'z');
    // Eight bytes replace eight, so a file of at least that length keeps the size asked for, on
    // which the registration test relies. The file is closed as the function returns, before the
    // uploader opens it.
    if (name.endsWith(u".png")) data.replace(0, 8, QByteArray("\x89PNG\r\n\x1A\n", 8));
    file.write(data);
    return file.fileName();
  }
  void Start(const QStringList& files, qint64 appID) {
    // This header is gone once Start returns, while the uploads go on, so the uploader must have
    // taken what it needs from it by then.
    core::TZRImageHeader header(core::Login());
    *header.FilesList = files;
    uploader.show();
    uploader.Prepare(header, appID);
  }
  // Declared before the uploader and so destroyed after it: the files stay on disk for as long as
  // the uploader exists.
  QTemporaryDir dir;
  TAccountFilesMultiUpload uploader;
};

TEST_F(UploaderTest, FiveFilesThreeAtATimeThenTheAlert) {
  // Long enough that the first three overlap even on a loaded machine.
  uploads->delayMs = 3000;
  QStringList files;
  for (int i = 0; i < 5; ++i) files << File(QStringLiteral("f%1.png").arg(i), 100 + i);
  Start(files, 77);
  // Five files, three at a time, with a delay of three seconds each take two rounds, about six
  // seconds. The long limit leaves room for a slow machine.
  ASSERT_TRUE(test::WaitUntil([&] { return uploader.CounterText() == "5 / 5"; }, 60000));
  EXPECT_EQ(uploads->peak.load(), 3);
  const auto posts = RequestsOf("UPLOAD");
  ASSERT_EQ(posts.size(), 5u);
  // Uploads that overlap may arrive in any order, so each post is checked for its form and not for
  // a particular file.
  for (const auto& post : posts) {
    ASSERT_EQ(post.slotList.size(), 2);
    EXPECT_TRUE(post.slotList[0].startsWith("uploadfile;filename=f"));
    EXPECT_TRUE(post.slotList[0].contains(";type=multipart/form-data;"));
    EXPECT_EQ(post.slotList[1], "appid=77");
  }
  EXPECT_TRUE(uploader.AlertRunning());
}

TEST_F(UploaderTest, RegistrationOfTheArrivedFiles) {
  // Registered to the demo's shop application: the platform knows no other.
  Start({File("a.pdf", 1024), File("b.png", 2048)}, 901);
  ASSERT_TRUE(test::WaitUntil([&] { return uploader.CounterText() == "2 / 2"; }));
  uploader.Complete();
  const auto saves = WaitRequests("SAVE_APPLET_FILES_ZR", 1);
  QStringList expected(11, QString());
  expected[0] = "901";
  expected[1] = "2";
  expected[2] = "a.pdf`b.png`";
  // Names and sizes are parallel lists, each value ended by a backtick: a.pdf goes with 1024 and
  // b.png with 2048.
  expected[3] = "1024`2048`";
  expected[4] = "1001";
  expected[5] = "2001";
  EXPECT_EQ(saves[0].slotList, expected);
  Settle();
  EXPECT_TRUE(uploader.Validated());
  EXPECT_EQ(Dialogs().CallsOf("ShowPlainMessage").back().Texts.value(0), "Files registered.");
}

TEST_F(UploaderTest, AFailedUploadOffersReload) {
  uploads->status = 500;
  Start({File("a.pdf", 10)}, 77);
  ASSERT_TRUE(test::WaitUntil([&] {
    // The size is tested first, so row 0 is not asked for before it exists.
    return uploader.Model().Size() == 1 && uploader.Model().Row(0).State == TUploadState::Failed;
  }));
  Settle();
  EXPECT_FALSE(uploader.RowWidget(0)->Form().BPausePlay->isHidden());
  EXPECT_EQ(uploader.RowWidget(0)->Form().ImageUploadEnd->property("Picture").toString(),
            "ImageNO");
  uploader.Complete();
  EXPECT_EQ(Messages().last(), "Photo Upload not completed. | Alert");
  // The page must accept uploads again before the click, because the click sends the file a second
  // time.
  uploads->status = 200;
  uploader.RowWidget(0)->Form().BPausePlay->click();
  ASSERT_TRUE(test::WaitUntil([&] { return uploader.CounterText() == "1 / 1"; }));
}

}  // namespace
}  // namespace zr::apps
