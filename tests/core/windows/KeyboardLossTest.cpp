// Windows and panels that go when the keyboard leaves them: a move of the
// window, by our dragger or by the window manager, is not a loss; another
// window or program keeping the keyboard is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <utility>

#include "core/windows/KeyboardLoss.h"
#include "core/windows/WindowDragger.h"

namespace zr::core::windows {
namespace {

// Activation on a loaded machine may take a while; a limit only for a fault.
constexpr int kActivationMs = 30000;

// The watch's wait for the keyboard to come back ends when the test says, as
// the time going by would end it, never because the machine was slow.
class TManualSettle final : public TLossSettle {
 public:
  void Start(std::function<void()> look) override { look_ = std::move(look); }
  void Stop() override { look_ = nullptr; }
  bool Pending() const { return bool(look_); }
  void Elapse() {
    if (auto look = std::exchange(look_, nullptr)) look();
  }

 private:
  std::function<void()> look_;
};

enum class TMove { None, Dragger, Manager };

struct TLossCase {
  const char* Name;
  bool AnotherWindowTakes;  // else no window of ours has the keyboard
  TMove Move;
  bool ComesBack;  // the keyboard returns once the move ended
  bool Lost;
};

void PrintTo(const TLossCase& c, std::ostream* out) {
  *out << c.Name;
}

// Another program's window takes the keyboard: no widget of ours is active.
class TElsewhere {
 public:
  TElsewhere() { window_.resize(100, 100); }
  void TakeKeyboard() {
    window_.show();
    window_.requestActivate();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &window_; }, kActivationMs));
  }

 private:
  QWindow window_;
};

void GiveKeyboardBack(QWidget& window) {
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, kActivationMs));
}

class KeyboardLossTest : public ::testing::TestWithParam<TLossCase> {
 protected:
  void SetUp() override {
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(300, 200);
    window.move(100, 100);
    auto owned = std::make_unique<TManualSettle>();
    settle = owned.get();
    OnKeyboardLoss(
        &window,
        [this] {
          ++lost;
          window.hide();
        },
        std::move(owned));
    other.resize(200, 100);
    window.show();
    GiveKeyboardBack(window);
    ASSERT_TRUE(window.isActiveWindow());
  }
  // The window manager moves the window for a while, keyboard held; the
  // watch looks again after each step.
  void ManagerMove() {
    for (int step = 0; step < 3; ++step) {
      window.move(window.pos() + QPoint(8, 5));
      QCoreApplication::processEvents();
      settle->Elapse();
    }
  }

  QWidget window;
  TManualSettle* settle = nullptr;
  QWidget other;
  TElsewhere elsewhere;
  int lost = 0;
};

TEST_P(KeyboardLossTest, LostOnlyWhenTheKeyboardStaysAway) {
  const TLossCase& c = GetParam();
  TWindowDragger dragger(nullptr, [](QWindow&) { return true; });
  dragger.Attach(&window);
  if (c.Move == TMove::Dragger) {
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&window, QPoint(70, 60));
    ASSERT_TRUE(window.property(kWindowMovingProperty).toBool());
  }
  if (c.AnotherWindowTakes) {
    other.show();
    GiveKeyboardBack(other);
    EXPECT_EQ(lost, 1) << "at once";
  } else {
    elsewhere.TakeKeyboard();
  }
  if (c.Move == TMove::Manager) ManagerMove();
  if (c.Move == TMove::Dragger) {
    // Held still under the pointer: the drag lasts past any number of looks.
    for (int look = 0; look < 3; ++look) settle->Elapse();
    EXPECT_TRUE(settle->Pending()) << "the watch stopped looking during the drag";
  }
  if (c.Move != TMove::None) {
    EXPECT_EQ(lost, 0) << "while it moves";
  }
  if (c.Move == TMove::Dragger) QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(70, 60));
  if (c.ComesBack) GiveKeyboardBack(window);
  settle->Elapse();
  EXPECT_EQ(lost, c.Lost ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardLossTest,
    ::testing::Values(TLossCase{"another window of ours takes it", true, TMove::None, false, true},
                      TLossCase{"another program takes it", false, TMove::None, false, true},
                      TLossCase{"our dragger moves it", false, TMove::Dragger, true, false},
                      TLossCase{"the window manager moves it", false, TMove::Manager, true, false},
                      TLossCase{"moved, then another program keeps it", false, TMove::Manager,
                                false, true}),
    [](const auto& info) { return std::to_string(info.index); });

// The program's own wait ends by itself: a window left without the keyboard
// goes once it is over.
TEST(KeyboardLossOnTheClock, AnotherProgramKeepingItIsALoss) {
  QWidget window;
  window.resize(200, 100);
  int lost = 0;
  OnKeyboardLoss(&window, [&] { ++lost; });
  window.show();
  GiveKeyboardBack(window);
  TElsewhere elsewhere;
  elsewhere.TakeKeyboard();
  EXPECT_TRUE(QTest::qWaitFor([&] { return lost > 0; }, kActivationMs));
  EXPECT_EQ(lost, 1);
}

// A panel that hides when its edit loses the focus: another control of the
// window takes it at once; the window's move takes it only for a while.
TEST(FocusLoss, AnotherControlAtOnceAWindowMoveNot) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* next = new QLineEdit(&window);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(edit);
  layout->addWidget(next);
  int lost = 0;
  auto owned = std::make_unique<TManualSettle>();
  TManualSettle* settle = owned.get();
  QObject* watch = OnFocusLoss(
      edit, [&] { ++lost; }, std::move(owned));
  window.show();
  GiveKeyboardBack(window);
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());

  TElsewhere elsewhere;
  elsewhere.TakeKeyboard();
  window.move(window.pos() + QPoint(30, 20));
  QCoreApplication::processEvents();
  settle->Elapse();
  window.move(window.pos() + QPoint(30, 20));
  GiveKeyboardBack(window);
  settle->Elapse();
  EXPECT_EQ(lost, 0);
  ASSERT_TRUE(edit->hasFocus());

  next->setFocus();
  EXPECT_EQ(lost, 1);
  delete watch;
  edit->setFocus();
  next->setFocus();
  EXPECT_EQ(lost, 1) << "no watch left";
}

}  // namespace
}  // namespace zr::core::windows
