// Windows on a desktop without a window manager: where they open and which
// stays on top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "core/windows/FocusMark.h"
#include "core/windows/SetAside.h"
#include "core/windows/WindowPlacement.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { qApp->installEventFilter(&placement_); }
  void TearDown() override { qApp->removeEventFilter(&placement_); }

  static QPoint ScreenCentre() {
    return QGuiApplication::primaryScreen()->availableGeometry().center();
  }
  void Settle() { QCoreApplication::processEvents(); }
  // Records only what showing this window raised and activated.
  void ShowAlone(QWidget& window) {
    raised_.clear();
    activated_.clear();
    window.show();
    Settle();
  }
  // As Qt tells a window the keyboard reached it.
  static void Activate(QWidget& window) {
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
  }
  struct TWindows {
    QWidget* Home;
    QWidget* Page;
  };
  // Within the few pixels a window frame adds.
  static bool Near(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 6; }

  std::vector<QWidget*> raised_;
  std::vector<QWidget*> activated_;
  TWindowPlacement placement_{[this](QWidget* window) { raised_.push_back(window); },
                              [this](QWidget* window) { activated_.push_back(window); }};
};

// A window its code did not place opens in the middle of its parent window,
// else of the screen; a placed one keeps its place; popups place themselves.
TEST_F(WindowPlacementTest, UnplacedWindowsOpenCentred) {
  QWidget lone;
  lone.resize(300, 200);
  lone.show();
  EXPECT_TRUE(Near(lone.frameGeometry().center(), ScreenCentre())) << lone.pos().x();

  QWidget parent;
  parent.setGeometry(100, 80, 600, 500);
  parent.show();
  QWidget actors(&parent, Qt::Window);
  actors.resize(200, 100);
  actors.show();
  EXPECT_TRUE(Near(actors.frameGeometry().center(), parent.frameGeometry().center()))
      << actors.pos().x();

  QWidget placed;
  placed.resize(200, 100);
  placed.move(40, 30);
  placed.show();
  EXPECT_EQ(placed.pos(), QPoint(40, 30));

  // Shown again after the user moved it: left where it is.
  lone.hide();
  lone.move(10, 10);
  lone.show();
  EXPECT_EQ(lone.pos(), QPoint(10, 10));

  QMenu menu;
  menu.addAction(QStringLiteral("Copy"));
  menu.popup(QPoint(5, 6));
  EXPECT_EQ(menu.pos(), QPoint(5, 6));
  menu.close();
}

// Dialogs as Qt opens them, but without its guess of a 40-pixel title that a
// frameless dialog does not have: centred at each showing until moved.
TEST_F(WindowPlacementTest, DialogsOpenCentredEachTimeUntilMoved) {
  QDialog statistics(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
  statistics.setFixedSize(1024, 730);
  ShowAlone(statistics);
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(statistics.frameGeometry().center(), free.center());

  QWidget home;
  home.setGeometry(60, 50, 700, 600);
  home.show();
  QDialog search(&home, Qt::Dialog | Qt::FramelessWindowHint);
  search.resize(612, 392);
  ShowAlone(search);
  EXPECT_EQ(search.frameGeometry().center(), home.frameGeometry().center());
  search.hide();
  home.move(300, 200);
  ShowAlone(search);
  EXPECT_EQ(search.frameGeometry().center(), home.frameGeometry().center())
      << "shown again over the parent's new place";

  // Moved while shown (dragged), or by its code before showing: kept.
  search.move(20, 30);
  search.hide();
  ShowAlone(search);
  EXPECT_EQ(search.pos(), QPoint(20, 30));
  QDialog placed(&home);
  placed.resize(200, 100);
  placed.move(700, 40);
  ShowAlone(placed);
  EXPECT_EQ(placed.pos(), QPoint(700, 40));
}

// Choices and rows that arrive after the showing widen a list: it stays in
// the middle while it settles, but not once it was moved or the user acted in
// it; from then on it moves only as far as it must to stay on the screen. A
// window shrunk to a short screen stays in the middle of the screen.
TEST_F(WindowPlacementTest, AWindowStaysCentredWhileItsSizeSettles) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  enum class TThen { Nothing, Moved, Typed };
  enum class TEnds { Centred, Stays, AtTheRightEdge };
  struct TCase {
    const char* What;
    QSize Size;
    TThen Then;
    int Widened;
    TEnds Ends;
  } cases[] = {
      {"widened after showing", {1024, 642}, TThen::Nothing, 125, TEnds::Centred},
      {"taller than the screen, then widened",
       {900, free.height() + 80},
       TThen::Nothing,
       125,
       TEnds::Centred},
      {"moved, then widened", {900, 642}, TThen::Moved, 125, TEnds::Stays},
      {"typed in, then widened", {900, 642}, TThen::Typed, 125, TEnds::Stays},
      {"moved, then widened past the edge", {1024, 642}, TThen::Moved, 125, TEnds::AtTheRightEdge},
      {"typed in, then widened past the edge",
       {1149, 642},
       TThen::Typed,
       125,
       TEnds::AtTheRightEdge},
  };
  for (const TCase& c : cases) {
    QDialog list(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    list.resize(c.Size);
    ShowAlone(list);
    if (c.Then == TThen::Moved) list.move(list.pos() + QPoint(30, 20));
    if (c.Then == TThen::Typed) QTest::keyClick(&list, Qt::Key_A);
    const QPoint before = list.pos();
    list.resize(list.width() + c.Widened, list.height());
    Settle();
    const QRect frame = list.frameGeometry();
    switch (c.Ends) {
      case TEnds::Centred:
        EXPECT_EQ(frame.center(), free.center()) << c.What;
        break;
      case TEnds::Stays:
        EXPECT_EQ(list.pos(), before) << c.What;
        break;
      case TEnds::AtTheRightEdge:
        EXPECT_EQ(frame.topRight(), QPoint(free.right(), before.y())) << c.What;
        break;
    }
  }
  // One that opens in the middle of the screen, not over its parent, stays there.
  QWidget album;
  album.setGeometry(0, 0, 300, 300);
  album.show();
  QDialog photos(&album, Qt::Dialog | Qt::FramelessWindowHint);
  photos.resize(700, 500);
  CentreOnScreenWhenShown(&photos);
  ShowAlone(photos);
  photos.resize(900, 500);
  Settle();
  EXPECT_EQ(photos.frameGeometry().center(), free.center());
}

// Whether Qt keeps the window from input, as its block events tell.
class TBlockWatch final : public QObject {
 public:
  explicit TBlockWatch(QWidget& window) { window.installEventFilter(this); }
  bool Blocked = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) Blocked = true;
    if (event->type() == QEvent::WindowUnblocked) Blocked = false;
    return false;
  }
};

// A window shown while a modal one is up is lent to the newest modal window:
// it comes up in front, usable, with the keyboard; when that modal window
// closes it goes to the next one, and back to its own owner when it closes.
// A window the modal one belongs to stays under it.
TEST_F(WindowPlacementTest, WindowShownOverAModalOneIsUsableAboveIt) {
  using Windows = std::vector<QWidget*>;
  QWidget qr;
  qr.show();
  QDialog about(&qr);
  about.setWindowModality(Qt::ApplicationModal);
  about.show();
  Settle();

  QWidget home;
  TBlockWatch homeBlocked(home);
  home.resize(400, 300);
  ShowAlone(home);
  EXPECT_EQ(raised_, Windows{&home});
  EXPECT_EQ(activated_, Windows{&home});
  EXPECT_EQ(home.windowHandle()->transientParent(), about.windowHandle());
  EXPECT_FALSE(homeBlocked.Blocked);

  QDialog message;
  message.setWindowModality(Qt::ApplicationModal);
  message.show();
  Settle();
  EXPECT_TRUE(homeBlocked.Blocked) << "a modal window opened later blocks it";
  home.hide();
  ShowAlone(home);
  EXPECT_EQ(raised_, Windows{&home});
  EXPECT_EQ(home.windowHandle()->transientParent(), message.windowHandle());
  EXPECT_FALSE(homeBlocked.Blocked);

  message.hide();
  Settle();
  EXPECT_EQ(home.windowHandle()->transientParent(), about.windowHandle());
  EXPECT_FALSE(homeBlocked.Blocked);
  home.hide();
  EXPECT_EQ(home.windowHandle()->transientParent(), nullptr);

  // The QR window, which the About box belongs to, shown again: under it.
  qr.hide();
  ShowAlone(qr);
  EXPECT_EQ(raised_, (Windows{&qr, &about}));
  EXPECT_EQ(activated_, Windows{&about});
  about.hide();
}

// A dialog that a modal window opens without owning it is the one in front
// and takes the keyboard; a notice comes up under the modal windows without
// taking it; a window the front modal owns stays in front of it.
TEST_F(WindowPlacementTest, WindowJustOpenedIsInFront) {
  using Windows = std::vector<QWidget*>;
  QWidget home;
  home.show();
  QDialog transfer(&home);
  transfer.setWindowModality(Qt::ApplicationModal);
  transfer.show();
  Settle();
  QDialog search;
  search.setWindowModality(Qt::ApplicationModal);
  ShowAlone(search);
  EXPECT_EQ(raised_, Windows{&search});
  EXPECT_EQ(activated_, Windows{&search});

  QWidget notice(nullptr, Qt::Tool);
  notice.setAttribute(Qt::WA_ShowWithoutActivating);
  ShowAlone(notice);
  EXPECT_EQ(raised_, (Windows{&notice, &transfer, &search}));
  EXPECT_EQ(activated_, Windows{});

  QWidget details(&search, Qt::Window);
  ShowAlone(details);
  EXPECT_EQ(raised_, Windows{&details});
  EXPECT_EQ(activated_, Windows{&details});
}

// The floating icon's badge brings the home window back and opens the social
// page with no event between: the keyboard is for the page alone.
TEST_F(WindowPlacementTest, WindowsShownTogetherGiveTheKeyboardToTheNewest) {
  using Windows = std::vector<QWidget*>;
  QWidget home;
  home.show();
  Settle();
  home.hide();
  QWidget page;
  raised_.clear();
  activated_.clear();
  home.show();
  page.show();
  Settle();
  EXPECT_EQ(raised_, (Windows{&home, &page}));
  EXPECT_EQ(activated_, Windows{&page});
}

// A click in a window without the keyboard makes it the active one before
// the click acts, as X and a window manager give it the keyboard only later:
// a drop-down list the click opens, and a window it opens, are that
// window's, and the keyboard goes back to it when the window closes.
TEST_F(WindowPlacementTest, AClickedWindowIsActiveBeforeTheClickActs) {
  using Windows = std::vector<QWidget*>;
  QWidget home;
  auto* open = new QPushButton(QStringLiteral("Terminal"), &home);
  QWidget list;
  QWidget terminal;
  QWidget* activeAtClick = nullptr;
  QObject::connect(open, &QPushButton::pressed, [&] {
    activeAtClick = QApplication::activeWindow();
    terminal.show();
  });
  home.show();
  list.show();
  QApplication::setActiveWindow(&list);
  Settle();
  ASSERT_EQ(QApplication::activeWindow(), &list);
  QTest::mouseClick(open, Qt::LeftButton);
  Settle();
  EXPECT_EQ(activeAtClick, &home);
  activated_.clear();
  terminal.hide();
  Settle();
  EXPECT_EQ(activated_, Windows{&home});
}

// A press on a covered window brings it to the front, as every window
// manager does, with the windows it owns above it and the windows that stay
// on top above all; a modal window keeps the windows it blocks behind it,
// and the windows lent to it above it.
TEST_F(WindowPlacementTest, APressBringsItsWindowForward) {
  using Windows = std::vector<QWidget*>;
  QWidget home;
  QDialog details(&home);
  QWidget purchases;
  QWidget chat;
  QDialog settings(&home);
  settings.setWindowModality(Qt::ApplicationModal);
  QWidget icon(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  const auto press = [this](QWidget& window) {
    raised_.clear();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    return raised_;
  };
  for (QWidget* window : Windows{&home, &details, &purchases, &icon}) window->show();
  Settle();
  EXPECT_EQ(press(home), (Windows{&home, &details, &icon}));
  EXPECT_EQ(press(purchases), (Windows{&purchases, &icon}));
  EXPECT_EQ(press(icon), Windows{&icon}) << "a window that stays on top comes up once";
  settings.show();
  chat.show();
  Settle();
  EXPECT_EQ(press(home), Windows{}) << "kept behind the modal window";
  EXPECT_EQ(press(settings), (Windows{&settings, &chat, &icon}));
  settings.hide();
}

// A form opened from a window lent above an open modal list goes back to
// that window when it closes, not to the list.
TEST_F(WindowPlacementTest, AFormGoesBackToTheWindowLentAboveAModalOne) {
  using Windows = std::vector<QWidget*>;
  QDialog list;
  list.setWindowModality(Qt::ApplicationModal);
  list.show();
  Settle();
  QWidget home;
  home.show();
  QApplication::setActiveWindow(&home);
  Settle();
  QDialog form;
  form.setWindowModality(Qt::ApplicationModal);
  form.show();
  Settle();
  activated_.clear();
  form.hide();
  Settle();
  EXPECT_EQ(activated_, Windows{&home});
  list.hide();
}

// A list whose exec() runs while it is already open (brought back by the
// floating icon) is modal in name only: Qt keeps no window from input for it.
// The terminal opened from home gives the keyboard back to home, not to it.
TEST_F(WindowPlacementTest, AWindowMadeModalWhileOpenKeepsNoWindowFromInput) {
  using Windows = std::vector<QWidget*>;
  QWidget home;
  TBlockWatch homeBlocked(home);
  auto* open = new QPushButton(QStringLiteral("#"), &home);
  QDialog terminal;
  terminal.setWindowModality(Qt::ApplicationModal);
  QObject::connect(open, &QPushButton::clicked, &terminal, &QDialog::show);
  home.show();
  QDialog list;
  list.show();
  list.setWindowModality(Qt::ApplicationModal);
  Settle();
  ASSERT_FALSE(homeBlocked.Blocked);
  QTest::mouseClick(open, Qt::LeftButton);
  Settle();
  ASSERT_TRUE(terminal.isVisible());
  Activate(terminal);
  activated_.clear();
  terminal.hide();
  Settle();
  EXPECT_EQ(activated_, Windows{&home});
  list.hide();
}

// The sign-in window opened from home shows About, then closes under it:
// About gives the keyboard back up the chain, to home, not to a window that
// merely opened later.
TEST_F(WindowPlacementTest, AWindowWhoseOpenerClosedGoesBackToThatOnesOpener) {
  using Windows = std::vector<QWidget*>;
  QWidget home;
  QWidget bills;
  QWidget signin;
  QDialog about;
  about.setWindowModality(Qt::ApplicationModal);
  const auto turnTo = [this](QWidget& window) {
    QApplication::setActiveWindow(&window);
    Activate(window);
    Settle();
  };
  home.show();
  bills.show();
  Settle();
  turnTo(home);
  signin.show();
  Settle();
  turnTo(signin);
  about.show();
  Settle();
  turnTo(about);
  signin.hide();
  Settle();
  activated_.clear();
  about.hide();
  Settle();
  EXPECT_EQ(activated_, Windows{&home});
}

// Settings opened from home (modal), its albums from it, a viewer from the
// albums, a page from the viewer: the viewer and the page are lent above
// the settings. The albums closed, then the settings: the keyboard goes
// back to home, not to the page the user opened further down.
TEST_F(WindowPlacementTest, AModalWindowClosedGivesTheKeyboardToItsOwnWindowOrItsOpener) {
  using Windows = std::vector<QWidget*>;
  QWidget home, albums, viewer, page;
  QDialog settings;
  settings.setWindowModality(Qt::ApplicationModal);
  const auto open = [this](QWidget& window) {
    window.show();
    Settle();
    QApplication::setActiveWindow(&window);
    Activate(window);
    Settle();
  };
  open(home);
  open(settings);
  open(albums);
  open(viewer);
  open(page);
  albums.hide();
  Settle();
  // The user clicks the settings, whose close button closes it.
  QTest::mouseClick(settings.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  Settle();
  activated_.clear();
  settings.hide();
  Settle();
  EXPECT_EQ(activated_, Windows{&home});
}

// The window manager may hand the keyboard to a window after it hid (the
// floating icon, left at once): it goes on to the window it was sent to, or
// that last had it, or else the newest open one.
TEST_F(WindowPlacementTest, AnActivationReachingAHiddenWindowIsPassedOn) {
  using Windows = std::vector<QWidget*>;
  enum class TBefore { PageStillComing, PageReached, PageClosed };
  const struct {
    const char* Name;
    TBefore Before;
    QWidget* TWindows::*Wanted;
  } cases[] = {
      {"the keyboard on its way to the page", TBefore::PageStillComing, &TWindows::Page},
      {"the keyboard reached the page", TBefore::PageReached, &TWindows::Page},
      {"the page closed since", TBefore::PageClosed, &TWindows::Home},
  };
  for (const auto& scene : cases) {
    SCOPED_TRACE(scene.Name);
    QWidget home;
    QWidget page;
    QWidget icon(nullptr, Qt::Tool);
    TWindows windows{&home, &page};
    icon.show();
    Settle();
    home.show();
    icon.hide();
    page.show();
    Settle();
    if (scene.Before != TBefore::PageStillComing) Activate(page);
    if (scene.Before == TBefore::PageClosed) page.hide();
    Settle();
    raised_.clear();
    activated_.clear();
    Activate(icon);
    EXPECT_EQ(activated_, Windows{windows.*scene.Wanted});
    EXPECT_EQ(raised_, Windows{windows.*scene.Wanted});
    activated_.clear();
    Activate(home);
    EXPECT_EQ(activated_, Windows{}) << "a shown window keeps it";
  }
}

// Balances, opened from home, closes: the keyboard goes back to home. The
// window manager then gives it to the window it focused last (the log
// window): home asks for it again, unless the user's click turned there.
TEST_F(WindowPlacementTest, TheHandBackHoldsAgainstTheWindowManagersPick) {
  using Windows = std::vector<QWidget*>;
  for (const bool clicked : {false, true}) {
    SCOPED_TRACE(clicked ? "the user clicked the log window" : "the window manager's pick");
    QWidget home, logs, balances;
    // As X tells it; a click's focus comes just before its press.
    const auto focus = [](QWidget& window) {
      QApplication::setActiveWindow(&window);
      Activate(window);
    };
    home.show();
    logs.show();
    Settle();
    focus(home);
    balances.show();
    Settle();
    focus(balances);
    Settle();
    activated_.clear();
    balances.hide();
    Settle();
    ASSERT_EQ(activated_, Windows{&home});
    focus(logs);
    if (clicked) QTest::mouseClick(logs.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_EQ(activated_, clicked ? Windows{&home} : (Windows{&home, &home}));
  }
}

// The floating icon's badge brings the windows back and opens the own page
// before the keyboard reached home again: the page comes from home. A chat
// opened from the page later does not take its place: the page closing gives
// the keyboard back to home.
TEST_F(WindowPlacementTest, AWindowOpenedAsWindowsComeBackComesFromTheOneGivenTheKeyboard) {
  using Windows = std::vector<QWidget*>;
  QWidget home, icon, page, chat;
  home.show();
  home.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&home));
  TSetAside aside;
  aside.Take({&home});
  icon.show();
  icon.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&icon));
  icon.hide();
  aside.BringBack();
  page.show();
  page.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  chat.show();
  Settle();
  page.activateWindow();  // the user turned back to the page
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  activated_.clear();
  page.hide();
  Settle();
  EXPECT_EQ(activated_, Windows{&home});
}

enum class TAnswer { BeforeTheRelease, AfterTheClose, Lost };

// The social page (Income in a panel, and Ads) and Recharges with its "Close".
struct TRechargesScene {
  explicit TRechargesScene(TAnswer answer) {
    new QVBoxLayout(&Page);
    auto* panel = new QWidget(&Page);
    new QVBoxLayout(panel);
    Income = new QPushButton(QStringLiteral("Income"), panel);
    panel->layout()->addWidget(Income);
    Page.layout()->addWidget(panel);
    Ads = new QPushButton(QStringLiteral("Ads"), &Page);
    Page.layout()->addWidget(Ads);
    Close = new QPushButton(QStringLiteral("Close"), &Recharges);
    // Taking focus, the press brings Recharges an activation of its own,
    // handled after the release; taking none, it brings none.
    if (answer == TAnswer::Lost) Close->setFocusPolicy(Qt::NoFocus);
    QObject::connect(Close, &QPushButton::clicked, &Recharges, &QWidget::hide);
  }
  QWidget Page;
  QWidget Recharges;
  QPushButton* Income;
  QPushButton* Ads;
  QPushButton* Close;
};

// Recharges, opened from the social page, closed by its own "Close" right
// after a click on the page: the press asked X for Recharges, and X's answer
// comes before the release, after the window closed, or never once the
// window is gone; then Qt still counts the page focused, and X, whose focus
// never left the page, tells nothing more. Every way the page ends active,
// its control marked; with the keyboard's other rules at work, and with the
// panel of the page's control hidden meanwhile.
TEST(WindowHandBack, AWindowClosedByItsOwnControlLeavesItsOpenerActive) {
  const struct {
    const char* Name;
    TAnswer Answer;
    bool PanelHidden;
  } cases[] = {{"X answers the press before the release", TAnswer::BeforeTheRelease, false},
               {"X's answer comes after the window closed", TAnswer::AfterTheClose, false},
               {"X's answer is lost with the window", TAnswer::Lost, false},
               {"lost, the page's panel hidden meanwhile", TAnswer::Lost, true}};
  test::TKeyboardDriver rules;
  // As X: asking for the window that has the keyboard already tells nothing.
  TWindowPlacement placement({}, [](QWidget* window) {
    if (QGuiApplication::focusWindow() != window->windowHandle()) window->activateWindow();
  });
  qApp->installEventFilter(&placement);
  for (const auto& scene : cases) {
    SCOPED_TRACE(scene.Name);
    TRechargesScene windows(scene.Answer);
    windows.Page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.Page));
    windows.Income->setFocus();
    windows.Recharges.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.Recharges));
    if (scene.PanelHidden) windows.Income->parentWidget()->hide();
    // The click on the page, answered by X.
    windows.Page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.Page));
    QTest::mousePress(windows.Close, Qt::LeftButton);
    if (scene.Answer == TAnswer::BeforeTheRelease) {
      windows.Recharges.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.Recharges));
    }
    QTest::mouseRelease(windows.Close, Qt::LeftButton);
    ASSERT_FALSE(windows.Recharges.isVisible());
    // Lost, nothing more comes (the offscreen platform would still activate
    // the page on its own later).
    if (scene.Answer == TAnswer::Lost) {
      EXPECT_EQ(QApplication::activeWindow(), &windows.Page);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &windows.Page; }));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, scene.PanelHidden ? windows.Ads : windows.Income);
    EXPECT_NE(FocusMarkOf(focus), nullptr);
  }
  qApp->removeEventFilter(&placement);
}

}  // namespace
}  // namespace zr::core::windows
