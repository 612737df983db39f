// What a label draws for each wrap: Fit keeps the picture's ratio, Center
// its pixels, Stretch covers the label.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <memory>

#include "core/images/windows/LabelPicture.h"
#include "core/images/windows/PictureWrap.h"

namespace zr::core::windows {
namespace {

constexpr int kBlue = 200;  // every picture pixel; the label's background has none

// Each pixel tells where it came from, so a shifted or scaled copy shows.
QPixmap Pattern(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, kBlue));
  return QPixmap::fromImage(image);
}

QImage Drawn(QLabel& label) {
  return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box of the pixels the picture covers.
QRect Covered(const QImage& shot) {
  QRect box;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (qBlue(shot.pixel(x, y)) > kBlue / 2) box |= QRect(x, y, 1, 1);
  return box;
}

struct TWrapCase {
  const char* Name;
  TPictureWrap Wrap;
  QSize Picture;
  QSize Expected;  // the covered box, centred in the label
};

TEST(PictureWrap, WhatIsDrawnKeepsTheShapeTheWrapAsksFor) {
  const QSize labelSize(120, 80);
  const TWrapCase cases[] = {
      {"fit wide", TPictureWrap::Fit, {300, 60}, {120, 24}},
      {"fit tall", TPictureWrap::Fit, {40, 160}, {20, 80}},
      {"fit small square grows", TPictureWrap::Fit, {50, 50}, {80, 80}},
      {"center wide is cut", TPictureWrap::Center, {300, 60}, {120, 60}},
      {"center tall is cut", TPictureWrap::Center, {40, 160}, {40, 80}},
      {"center small square", TPictureWrap::Center, {50, 50}, {50, 50}},
      {"stretch wide", TPictureWrap::Stretch, {300, 60}, {120, 80}},
  };
  for (const TWrapCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QLabel label;
    label.setAutoFillBackground(true);
    label.setStyleSheet(QStringLiteral("background: black;"));
    label.resize(labelSize);
    label.setPixmap(Pattern(c.Picture));
    SetPictureWrap(&label, c.Wrap);
    EXPECT_EQ(PictureWrap(&label), c.Wrap);
    EXPECT_EQ(label.pixmap().size(), c.Picture);  // the label keeps the whole picture

    const QImage shot = Drawn(label);
    const QRect box = Covered(shot);
    EXPECT_LE(std::abs(box.width() - c.Expected.width()), 1) << box.width();
    EXPECT_LE(std::abs(box.height() - c.Expected.height()), 1) << box.height();
    EXPECT_LE(std::abs(box.left() - (labelSize.width() - 1 - box.right())), 1);
    EXPECT_LE(std::abs(box.top() - (labelSize.height() - 1 - box.bottom())), 1);
    if (c.Wrap != TPictureWrap::Center) continue;
    // Centre on centre, pixel for pixel.
    const QPoint offset = QRect(QPoint(), c.Picture).center() - QRect(QPoint(), labelSize).center();
    const QImage picture = Pattern(c.Picture).toImage();
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        ASSERT_EQ(shot.pixel(x, y), picture.pixel(x + offset.x(), y + offset.y())) << x << "," << y;
  }
}

// A framed label keeps its frame; the picture fits inside it.
TEST(PictureWrap, AFramedLabelFitsThePictureInsideItsFrame) {
  QLabel label;
  QPalette colours = label.palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::red);
  label.setPalette(colours);
  label.setAutoFillBackground(true);
  label.setFrameShape(QFrame::Box);
  label.setLineWidth(3);
  label.resize(100, 100);
  label.setPixmap(Pattern({200, 100}));
  SetPictureWrap(&label, TPictureWrap::Fit);
  const QImage shot = Drawn(label);
  EXPECT_EQ(QColor(shot.pixel(1, 50)), QColor(Qt::red));
  const QRect box = Covered(shot);
  EXPECT_EQ(box.left(), 3);
  EXPECT_EQ(box.right(), 96);
  EXPECT_LE(std::abs(box.height() - 47), 1);
}

// A label that draws its own picture (the viewer's zoomed one) keeps doing so.
TEST(PictureWrap, ALabelThatDrawsItselfKeepsItsOwnDrawing) {
  class TOwnDrawing final : public QLabel {
   protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
  };
  TOwnDrawing label;
  label.resize(60, 40);
  label.setPixmap(Pattern({30, 30}));
  SetPictureWrap(&label, TPictureWrap::Fit);
  EXPECT_EQ(PictureWrap(&label), TPictureWrap::Fit);
  const QImage shot = Drawn(label);
  EXPECT_EQ(QColor(shot.pixel(30, 20)), QColor(Qt::green));
}

// A form's label that scales its picture fits it, the picture's shape kept;
// only one named Stretch stretches.
TEST(PictureWrap, AFormsScaledLabelKeepsThePicturesShapeUnlessNamedStretch) {
  const std::unique_ptr<QObject> keeper(KeepPictureShapes(*QCoreApplication::instance()));
  struct TCase {
    const char* Name;
    QVariant Wrap;  // the form's dynamic property
    QSize Picture;
    QSize Expected;
  };
  const TCase cases[] = {
      {"4:3 fitted", {}, {400, 300}, {80, 60}},
      {"3:4 fitted", {}, {300, 400}, {60, 80}},
      {"named Stretch", int(TPictureWrap::Stretch), {300, 400}, {80, 80}},
      {"named Center", int(TPictureWrap::Center), {40, 30}, {40, 30}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QLabel label;
    label.setStyleSheet(QStringLiteral("background: black;"));
    label.resize(80, 80);
    label.setScaledContents(true);
    if (c.Wrap.isValid()) label.setProperty("WrapMode", c.Wrap);
    label.setPixmap(Pattern(c.Picture));
    EXPECT_EQ(TLabelPicture(&label).Modes().WrapMode,
              c.Wrap.isValid() ? c.Wrap.toInt() : int(TPictureWrap::Fit));
    const QRect box = Covered(Drawn(label));
    EXPECT_LE(std::abs(box.width() - c.Expected.width()), 1) << box.width();
    EXPECT_LE(std::abs(box.height() - c.Expected.height()), 1) << box.height();
  }
}

// The image service remembers a label's wrap at a request and puts it back
// at completion.
TEST(PictureWrap, TheServiceRemembersAndPutsBackEachWrap) {
  QLabel label;
  TLabelPicture picture(&label);
  for (const TPictureWrap wrap :
       {TPictureWrap::Center, TPictureWrap::Stretch, TPictureWrap::Original}) {
    SetPictureWrap(&label, wrap);
    const TPictureModes remembered = picture.Modes();
    picture.SetFit();
    EXPECT_EQ(PictureWrap(&label), TPictureWrap::Fit);
    EXPECT_FALSE(label.hasScaledContents());
    picture.RestoreModes(remembered);
    EXPECT_EQ(PictureWrap(&label), wrap);
    EXPECT_EQ(label.hasScaledContents(), wrap == TPictureWrap::Stretch);
  }
}

}  // namespace
}  // namespace zr::core::windows
