// Windows larger than the screen's free area, shown with the placement on:
// they fit it, and what a user needs stays reachable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/windows/WindowPlacement.h"

namespace zr::core::windows {
namespace {

class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override { qApp->installEventFilter(&placement_); }
  void TearDown() override { qApp->removeEventFilter(&placement_); }

  static QRect Free() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // What the platform's window frame adds around the client area.
  static QSize Frame() {
    QWidget probe;
    probe.show();
    return probe.frameGeometry().size() - probe.size();
  }

  TWindowPlacement placement_{[](QWidget*) {}};
};

TEST_F(ScreenFitTest, LargeWindowsShrinkToTheFreeArea) {
  const QSize free = Free().size();
  struct TCase {
    const char* What;
    QSize Asked;
    bool Fixed;
    QSize Shown;  // with the frame
  } cases[] = {
      {"fits: its own size", {800, 600}, false, QSize(800, 600) + Frame()},
      {"too tall", {900, free.height() + 200}, false, {900 + Frame().width(), free.height()}},
      {"too wide and tall", free + QSize(300, 100), false, free},
      {"fixed size larger than the screen", free + QSize(50, 50), true, free},
  };
  for (const TCase& c : cases) {
    QDialog window;
    if (c.Fixed)
      window.setFixedSize(c.Asked);
    else
      window.resize(c.Asked);
    window.show();
    EXPECT_EQ(window.frameGeometry().size(), c.Shown) << c.What;
    EXPECT_TRUE(Free().contains(window.frameGeometry())) << c.What;
  }
}

// The body scrolls; the button row under it stays on the screen.
TEST_F(ScreenFitTest, ButtonRowStaysOnScreenUnderAScrollingBody) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* body = new QScrollArea;
  auto* content = new QWidget;
  content->setMinimumSize(600, 2000);
  body->setWidget(content);
  layout->addWidget(body);
  auto* save = new QPushButton(QStringLiteral("Save"));
  layout->addWidget(save);
  window.resize(700, 2100);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Free().contains(window.frameGeometry()));
  const QRect button(save->mapTo(&window, QPoint(0, 0)), save->size());
  EXPECT_TRUE(window.rect().contains(button));
}

// A window its code placed partly off the screen comes onto it and is still
// one its code placed.
TEST_F(ScreenFitTest, PlacedWindowPartlyOffTheScreenMovesOntoIt) {
  QWidget window;
  window.resize(400, 300);
  window.move(Free().right() - 100, Free().top() + 50);
  window.show();
  EXPECT_TRUE(Free().contains(window.frameGeometry())) << window.pos().x();
  // Only sideways, by the frame at most.
  EXPECT_NEAR(window.frameGeometry().top(), Free().top() + 50, Frame().height());
  EXPECT_TRUE(window.testAttribute(Qt::WA_Moved));
}

}  // namespace
}  // namespace zr::core::windows
