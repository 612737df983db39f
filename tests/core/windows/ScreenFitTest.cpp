// Windows larger than the screen's free area, shown with the placement on:
// they fit it, and what a user needs stays reachable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/windows/ScrollingBody.h"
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

// The body between the header and the button row scrolls; the row stays on
// the screen.
TEST_F(ScreenFitTest, ButtonRowStaysOnScreenUnderAScrollingBody) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Header")));
  auto* fields = new QHBoxLayout;
  auto* name = new QLineEdit;
  fields->addWidget(name);
  layout->addLayout(fields);
  auto* tall = new QWidget;
  tall->setMinimumSize(600, 2000);
  layout->addWidget(tall);
  auto* save = new QPushButton(QStringLiteral("Save"));
  layout->addWidget(save);
  QScrollArea* body = ScrollBody(layout, 1, 2);
  window.resize(700, 2100);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Free().contains(window.frameGeometry()));
  EXPECT_TRUE(window.rect().contains(QRect(save->mapTo(&window, QPoint(0, 0)), save->size())));
  EXPECT_TRUE(body->widget()->isAncestorOf(name));
  EXPECT_TRUE(body->widget()->isAncestorOf(tall));
  EXPECT_GT(body->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(name->isVisible());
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
