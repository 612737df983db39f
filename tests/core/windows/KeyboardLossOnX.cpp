// A window that closes when it loses the keyboard, on a real display with or
// without a window manager (run by window-stacking): dragged by its
// background (under a manager, the manager moves it) it stays; another
// window of ours taking the keyboard still closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/windows/KeyboardLoss.h"
#include "core/windows/WindowDragger.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/AskKeyboard.h"
#include "tests/support/core/windows/XView.h"

namespace zr::core::windows {
namespace {

using test::RunXTool;
using test::WaitUntil;

// What a loaded machine may take to show a window or hand it the keyboard.
constexpr int kXEventsMs = 60000;

void Pause(int ms) {
  WaitUntil([] { return false; }, ms);
}

// Presses at `from` (screen), moves the pointer by (dx, dy) in small steps
// over more than a second, and releases.
void Drag(QPoint from, int dx, int dy) {
  QStringList args{"mousemove", QString::number(from.x()), QString::number(from.y())};
  args << "mousedown"
       << "1";
  const int steps = 15;
  for (int i = 1; i <= steps; ++i)
    args << "sleep"
         << "0.1"
         << "mousemove" << QString::number(from.x() + dx * i / steps)
         << QString::number(from.y() + dy * i / steps);
  args << "sleep"
       << "0.3"
       << "mouseup"
       << "1";
  RunXTool(QStringLiteral("xdotool"), args);
}

class KeyboardLossOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addWidget(new QPushButton(QStringLiteral("Invite")));
    window.resize(400, 300);
    window.move(200, 150);
    OnKeyboardLoss(&window, [this] {
      ++lost;
      window.close();
    });
    dragger.Attach(&window);
    window.show();
    ASSERT_TRUE(test::AskKeyboardUntilGiven(window, kXEventsMs));
  }
  // A point of the window's background, on the screen.
  QPoint Background() const { return window.mapToGlobal(QPoint(15, 15)); }

  QWidget window;
  TWindowDragger dragger;
  int lost = 0;
};

TEST_F(KeyboardLossOnX, DraggedByItsBackgroundItStaysOpen) {
  const QPoint before = window.pos();
  Drag(Background(), 120, 80);
  Pause(1200);
  EXPECT_TRUE(WaitUntil([&] { return window.pos() != before; }, kXEventsMs)) << "it did not move";
  EXPECT_EQ(lost, 0);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(KeyboardLossOnX, AnotherWindowTakingTheKeyboardClosesIt) {
  QWidget other;
  other.resize(300, 200);
  other.move(700, 300);
  other.show();
  other.activateWindow();
  EXPECT_TRUE(WaitUntil([&] { return lost == 1; }, kXEventsMs));
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zr::core::windows

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
