// Dragging a window by its background: what a press on each kind of control
// does, clicks against drags, the platform's own move and its fallback, and
// windows made anywhere in the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/windows/DialogChrome.h"
#include "core/windows/WindowDragger.h"
#include "tests/support/core/windows/PointerDrag.h"

namespace zr::core::windows {
namespace {

const QPoint kStart(100, 100);
const QPoint kDragBy(40, 30);

// Counts releases, as the program's clickable panels do.
class TReleaseCounter final : public QObject {
 public:
  int Releases = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) ++Releases;
    return false;
  }
};

// A frameless window with one control under test.
std::unique_ptr<QWidget> MakeWindow() {
  auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
  new QVBoxLayout(window.get());
  window->resize(420, 320);
  window->move(kStart);
  return window;
}

QWidget* Add(QWidget& window, QWidget* control) {
  window.layout()->addWidget(control);
  return control;
}

struct TPressCase {
  const char* Name;
  // The control pressed, added to the window.
  std::function<QWidget*(QWidget& window)> Make;
  bool Drags;
  // Where on it, once laid out: its centre by default.
  std::function<QPoint(QWidget& control)> At = [](QWidget& c) { return c.rect().center(); };
};

const std::vector<TPressCase>& PressCases() {
  static const std::vector<TPressCase> cases = {
      {"window margin", [](QWidget& w) { return &w; }, true, [](QWidget&) { return QPoint(3, 3); }},
      {"panel", [](QWidget& w) { return Add(w, new QFrame); }, true},
      {"label", [](QWidget& w) { return Add(w, new QLabel("Balance")); }, true},
      {"group box", [](QWidget& w) { return Add(w, new QGroupBox("Totals")); }, true},
      {"scroll area's empty space",
       [](QWidget& w) {
         auto* area = new QScrollArea;
         auto* rows = new QWidget;
         rows->setFixedSize(100, 20);
         area->setWidget(rows);
         Add(w, area);
         return area->viewport();
       },
       true, [](QWidget& viewport) { return viewport.rect().bottomRight() - QPoint(5, 5); }},
      {"button", [](QWidget& w) { return Add(w, new QPushButton("OK")); }, false},
      {"edit", [](QWidget& w) { return Add(w, new QLineEdit("Ali")); }, false},
      {"slider", [](QWidget& w) { return Add(w, new QSlider(Qt::Horizontal)); }, false},
      {"selectable text",
       [](QWidget& w) {
         auto* text = new QLabel("Reference 4001");
         text->setTextInteractionFlags(Qt::TextSelectableByMouse);
         return Add(w, text);
       },
       false},
      {"list row",
       [](QWidget& w) {
         auto* list = new QListWidget;
         list->addItems({"Ali", "Bea"});
         Add(w, list);
         return list->viewport();
       },
       false,
       [](QWidget& viewport) {
         auto* list = static_cast<QListWidget*>(viewport.parentWidget());
         return list->visualItemRect(list->item(0)).center();
       }},
  };
  return cases;
}

// Background drags the window with the pointer; a control with a use of its
// own keeps the press and the window stays.
TEST(WindowDragger, PressOnBackgroundDragsAndOnControlsDoesNot) {
  for (const TPressCase& row : PressCases()) {
    SCOPED_TRACE(row.Name);
    TWindowDragger dragger;
    auto window = MakeWindow();
    dragger.Attach(window.get());
    QWidget* target = row.Make(*window);
    window->show();
    test::PointerDrag(*target, row.At(*target), kDragBy);
    EXPECT_EQ(window->pos(), row.Drags ? kStart + kDragBy : kStart);
  }
}

// A panel clicked without moving gets its click; a drag over it is no click;
// a pointer that shakes less than the drag distance is still a click.
TEST(WindowDragger, ClickOnClickablePanelStaysAClick) {
  struct TCase {
    const char* Name;
    QPoint By;
    int Releases;
    QPoint Moved;
  };
  for (const TCase& row :
       {TCase{"click", {0, 0}, 1, {0, 0}}, TCase{"shaky click", {2, 1}, 1, {0, 0}},
        TCase{"drag", kDragBy, 0, kDragBy}}) {
    SCOPED_TRACE(row.Name);
    TWindowDragger dragger;
    auto window = MakeWindow();
    dragger.Attach(window.get());
    auto* panel = Add(*window, new QFrame);
    TReleaseCounter counter;
    panel->installEventFilter(&counter);
    window->show();
    test::PointerDrag(*panel, panel->rect().center(), row.By);
    EXPECT_EQ(counter.Releases, row.Releases);
    EXPECT_EQ(window->pos(), kStart + row.Moved);
  }
}

// The window manager takes the move when it can; when it said no, or said yes
// yet the pointer's moves keep coming here (no window manager running), the
// window follows the pointer itself. Either way the point pressed stays
// under the pointer, also over the drag distance the move waited for.
TEST(WindowDragger, PressedPointStaysUnderThePointer) {
  struct TCase {
    const char* Name;
    bool PlatformTakesIt;
  };
  // Pointer offsets from the press, in order; the first is just past the
  // drag distance.
  const QList<QPoint> path = {{QApplication::startDragDistance() + 2, 0}, {37, 21}, {-15, 64}};
  for (const TCase& row : {TCase{"platform move", true}, TCase{"no platform move", false}}) {
    SCOPED_TRACE(row.Name);
    int asked = 0;
    TWindowDragger dragger(nullptr, [&asked, &row](QWindow&) {
      ++asked;
      return row.PlatformTakesIt;
    });
    auto window = MakeWindow();
    dragger.Attach(window.get());
    auto* panel = Add(*window, new QFrame);
    window->show();
    const QPoint pressed = panel->rect().center();
    const QPoint pressedAt = panel->mapToGlobal(pressed);
    QTest::mousePress(panel, Qt::LeftButton, {}, pressed);
    for (const QPoint& by : path) {
      QTest::mouseMove(panel, panel->mapFromGlobal(pressedAt + by));
      EXPECT_EQ(panel->mapFromGlobal(pressedAt + by), pressed)
          << "pointer at +" << by.x() << "," << by.y();
    }
    QTest::mouseRelease(panel, Qt::LeftButton, {}, pressed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window->pos(), kStart + path.back());
  }
}

// Windows made without the form helper are dragged once shown; menus and
// popups are not windows to drag.
TEST(WindowDragger, EveryProgramWindowShownIsAttached) {
  std::unique_ptr<QObject> watcher(DragEveryWindow(*qApp));
  auto window = MakeWindow();
  auto* panel = Add(*window, new QFrame);
  auto popup = std::make_unique<QWidget>(nullptr, Qt::Popup);
  EXPECT_FALSE(SharedDragger().IsAttached(window.get()));
  window->show();
  popup->show();
  EXPECT_TRUE(SharedDragger().IsAttached(window.get()));
  EXPECT_FALSE(SharedDragger().IsAttached(popup.get()));
  popup->close();
  test::PointerDrag(*panel, panel->rect().center(), kDragBy);
  EXPECT_EQ(window->pos(), kStart + kDragBy);
}

}  // namespace
}  // namespace zr::core::windows
