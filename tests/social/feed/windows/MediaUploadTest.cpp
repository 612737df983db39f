// The media upload item against the simulator: the post, the record, the
// move into the media cache and the refusals that keep it on screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>

#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/feed/windows/DataRepeaterMediaUpload.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/UploadsRoute.h"

namespace zr::social::feed {
namespace {

// Runs upload items against the simulator and checks what they send, what they report and where
// the wave file ends up. SetUp() writes a small temporary file, CommentWave() describes it in a
// header, and Item() builds the upload item with its controls under the shared owner frame. A test
// starts the item with SavePhotoTempStart() or Complete(), then waits for a request or a state
// change before it asserts. The upload and the record are two separate steps, so a test can make
// either one fail by itself.
class MediaUploadTest : public test::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(table);
    Sim().SetCommands(*table);
    Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
    test::SetDemoIdentity();
    uploads = sim::RegisterUploads(Sim(), ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(uploads);
    // Opening a QFile for writing does not create missing folders, so Temps must exist before the
    // wave is opened.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Temps"));
    wave = QDir(dir.path()).filePath("Temps/ZRAudio_g1.wav");
    QFile file(wave);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The local QFile closes and flushes when SetUp() returns, so all 4096 bytes are on disk
    // before a test body uploads them.
    file.write(QByteArray(4096, 'w'));
  }
  void TearDown() override {
    // The test's item is a local and is already destroyed here. Pool tasks that outlive it finish
    // first, then the events they queued are delivered, all while the simulator and the fixture's
    // members still exist.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    SimTest::TearDown();
  }

  // The comment wave of the acceptance example.
  core::TZRImageHeader CommentWave() const {
    // The header is made from the session login, so SetDemoIdentity() has to run before this.
    core::TZRImageHeader header(core::Login());
    header.ItemID = 1001;
    header.ItemType = 1;
    header.AlbumID = 701;
    header.GalleryDescription = "Wave";
    header.SetAsComment = true;
    header.SetAsMessenger = true;
    // With this flag on, the record follows the upload without a click. Tests that need to act
    // between the two steps turn it off.
    header.MediaAutoSave = true;
    header.MediaShowSave = true;
    header.MediaFileName = wave;
    return header;
  }
  std::unique_ptr<TDataRepeaterMediaUpload> Item(const core::TZRImageHeader& header) {
    TMediaUploadOptions options;
    options.UploadUrl = "http://" + Sim().HostPort() + sim::kPhotoUploadsRoutePath;
    options.MediaCache = QDir(dir.path()).filePath("Cache");
    options.WaitMs = 0;
    return std::make_unique<TDataRepeaterMediaUpload>(header, &owner, options);
  }
  // Searches the whole owner frame and returns the first match, or null if there is none. Keep one
  // live item per search, because every item is built under the same frame.
  QPushButton* Button(const char* name) {
    return owner.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static void Settle() {
    QThreadPool::globalInstance()->waitForDone();
    // Handling one event can queue another, hence several passes once the pool is idle.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  QStringList Messages() {
    QStringList texts;
    // Joins the parts of one dialog call, so a text and its caption read as "Comment wave not
    // posted. | Alert".
    for (const auto& call : dialogs->CallsOf("ShowMessage")) texts << call.Texts.join(" | ");
    return texts;
  }

  QTemporaryDir dir;
  QString wave;
  QFrame owner;
  // Shared with the simulator's upload route, so a test can change the status or the delay after
  // SetUp().
  std::shared_ptr<sim::UploadsSettings> uploads;
  std::shared_ptr<core::windows::TScriptedDialogProvider> dialogs =
      std::make_shared<core::windows::TScriptedDialogProvider>();
  // Must stay declared after dialogs: it is initialised from it and, as members are destroyed in
  // reverse order, ends before it.
  core::windows::TScopedDialogProvider scoped{dialogs};
};

TEST_F(MediaUploadTest, CommentWavePostsOnePartThenRecordsAndMovesIntoTheCache) {
  auto item = Item(CommentWave());
  item->SetLink(4, 9001);
  item->SavePhotoTempStart();
  // The record is sent after the upload, so once it has arrived the upload request can be
  // inspected too.
  ASSERT_TRUE(test::WaitUntil([&] { return RequestsOf("SAVE_MEDIA_ZR").size() == 1; }));
  const auto posts = RequestsOf("UPLOAD");
  ASSERT_EQ(posts.size(), 1u);
  ASSERT_EQ(posts[0].slotList.size(), 1);  // no application field
  EXPECT_TRUE(posts[0].slotList[0].startsWith("uploadfile;filename=ZRAudio_g1.wav;"));

  // Starts with 32 empty slots and fills in the known ones. Comparing the whole list therefore
  // also proves that unlisted slots, such as 0 and 5, are sent empty.
  QStringList expected(32);
  const std::vector<std::pair<int, QString>> filled = {{1, "1"},
                                                       {2, "1001"},
                                                       {3, "1"},
                                                       {4, "1"},
                                                       {6, "1001"},
                                                       {7, "0"},
                                                       {8, "701"},
                                                       {10, "2001"},
                                                       {11, "1"},
                                                       {16, "Wave"},
                                                       {18, "0"},
                                                       {20, "0"},
                                                       {23, "ZRAudio_g1.wav"},
                                                       {24, "1001"},
                                                       {25, "2001"},
                                                       {26, "0"},
                                                       {27, "0"},
                                                       {28, "2000"},
                                                       {29, "9001"},
                                                       {30, "4"}};
  // The two SetLink() values arrive swapped in order: 9001 in slot 29 and 4 in slot 30. Slot 23
  // carries the bare file name, not the path.
  for (const auto& [slot, text] : filled) expected[slot] = text;
  EXPECT_EQ(RequestsOf("SAVE_MEDIA_ZR")[0].slotList, expected);

  // The record reaching the simulator does not mean its reply has been handled, so the move into
  // the cache needs a wait of its own. The 987 in the cached name is the ImageID the header holds
  // afterwards.
  ASSERT_TRUE(test::WaitUntil([&] { return item->DataRepeaterMediaDonwload() != nullptr; }));
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("Cache/1001_987.wav")));
  EXPECT_FALSE(QFile::exists(wave));
  EXPECT_FALSE(item->LayerVisible());
  EXPECT_EQ(item->ZRImageHeader().ImageID, 987);
}

TEST_F(MediaUploadTest, CompleteBeforeTheLinkedItemIsPostedSendsNothing) {
  core::TZRImageHeader header = CommentWave();
  header.MediaAutoSave = false;
  auto item = Item(header);
  // A link of type 4 with identifier 0 stands for a linked item that is not posted yet, which
  // makes Complete() refuse.
  item->SetLink(4, 0);
  item->Complete();
  // Proving that nothing was sent needs all background work finished first.
  Settle();
  EXPECT_EQ(Messages(), QStringList{"Comment wave not posted. | Alert"});
  EXPECT_TRUE(RequestsOf("SAVE_MEDIA_ZR").empty());
  item->SetLink(0, 0);  // no link: recorded at once
  // The same item is used again: a refusal leaves it able to complete later.
  item->Complete();
  EXPECT_TRUE(test::WaitUntil([&] { return RequestsOf("SAVE_MEDIA_ZR").size() == 1; }));
}

TEST_F(MediaUploadTest, RefusedRecordKeepsTheItemWithSaveAndTheFile) {
  Sim().SetReply("SAVE_MEDIA_ZR", {"NO"});
  core::TZRImageHeader header = CommentWave();
  header.MediaAutoSave = false;
  auto item = Item(header);
  item->SavePhotoTempStart();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Uploaded(); }));
  ASSERT_TRUE(test::WaitUntil([&] { return !Button("BSaveUploadMedia")->isHidden(); }));
  // The upload has succeeded by now, so an empty list shows that the record waits for the button.
  EXPECT_TRUE(RequestsOf("SAVE_MEDIA_ZR").empty());  // shown, not saved by itself
  Button("BSaveUploadMedia")->click();
  ASSERT_TRUE(test::WaitUntil([&] { return RequestsOf("SAVE_MEDIA_ZR").size() == 1; }));
  ASSERT_TRUE(test::WaitUntil([&] { return !Button("BSaveUploadMedia")->isHidden(); }));
  // After the "NO" reply the layer, the save button and the source file all remain, so the user
  // can still save.
  EXPECT_TRUE(item->LayerVisible());
  EXPECT_TRUE(QFile::exists(wave));
  EXPECT_EQ(item->DataRepeaterMediaDonwload(), nullptr);
}

TEST_F(MediaUploadTest, HostErrorOrCancelEndsWithoutARecord) {
  uploads->status = 500;
  auto failed = Item(CommentWave());
  failed->SavePhotoTempStart();
  // Uploading() turns false on success and on failure alike; Uploaded() tells them apart.
  ASSERT_TRUE(test::WaitUntil([&] { return !failed->Uploading(); }));
  EXPECT_FALSE(failed->Uploaded());
  // Removes the first item before the second is built, as Button() searches by name in the frame
  // they share.
  failed.reset();

  uploads->status = 200;
  uploads->delayMs = 1500;
  auto cancelled = Item(CommentWave());
  cancelled->SavePhotoTempStart();
  // The 1500 ms delay holds the request open, and the running count shows that the route has
  // received it, so the click cancels a transfer in progress.
  ASSERT_TRUE(test::WaitUntil([&] { return uploads->running.load() == 1; }));
  Button("BCancelUploadMedia")->click();
  // No wait here: the layer must hide within the click itself, before the transfer has ended.
  EXPECT_FALSE(cancelled->LayerVisible());
  ASSERT_TRUE(test::WaitUntil([&] { return !cancelled->Uploading(); }));
  Settle();
  EXPECT_FALSE(cancelled->Uploaded());
  // Covers both halves of the test, the 500 reply and the cancelled upload.
  EXPECT_TRUE(RequestsOf("SAVE_MEDIA_ZR").empty());
}

}  // namespace
}  // namespace zr::social::feed
