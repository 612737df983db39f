// The picture crop window: the question, closing, saving and the selection.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/windows/CropCanvas.h"
#include "core/windows/PictureResizer.h"
#include "tests/core/windows/ModalDriver.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::windows {
namespace {

// Runs the crop window on a small generated picture and checks the path returned, the file written
// and the selection. ResizeImage first puts its question to the scripted provider: a no gives back
// the path it was given, closing the window gives an empty one, and saving gives the temporary
// file. It blocks while the window is open, so WhenModal has to be set before the call. The
// selection test uses Prepare and show instead, and works the canvas directly.
class PictureResizerTest : public test::DataDirTest {
 protected:
  void SetUp() override {
    QImage picture(100, 60, QImage::Format_RGB32);
    // A pixel's colour tells where it came from: red is twice x and green four times y, so (2, 2)
    // is (4, 8, 120). The largest values, 198 and 236, still fit in a byte.
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) picture.setPixel(x, y, qRgb(x * 2, y * 4, 120));
    photo = dataDir.filePath("photo.png");
    ASSERT_TRUE(picture.save(photo));
  }
  // One answer serves one ResizeImage call, so a test that calls it twice queues twice.
  void AnswerYes() { provider->QueueSelectAction(true); }
  void Press(QWidget* modal, const char* name) {
    QTest::mouseClick(modal->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  // Declared before scope, which takes it when it is constructed.
  std::shared_ptr<TScriptedDialogProvider> provider = std::make_shared<TScriptedDialogProvider>();
  TScopedDialogProvider scope{provider};
  TPictureResizer resizer;
  QString photo;
};

TEST_F(PictureResizerTest, DecliningReturnsTheFileWithoutTheWindow) {
  // No answer is queued here, and the question then counts as declined.
  EXPECT_EQ(resizer.ResizeImage(photo), photo);
  EXPECT_FALSE(resizer.isVisible());
  const auto asks = provider->CallsOf("SelectAction");
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks.front().Texts, (QStringList{"Do you want to resize this photo?", "Confirmation"}));
}

TEST_F(PictureResizerTest, ClosingWithoutSavingReturnsNothing) {
  AnswerYes();
  test::WhenModal([this](QWidget* modal) { Press(modal, "BClose"); });
  EXPECT_EQ(resizer.ResizeImage(photo), "");
  AnswerYes();
  test::WhenModal(
      [](QWidget* modal) { modal->findChild<QCheckBox*>("SwitchClose")->setChecked(false); });
  EXPECT_EQ(resizer.ResizeImage(photo), "");
  // Checked after both ways of closing: neither may leave a file behind.
  EXPECT_FALSE(QFileInfo::exists(TPictureResizer::TempFilePath()));
}

TEST_F(PictureResizerTest, SavingWritesTheCutToTheTemporaryJpeg) {
  AnswerYes();
  test::WhenModal([this](QWidget* modal) { Press(modal, "BSave"); });
  const QString saved = resizer.ResizeImage(photo);
  EXPECT_EQ(saved, dataDir.filePath("_Temp.JPG"));
  QImageReader reader(saved);
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.size(), QSize(96, 56));  // the picture less a 2-pixel border
  // Neither the group nor others may read the saved picture.
  EXPECT_EQ(QFileInfo(saved).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

  // A second, smaller cut overwrites the same file.
  AnswerYes();
  test::WhenModal([this](QWidget* modal) {
    TCropCanvas* canvas = resizer.Viewer();
    // The corner stays where it was and only the size changes, so the saved file must measure
    // exactly 40 by 30.
    canvas->SetSelection(QRectF(canvas->Selection().topLeft(), QSizeF(40, 30)));
    Press(modal, "BSave");
  });
  EXPECT_EQ(resizer.ResizeImage(photo), saved);
  EXPECT_EQ(QImageReader(saved).size(), QSize(40, 30));
}

TEST_F(PictureResizerTest, SmallPictureStartsCentredAndDragsSnapBack) {
  ASSERT_TRUE(resizer.Prepare(photo));
  resizer.show();
  TCropCanvas* canvas = resizer.Viewer();
  const QPointF origin = canvas->Origin();
  EXPECT_GT(origin.x(), 0);
  // The selection is in canvas coordinates, where origin is the picture's top left corner. A
  // border of 2 on each side leaves 100 - 4 = 96 by 60 - 4 = 56.
  EXPECT_EQ(canvas->Selection(), QRectF(origin + QPointF(2, 2), QSizeF(96, 56)));
  EXPECT_EQ(resizer.Preview().size(), QSize(96, 56));
  // The preview's first pixel is the picture's (2, 2), hence red 4 and green 8.
  EXPECT_EQ(resizer.Preview().pixel(0, 0), qRgb(4, 8, 120));
  EXPECT_TRUE(resizer.HintVisible());

  // The selection is put 30 left of the picture and 20 above it. It must come back to the
  // picture's corner, and the preview then begins with pixel (0, 0).
  canvas->SetSelection(QRectF(origin - QPointF(30, 20), QSizeF(50, 40)));
  EXPECT_EQ(canvas->Selection().topLeft(), origin);
  EXPECT_EQ(resizer.Preview().pixel(0, 0), qRgb(0, 0, 120));

  auto* editX = resizer.findChild<QLineEdit*>("EditX");
  editX->setFocus();
  // Everything is selected so that the digits replace the old number. The field takes a canvas
  // position, which is why origin is added.
  editX->selectAll();
  QTest::keyClicks(editX, QString::number(origin.x() + 10));
  EXPECT_EQ(canvas->Selection().x(), origin.x() + 10);
  QTest::keyClicks(editX, "x");  // not a number: to (0, 0), then back on the picture
  EXPECT_EQ(canvas->Selection().topLeft(), origin);
  resizer.reject();
}

TEST_F(PictureResizerTest, UnreadablePictureIsReturnedUnchanged) {
  AnswerYes();
  const QString notAPicture = dataDir.filePath("notes.txt");
  QFile file(notAPicture);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("text");
  // Closed first, so the text is on disk when the resizer reads it.
  file.close();
  // The answer was yes, but no WhenModal is set: the call has to return by itself, without waiting
  // in a window.
  EXPECT_EQ(resizer.ResizeImage(notAPicture), notAPicture);
}

}  // namespace
}  // namespace zr::core::windows
