// The label's picture interface: pictures, placeholders, state properties,
// the preview fitting and freeing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include "core/images/windows/LabelPicture.h"

namespace zr::core::windows {
namespace {

// Without pictures set by the program, a missing picture still shows one
// of the three drawn placeholders, each its own; other kinds show none.
TEST(LabelPicture, MissingPicturesShowTheDrawnPlaceholderOfTheirKind) {
  QWidget panel;
  auto* label = new QLabel(&panel);
  TLabelPicture picture(label);
  QList<QImage> shown;
  for (int which : {0, 1, 2}) {
    picture.ShowPlaceholder(which);
    ASSERT_FALSE(label->pixmap().isNull()) << which;
    shown << label->pixmap().toImage();
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  label->clear();
  picture.ShowPlaceholder(-1);
  EXPECT_TRUE(label->pixmap().isNull());
}

TEST(LabelPicture, PicturePropertiesAndPreviewFitting) {
  QTemporaryDir dir;
  const QString file = dir.filePath("p.jpg");
  ASSERT_TRUE(QImage(100, 200, QImage::Format_RGB32).save(file, "JPG"));
  QWidget window;
  window.setObjectName("TFormShop");
  QWidget panel(&window);
  panel.resize(300, 300);
  auto* label = new QLabel(&panel);
  label->setObjectName("ImagePhoto");
  TLabelPicture picture(label);

  EXPECT_EQ(picture.FormName(), "TFormShop");
  EXPECT_EQ(picture.Form(), &window);
  EXPECT_FALSE(picture.LoadPicture(dir.filePath("missing.jpg")));
  ASSERT_TRUE(picture.LoadPicture(file));
  EXPECT_EQ(label->pixmap().size(), QSize(100, 200));

  EXPECT_FALSE(picture.ResizeThumb());  // not marked as a preview
  picture.SetTagString("Thumb4-Preview");
  ASSERT_TRUE(picture.ResizeThumb());
  EXPECT_EQ(label->size(), QSize(150, 300));

  picture.SetTagFloat(24);
  picture.SetStyleName(file);
  EXPECT_EQ(label->property("TagFloat").toDouble(), 24);
  EXPECT_EQ(label->property("StyleName").toString(), file);

  QPixmap grey(10, 10);
  grey.fill(Qt::gray);
  TLabelPicture::SetPlaceholders({grey, grey, grey});
  picture.ShowPlaceholder(1);
  EXPECT_EQ(label->pixmap().size(), QSize(10, 10));
  picture.ShowIndicator(false);
  EXPECT_NE(panel.findChild<QLabel*>("ImageLoading"), nullptr);
  picture.HideIndicator();
  EXPECT_TRUE(panel.findChild<QLabel*>("ImageLoading")->isHidden());
}

// The loading mark sits over the picture's middle; a click there still
// reaches the picture (its owner opens or uploads it on a click).
TEST(LabelPicture, TheLoadingMarkLetsClicksThroughToThePicture) {
  for (const bool large : {true, false}) {
    QWidget window;
    auto* label = new QLabel(&window);
    label->setGeometry(6, 6, 300, 120);
    TLabelPicture picture(label);
    window.show();
    picture.ShowIndicator(large);
    const auto* mark = window.findChild<QLabel*>("ImageLoading");
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->isVisible());
    EXPECT_EQ(window.childAt(label->geometry().center()), label) << large;
  }
}

TEST(LabelPicture, FreeingTheControlEndsTheInterfaceWithIt) {
  QWidget panel;
  auto* label = new QLabel(&panel);
  auto* picture = new TLabelPicture(label);
  QPointer<QObject> alive(picture->Object());
  picture->DeleteControl();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(panel.findChildren<QLabel*>().isEmpty());
}

}  // namespace
}  // namespace zr::core::windows
