// Picture crop geometry and the cut.
#include <gtest/gtest.h>

#include "core/windows/logic/CropGeometry.h"

namespace zr::core::windows {
namespace {

// Checks where a picture and its first selection land in the viewer, how a moved selection is
// held, and which pixels are cut. Each pixel stores its x in red and its y in green, so a cut
// shows where it came from; this works for sizes up to 256.
QImage Numbered(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, 100));
  return image;
}

TEST(CropGeometry, SmallPictureIsCentredWithSelectionTwoInside) {
  const TCropStart start = InitialCrop(QSize(100, 60), QSizeF(400, 300));
  // Half the free space on each side: (400-100)/2 is 150 and (300-60)/2 is 120.
  EXPECT_EQ(start.Origin, QPointF(150, 120));
  EXPECT_EQ(start.Selection, QRectF(152, 122, 96, 56));
}

TEST(CropGeometry, LargePictureStartsAtTheViewerEdge) {
  const TCropStart start = InitialCrop(QSize(800, 200), QSizeF(400, 300));
  // Centring would give (400-800)/2, or -200, so x is held at 0; y is still centred at 50.
  EXPECT_EQ(start.Origin, QPointF(0, 50));
  EXPECT_EQ(start.Selection, QRectF(2, 52, 796, 196));
}

TEST(CropGeometry, FirstCutIsThePictureLessItsBorder) {
  const QImage picture = Numbered(100, 60);
  const TCropStart start = InitialCrop(picture.size(), QSizeF(400, 300));
  const QImage cut = CutSelection(picture, start.Selection, start.Origin);
  ASSERT_EQ(cut.size(), QSize(96, 56));
  // Selection less origin is (2, 2), so the last pixel of the cut is (2+95, 2+55), or (97, 57).
  EXPECT_EQ(cut.pixel(0, 0), qRgb(2, 2, 100));
  EXPECT_EQ(cut.pixel(95, 55), qRgb(97, 57, 100));
}

TEST(CropGeometry, SelectionSnapsBackToThePictureOrigin) {
  const QPointF origin(150, 120);
  // Each axis is held separately, and the size stays the same.
  EXPECT_EQ(KeepSelectionOnPicture(QRectF(100, 90, 50, 40), origin), QRectF(150, 120, 50, 40));
  EXPECT_EQ(KeepSelectionOnPicture(QRectF(160, 90, 50, 40), origin), QRectF(160, 120, 50, 40));
  EXPECT_EQ(KeepSelectionOnPicture(QRectF(160, 130, 50, 40), origin), QRectF(160, 130, 50, 40));
}

TEST(CropGeometry, EmptySelectionCutsNothing) {
  // A width of 0.4 leaves no whole pixel, so the result is a null image.
  EXPECT_TRUE(CutSelection(Numbered(10, 10), QRectF(0, 0, 0.4, 5), QPointF()).isNull());
  EXPECT_TRUE(CutSelection(QImage(), QRectF(0, 0, 5, 5), QPointF()).isNull());
}

}  // namespace
}  // namespace zr::core::windows
