// Every control with the keyboard shows a mark one can see, on the light and
// the dark panels alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "core/windows/OnClick.h"
#include "core/windows/StyleNames.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

class KeyboardReach : public testing::Test {
 protected:
  void SetUp() override { qApp->setStyleSheet(ApplicationStyleSheet()); }
  void TearDown() override { qApp->setStyleSheet({}); }

  static void Open(QWidget& window) { ASSERT_TRUE(test::TKeyboardDriver::Open(window)); }
  static void Key(int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    test::TKeyboardDriver::Press(key, mods, repeat);
  }

  test::TKeyboardDriver keyboard_;
};

QWidget* Panel(QVBoxLayout* into, const char* style) {
  auto* panel = new QWidget;
  ApplyStyleName(panel, QString::fromLatin1(style));
  new QHBoxLayout(panel);
  into->addWidget(panel);
  return panel;
}

template <class T>
T* Put(QWidget* panel, T* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  panel->layout()->addWidget(control);
  return control;
}

// The kinds of stop the windows have, on a light and on a dark panel: each
// one with the keyboard looks plainly different from itself without it, and
// the mark goes with the keyboard.
TEST_F(KeyboardReach, EveryStopShowsAMarkOnLightAndDarkPanels) {
  QWidget window;
  auto* rows = new QVBoxLayout(&window);
  QWidget* light = Panel(rows, "ZRPanelStyle1");
  QWidget* dark = Panel(rows, "ZRPanelStyle7");
  auto* away = Put(light, new QLineEdit, "away");
  auto* button = Put(light, new QPushButton("Save"), "button");
  ApplyStyleName(button, QStringLiteral("CornerButtonstyleZR1"));
  Put(light, new QCheckBox("Close"), "switch");
  Put(light, new QLineEdit("typed"), "field");
  auto* tile = Put(light, new QFrame, "tile");
  tile->setMinimumSize(60, 40);
  (new QVBoxLayout(tile))->addWidget(new QLabel("App"));
  OnClick(tile, [] {});
  OnClick(Put(dark, new QLabel("Inbox"), "label"), [] {});
  auto* tool = Put(dark, new QToolButton, "tool");
  tool->setText(QStringLiteral("#"));
  tool->setAutoRaise(true);
  auto* header = Put(dark, new QPushButton("X"), "header button");
  ApplyStyleName(header, QStringLiteral("CornerButtonstyleZR2"));
  Open(window);

  for (const char* name : {"button", "switch", "field", "tile", "label", "tool", "header button"}) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    away->setFocus();
    const QImage without = test::ControlShot(window, *control);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus()) << name;
    EXPECT_TRUE(test::MarkSeen(without, test::ControlShot(window, *control), *control)) << name;
    away->setFocus();
    EXPECT_EQ(test::SeenChanges(without, test::ControlShot(window, *control)), 0)
        << name << ": the mark stays";
  }
}

}  // namespace
}  // namespace zr::core::windows
