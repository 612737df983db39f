// Every control with the keyboard shows a mark one can see, and the labels,
// pictures and tiles a user clicks are Tab stops that Enter and Space press.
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

#include "core/windows/ClickableControls.h"
#include "core/windows/StyleNames.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

// Counts the left-button releases over a label or frame, as the program's
// click helpers see them.
class TReleases final : public QObject {
 public:
  explicit TReleases(QWidget* control) : QObject(control) { control->installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ++Count;
    return true;
  }
};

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
  MarkClickable(tile);
  MarkClickable(Put(dark, new QLabel("Inbox"), "label"));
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

// Tab reaches a clickable label between a field and a button; Enter, the
// keypad's Enter and Space each click it once, a held key no more.
TEST_F(KeyboardReach, AClickableLabelIsATabStopThatEnterAndSpacePress) {
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  auto* field = new QLineEdit;
  auto* label = new QLabel(QStringLiteral("Media"));
  auto* plain = new QLabel(QStringLiteral("just a text"));
  auto* button = new QPushButton(QStringLiteral("Publish"));
  for (QWidget* w : std::initializer_list<QWidget*>{field, label, plain, button}) row->addWidget(w);
  MarkClickable(label);
  auto* clicks = new TReleases(label);
  Open(window);
  field->setFocus();

  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), label);
  struct TCase {
    int key;
    Qt::KeyboardModifiers mods;
    bool held;
    int clicks;
  };
  const TCase cases[] = {{Qt::Key_Return, {}, false, 1},
                         {Qt::Key_Enter, Qt::KeypadModifier, false, 1},
                         {Qt::Key_Space, {}, false, 1},
                         {Qt::Key_Space, {}, true, 0},
                         {Qt::Key_Return, Qt::ControlModifier, false, 0}};
  for (const TCase& c : cases) {
    clicks->Count = 0;
    Key(c.key, c.mods, c.held);
    EXPECT_EQ(clicks->Count, c.clicks) << c.key << (c.held ? " held" : "");
  }
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), button) << "a label without the hand is no stop";
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), label);
}

// A click with the pointer leaves the keyboard in the field being typed in;
// a label that stops taking clicks (its hand goes) leaves the Tab order.
TEST_F(KeyboardReach, APointerClickKeepsTheKeyboardAndALabelWithoutTheHandIsNoStop) {
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  auto* field = new QLineEdit;
  auto* emotion = new QLabel(QStringLiteral(":)"));
  auto* button = new QPushButton(QStringLiteral("Publish"));
  row->addWidget(field);
  row->addWidget(emotion);
  row->addWidget(button);
  MarkClickable(emotion);
  Open(window);
  field->setFocus();
  QTest::mouseClick(emotion, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), field);

  emotion->setCursor(Qt::ArrowCursor);
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), button);
  emotion->setCursor(Qt::PointingHandCursor);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), emotion);
}

}  // namespace
}  // namespace zr::core::windows
