// The upload pages keep what a client sends in the run's store, refuse what
// may not be kept, and the image host serves what a save published.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/http/HttpGet.h"
#include "platform/http/MultipartPost.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/PicturesRoute.h"
#include "tools/platform-sim/UploadStore.h"
#include "tools/platform-sim/UploadsRoute.h"

namespace zr::sim {
namespace {

// Tests the upload store at three depths: the route handler called directly with hand-made parts,
// the store's own Open, Keep, Publish and Published calls, and a real HTTP post followed by a
// download from the image host. A file has to be kept before it can be published, and publishing
// gives it a new path under the published folder. Each test opens its store inside its own
// temporary folder. The real JPEG bytes made here let files with picture names pass the content
// check.
QByteArray Jpeg() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

// Field name and type match what the HTTP test below posts, so the cases vary in file name and
// data alone.
RoutePart File(const QString& name, const QByteArray& data) {
  return {QStringLiteral("uploadfile"), name, QStringLiteral("multipart/form-data"), data};
}

TEST(UploadStore, RefusedUploadsAreAnsweredAndKeepNothing) {
  QTemporaryDir dir;
  const auto store = UploadStore::Open(dir.filePath("store"));
  ASSERT_TRUE(store);
  const Route route = MakeUploadsRoute(std::make_shared<UploadsSettings>(), store);
  const RoutePart appid{QStringLiteral("appid"), {}, {}, "901"};
  const QByteArray jpeg = Jpeg();
  struct Case {
    const char* what;
    std::vector<RoutePart> parts;
    QString answer;  // the start of the refusal
  };
  // Each row breaks one rule. The size row uses kMaxUploadBytes + 1, the smallest size over the
  // limit, and the last row puts a good picture ahead of a bad one to show that one bad part
  // refuses the whole request.
  const std::vector<Case> cases{
      {"no part", {}, "No file in the upload."},
      {"a field and no file", {appid}, "No file in the upload."},
      {"no picture where one is named",
       {File("p_Thumb1.JPG", "GIF? no, text")},
       "p_Thumb1.JPG is not a picture."},
      {"a png name on jpeg-less bytes",
       {File("logo.png", "\xFF\xD8")},
       "logo.png is not a picture."},
      {"a parent folder", {File("../p_Thumb1.JPG", jpeg)}, "A file name may not hold a path"},
      {"a folder", {File("Accounts/x.JPG", jpeg)}, "A file name may not hold a path"},
      {"a backslash", {File("a\\b.mp3", "ID3")}, "A file name may not hold a path"},
      {"no file name", {File("", jpeg)}, "A file part needs a file name."},
      {"over the limit",
       {File("big.mp4", QByteArray(kMaxUploadBytes + 1, 'x'))},
       "big.mp4 is over the limit of 20 MB."},
      {"one bad part among good ones",
       {File("ok_Thumb1.JPG", jpeg), File("bad_Thumb2.JPG", "x")},
       "bad_Thumb2.JPG is not a picture."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RouteRequest request;
    request.parts = c.parts;
    RecordedRequest record;
    const RouteReply reply = route(request, record);
    EXPECT_EQ(reply.status, 400);
    EXPECT_TRUE(QString::fromUtf8(reply.body).startsWith(c.answer))
        << reply.body.left(200).toStdString();
    EXPECT_EQ(record.error, QString::fromUtf8(reply.body));
    // In the last case this covers ok_Thumb1.JPG too: a good part must not remain when a later one
    // is refused.
    for (const RoutePart& part : c.parts) EXPECT_FALSE(store->Received(part.fileName));
    EXPECT_TRUE(QDir(store->Folder() + "/received").isEmpty()) << "nothing written";
  }
  // The same store still accepts ok_Thumb1.JPG after the refusals, and a plain field between two
  // files does no harm.
  RouteRequest good;
  good.parts = {File("ok_Thumb1.JPG", jpeg), appid, File("voice.mp3", "ID3 voice")};
  RecordedRequest record;
  const RouteReply reply = route(good, record);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "OK");
  EXPECT_TRUE(store->Received("ok_Thumb1.JPG"));
  EXPECT_TRUE(store->Received("voice.mp3"));
}

TEST(UploadStore, PrivateFreshEachRunAndNeverAnotherFolder) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("store");
  auto store = UploadStore::Open(folder);
  ASSERT_TRUE(store);
  // Qt keeps one hex digit of permission bits per class of user, so 0x0077 selects group and
  // others: neither may have any access.
  EXPECT_EQ(QFile::permissions(folder) & 0x0077, 0);
  ASSERT_TRUE(store->Keep("a_Thumb1.JPG", Jpeg()));
  ASSERT_TRUE(store->Publish("a_Thumb1.JPG", "Accounts/Account_1_Thumb1_5.JPG"));
  // Publish refuses a target that climbs out of its folder and, on the next line, a source that
  // was never kept.
  EXPECT_FALSE(store->Publish("a_Thumb1.JPG", "../outside.JPG"));
  EXPECT_FALSE(store->Publish("never-sent.JPG", "Accounts/Account_1_Thumb1_6.JPG"));
  // The Accounts subfolder first appears with the publish above, so its permissions need their own
  // check.
  EXPECT_EQ(QFile::permissions(store->Folder() + "/published/Accounts") & 0x0077, 0);
  // The model starts afresh with a run: so do its published files.
  store = UploadStore::Open(folder);
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->Published("Accounts/Account_1_Thumb1_5.JPG").isEmpty());
  // A folder holding anything else is left alone.
  QFile other(dir.filePath("mine/notes.txt"));
  // The folder must be made first, since opening a QFile for writing does not create missing
  // parents.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("mine")) && other.open(QIODevice::WriteOnly));
  other.close();
  QString error;
  EXPECT_FALSE(UploadStore::Open(dir.filePath("mine"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFile::exists(dir.filePath("mine/notes.txt")));
}

// Over HTTP: a part posted as the client posts it is kept, and once published
// the image host serves it before its fixture folder.
class UploadStoreHttpTest : public test::SimTest {};

TEST_F(UploadStoreHttpTest, APostedPartIsServedOncePublished) {
  QTemporaryDir dir;
  const auto store = UploadStore::Open(dir.filePath("store"));
  ASSERT_TRUE(store);
  Sim().SetUploadStore(store);
  ASSERT_TRUE(RegisterUploads(Sim(), ZR_SIM_DEMO_DATA));
  ASSERT_TRUE(RegisterPictures(Sim(), ZR_SIM_DEMO_DATA));
  // Publish below looks the upload up as ZRPhoto_h1_Thumb2.JPG, so the last part of this path must
  // stay equal to that name.
  const QString file = dir.filePath("ZRPhoto_h1_Thumb2.JPG");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(Jpeg());
  // Closing flushes the bytes to disk before the post reads the file by its path.
  out.close();
  http::MultipartPostRequest post;
  post.Url = QStringLiteral("http://%1%2").arg(Sim().HostPort(), kPhotoUploadsRoutePath).toUtf8();
  post.FileField = "uploadfile";
  post.FilePath = file;
  post.FileType = "multipart/form-data";
  const http::MultipartPostResult posted = http::MultipartPost(post);
  ASSERT_TRUE(posted.Ok) << posted.Status << " " << posted.Body.toStdString();
  // A fixture picture of the demo, replaced by the published upload.
  const QString path = QStringLiteral("Accounts/Account_1001_Thumb2_77.JPG");
  ASSERT_TRUE(store->Publish("ZRPhoto_h1_Thumb2.JPG", path));
  http::HttpGetRequest get;
  get.Url = QStringLiteral("http://%1/zandorel/Pictures/%2").arg(Sim().HostPort(), path).toUtf8();
  const http::HttpGetResult served = http::HttpGet(get);
  // Encoding the same image again gives the same bytes, so equality shows that the upload came
  // back unaltered and not the fixture picture.
  EXPECT_EQ(served.Body, Jpeg());
}

}  // namespace
}  // namespace zr::sim
