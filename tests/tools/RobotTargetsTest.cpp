// The robot acts where a user can: only in the open modal window, only by
// Escape in a file chooser; only clicks twice in a drop-down list where the
// second click still hits the program; and the same seed picks the same
// actions. Its
// watch counts a window's opener where the keyboard was when it showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/windows/FocusMark.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tests/support/core/windows/ScrollingColumn.h"
#include "tools/robot/KeyboardWatch.h"
#include "tools/robot/RobotTargets.h"

namespace {

using zr::robot::PickAction;
using zr::robot::TAction;

// A window with a button, a field and a list, as most of the program's are.
void Fill(QWidget& window, const QString& name) {
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton(name + QStringLiteral(" button"), &window);
  button->setObjectName(name + QStringLiteral("Button"));
  layout->addWidget(button);
  layout->addWidget(new QLineEdit(&window));
  auto* list = new QListWidget(&window);
  list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
  layout->addWidget(list);
  window.resize(300, 240);
}

QStringList Picks(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  QStringList picks;
  for (int at = 0; at < count; ++at) {
    const TAction action = PickAction(random);
    picks << action.Window + " | " + action.Control + " | " + action.What;
  }
  return picks;
}

TEST(RobotTargets, AnOpenModalWindowTakesEveryAction) {
  QWidget behind;
  Fill(behind, QStringLiteral("Behind"));
  behind.show();
  QDialog dialog(&behind);
  Fill(dialog, QStringLiteral("Dialog"));
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  for (const QString& pick : Picks(3, 200)) {
    EXPECT_TRUE(pick.startsWith(QStringLiteral("QDialog"))) << pick.toStdString();
    EXPECT_FALSE(pick.contains(QStringLiteral("BehindButton"))) << pick.toStdString();
  }
}

TEST(RobotTargets, AFileChooserIsOnlyClosed) {
  QWidget behind;
  Fill(behind, QStringLiteral("Behind"));
  behind.show();
  QFileDialog chooser(&behind);
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setModal(true);
  chooser.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
  for (const QString& pick : Picks(4, 100))
    EXPECT_TRUE(pick.endsWith(QStringLiteral("| key Escape"))) << pick.toStdString();
}

// The list drops past the window's edge onto the desktop: the first click on
// a row closes it, and a second one there would be a click on the desktop.
TEST(RobotTargets, ADropDownRowIsClickedTwiceOnlyOverTheProgram) {
  QWidget window;
  auto* box = new QComboBox(&window);
  for (int item = 0; item < 20; ++item) box->addItem(QStringLiteral("item %1").arg(item));
  box->setCurrentIndex(10);
  window.setGeometry(200, 200, 160, 120);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->showPopup();
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(window.frameGeometry().contains(list->geometry()));
  std::mt19937 random(21);
  int overProgram = 0;
  int overDesktop = 0;
  for (int at = 0; at < 400; ++at) {
    const TAction action = PickAction(random);
    if (!action.What.endsWith(QStringLiteral("click")) || action.XTool.isEmpty()) continue;
    const QStringList& pointer = action.XTool.front();
    const QPoint point(pointer.value(1).toInt(), pointer.value(2).toInt());
    const bool over = window.frameGeometry().contains(point);
    ++(over ? overProgram : overDesktop);
    if (action.What == QLatin1String("double click"))
      EXPECT_TRUE(over) << point.x() << "," << point.y();
  }
  EXPECT_GT(overProgram, 0);
  EXPECT_GT(overDesktop, 0);
}

TEST(RobotTargets, TheSameSeedPicksTheSameActions) {
  QWidget window;
  Fill(window, QStringLiteral("Only"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QStringList first = Picks(11, 60);
  EXPECT_EQ(first, Picks(11, 60));
  EXPECT_NE(first, Picks(12, 60));
  // Every kind of action comes up in a walk of that length.
  for (const char* kind : {"| click", "| type ", "| key "})
    EXPECT_TRUE(first.filter(QString::fromLatin1(kind)).size() > 0) << kind;
}

// X as the watch reads it: the windows side by side, the keyboard in `focus`.
zr::test::TXView KeyboardIn(const QWidget& focus, const QList<QWidget*>& windows) {
  zr::test::TXView view;
  for (const QWidget* window : windows) view.Stack.push_back({window->winId()});
  view.Focus = focus.winId();
  return view;
}

bool ActivateAndWait(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// An action starts in the list, whose typed text hands the keyboard to the
// basket; the Space that follows presses the basket's "Buy", which opens
// the receipt. The receipt came from the basket: closed, it gives the
// keyboard back there, and that is no finding.
TEST(RobotWatch, AWindowComesFromTheWindowWithTheKeyboardWhenItShowed) {
  zr::robot::WatchOpeners();
  QWidget list;
  QWidget basket;
  auto* buy = new QPushButton(QStringLiteral("Buy"), &basket);
  buy->setFocusPolicy(Qt::NoFocus);
  QWidget receipt;
  QObject::connect(buy, &QPushButton::clicked, &receipt, [&receipt] { receipt.show(); });
  const QList<QWidget*> all{&list, &basket, &receipt};
  list.show();
  basket.show();
  ASSERT_TRUE(ActivateAndWait(list));
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(list, all)), QString());
  zr::robot::Acting(&list, false);
  ASSERT_TRUE(ActivateAndWait(basket));
  QTest::keyClick(buy, Qt::Key_Space);
  ASSERT_TRUE(receipt.isVisible());
  ASSERT_TRUE(ActivateAndWait(receipt));
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(receipt, all)), QString());
  zr::robot::Acting(nullptr, false);
  receipt.hide();
  ASSERT_TRUE(ActivateAndWait(basket));
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(basket, all)), QString());
}

// The page, opened a moment ago, is still on its way to the keyboard when
// the Space typed in the home window presses its "Logs": the log window came
// from home, and closed it gives the keyboard back there, no finding.
TEST(RobotWatch, AWindowOpenedByAKeyComesFromTheWindowTheKeyWentTo) {
  zr::robot::WatchOpeners();
  QWidget home;
  auto* logs = new QPushButton(QStringLiteral("Logs"), &home);
  logs->setFocusPolicy(Qt::NoFocus);
  QWidget page;
  QWidget log;
  QObject::connect(logs, &QPushButton::clicked, &log, [&log] { log.show(); });
  const QList<QWidget*> all{&home, &page, &log};
  home.show();
  ASSERT_TRUE(ActivateAndWait(home));
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(home, all)), QString());
  zr::robot::Acting(&home, false);
  page.show();
  QTest::keyClick(logs, Qt::Key_Space);
  ASSERT_TRUE(log.isVisible());
  ASSERT_TRUE(ActivateAndWait(log));
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(log, all)), QString());
  zr::robot::Acting(nullptr, false);
  log.hide();
  ASSERT_TRUE(ActivateAndWait(home));
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(home, all)), QString());
}

// The wheel leaves the page's keyboard out of sight; a wheel turned later in
// another window (a drop-down's list) leaves the page's excuse as it was:
// back in the page, the keyboard is where the user's wheel left it.
TEST(RobotWatch, AWheelInAnotherWindowKeepsThePagesExcuse) {
  zr::robot::WatchOpeners();
  QWidget page;
  page.resize(200, 100);
  auto* cover = new QPushButton(QStringLiteral("cover"));
  QList<QWidget*> controls{cover};
  for (int i = 0; i < 12; ++i) controls << new QPushButton(QStringLiteral("row"));
  QScrollArea* box = zr::test::ScrollingColumn(page, QRect(0, 0, 200, 100), controls);
  QWidget other;
  auto* list = new QPushButton(QStringLiteral("list"), &other);
  const QList<QWidget*> all{&page, &other};
  page.show();
  ASSERT_TRUE(ActivateAndWait(page));
  cover->setFocus();
  zr::robot::Acting(&page, true);
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
  ASSERT_TRUE(cover->visibleRegion().isEmpty());
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(page, all)), QString());
  zr::robot::Acting(&page, false);
  other.show();
  ASSERT_TRUE(ActivateAndWait(other));
  list->setFocus();
  zr::robot::Acting(&other, true);
  zr::robot::Acting(&other, false);
  other.hide();
  ASSERT_TRUE(ActivateAndWait(page));
  ASSERT_EQ(QApplication::focusWidget(), cover);
  EXPECT_EQ(zr::robot::KeyboardFault(KeyboardIn(page, all)), QString());
}

// The wheel scrolls the button with the keyboard to the top edge of its box:
// the mark is asked only of the part in sight, and of none when less of it
// shows than the ring needs. The keyboard's own moves get no such excuse.
TEST(RobotWatch, AControlScrolledToASliverOwesAMarkOnlyWhereItShows) {
  struct TCase {
    int InSight;  // pixels of the button's height
    bool Wheel;
    bool MarkHidden;
    bool Fault;
  };
  const TCase cases[] = {
      {1, true, false, false},   {5, true, false, false}, {14, true, false, false},
      {30, true, false, false},  {14, true, true, true},  {1, false, false, true},
      {30, false, false, false}, {30, false, true, true},
  };
  const std::unique_ptr<QObject> marks(
      zr::core::windows::MarkTheFocusedControl(*QCoreApplication::instance()));
  QWidget page;
  page.resize(240, 120);
  auto* button = new QPushButton(QStringLiteral("keyboard here"));
  button->setFixedHeight(30);
  QList<QWidget*> controls{new QPushButton(QStringLiteral("above")), button};
  for (int i = 0; i < 12; ++i) controls << new QPushButton(QStringLiteral("row"));
  QScrollArea* box = zr::test::ScrollingColumn(page, QRect(0, 0, 240, 120), controls);
  page.show();
  ASSERT_TRUE(ActivateAndWait(page));
  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }, 5000));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.InSight);
    SCOPED_TRACE(c.Wheel ? "wheel" : "keyboard");
    box->verticalScrollBar()->setValue(button->y() + button->height() - c.InSight);
    const QWidget* mark = zr::core::windows::FocusMarkOf(button);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return mark && mark->height() == std::min(c.InSight, button->height()) &&
                 zr::test::PartInSight(*button).height() == mark->height();
        },
        5000));
    if (c.MarkHidden) const_cast<QWidget*>(mark)->hide();
    EXPECT_EQ(zr::robot::MarkFaultOf(page, *button, c.Wheel).isEmpty(), !c.Fault)
        << zr::robot::MarkFaultOf(page, *button, c.Wheel).toStdString();
    const_cast<QWidget*>(mark)->show();
  }
}

// A control its own parts cover (a list's viewport, a calendar's grid) is in
// sight all the same, and owes its mark.
TEST(RobotWatch, AControlCoveredByItsOwnPartsOwesItsMark) {
  const std::unique_ptr<QObject> marks(
      zr::core::windows::MarkTheFocusedControl(*QCoreApplication::instance()));
  QWidget page;
  Fill(page, QStringLiteral("page"));
  auto* list = page.findChild<QListWidget*>();
  page.show();
  ASSERT_TRUE(ActivateAndWait(page));
  list->setFocus(Qt::TabFocusReason);
  const QWidget* mark = zr::core::windows::FocusMarkOf(list);
  ASSERT_TRUE(QTest::qWaitFor([&] { return mark && mark->isVisible(); }, 5000));
  EXPECT_EQ(zr::test::PartInSight(*list), list->rect());
  EXPECT_EQ(zr::robot::MarkFaultOf(page, *list, false), QString());
  const_cast<QWidget*>(mark)->hide();
  EXPECT_NE(zr::robot::MarkFaultOf(page, *list, true), QString());
}

}  // namespace
