// The form helper: window creation and preparation, grid totals, deferred
// freeing, chat windows, positions, height fitting, copy box, hints, sounds.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "core/windows/CalloutRectangle.h"
#include "core/windows/FormHelper.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/logic/SystemAlert.h"
#include "tests/support/core/windows/RecordingChatOpener.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::windows {
namespace {

// A window as later subsystems build them: a data grid and the common grid.
class TSampleWindow final : public QWidget {
 public:
  TSampleWindow() {
    setObjectName("AccountTransfers");
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName("PanelTransfers");
    auto* inner = new QVBoxLayout(panel);
    // Cell (1, 0) gets no item, so the Name column holds one text and no number, and the total has
    // to cope with a cell that is null.
    grid = new QTableWidget(2, 2, panel);
    grid->setHorizontalHeaderLabels({"Name", "Amount"});
    grid->setItem(0, 0, new QTableWidgetItem("Ali"));
    grid->setItem(0, 1, new QTableWidgetItem("1,000"));
    // The blank in front and the blank between groups must both be read past: 1,000 + 2,500.5
    // gives the 3,500.5 expected in the grid total test.
    grid->setItem(1, 1, new QTableWidgetItem(" 2 500.5"));
    inner->addWidget(grid);
    own = new QTableWidget(1, 1, this);
    // This name is what sets the grid apart from the unnamed one: preparation leaves its context
    // menu policy at the default.
    own->setObjectName("StringGridList");
    layout->addWidget(panel);
    layout->addWidget(own);
    ++created;
  }
  // Shared by all instances in the process, so a test compares it with a value taken beforehand,
  // not with a fixed number.
  static inline int created = 0;
  QTableWidget* grid;
  QTableWidget* own;
};

class FormHelperTest : public ::testing::Test {
 protected:
  // Declared before the scope that is built from it. Members are destroyed in reverse, so the
  // helper goes first, while the scripted provider is still in place.
  std::shared_ptr<TScriptedDialogProvider> provider = std::make_shared<TScriptedDialogProvider>();
  TScopedDialogProvider scope{provider};
  TFormHelper helper;
};

// The second call passes other numbers, yet the window already held by the pointer must be kept:
// same address, and one construction in total. Preparing it does not show it.
TEST_F(FormHelperTest, iZRFormCreatesOnceAndPreparesTheWindow) {
  QPointer<TSampleWindow> window;
  const int before = TSampleWindow::created;
  EXPECT_TRUE(helper.iZRForm(window, 7, 9));
  ASSERT_NE(window, nullptr);
  TSampleWindow* first = window;
  EXPECT_TRUE(helper.iZRForm(window, 1, 2));
  EXPECT_EQ(window, first);
  EXPECT_EQ(TSampleWindow::created, before + 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->grid->contextMenuPolicy(), Qt::CustomContextMenu);
  EXPECT_EQ(window->own->contextMenuPolicy(), Qt::DefaultContextMenu);
  EXPECT_EQ(StyleNameOf(window), "ZRFormFill");
}

// Both widgets are plain and differ only in object name, so the name alone decides whether the
// fill style is set.
TEST_F(FormHelperTest, ExcludedWindowsKeepTheirFill) {
  QWidget home;
  home.setObjectName("ZRNewHome");
  QWidget other;
  other.setObjectName("AccountTransfers");
  helper.LoadAllColors(&home);
  helper.LoadAllColors(&other);
  EXPECT_EQ(StyleNameOf(&home), "");
  EXPECT_EQ(StyleNameOf(&other), "ZRFormFill");
}

TEST_F(FormHelperTest, GridTotalSumsTheLastFocusedGrid) {
  TSampleWindow window;
  helper.PrepareWindow(&window);
  window.show();
  window.activateWindow();
  window.grid->setFocus();
  // Activation and focus arrive through the event loop, so the test waits until the helper has
  // noted the grid; the menu action sums that grid.
  ASSERT_TRUE(QTest::qWaitFor([&] { return helper.GrilleZR() == window.grid; }, 2000));
  helper.PopupMenuForDbGrid()->actions().front()->trigger();
  const auto shown = provider->CallsOf("ShowGridTotal");
  ASSERT_EQ(shown.size(), 1u);
  // The caption is the name of the panel around the grid, followed by column and total pairs. Name
  // has no number and gives an empty total; the two rows are counted as "2.0".
  EXPECT_EQ(shown.front().Texts, (QStringList{"PanelTransfers", "Column", "Total", "Name", "",
                                              "Amount", "3,500.5", "Rows Count", "2.0"}));
  EXPECT_EQ(helper.PopupMenuForDbGrid()->actions().front()->text(), "Show grid total");
}

TEST_F(FormHelperTest, DeferredFreeTakesOnlyWindowsMarkedForIt) {
  QPointer<QWidget> marked = new QWidget;
  marked->setProperty(kTagStringProperty, "-1");
  QPointer<QWidget> kept = new QWidget;
  kept->setProperty(kTagStringProperty, "7");
  helper.Destroyer().FormToFree(marked);
  helper.Destroyer().FormToFree(kept);
  EXPECT_TRUE(helper.Destroyer().TimerFreeForm()->isActive());
  // Called directly so that the test need not wait for the timer's interval.
  helper.Destroyer().TimerFreeFormTick();
  // No event loop runs here, so deletions queued by deleteLater happen only when these events are
  // sent by hand; without this the marked window would still exist at the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(marked.isNull());
  ASSERT_FALSE(kept.isNull());
  // The timer stops although one window was refused, so changing that window's mark later is not
  // enough: it must be handed over again.
  EXPECT_FALSE(helper.Destroyer().TimerFreeForm()->isActive());
  kept->setProperty(kTagStringProperty, "-1");
  helper.Destroyer().FormToFree(kept);  // handing over again re-arms the timer
  ASSERT_TRUE(QTest::qWaitFor([&] { return kept.isNull(); }, 3000));
}

// Both requests name the same contact, so a chat window looked up by user and reused would fail
// here. The third argument arrives as CreateOnly and the fourth as OpenMode.
TEST_F(FormHelperTest, EveryChatRequestOpensANewWindow) {
  auto messenger = std::make_shared<TRecordingChatOpener>();
  helper.SetChatOpener(messenger);
  helper.ZRSendMessage(42, "Ngono", false, 3);
  helper.ZRSendMessage(42, "Ngono", true, 0);
  ASSERT_EQ(messenger->opens.size(), 2u);
  EXPECT_NE(messenger->opens[0].Chat, messenger->opens[1].Chat);
  EXPECT_EQ(messenger->opens[0].ContactUserID, 42);
  EXPECT_EQ(messenger->opens[0].OpenMode, 3);
  EXPECT_EQ(messenger->opens[0].CallLineID, 0);
  EXPECT_TRUE(messenger->opens[1].CreateOnly);
  EXPECT_EQ(helper.NBZRSendMessage(), 2);
  QPointer<QWidget> chat = helper.ChatWindows().front().data();
  helper.FreeChatWindows();
  // No events are processed between the call and this check, so the windows must be deleted at
  // once, not by a deferred delete.
  EXPECT_TRUE(chat.isNull());
}

TEST_F(FormHelperTest, PositionsRelativeToTheWindowTheScreenOrAnAncestor) {
  QWidget window;
  window.setGeometry(100, 50, 400, 300);
  auto* outer = new QWidget(&window);
  outer->setGeometry(10, 20, 200, 200);
  auto* inner = new QWidget(outer);
  inner->setGeometry(5, 7, 50, 50);
  auto* control = new QPushButton(inner);
  control->setGeometry(3, 4, 20, 10);
  window.show();
  const auto local = GetComponentPositionToFormNew(control, false);
  EXPECT_TRUE(local.RootForm);
  // Offsets add up through the parents: 3 + 5 + 10 = 18 across and 4 + 7 + 20 = 31 down.
  EXPECT_EQ(local.Position.X, 18);
  EXPECT_EQ(local.Position.Y, 31);
  const auto screen = GetComponentPositionToFormNew(control, true);
  // The window's actual geometry is read back, since the platform may place it elsewhere than
  // asked.
  EXPECT_EQ(screen.Position.X, 18 + window.geometry().x());
  EXPECT_EQ(screen.Position.Y, 31 + window.geometry().y());
  const auto toOuter = GetComponentPositionToFormNewP2P(control, outer);
  EXPECT_TRUE(toOuter.RootForm);
  // The control lies at (8, 11) inside the outer widget, and the outer widget's own offset (10,
  // 20) is added as well, so the ancestor is included in the walk.
  EXPECT_EQ(toOuter.Position.X, 8 + 10);
  EXPECT_EQ(toOuter.Position.Y, 11 + 20);
  QWidget stranger;
  // A widget that is not among the control's parents is reported through RootForm being false, as
  // is a null control.
  EXPECT_FALSE(GetComponentPositionToFormNewP2P(control, &stranger).RootForm);
  EXPECT_FALSE(GetComponentPositionToFormNew(nullptr, false).RootForm);
  EXPECT_EQ(GetParentWindow(control), &window);
  EXPECT_EQ(GetParentWindow(nullptr), nullptr);
}

TEST_F(FormHelperTest, AutosizeFitsTheVisibleChildren) {
  QFrame box;
  auto* layout = new QVBoxLayout(&box);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(4);
  auto* first = new QFrame(&box);
  first->setFixedHeight(20);
  auto* hidden = new QFrame(&box);
  hidden->setFixedHeight(30);
  hidden->hide();
  auto* label = new QLabel("text", &box);
  label->setFixedHeight(10);
  layout->addWidget(first);
  layout->addWidget(hidden);
  layout->addWidget(label);
  // Margins, the two children not hidden and one gap make 44. The hidden child adds neither its 30
  // nor a second gap. The box is never shown here, so what counts is not being hidden explicitly.
  EXPECT_FLOAT_EQ(Autosize(&box).ResultSingle, 5 + 20 + 4 + 10 + 5);
  EXPECT_EQ(box.height(), 44);
  // The label is left out this time, and with a single child counted there is no gap: 5 + 20 + 5 =
  // 30.
  EXPECT_FLOAT_EQ(AutosizePanel(&box).ResultSingle, 5 + 20 + 5);
}

TEST_F(FormHelperTest, CopyBoxOpensOverTheTextAndGoesHomeOnExit) {
  QWidget window;
  window.resize(300, 200);
  auto* label = new QLabel("Ref 12#13#10-34\nline two", &window);
  label->setGeometry(10, 20, 150, 30);
  auto* other = new QLineEdit(&window);
  other->setGeometry(10, 100, 100, 20);
  window.show();
  window.activateWindow();
  helper.CopyBox().ZRTextClickEnter(label);
  QPlainTextEdit* memo = helper.CopyBox().MemoZRCopy();
  EXPECT_EQ(memo->parentWidget(), &window);
  // The character codes written out as "#13#10" are dropped from the copy, while the real line
  // break stays.
  EXPECT_EQ(memo->toPlainText(), "Ref 12-34\nline two");
  // The box covers the label exactly, but is one pixel taller: 31 for 30.
  EXPECT_EQ(memo->geometry(), QRect(10, 20, 150, 31));
  EXPECT_TRUE(memo->isVisible());
  EXPECT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());
  helper.CopyBox().ZRTextDragEnter(label);
  EXPECT_FALSE(memo->textCursor().hasSelection());
  helper.CopyBox().MemoZRCopyExit();
  EXPECT_FALSE(memo->isVisible());
  // A child widget is deleted with its parent, so the shared box must leave the window before the
  // window is destroyed.
  EXPECT_NE(memo->parentWidget(), &window);
}

TEST_F(FormHelperTest, HintsShowAfterTheDelayAndRespectTheFocusMark) {
  THintsController& hints = helper.Hints();
  hints.TimerZRHintsShow()->setInterval(10);
  QWidget window;
  window.resize(400, 300);
  auto* button = new QPushButton("Pay", &window);
  button->setGeometry(20, 30, 80, 25);
  button->setProperty(kHintProperty, "Pays the bill -<:");
  auto* plain = new QPushButton("Plain", &window);
  plain->setGeometry(20, 100, 80, 25);
  window.show();

  hints.MouseEnterHintsInfos(plain);  // no hint text: nothing armed
  EXPECT_FALSE(hints.TimerZRHintsShow()->isActive());
  hints.MouseEnterHintsInfos(button);
  hints.MouseLeaveHintsInfos(button);  // left before the delay
  // Four times the shortened delay, enough for a timer that was not cancelled to fire.
  QTest::qWait(40);
  EXPECT_FALSE(hints.CalloutRectangleZRHint()->isVisible());

  button->setFocus();
  hints.MouseEnterHintsInfos(button);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints.CalloutRectangleZRHint()->isVisible(); }, 10000));
  EXPECT_EQ(hints.CalloutRectangleZRHint()->parentWidget(), &window);
  // Left edges line up, and the top sits at the button's bottom edge: 30 + 25 = 55.
  EXPECT_EQ(hints.CalloutRectangleZRHint()->pos(), QPoint(20, 55));
  EXPECT_EQ(hints.TextZRHint()->text(), "Pays the bill -<:");
  EXPECT_TRUE(hints.TimerZRHintsHide()->isActive());
  // The hint text ends in "-<:", and with it the keyboard is not moved into the hint's own edit.
  // The mark stays in the displayed text.
  EXPECT_NE(window.focusWidget(), hints.EditHintExit());
  hints.ImageCloseHintClick();
  EXPECT_FALSE(hints.CalloutRectangleZRHint()->isVisible());
  EXPECT_FALSE(hints.TimerZRHintsHide()->isActive());
}

// The window a hint shows in owns the callout meanwhile: closing it frees
// the callout, and the next hint shows in a fresh one.
TEST_F(FormHelperTest, AHintOutlivesTheWindowItShowedIn) {
  THintsController& hints = helper.Hints();
  hints.TimerZRHintsShow()->setInterval(10);
  hints.TimerZRHintsHide()->setInterval(10);
  const auto showIn = [&](QWidget& window) {
    auto* button = new QPushButton("Pay", &window);
    button->setProperty(kHintProperty, "Pays the bill");
    window.show();
    hints.MouseEnterHintsInfos(button);
    return QTest::qWaitFor(
        [&] {
          // Fetched anew on each poll and tested for null, because the callout may have been freed
          // with an earlier window.
          const QWidget* callout = hints.CalloutRectangleZRHint();
          return callout && callout->isVisible();
        },
        10000);
  };
  auto first = std::make_unique<QWidget>();
  ASSERT_TRUE(showIn(*first));
  first.reset();
  EXPECT_EQ(hints.CalloutRectangleZRHint(), nullptr);
  // Its hide turn comes with nothing left to hide.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !hints.TimerZRHintsHide()->isActive(); }, 10000));

  QWidget second;
  ASSERT_TRUE(showIn(second));
  EXPECT_EQ(hints.CalloutRectangleZRHint()->parentWidget(), &second);
  EXPECT_EQ(hints.TextZRHint()->text(), "Pays the bill");
}

class TRecordingPlayer final : public ISoundPlayer {
 public:
  void Stop() override { ++stops; }
  void Play(const QString& path) override { played << path; }
  int stops = 0;
  QStringList played;
};

TEST_F(FormHelperTest, SystemAlertPlaysTheTypesSound) {
  auto player = std::make_shared<TRecordingPlayer>();
  SetSoundPlayer(player);
  helper.DoSystemAlert(800, 100, 2);
  helper.DoSystemAlert(800, 100, 4);
  // The player is set outside the fixture, so the recorder is taken out again before later tests
  // run.
  SetSoundPlayer(nullptr);
  // Two alerts of different types lead to one sound and one stop, so one of the types leaves the
  // player alone.
  ASSERT_EQ(player->played.size(), 1);
  EXPECT_TRUE(player->played.front().endsWith("/ZRnotify1.wav"));
  EXPECT_EQ(player->stops, 1);
}

}  // namespace
}  // namespace zr::core::windows
