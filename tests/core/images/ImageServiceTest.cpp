// The image service against the simulator's image host: shared downloads,
// the profile identifier, failures, corrupt cache files, previews, released
// controls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include "core/images/ImageService.h"
#include "core/login/Login.h"
#include "core/session/MessagesQueue.h"
#include "core/threads/ImageDownloadManager.h"
#include "platform/threads/PoolTask.h"
#include "tests/core/images/FakePicture.h"
#include "tests/core/images/PrivateFile.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WaitUntil.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/PicturesRoute.h"

namespace zr::test {
namespace {

using core::TZRImageService;

// The path as the simulator records it, without the host. After "Pictures/" it equals the relative
// name SetUp() writes, so counting its GETs counts downloads of that file.
constexpr auto kAccountThumb2 = "/zandorel/Pictures/Accounts/Account_1001_Thumb2_77.JPG";

// A request registered with the service is picked up by a scheduler pass of `manager`, worked on
// in the thread pool, and then applied to its control through this thread's event queue. Tests
// that must control the timing stop the manager and call SchedulerPass() themselves.
class ImageServiceTest : public SimTest {
 protected:
  void SetUp() override {
    core::Login().Initialise();
    SimTest::SetUp();
    // Comes after the base SetUp(), because the address is that of the running simulator.
    core::Login().SetActiveHostImages(Sim().HostPort());
    pictures->folder = fixtures.path();
    Sim().AddGetRoute(sim::kPicturesRoutePrefix, sim::MakePicturesRoute(pictures));
    WritePicture("Accounts/Account_1001_Thumb2_77.JPG", 40, 40);
    WritePicture("Accounts/Account_1001_Thumb4_77.JPG", 400, 200);
    form.setObjectName(QStringLiteral("TFormShop"));
    manager.StartLowest();
    // Lets the service wake the manager, so that a new request need not wait for its next pass.
    service.SetSchedulerWake([this] { manager.Wake(); });
  }
  // Jobs and manager both work on `service`, so both are brought to an end while it exists, and
  // what they posted is delivered before the simulator goes. The message queue belongs to the
  // shared Login() and is emptied for the next test.
  void TearDown() override {
    threads::WaitForPool(*QThreadPool::globalInstance());
    manager.Stop();
    QCoreApplication::processEvents();
    SimTest::TearDown();
    core::Login().Messages().Clear();
  }

  // Creates the subfolder first, since QImage::save() does not. The relative name is the same one
  // the host is asked for.
  void WritePicture(const QString& relative, int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QDir(fixtures.path()).mkpath(QFileInfo(relative).path());
    ASSERT_TRUE(picture.save(fixtures.filePath(relative), "JPG"));
  }

  QString CacheFile(const QString& name) const {
    return core::Login().LocalAppDataPath(true) + name;
  }

  int GetsOf(const QString& path) {
    int count = 0;
    for (const auto& request : Sim().Requests())
      if (request.command == u"GET" && request.path == path) ++count;
    return count;
  }

  std::vector<sim::RecordedRequest> Commands(const QString& command) {
    std::vector<sim::RecordedRequest> found;
    for (const auto& request : Sim().Requests())
      if (request.command == command) found.push_back(request);
    return found;
  }

  // VCLLoaded marks the end of a request, however it ended: placeholders and failures set it too.
  // Tests must therefore look at `loads` or `placeholder` to learn what was shown.
  bool Completed(int index) {
    return WaitUntil([&] { return service.Request(index).VCLLoaded; });
  }

  // A label asking for an account's picture, as windows ask it.
  int Ask(FakePicture& label, int thumb, qint64 imageID, bool post = false) {
    // The ninth argument asks for a download without showing; the last names the placeholder to
    // fall back on. It is 0 here, which is why failures asked through this helper expect
    // placeholder 0.
    return service.LoadPhotoThreaded(1001, 1, &label, thumb, imageID, post, true, false, false, 0,
                                     0);
  }

  TempDataDir dataDir;
  QTemporaryDir fixtures;
  std::shared_ptr<sim::PicturesSettings> pictures = std::make_shared<sim::PicturesSettings>();
  QObject form;
  TZRImageService service;
  // Declared after `service` and so destroyed before it: the manager's callback uses the service.
  core::TImageDownLoadManager manager{[this] { return service.SchedulerPass(); }};
};

TEST_F(ImageServiceTest, EqualRequestsShareOneDownloadAndTheCachedFile) {
  // The delay keeps the first download open while the second request is registered, so the second
  // has to join it.
  pictures->delayMs = 300;
  FakePicture first(&form, QStringLiteral("ImageLogo"));
  FakePicture second(&form, QStringLiteral("ImageAvatar"));
  const int a = Ask(first, 2, 77, true);
  const int b = Ask(second, 2, 77);
  ASSERT_GT(a, 0);
  ASSERT_TRUE(Completed(a));
  ASSERT_TRUE(Completed(b));

  const QString file = CacheFile(QStringLiteral("1_1001_Thumb2_77.JPG"));
  EXPECT_EQ(GetsOf(kAccountThumb2), 1);
  EXPECT_EQ(first.loads, QStringList{file});
  EXPECT_EQ(second.loads, QStringList{file});
  EXPECT_EQ(first.styleName, file);
  EXPECT_TRUE(first.tagString.startsWith(u"cl"));
  EXPECT_NE(first.tagString, second.tagString);
  EXPECT_FALSE(first.indicator);
  EXPECT_TRUE(IsPrivateFile(file));
  EXPECT_TRUE(file.contains(u"Zandorel/Default/UserData/Cache/"));

  // Only the first request asked for a notice with `post`, and its index is the one the notice
  // carries.
  ASSERT_TRUE(WaitUntil([] { return core::Login().Messages().NBZRMessagesQueue() > 0; }));
  const core::TZRMessagesQueue notice = core::Login().Messages().Entry(0);
  EXPECT_EQ(notice.SendTo.data(), &form);
  EXPECT_EQ(notice.VarInt1, core::kMsgImageDownloaded);
  EXPECT_EQ(notice.VarInt2, a);

  FakePicture third(&form, QStringLiteral("ImageOther"));
  // The file is in the cache by now, so the request is complete when the call returns and no
  // waiting is needed.
  const int c = Ask(third, 2, 77);
  EXPECT_TRUE(service.Request(c).VCLLoaded);  // applied at once
  EXPECT_EQ(third.loads, QStringList{file});
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(GetsOf(kAccountThumb2), 1);
}

TEST_F(ImageServiceTest, ProfileIdentifierZeroShowsThePlaceholderWithoutDownload) {
  // "0" as the picture number says that the item has no picture.
  Sim().SetReply(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"), {"OK", "0"});
  FakePicture label(&form, QStringLiteral("ImageProfile"));
  const int index = Ask(label, 2, -1);
  ASSERT_TRUE(Completed(index));

  const auto asked = Commands(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"));
  ASSERT_EQ(asked.size(), 1u);
  // The size comes before the type here, unlike in the picture key: Ask(label, 2, -1) gives size
  // "2", then type "1", then the unknown number "-1".
  EXPECT_EQ(asked[0].slotList, (QStringList{"1001", "2", "1", "-1", "", "", ""}));
  EXPECT_TRUE(Commands(QStringLiteral("GET")).empty());
  EXPECT_EQ(label.placeholder, 0);
  EXPECT_TRUE(label.loads.isEmpty());
  EXPECT_TRUE(service.Request(index).NotFound);
}

TEST_F(ImageServiceTest, ProfileIdentifierLeadsToThePicture) {
  // The answer 77 completes the key, so the file is cached with "_77" at the end of its name.
  Sim().SetReply(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"), {"OK", "77"});
  FakePicture label(&form, QStringLiteral("ImageProfile"));
  const int index = Ask(label, 2, -1);
  ASSERT_TRUE(Completed(index));
  EXPECT_EQ(label.loads, QStringList{CacheFile(QStringLiteral("1_1001_Thumb2_77.JPG"))});

  // The next profile request borrows the identifier: no question asked.
  FakePicture again(&form, QStringLiteral("ImageProfile2"));
  // Not waited for: the identifier and the file are both known, so the picture is there when the
  // call returns.
  Ask(again, 2, -1);
  EXPECT_EQ(again.loads, label.loads);
  EXPECT_EQ(Commands(QStringLiteral("GET_ZRIMAGE_PROFILE_ID")).size(), 1u);
}

TEST_F(ImageServiceTest, OfflineProfileRequestFailsWithoutSending) {
  core::Login().InternetConnection = false;
  FakePicture label(&form, QStringLiteral("ImageProfile"));
  const int index = Ask(label, 2, -1);
  ASSERT_TRUE(Completed(index));
  // Put back once the request has ended, since the connection state is shared between tests.
  core::Login().InternetConnection = true;
  EXPECT_TRUE(Sim().Requests().empty());
  EXPECT_EQ(label.placeholder, 0);
}

TEST_F(ImageServiceTest, FailingHostIsTriedThreeTimesAndAskedAgainLater) {
  Sim().SetFault(sim::Fault::Http500);
  FakePicture label(&form, QStringLiteral("ImageLogo"));
  ASSERT_TRUE(Completed(Ask(label, 2, 77)));
  // A server error is tried again, three GETs in all. The later request adds one successful GET,
  // which makes the 4 below.
  EXPECT_EQ(GetsOf(kAccountThumb2), 3);
  EXPECT_EQ(label.placeholder, 0);
  // An error answer must not be stored, or later requests would take it for the cached picture.
  EXPECT_FALSE(QFile::exists(CacheFile(QStringLiteral("1_1001_Thumb2_77.JPG"))));

  // A failure is no answer about the picture: the next holder asks again.
  Sim().SetFault(sim::Fault::None);
  FakePicture later(&form, QStringLiteral("ImageLogo"));
  ASSERT_TRUE(Completed(Ask(later, 2, 77)));
  EXPECT_EQ(GetsOf(kAccountThumb2), 4);
  EXPECT_EQ(later.loads.size(), 1);
}

// A picture the host answered "not found" for is asked once per session,
// whoever holds it and however often the window asks; an upload of its item
// or a sign-in lets it be asked again.
TEST_F(ImageServiceTest, NotFoundPictureIsNotAskedAgain) {
  // No file with number 21 is written to the fixtures, so the simulator has nothing to serve.
  const QString missing = QStringLiteral("/zandorel/Pictures/Accounts/Account_1001_Thumb1_21.JPG");
  // Held by pointer so that each control stays at its address while the vector grows; the service
  // keeps using those addresses.
  std::vector<std::unique_ptr<FakePicture>> holders;
  const auto ask = [&](bool downloadOnly = false) {
    holders.push_back(std::make_unique<FakePicture>(&form, QStringLiteral("ImageNotice")));
    return service.LoadPhotoThreaded(1001, 1, holders.back().get(), 1, 21, false, true, false,
                                     downloadOnly, 0, -1);
  };
  ASSERT_TRUE(Completed(ask()));
  EXPECT_EQ(GetsOf(missing), 1);  // "not found" is an answer: no second try
  for (int round = 0; round < 3; ++round) {
    const int index = ask();
    EXPECT_TRUE(service.Request(index).VCLLoaded);  // ended at once
    EXPECT_FALSE(holders.back()->indicator);
  }
  // A download-only request gets the remembered answer as well. It shows nothing on its control,
  // so the loop below leaves this last holder out of the placeholder check.
  EXPECT_TRUE(service.Request(ask(true)).NotFound);
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(GetsOf(missing), 1);
  for (const auto& holder : holders) {
    EXPECT_TRUE(holder->loads.isEmpty());
    if (holder.get() != holders.back().get()) {
      EXPECT_EQ(holder->placeholder, 0);
    }
  }

  service.ForgetMissingPictures(1002, 1);  // another item's upload
  ASSERT_TRUE(Completed(ask()));
  EXPECT_EQ(GetsOf(missing), 1);
  service.ForgetMissingPictures(1001, 1);  // its own item's upload
  ASSERT_TRUE(Completed(ask()));
  EXPECT_EQ(GetsOf(missing), 2);
  service.ForgetMissingPictures();  // a sign-in
  ASSERT_TRUE(Completed(ask()));
  EXPECT_EQ(GetsOf(missing), 3);
}

// Holders waiting on one profile question all take the platform's answer,
// the person's placeholder included, not only the first of them.
TEST_F(ImageServiceTest, EveryHolderOfOneProfileTakesTheAnswer) {
  // The third value is the placeholder the platform names. The holders pass -1, naming none
  // themselves, so 2 is what they must show.
  Sim().SetReply(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"), {"OK", "0", "2"});
  manager.Stop();  // all three register before the job starts
  std::vector<std::unique_ptr<FakePicture>> members;
  std::vector<int> indexes;
  for (int i = 0; i < 3; ++i) {
    members.push_back(std::make_unique<FakePicture>(&form, QStringLiteral("ImageMember")));
    indexes.push_back(service.LoadPhotoThreaded(2105, 2, members.back().get(), 1, -1, false, true,
                                                false, false, 0, -1));
  }
  // One pass by hand takes up all three requests together, which must lead to a single question.
  service.SchedulerPass();
  for (size_t i = 0; i < indexes.size(); ++i) {
    ASSERT_TRUE(Completed(indexes[i])) << i;
    EXPECT_EQ(members[i]->placeholder, 2) << i;
    EXPECT_FALSE(members[i]->indicator) << i;
  }
  EXPECT_EQ(Commands(QStringLiteral("GET_ZRIMAGE_PROFILE_ID")).size(), 1u);
}

// The platform's "no picture" about a person is asked once per session,
// whichever size and holder asks and however often the strips reload; an
// upload of that person's picture or a sign-in lets it be asked again.
TEST_F(ImageServiceTest, ProfileWithoutPictureIsAskedOncePerSession) {
  // Each rule matches on slot 0, the person's number, and gives the answer for that person:
  // placeholder 2 for 2105 and 1 for 2106.
  Sim().SetRules(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"),
                 {{{{0, "2105"}}, {"OK", "0", "2"}}, {{{0, "2106"}}, {"OK", "0", "1"}}});
  const auto asked = [&](const char* person) {
    int count = 0;
    for (const auto& request : Commands(QStringLiteral("GET_ZRIMAGE_PROFILE_ID")))
      count += request.slotList.value(0) == QLatin1String(person) ? 1 : 0;
    return count;
  };
  std::vector<std::unique_ptr<FakePicture>> holders;
  const auto load = [&](qint64 person, int thumb) {
    holders.push_back(std::make_unique<FakePicture>(&form, QStringLiteral("ImageMember")));
    const int index = service.LoadPhotoThreaded(person, 2, holders.back().get(), thumb, -1, false,
                                                true, false, false, 0, -1);
    EXPECT_TRUE(Completed(index)) << person << " size " << thumb;
    EXPECT_EQ(holders.back()->placeholder, person == 2105 ? 2 : 1) << person;
    EXPECT_FALSE(holders.back()->indicator) << person;
    EXPECT_TRUE(holders.back()->loads.isEmpty()) << person;
  };
  // Four rounds of three sizes for two persons make 24 requests, yet only one question per person
  // may go out.
  for (int round = 0; round < 4; ++round)
    for (int thumb : {1, 2, 1}) {
      load(2105, thumb);
      load(2106, thumb);
    }
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(asked("2105"), 1);
  EXPECT_EQ(asked("2106"), 1);
  EXPECT_TRUE(Commands(QStringLiteral("GET")).empty());

  service.ForgetMissingPictures(2105, 1);  // an account of the same number
  load(2105, 1);
  EXPECT_EQ(asked("2105"), 1);
  service.ForgetMissingPictures(2105, 2);  // the person's own upload
  load(2105, 1);
  // Only 2105 was forgotten, so 2106 is still answered from memory: the counts go to 2 and 1.
  // Forgetting everything later raises both by one, to 3 and 2.
  load(2106, 1);
  EXPECT_EQ(asked("2105"), 2);
  EXPECT_EQ(asked("2106"), 1);
  service.ForgetMissingPictures();  // a sign-in
  load(2105, 2);
  load(2106, 2);
  EXPECT_EQ(asked("2105"), 3);
  EXPECT_EQ(asked("2106"), 2);
}

// Whatever a slot holds, it ends in its picture or a placeholder: the
// person's gender one, or the neutral one for a holder that names none.
TEST_F(ImageServiceTest, EverySlotEndsInItsPictureOrAPlaceholder) {
  WritePicture("Users/User_2001_Thumb2_88.JPG", 30, 30);
  // A file of zero bytes makes the host answer with nothing in it, which is neither an error nor a
  // picture.
  QFile empty(fixtures.filePath("Accounts/Account_1001_Thumb2_81.JPG"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  Sim().SetRules(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"),
                 {{{{0, "2001"}}, {"OK", "88", "1"}}, {{{0, "2002"}}, {"OK", "0", "2"}}});
  // The holder's own placeholder counts when it names one: the lacking picture with `asked` 1
  // shows 1. With -1 the platform's answer is used, as for person 2002, who shows 2; where there
  // is none either, it is 0.
  const struct {
    const char* slot;
    qint64 item;
    int type;
    int thumb;
    qint64 image;
    int asked;     // the holder's placeholder
    int expected;  // the placeholder shown; -2: the picture
  } cases[] = {
      {"person with a picture", 2001, 2, 2, -1, 1, -2},
      {"person without, gender from the platform", 2002, 2, 2, -1, -1, 2},
      {"page without a picture", 1001, 1, 2, 0, -1, 0},
      {"product without a picture, full size", 3001, 3, 4, 0, -1, 0},
      {"picture the host lacks", 1001, 1, 2, 80, 1, 1},
      {"empty answer", 1001, 1, 2, 81, -1, 0},
  };
  for (const auto& c : cases) {
    FakePicture label(&form, QStringLiteral("ImageSlot"));
    const int index = service.LoadPhotoThreaded(c.item, c.type, &label, c.thumb, c.image, false,
                                                true, false, false, 0, c.asked);
    ASSERT_TRUE(Completed(index)) << c.slot;
    // Anything that still arrives after completion is let through first, so a late change to the
    // slot would be seen.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(label.placeholder, c.expected) << c.slot;
    EXPECT_EQ(label.loads.size(), c.expected == -2 ? 1 : 0) << c.slot;
    EXPECT_FALSE(label.indicator) << c.slot;
  }
  EXPECT_FALSE(QFile::exists(CacheFile(QStringLiteral("1_1001_Thumb2_81.JPG"))));
}

// A full-size picture the host lacks leaves its preview on the slot, also
// when it is asked again after the host said so.
TEST_F(ImageServiceTest, MissingFullSizeKeepsItsPreview) {
  WritePicture("Users/User_2001_Thumb2_88.JPG", 30, 30);
  const QString preview = CacheFile(QStringLiteral("2_2001_Thumb2_88.JPG"));
  for (int round = 0; round < 2; ++round) {
    FakePicture label(&form, QStringLiteral("ImageUser"));
    const int index =
        service.LoadPhotoThreaded(2001, 2, &label, 4, 88, true, true, false, false, 0, 1);
    ASSERT_TRUE(Completed(index)) << round;
    // The preview is a request of its own with its own index, so it can end before or after the
    // full size and is waited for separately.
    ASSERT_TRUE(Completed(service.Request(index).PreviewID)) << round;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(label.loads, QStringList{preview}) << round;
    // FakePicture goes back to -2 on each load, so a placeholder put over the preview afterwards
    // would show here.
    EXPECT_EQ(label.placeholder, -2) << round;  // the preview was the last shown
    EXPECT_FALSE(label.indicator) << round;
  }
  // Two rounds but one GET: the second round uses the remembered "not found".
  EXPECT_EQ(GetsOf(QStringLiteral("/zandorel/Pictures/Users/User_2001_Thumb4_88.JPG")), 1);
}

TEST_F(ImageServiceTest, CorruptCachedFileIsDeleted) {
  const QString file = CacheFile(QStringLiteral("1_1001_Thumb2_77.JPG"));
  // The damaged file is put under the very name the request will look for, so the service takes it
  // for a cached copy.
  QDir().mkpath(QFileInfo(file).path());
  QFile corrupt(file);
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  corrupt.write("not a picture");
  corrupt.close();

  FakePicture label(&form, QStringLiteral("ImageLogo"));
  const int index = Ask(label, 2, 77);
  ASSERT_TRUE(Completed(index));
  EXPECT_FALSE(QFile::exists(file));
  // The damaged file is removed, but this request does not go on to download: it ends with the
  // placeholder.
  EXPECT_EQ(GetsOf(kAccountThumb2), 0);
  EXPECT_TRUE(label.loads.isEmpty());
  EXPECT_EQ(label.placeholder, 0);
  EXPECT_FALSE(service.Request(index).Downloaded);
}

TEST_F(ImageServiceTest, FullSizeShowsTheFittedPreviewFirst) {
  // The preview is in the cache; the full picture comes slowly.
  QDir().mkpath(core::Login().LocalAppDataPath(true));
  ASSERT_TRUE(QFile::copy(fixtures.filePath("Accounts/Account_1001_Thumb2_77.JPG"),
                          CacheFile(QStringLiteral("1_1001_Thumb2_77.JPG"))));
  // Slows down the host only. The preview comes from the cache, so it is shown well before the
  // full size.
  pictures->delayMs = 300;
  FakePicture label(&form, QStringLiteral("ImagePhoto"));
  const int index = Ask(label, 4, 77);
  ASSERT_TRUE(Completed(index));
  ASSERT_TRUE(Completed(service.Request(index).PreviewID));
  EXPECT_EQ(label.loads, (QStringList{CacheFile(QStringLiteral("1_1001_Thumb2_77.JPG")),
                                      CacheFile(QStringLiteral("1_1001_Thumb4_77.JPG"))}));
  EXPECT_EQ(label.tagFloat, core::kTagFullShown);
  EXPECT_TRUE(label.menu);
}

// The reverse of the test above: the full size is in the cache and the preview is the slow one. It
// must not cover the better picture.
TEST_F(ImageServiceTest, PreviewArrivingAfterTheFullPictureIsNotShown) {
  QDir().mkpath(core::Login().LocalAppDataPath(true));
  ASSERT_TRUE(QFile::copy(fixtures.filePath("Accounts/Account_1001_Thumb4_77.JPG"),
                          CacheFile(QStringLiteral("1_1001_Thumb4_77.JPG"))));
  pictures->delayMs = 300;
  FakePicture label(&form, QStringLiteral("ImagePhoto"));
  const int index = Ask(label, 4, 77);
  ASSERT_TRUE(Completed(index));
  ASSERT_TRUE(Completed(service.Request(index).PreviewID));
  EXPECT_EQ(label.loads, QStringList{CacheFile(QStringLiteral("1_1001_Thumb4_77.JPG"))});
  EXPECT_EQ(label.tagFloat, 0);
}

TEST_F(ImageServiceTest, AnotherPictureForTheSameControlCancelsTheFirst) {
  pictures->delayMs = 300;
  WritePicture("Accounts/Account_1001_Thumb2_79.JPG", 30, 30);
  FakePicture label(&form, QStringLiteral("ImageLogo"));
  const int first = Ask(label, 2, 77);
  const int second = Ask(label, 2, 79);
  ASSERT_TRUE(Completed(second));
  // Lets the first download run to its end, to show that its result is dropped and not merely
  // late.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_TRUE(service.Request(first).WorkTerminated);
  EXPECT_EQ(label.loads, QStringList{CacheFile(QStringLiteral("1_1001_Thumb2_79.JPG"))});
}

// The rows of one window share their controls' names: each row still gets
// its own record's picture, and no row cancels another.
TEST_F(ImageServiceTest, RowsWithTheSameNamesEachGetTheirOwnPicture) {
  pictures->delayMs = 200;
  WritePicture("Accounts/Account_1001_Thumb2_79.JPG", 30, 30);
  // Both controls have the same form and the same name, so they can be told apart only as objects.
  FakePicture first(&form, QStringLiteral("ProdImage"));
  FakePicture second(&form, QStringLiteral("ProdImage"));
  const int a = Ask(first, 2, 77);
  const int b = Ask(second, 2, 79);
  ASSERT_TRUE(Completed(a));
  ASSERT_TRUE(Completed(b));
  EXPECT_EQ(first.loads, QStringList{CacheFile(QStringLiteral("1_1001_Thumb2_77.JPG"))});
  EXPECT_EQ(second.loads, QStringList{CacheFile(QStringLiteral("1_1001_Thumb2_79.JPG"))});
  EXPECT_FALSE(first.indicator);
  EXPECT_FALSE(second.indicator);
}

// A holder taken for another record shows only that record's picture, even
// when the earlier record's download ends after the later one was shown.
TEST_F(ImageServiceTest, ReusedHolderShowsOnlyItsLatestRecord) {
  WritePicture("Accounts/Account_1001_Thumb2_79.JPG", 30, 30);
  const QString later = CacheFile(QStringLiteral("1_1001_Thumb2_79.JPG"));
  FakePicture other(&form, QStringLiteral("ImageOther"));
  ASSERT_TRUE(Completed(Ask(other, 2, 79)));  // in the cache: asked again, shown at once

  FakePicture holder(&form, QStringLiteral("ZandorelProd"));
  const int first = Ask(holder, 2, 77);
  // The first download ends; its completion waits in the event queue.
  for (int i = 0; i < 500 && !service.Request(first).Downloaded; ++i) QThread::msleep(10);
  // The loop above sleeps for up to 500 times 10 ms, 5 seconds, without processing events. That
  // keeps the finished download's completion in the queue until the holder has been taken over.
  ASSERT_TRUE(service.Request(first).Downloaded);
  // Number 79 is cached and shown at once. The events processed below then deliver the stale
  // completion of 77, which must leave the holder alone.
  Ask(holder, 2, 79);
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(holder.loads, QStringList{later});
  EXPECT_EQ(holder.styleName, later);
  EXPECT_TRUE(service.Request(first).WorkTerminated);
}

// Whatever ends a request, its spinner stops: no picture to fetch, no item,
// or a download that keeps failing all show the placeholder.
TEST_F(ImageServiceTest, EveryEndStopsTheSpinnerWithThePlaceholder) {
  const struct {
    qint64 item;
    qint64 image;
  } cases[] = {{1001, 0}, {-1, 77}, {1001, 78}};
  // The three rows end in different ways: no picture number to fetch, no valid item, and a number
  // the fixtures do not contain.
  for (const auto& c : cases) {
    FakePicture label(&form, QStringLiteral("ProdImage"));
    const int index =
        service.LoadPhotoThreaded(c.item, 1, &label, 2, c.image, false, true, false, false, 0, 1);
    // Read before any waiting: the spinner starts even for requests with nothing to fetch, so each
    // end has to stop it.
    EXPECT_TRUE(label.indicator);
    ASSERT_TRUE(Completed(index)) << c.item << "/" << c.image;
    EXPECT_FALSE(label.indicator) << c.item << "/" << c.image;
    EXPECT_EQ(label.placeholder, 1) << c.item << "/" << c.image;
    EXPECT_TRUE(label.loads.isEmpty());
  }
}

TEST_F(ImageServiceTest, AtMostThreeDownloadOnlyFullSizeJobsAtOnce) {
  manager.Stop();  // passes by hand
  pictures->delayMs = 300;
  std::vector<std::unique_ptr<FakePicture>> labels;
  std::vector<int> indexes;
  for (int i = 0; i < 5; ++i) {
    labels.push_back(std::make_unique<FakePicture>(&form, QStringLiteral("Image%1").arg(i)));
    indexes.push_back(service.LoadPhotoThreaded(1001 + i, 1, labels.back().get(), 4, 77, false,
                                                false, false, true, 0, 0));
  }
  // True means that requests are still waiting. Of the five, this pass launches three, the limit
  // for full-size downloads that are not shown.
  EXPECT_TRUE(service.SchedulerPass());  // two still wait
  int launched = 0;
  for (int index : indexes) launched += service.Request(index).Laungched ? 1 : 0;
  EXPECT_EQ(launched, 3);
  QThreadPool::globalInstance()->waitForDone();
  // The pool is empty again, so this pass launches the remaining two and returns false.
  EXPECT_FALSE(service.SchedulerPass());
  for (int index : indexes) EXPECT_TRUE(service.Request(index).Laungched);
  QThreadPool::globalInstance()->waitForDone();
  for (const auto& label : labels) EXPECT_TRUE(label->loads.isEmpty());  // download only
}

TEST_F(ImageServiceTest, ReleasedControlIsMarkedThenFreed) {
  // Made with `new` because the service frees it through DeleteControl(), which calls
  // deleteLater(). The QPointer turns null when that has happened.
  auto* label = new FakePicture(&form, QStringLiteral("ImageLogo"));
  QPointer<QObject> alive(label);
  const int index = Ask(*label, 2, 77);
  ASSERT_TRUE(Completed(index));
  // Nothing is marked until the control carries the kTagReleased value. Marking and freeing are
  // two steps, each returning how many controls it handled.
  EXPECT_EQ(service.MarkReleasedControls(), 0);

  label->tagFloat = core::kTagReleased;
  EXPECT_EQ(service.MarkReleasedControls(), 1);
  EXPECT_TRUE(service.Request(index).FreeImage);
  EXPECT_EQ(service.FreeMarkedControls(), 1);
  // Called explicitly because processEvents(), used outside a running event loop, does not carry
  // out deferred deletes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  service.ActionMessageImage(index);  // a late completion reaches nothing
}

TEST_F(ImageServiceTest, RefusedWhileRequestsAreClosed) {
  FakePicture label(&form, QStringLiteral("ImageLogo"));
  core::Login().ZRImagesRequestLine = 0;
  EXPECT_EQ(Ask(label, 2, 77), 0);
  // Requests are opened again first, so the refusal below is due to the missing control alone. It
  // also leaves the shared Login() open for other tests.
  core::Login().ZRImagesRequestLine = 1;
  EXPECT_EQ(service.LoadPhotoThreaded(1001, 1, nullptr, 2, 77, false, false, false, false, 0, 0),
            0);
}

}  // namespace
}  // namespace zr::test
