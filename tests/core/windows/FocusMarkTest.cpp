// A control that takes the keyboard before it can show the mark (not laid
// out yet, hidden, under a pop-up) shows it once it can; one taller than
// its box is ringed where it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "core/windows/FocusMark.h"
#include "core/windows/PopupPanels.h"
#include "core/windows/StyleNames.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/RowShots.h"
#include "tests/support/core/windows/ScrollingColumn.h"

namespace zr::core::windows {
namespace {

using Driver = test::TKeyboardDriver;

bool MarkShown(const QWidget* control) {
  const QWidget* mark = FocusMarkOf(control);
  return mark && mark->isVisible() && mark->geometry() == control->rect();
}

// A window holding a panel of one button, placed by hand.
struct TWindow {
  TWindow() {
    panel = new QWidget(&window);
    panel->setGeometry(0, 0, 200, 100);
    button = new QPushButton("button", panel);
    button->setGeometry(10, 10, 80, 30);
    window.resize(300, 200);
    cover = new QWidget(&window);
    cover->setGeometry(0, 0, 150, 80);
    cover->hide();
    MarkPopupPanel(cover);
  }
  QWidget window;
  QWidget* panel;
  QWidget* cover;  // a pop-up over the button
  QPushButton* button;
};

TEST(FocusMark, ShowsOnceTheControlWithTheKeyboardCanCarryIt) {
  struct TCase {
    const char* name;
    void (*before)(TWindow&);  // the control cannot carry the mark
    void (*after)(TWindow&);   // now it can
  };
  const TCase cases[] = {
      {"control not laid out", [](TWindow& w) { w.button->resize(0, 0); },
       [](TWindow& w) { w.button->resize(80, 30); }},
      {"panel not laid out", [](TWindow& w) { w.panel->resize(0, 0); },
       [](TWindow& w) { w.panel->resize(200, 100); }},
      {"panel placed outside", [](TWindow& w) { w.panel->move(400, 0); },
       [](TWindow& w) { w.panel->move(0, 0); }},
      {"under a pop-up", [](TWindow& w) { w.cover->show(); }, [](TWindow& w) { w.cover->hide(); }},
  };
  Driver keyboard;
  for (const TCase& c : cases) {
    TWindow w;
    ASSERT_TRUE(Driver::Open(w.window)) << c.name;
    c.before(w);
    w.button->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.button->hasFocus()) << c.name;
    EXPECT_FALSE(MarkShown(w.button)) << c.name;
    c.after(w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return MarkShown(w.button); }, 5000)) << c.name;
    w.button->clearFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !MarkShown(w.button); }, 5000)) << c.name;
    c.before(w);
    c.after(w);
    QApplication::processEvents();
    EXPECT_FALSE(MarkShown(w.button)) << c.name << ": no keyboard, no mark";
  }
}

// A list taller than the box that scrolls it (a short page of a tool box)
// is ringed where it shows, so the ring can be seen whole, as the box scrolls.
TEST(FocusMark, AControlTallerThanItsBoxIsRingedWhereItShows) {
  Driver keyboard;
  QWidget window;
  window.resize(300, 200);
  auto* list = new QListWidget;
  list->setFixedHeight(300);
  QScrollArea* box =
      test::ScrollingColumn(window, QRect(10, 10, 220, 80), {new QPushButton("above"), list});
  ASSERT_TRUE(Driver::Open(window));
  list->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 5000));
  for (const int scrolled : {0, 120, box->verticalScrollBar()->maximum()}) {
    box->verticalScrollBar()->setValue(scrolled);
    QApplication::processEvents();
    const QRect shown(list->mapFrom(box->viewport(), QPoint()), box->viewport()->size());
    const QWidget* mark = FocusMarkOf(list);
    ASSERT_TRUE(mark && mark->isVisible()) << scrolled;
    EXPECT_EQ(mark->geometry(), list->rect() & shown) << scrolled;
    EXPECT_TRUE(test::FocusMarkSeen(window, *list)) << scrolled;
  }
}

// The program's style sheet while it lives: the home's header buttons as the
// user sees them, with no padding.
struct TProgramSheet {
  TProgramSheet() : previous(qApp->styleSheet()) { qApp->setStyleSheet(ApplicationStyleSheet()); }
  ~TProgramSheet() { qApp->setStyleSheet(previous); }
  const QString previous;
};

// A header row of the home's style: `first`, then `second`, then room.
struct THeaderRow {
  THeaderRow(QWidget* first, QWidget* second) {
    window.setProperty("zrStyle", QStringLiteral("ZRPanelStyle0"));
    auto* row = new QHBoxLayout(&window);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch(1);
  }
  QWidget window;
};

// A control no wider than its glyphs (the composer's ":)", the home's "_"
// on its small header button) shows the mark, and the mark leaves every
// stroke of its text as it was.
TEST(FocusMark, ATightTextKeepsItsGlyphsClearOfTheRing) {
  const std::vector<std::function<QWidget*()>> cases = {
      [] {
        auto* smile = new QLabel(":)");
        smile->setFocusPolicy(Qt::StrongFocus);
        return smile;
      },
      [] {
        auto* minimise = new QPushButton("_");
        minimise->setMinimumWidth(24);
        return minimise;
      },
  };
  const TProgramSheet sheet;
  for (const auto& make : cases) {
    Driver keyboard;
    QWidget* control = make();
    THeaderRow header(new QPushButton("Public"), control);
    QWidget& window = header.window;
    ASSERT_TRUE(Driver::Open(window));
    const QString name = control->property("text").toString();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MarkShown(control); }, 5000)) << name.toStdString();
    EXPECT_TRUE(test::FocusMarkSeen(window, *control)) << name.toStdString();
    auto* mark = const_cast<QWidget*>(FocusMarkOf(control));
    const QImage with = test::ControlShot(window, *control);
    mark->hide();
    const QImage without = test::ControlShot(window, *control);
    mark->show();
    const QRect inside = control->rect().adjusted(3, 3, -3, -3);  // clear of the ring and its edge
    int strokes = 0, crossed = 0, lost = 0;
    for (int y = 0; y < without.height(); ++y)
      for (int x = 0; x < without.width(); ++x) {
        if (qGray(without.pixel(x, y)) > 160) continue;  // no ink here
        ++strokes;
        crossed += !inside.contains(x, y);
        lost += test::SeenChanges(without.copy(x, y, 1, 1), with.copy(x, y, 1, 1)) > 0;
      }
    ASSERT_GT(crossed, 0) << name.toStdString() << ": the text keeps clear of the ring";
    EXPECT_EQ(lost, 0) << name.toStdString() << ": of " << strokes << " stroke pixels";
  }
}

// The program's ring is the one mark: with the keyboard and the ring hidden a
// moment, a control looks as it does without the keyboard (the base style
// draws no focus frame or highlighted edge of its own).
TEST(FocusMark, TheRingIsTheControlsOnlyMark) {
  const std::vector<std::function<QWidget*()>> cases = {
      [] {
        auto* minimise = new QPushButton("_");
        minimise->setMinimumSize(24, 24);
        return minimise;
      },
      [] { return new QPushButton("Public"); },
      [] { return new QCheckBox("Remember me"); },
      [] { return new QRadioButton("Images"); },
  };
  const TProgramSheet sheet;
  for (const auto& make : cases) {
    Driver keyboard;
    auto* other = new QPushButton("X");
    QWidget* control = make();
    THeaderRow header(control, other);
    QWidget& window = header.window;
    ASSERT_TRUE(Driver::Open(window));
    // As after a Tab: the base style shows its focus only then.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    const std::string name = control->property("text").toString().toStdString();
    other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MarkShown(other); }, 5000)) << name;
    const QImage unfocused = test::ControlShot(window, *control);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MarkShown(control); }, 5000)) << name;
    auto* mark = const_cast<QWidget*>(FocusMarkOf(control));
    mark->hide();
    const QImage focused = test::ControlShot(window, *control);
    mark->show();
    int changed = 0;  // even faintly: the base style's frame is a light one
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        changed += focused.pixel(x, y) != unfocused.pixel(x, y);
    EXPECT_EQ(changed, 0) << name;
  }
}

enum class TViewKind { List, StyledList, RowGrid, CellGrid };

QAbstractItemView* MakeView(TViewKind kind, int rows) {
  if (kind == TViewKind::List || kind == TViewKind::StyledList) {
    auto* list = new QListWidget;
    for (int r = 0; r < rows; ++r) list->addItem(QStringLiteral("Account %1").arg(r));
    // Its items drawn by the style sheet, not the style.
    if (kind == TViewKind::StyledList) ApplyStyleName(list, QStringLiteral("ListBoxStyleZR1"));
    return list;
  }
  auto* grid = new QTableWidget(rows, 3);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 3; ++c)
      grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1-%2").arg(r).arg(c)));
  grid->setSelectionBehavior(kind == TViewKind::RowGrid ? QAbstractItemView::SelectRows
                                                        : QAbstractItemView::SelectItems);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return grid;
}

// Tab into a list or table, then Down: the current row shows, and the
// others look as they did; where the view selects rows, the selected row is
// the current one from the moment the keyboard enters, also with one row
// (Down cannot move there), so a button acting on the selected row acts on
// the one shown.
TEST(FocusMark, TheCurrentRowOfAListShows) {
  struct TCase {
    const char* name;
    TViewKind kind;
    int rows;
  };
  const TCase cases[] = {
      {"list", TViewKind::List, 4},
      {"list drawn by the style sheet", TViewKind::StyledList, 4},
      {"grid of rows", TViewKind::RowGrid, 4},
      {"grid of rows, one row", TViewKind::RowGrid, 1},
      {"grid of cells", TViewKind::CellGrid, 4},
  };
  const TProgramSheet sheet;
  for (const TCase& c : cases) {
    Driver keyboard;
    const std::string name = c.name;
    QAbstractItemView* view = MakeView(c.kind, c.rows);
    const bool selectsRows = c.kind != TViewKind::CellGrid;
    auto* before = new QPushButton("Search");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(before);
    column->addWidget(view);
    window.resize(360, 260);
    ASSERT_TRUE(Driver::Open(window)) << name;
    before->setFocus(Qt::TabFocusReason);
    Driver::Press(Qt::Key_Tab);
    ASSERT_TRUE(view->hasFocus()) << name;
    ASSERT_TRUE(view->currentIndex().isValid()) << name;
    const auto selected = [view] {
      return view->selectionModel()->isRowSelected(view->currentIndex().row(), {});
    };
    if (selectsRows) EXPECT_TRUE(selected()) << name << ": entered";
    Driver::Press(Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), std::min(1, c.rows - 1)) << name;
    if (selectsRows) EXPECT_TRUE(selected()) << name << ": after Down";
    const test::TRowLook look = test::CurrentRowLook(window, *view);
    EXPECT_GE(look.Current, look.Needed) << name;
    EXPECT_LE(look.Other, 0) << name;
    EXPECT_TRUE(view->hasFocus()) << name;
  }
}

}  // namespace
}  // namespace zr::core::windows
