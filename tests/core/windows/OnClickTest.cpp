// Labels, pictures, frames and rows that take a click do so by pointer, Tab,
// Enter and Space alike, once per click, and only while they have a handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/windows/FocusMark.h"
#include "core/windows/OnClick.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

// A field, a clickable frame holding a plain label, and a button, in a row.
class OnClickTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* row = new QHBoxLayout(&window_);
    field_ = new QLineEdit;
    frame_ = new QFrame;
    frame_->setMinimumSize(80, 40);
    inner_ = new QLabel(QStringLiteral("Media"), frame_);
    button_ = new QPushButton(QStringLiteral("Publish"));
    row->addWidget(field_);
    row->addWidget(frame_);
    row->addWidget(button_);
    // The click handler goes on frame_ alone. inner_ gets none of its own, so a click on it counts
    // only by reaching the frame around it.
    OnClick(frame_, [this] { ++clicks_; });
    // A fatal failure here ends SetUp, and gtest then skips the test body, so no test types into a
    // window that did not open.
    ASSERT_TRUE(test::TKeyboardDriver::Open(window_));
    // Tests that press Tab count from here: one Tab goes to frame_, the next to button_, in the
    // order of the row.
    field_->setFocus();
  }

  static void Key(int key, Qt::KeyboardModifiers mods = {}, bool held = false) {
    test::TKeyboardDriver::Press(key, mods, held);
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }

  test::TKeyboardDriver keyboard_;
  QWidget window_;
  // These raw pointers are not deleted by the fixture. The layout hands its widgets to window_,
  // and inner_ belongs to frame_, so they go when their parents do.
  QLineEdit* field_ = nullptr;
  QFrame* frame_ = nullptr;
  QLabel* inner_ = nullptr;
  QPushButton* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(OnClickTest, APointerClickRunsOnceOnlyForALeftReleaseInside) {
  const QPoint centre = frame_->rect().center();
  struct TCase {
    const char* what;
    std::function<void()> act;
    int clicks;
  };
  // The cases run in turn on one frame, so each has to leave it usable for the next. That is why
  // the disabled case switches the frame on again.
  const TCase cases[] = {
      {"left click", [&] { QTest::mouseClick(frame_, Qt::LeftButton); }, 1},
      {"on the plain label inside", [&] { QTest::mouseClick(inner_, Qt::LeftButton); }, 1},
      {"right click", [&] { QTest::mouseClick(frame_, Qt::RightButton); }, 0},
      {"released outside",
       [&] {
         QTest::mousePress(frame_, Qt::LeftButton, {}, centre);
         // x = -4 lies four pixels left of the frame while y stays at its middle, so only the side
         // decides that this release is outside.
         QTest::mouseRelease(frame_, Qt::LeftButton, {}, QPoint(-4, centre.y()));
       },
       0},
      {"pressed elsewhere, released inside",
       [&] {
         QTest::mousePress(field_, Qt::LeftButton);
         // Qt keeps sending mouse events to the widget that took the press, so the release goes to
         // field_ too, with the frame's centre converted through the window into the field's
         // coordinates.
         QTest::mouseRelease(field_, Qt::LeftButton, {},
                             field_->mapFrom(&window_, frame_->mapTo(&window_, centre)));
       },
       0},
      {"disabled",
       [&] {
         frame_->setEnabled(false);
         QTest::mouseClick(frame_, Qt::LeftButton);
         frame_->setEnabled(true);
       },
       0},
  };
  for (const TCase& c : cases) {
    clicks_ = 0;
    c.act();
    EXPECT_EQ(clicks_, c.clicks) << c.what;
  }
  // The cases before pressed on several widgets. Focus is put back so the check below sees only
  // what this one click does to it.
  field_->setFocus();
  QTest::mouseClick(frame_, Qt::LeftButton);
  EXPECT_EQ(Focused(), field_) << "a pointer click leaves the keyboard where one types";
  EXPECT_EQ(frame_->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(OnClickTest, TabReachesItWithTheMarkAndEnterOrSpaceClickOnce) {
  // The marks must be in place before the Tab whose focus change they are to show, and they go
  // when the test ends.
  const std::unique_ptr<QObject> marks(MarkTheFocusedControl(*qApp));
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), frame_);
  const QWidget* mark = FocusMarkOf(frame_);
  // A fatal check, because the next line dereferences the pointer.
  ASSERT_TRUE(mark);
  EXPECT_TRUE(mark->isVisible());
  struct TCase {
    int key;
    Qt::KeyboardModifiers mods;
    bool held;
    int clicks;
  };
  // The keypad's Enter arrives with KeypadModifier, so that modifier must not block a click while
  // Control must. The held rows are auto-repeats: a key kept down adds no clicks, so {Space, held}
  // expects 0 where a fresh Space expects 1.
  const TCase cases[] = {
      {Qt::Key_Return, {}, false, 1}, {Qt::Key_Enter, Qt::KeypadModifier, false, 1},
      {Qt::Key_Space, {}, false, 1},  {Qt::Key_Space, {}, true, 0},
      {Qt::Key_Return, {}, true, 0},  {Qt::Key_Return, Qt::ControlModifier, false, 0},
      {Qt::Key_A, {}, false, 0}};
  for (const TCase& c : cases) {
    clicks_ = 0;
    Key(c.key, c.mods, c.held);
    EXPECT_EQ(clicks_, c.clicks) << c.key << (c.held ? " held" : "");
  }
  // None of the keys above may have moved the focus: one Tab leads on from the frame, and one back
  // returns to it.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), button_);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Focused(), frame_);
}

TEST_F(OnClickTest, ASecondCallReplacesTheHandlerAndAnEmptyOneTakesTheClickAway) {
  int second = 0;
  OnClick(frame_, [&] { ++second; });
  QTest::mouseClick(frame_, Qt::LeftButton);
  // clicks_ staying 0 shows that the handler from SetUp was replaced, not joined by the new one.
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(HasClickHandler(frame_));

  // An empty function removes the handler together with what came with it: the hand cursor and the
  // Tab stop.
  OnClick(frame_, {});
  EXPECT_FALSE(HasClickHandler(frame_));
  QTest::mouseClick(frame_, Qt::LeftButton);
  EXPECT_EQ(second, 1);
  EXPECT_NE(frame_->cursor().shape(), Qt::PointingHandCursor);
  // Focus is still on field_ from SetUp, as pointer clicks do not move it, so a single Tap of Tab
  // has to pass over the frame.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), button_) << "no longer a stop";
  EXPECT_FALSE(HasClickHandler(inner_));
  EXPECT_FALSE(HasClickHandler(nullptr));
}

// The tour presses every control's keys: while it rehearses, no handler acts.
TEST_F(OnClickTest, ARehearsalCountsTheClicksInsteadOfRunningThem) {
  {
    // The rehearsal lasts as long as this block. Its end must come before the Return below, which
    // expects the real handler to run again.
    TClickRehearsal rehearsal;
    frame_->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    QTest::mouseClick(frame_, Qt::LeftButton);
    // One Return and one pointer click make 2. Counts are kept per control, so the button still
    // has 0.
    EXPECT_EQ(rehearsal.Clicks(frame_), 2);
    EXPECT_EQ(rehearsal.Clicks(button_), 0);
  }
  EXPECT_EQ(clicks_, 0);
  Key(Qt::Key_Return);
  // Exactly 1: the two rehearsed clicks are not made up for afterwards.
  EXPECT_EQ(clicks_, 1);
}

// A handler that closes what holds the control (a row removed, a window shut)
// must not leave the click running on a deleted control.
TEST_F(OnClickTest, AHandlerMayDeleteTheControl) {
  // QPointer becomes null when its widget is destroyed, which is how the deletion is seen. frame_
  // itself dangles afterwards and must not be used again in this test.
  QPointer<QFrame> frame(frame_);
  OnClick(frame_, [&] { delete frame.data(); });
  // The label clicked is a child of the frame, so both the widget that received the event and the
  // owner of the handler vanish while the click is being handled.
  QTest::mouseClick(inner_, Qt::LeftButton);
  EXPECT_TRUE(frame.isNull());

  auto* again = new QFrame(&window_);
  again->setFocusPolicy(Qt::NoFocus);
  // The handler set next captures frame by reference, so it deletes whatever frame points to when
  // the key is pressed.
  frame = again;
  OnClick(again, [&] { delete frame.data(); });
  // A child added to a window already on screen stays hidden until it is shown, and a hidden
  // widget cannot take the keyboard.
  again->show();
  again->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  EXPECT_TRUE(frame.isNull());
}

TEST(OnDoubleClickTest, ARowOpensOnADoubleClickOrEnterOnly) {
  test::TKeyboardDriver keyboard;
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("row"));
  auto* list = new QListWidget;
  list->addItems({QStringLiteral("a"), QStringLiteral("b")});
  row->addWidget(label);
  row->addWidget(list);
  int opened = 0;
  // Both controls add to the same counter, so each case below starts it again at 0.
  for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(list)})
    OnDoubleClick(control, [&] { ++opened; });
  ASSERT_TRUE(test::TKeyboardDriver::Open(window));

  // Item views take mouse input on their viewport, and this rectangle is in viewport coordinates.
  // It is read after the window opened, when the list has its size.
  const QPoint item = list->visualItemRect(list->item(0)).center();
  struct TCase {
    const char* what;
    std::function<void()> act;
    int opened;
  };
  // The order matters: the Space case sets no focus itself and relies on the label still holding
  // it from the Enter case.
  const TCase cases[] = {
      {"double click", [&] { QTest::mouseDClick(label, Qt::LeftButton); }, 1},
      {"single click", [&] { QTest::mouseClick(label, Qt::LeftButton); }, 0},
      {"Enter",
       [&] { label->setFocus(Qt::TabFocusReason), test::TKeyboardDriver::Press(Qt::Key_Return); },
       1},
      {"Space", [&] { test::TKeyboardDriver::Press(Qt::Key_Space); }, 0},
      {"double click on a list item",
       [&] { QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item); }, 1},
      {"Enter in the list",
       [&] { list->setFocus(Qt::TabFocusReason), test::TKeyboardDriver::Press(Qt::Key_Return); },
       1},
  };
  for (const TCase& c : cases) {
    opened = 0;
    c.act();
    EXPECT_EQ(opened, c.opened) << c.what;
  }
  // A control with only a double-click handler also counts as having a click handler.
  EXPECT_TRUE(HasClickHandler(label));
  EXPECT_NE(label->focusPolicy() & Qt::TabFocus, 0) << "a Tab stop";
  EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor) << "one click opens nothing";
}

}  // namespace
}  // namespace zr::core::windows
