// The wheel over a horizontal strip inside a vertical page.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/windows/StripWheel.h"

namespace zr::core::windows {
namespace {

// A page taller than its view holding, at its top, a strip wider than its view.
struct TPageWithStrip {
  QScrollArea Page;
  // Not deleted here: adding it to the column's layout gives it a parent, and Page owns the
  // column.
  QScrollArea* Strip = new QScrollArea;

  TPageWithStrip() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    Strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Strip->setFixedHeight(80);
    auto* cards = new QWidget;
    cards->setFixedSize(3000, 60);
    Strip->setWidget(cards);
    layout->addWidget(Strip);
    auto* below = new QWidget;
    below->setFixedHeight(2000);
    layout->addWidget(below);
    Page.setWidget(column);
    // The column follows the view's width, about 300, so the 3000-wide cards overflow the strip
    // and not the page.
    Page.setWidgetResizable(true);
    Page.resize(300, 300);
    RouteStripWheel(Strip);
    Page.show();
    // The scroll ranges depend on the laid-out sizes, so the tests set bar values only after the
    // window is exposed.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Page));
  }

  QScrollBar* PageBar() { return Page.verticalScrollBar(); }
  QScrollBar* StripBar() { return Strip->horizontalScrollBar(); }

  void Wheel(QPoint angle, Qt::KeyboardModifiers modifiers) {
    QWidget* view = Strip->viewport();
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    // The pixel delta is left null, so the angle alone says how far to scroll; 120 is one notch of
    // a common wheel.
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // sendEvent returns after delivery, so the caller can read both bars at once.
    QCoreApplication::sendEvent(view, &wheel);
  }
};

// Reduces a move to its direction, since the distance per notch depends on the system's settings:
// 100 to 160 gives 1, 100 to 40 gives -1.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

struct TWheelCase {
  const char* Name;
  QPoint Angle;
  Qt::KeyboardModifiers Modifiers;
  int PageMoves;   // -1 up, 0 stays, 1 down
  int StripMoves;  // -1 left, 0 stays, 1 right
};

TEST(StripWheel, VerticalWheelScrollsThePageSidewaysWheelTheStrip) {
  const TWheelCase cases[] = {
      {"wheel down", {0, -120}, Qt::NoModifier, 1, 0},
      {"wheel up", {0, 120}, Qt::NoModifier, -1, 0},
      {"Shift+wheel down", {0, -120}, Qt::ShiftModifier, 0, 1},
      {"Shift+wheel up", {0, 120}, Qt::ShiftModifier, 0, -1},
      {"horizontal wheel right", {-120, 0}, Qt::NoModifier, 0, 1},
      {"horizontal wheel left", {120, 0}, Qt::NoModifier, 0, -1},
  };
  TPageWithStrip window;
  for (const TWheelCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both bars restart away from their ends for each case, so either could move both ways and a 0
    // means the wheel left that bar alone.
    window.PageBar()->setValue(100);
    window.StripBar()->setValue(1000);
    window.Wheel(c.Angle, c.Modifiers);
    EXPECT_EQ(Sign(window.PageBar()->value() - 100), c.PageMoves);
    EXPECT_EQ(Sign(window.StripBar()->value() - 1000), c.StripMoves);
  }
}

// At the page's top an upward wheel has nowhere to go: the strip must not take it.
TEST(StripWheel, VerticalWheelAtThePageEndLeavesTheStripAlone) {
  TPageWithStrip window;
  window.PageBar()->setValue(0);
  // The strip has room on both sides here, so an unchanged 1000 shows that it ignored the wheel,
  // not that it was at its end.
  window.StripBar()->setValue(1000);
  window.Wheel({0, 120}, Qt::NoModifier);
  EXPECT_EQ(window.PageBar()->value(), 0);
  EXPECT_EQ(window.StripBar()->value(), 1000);
}

}  // namespace
}  // namespace zr::core::windows
