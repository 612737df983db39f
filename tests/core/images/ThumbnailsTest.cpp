// Thumbnails before upload: sizes, bounds, names and private files.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "core/images/ThumbGeometry.h"
#include "core/images/Thumbnails.h"
#include "core/login/Login.h"
#include "tests/core/images/PrivateFile.h"
#include "tests/support/TempDataDir.h"

namespace zr::core {
namespace {

// Runs the thumbnail writers on pictures saved in the test's data directory and reads the sizes of
// the results back from disk. Login() is shared between the tests, so SetUp initialises it and
// TearDown empties the identity a test may have edited.
class ThumbnailsTest : public test::DataDirTest {
 protected:
  void SetUp() override { Login().Initialise(); }
  void TearDown() override { Login().Identity.Set({}); }

  // Each call overwrites the same source.png, so a test must be done with one picture before it
  // asks for the next.
  QString Picture(int w, int h) {
    const QString path = dataDir.filePath(QStringLiteral("source.png"));
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_TRUE(picture.save(path));
    return path;
  }

  // A missing or unreadable file gives an invalid size, which equals none of the expected ones.
  static QSize SizeOf(const QString& path) { return QImageReader(path).size(); }
};

TEST_F(ThumbnailsTest, ThreeSizesFromTheLongerSide) {
  Login().Identity.Edit([](TSessionIdentity& id) { id.UserLoginUUID = "a1*b2/../c3"; });
  const QString result = ZRCreateThumbImages(Login(), Picture(1300, 650));
  ASSERT_FALSE(result.isEmpty());
  // The file name loses the star, slash and dots of the UUID; the stored identity loses only the
  // star.
  EXPECT_EQ(result, Login().LocalDataPath() + "Temps/ZRPhoto_a1b2c31.jpg");
  EXPECT_EQ(Login().Identity.Get().UserLoginUUID, u"a1b2/../c3");
  // The names the uploader posts: one table for both writers.
  EXPECT_EQ(SizeOf(ThumbFileName(result, 4)), QSize(650, 325));
  // The short side is 650 * 175 / 1300 = 87.5, rounded up to 88.
  EXPECT_EQ(SizeOf(ThumbFileName(result, 2)), QSize(175, 88));
  EXPECT_EQ(SizeOf(ThumbFileName(result, 1)), QSize(60, 30));
  EXPECT_TRUE(ThumbFileName(result, 1).endsWith("ZRPhoto_a1b2c31_Thumb1.JPG"));
  // The returned path is only the stem ThumbFileName builds on; no picture lies under it.
  EXPECT_FALSE(QFile::exists(result));
  EXPECT_TRUE(test::IsPrivateFile(ThumbFileName(result, 1)));
  // Chopping ".jpg" gives the root of the same three names, so this run replaces the Thumb4 file
  // measured above.
  ZRCreateThumbImagesUpdate(Picture(4000, 3000), result.chopped(4), true);
  EXPECT_EQ(SizeOf(ThumbFileName(result, 4)), QSize(1024, 768));
}

TEST_F(ThumbnailsTest, EmptyOrUnreadableNamesGiveNothing) {
  EXPECT_EQ(ZRCreateThumbImages(Login(), {}), QString());
  EXPECT_EQ(ZRCreateThumbImages(Login(), dataDir.filePath("missing.png")), QString());
}

TEST_F(ThumbnailsTest, UpdateBoundsTheFullSizeAt1024OnlyForHD) {
  const QString source = Picture(2048, 1024);
  const QString root = dataDir.filePath(QStringLiteral("upd"));
  EXPECT_EQ(ZRCreateThumbImagesUpdate(source, root, true), root);
  EXPECT_EQ(SizeOf(root + "_Thumb4.JPG"), QSize(1024, 512));
  EXPECT_EQ(ZRCreateThumbImagesUpdate(source, root, false), root);
  EXPECT_EQ(SizeOf(root + "_Thumb4.JPG"), QSize(650, 325));
  EXPECT_EQ(SizeOf(root + "_Thumb2.JPG"), QSize(175, 88));
  EXPECT_EQ(ZRCreateThumbImagesUpdate({}, root, true), root);
}

TEST(ThumbGeometry, SmallPicturesKeepTheirSizeAndPreviewsFitThePanel) {
  EXPECT_EQ(ThumbSize(40, 30, 60), std::pair(40, 30));
  EXPECT_EQ(ThumbSize(650, 1300, 175), std::pair(88, 175));
  // a = W / w = 2; c = W / H = 2: the preview keeps its own size.
  EXPECT_EQ(ResizeThumbSize(200, 100, 400, 200), std::pair(200, 100));
  // The height limits the scale: 300 / 200 = 1.5, so the width becomes 150.
  EXPECT_EQ(ResizeThumbSize(100, 200, 300, 300), std::pair(150, 300));
  EXPECT_EQ(ResizeThumbSize(0, 200, 300, 300), std::nullopt);
}

}  // namespace
}  // namespace zr::core
