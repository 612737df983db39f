// Windows on a desktop without a window manager: where they open and which
// stays on top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include "core/windows/WindowPlacement.h"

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

// A window shown while a modal one is up goes under it: the modal window is
// never left hidden behind the window it blocks.
TEST_F(WindowPlacementTest, ModalWindowStaysAboveWindowsShownAfterIt) {
  QDialog about;
  about.setWindowModality(Qt::ApplicationModal);
  about.show();
  Settle();
  ASSERT_EQ(raised_, std::vector<QWidget*>{&about});

  raised_.clear();
  QWidget home;
  home.resize(400, 300);
  home.show();
  Settle();
  EXPECT_EQ(raised_, (std::vector<QWidget*>{&home, &about}));

  // A message box over the About box, then the home: both stay above it,
  // the message in front.
  QDialog message;
  message.setWindowModality(Qt::ApplicationModal);
  message.show();
  Settle();
  raised_.clear();
  home.hide();
  home.show();
  Settle();
  EXPECT_EQ(raised_, (std::vector<QWidget*>{&home, &about, &message}));
  message.hide();

  // A modal box shown again comes up on top: the window it blocks was made later.
  about.hide();
  raised_.clear();
  about.show();
  Settle();
  EXPECT_EQ(raised_, std::vector<QWidget*>{&about});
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

}  // namespace
}  // namespace zr::core::windows
