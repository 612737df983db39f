// A control that takes the keyboard comes into view in every box that
// scrolls it, a box inside a box too, and shows its mark there; a click
// scrolls nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/windows/FocusMark.h"
#include "core/windows/KeyboardMover.h"
#include "core/windows/ScrollToFocus.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

using Driver = test::TKeyboardDriver;

QScrollArea* Box(QWidget* content, Qt::Orientation along) {
  auto* box = new QScrollArea;
  box->setWidget(content);
  box->setWidgetResizable(true);
  (along == Qt::Vertical ? box->setFixedHeight(120) : box->setFixedWidth(200));
  return box;
}

// A field, then a page of buttons that scrolls down; its last row is a strip
// of buttons that scrolls sideways.
class TPage final : public QWidget {
 public:
  TPage() {
    auto* layout = new QVBoxLayout(this);
    field_ = new QLineEdit;
    field_->setObjectName("field");
    layout->addWidget(field_);
    auto* column = new QWidget;
    auto* rows = new QVBoxLayout(column);
    for (int i = 0; i < 20; ++i) rows->addWidget(Named(new QPushButton("row"), "row", i));
    auto* cards = new QWidget;
    auto* strip = new QHBoxLayout(cards);
    for (int i = 0; i < 12; ++i) strip->addWidget(Named(new QPushButton("card"), "card", i));
    inner_ = Box(cards, Qt::Horizontal);
    inner_->setMinimumHeight(60);
    rows->addWidget(inner_);
    outer_ = Box(column, Qt::Vertical);
    layout->addWidget(outer_);
  }
  QWidget* Control(const QString& name) const { return findChild<QWidget*>(name); }
  // Shown whole in every box round it.
  bool InView(const QWidget* control) const {
    for (const QScrollArea* box : {inner_, outer_}) {
      if (!box->widget()->isAncestorOf(control)) continue;
      const QRect at(control->mapTo(box->viewport(), QPoint()), control->size());
      if (!box->viewport()->rect().contains(at)) return false;
    }
    return true;
  }
  QLineEdit* field_;
  QScrollArea *inner_, *outer_;

  static QWidget* Named(QWidget* w, const char* name, int i) {
    w->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
    return w;
  }
};

TEST(ScrollToFocus, TheControlTakingTheKeyboardComesIntoViewWithItsMark) {
  struct TCase {
    const char* control;
    Qt::FocusReason reason;
    bool scrolls;
  };
  const TCase cases[] = {
      {"row15", Qt::OtherFocusReason, true},  // a window's own code
      {"card9", Qt::OtherFocusReason, true},  // a box inside a box
      {"row18", Qt::ShortcutFocusReason, true},
      {"row17", Qt::MouseFocusReason, false},  // what was clicked is in view already
  };
  Driver keyboard;
  for (const TCase& c : cases) {
    TPage page;
    ASSERT_TRUE(Driver::Open(page));
    QWidget* control = page.Control(QString::fromLatin1(c.control));
    ASSERT_FALSE(page.InView(control)) << c.control;
    control->setFocus(c.reason);
    QApplication::processEvents();
    EXPECT_EQ(page.InView(control), c.scrolls) << c.control;
    const QWidget* mark = FocusMarkOf(control);
    EXPECT_TRUE(mark && mark->isVisible()) << c.control;
  }
}

// In view is drawn whole, however near an edge; one an edge cuts is not,
// and comes in when it takes the keyboard.
TEST(ScrollToFocus, AControlDrawnWholeIsInViewHoweverNearAnEdge) {
  Driver keyboard;
  TPage page;
  page.resize(400, page.sizeHint().height());  // the rows' whole width shows
  ASSERT_TRUE(Driver::Open(page));
  const auto row = [&page](int i) { return page.Control(QStringLiteral("row%1").arg(i)); };
  int lastWhole = 0;
  while (page.InView(row(lastWhole + 1))) ++lastWhole;
  struct TCase {
    int row;
    bool inView;
  };
  // The first near the top edge, the last drawn whole near the bottom one, the next cut by it.
  for (const TCase& c : {TCase{0, true}, TCase{lastWhole, true}, TCase{lastWhole + 1, false}}) {
    QScrollBar* bar = page.outer_->verticalScrollBar();
    page.field_->setFocus();
    bar->setValue(0);
    EXPECT_EQ(ShowsWithoutScrolling(row(c.row)), c.inView) << c.row;
    GiveKeyboard(row(c.row), Qt::OtherFocusReason);
    QApplication::processEvents();
    if (!c.inView) EXPECT_GT(bar->value(), 0) << c.row;
    EXPECT_TRUE(page.InView(row(c.row))) << c.row;
  }
}

// Tab from outside the box into it: the box that scrolls the rows is no
// stop of its own, and Qt scrolls only a box it walks inside.
TEST(ScrollToFocus, TabIntoAScrolledBoxBringsItsFirstRowBack) {
  Driver keyboard;
  TPage page;
  ASSERT_TRUE(Driver::Open(page));
  page.outer_->verticalScrollBar()->setValue(page.outer_->verticalScrollBar()->maximum());
  page.field_->setFocus();
  Driver::Press(Qt::Key_Tab);
  ASSERT_EQ(Driver::Focused(), "row0");
  EXPECT_TRUE(page.InView(page.Control("row0")));
}

// A control placed under a neighbour that hides it could show no mark: Tab
// passes over it.
TEST(ScrollToFocus, AControlHiddenUnderItsNeighbourIsNoStop) {
  Driver keyboard;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* field = new QLineEdit;
  field->setObjectName("field");
  layout->addWidget(field);
  auto* panel = new QWidget;
  panel->setFixedSize(200, 100);
  auto* under = new QPushButton("under", panel);
  under->setObjectName("under");
  under->setGeometry(10, 10, 80, 30);
  auto* over = new QFrame(panel);
  over->setGeometry(0, 0, 200, 100);
  over->setAutoFillBackground(true);
  layout->addWidget(panel);
  auto* after = new QPushButton("after");
  after->setObjectName("after");
  layout->addWidget(after);
  ASSERT_TRUE(Driver::Open(window));
  field->setFocus();
  Driver::Press(Qt::Key_Tab);
  EXPECT_EQ(Driver::Focused(), "after");
  over->hide();
  field->setFocus();
  Driver::Press(Qt::Key_Tab);
  EXPECT_EQ(Driver::Focused(), "under") << "shown again once its neighbour hides";
}

// The wheel may scroll the control with the keyboard away; a key typed into
// it brings it back, as the user must see where it lands. One still in
// sight keeps the view where the user put it.
TEST(ScrollToFocus, AKeyInAControlScrolledAwayBringsItBack) {
  struct TCase {
    const char* control;
    bool scrolledAway;
  };
  const TCase cases[] = {{"row0", true}, {"row19", false}};
  Driver keyboard;
  for (const TCase& c : cases) {
    TPage page;
    ASSERT_TRUE(Driver::Open(page));
    QWidget* control = page.Control(QString::fromLatin1(c.control));
    control->setFocus(Qt::MouseFocusReason);
    QScrollBar* bar = page.outer_->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    ASSERT_EQ(control->visibleRegion().isEmpty(), c.scrolledAway) << c.control;
    const int before = bar->value();
    Driver::Press(Qt::Key_A);
    EXPECT_FALSE(control->visibleRegion().isEmpty()) << c.control;
    if (!c.scrolledAway) {
      EXPECT_EQ(bar->value(), before) << c.control;
    }
  }
}

// The program scrolling a box to its top takes a keyboard it left out of
// sight to the box's first control; one still in sight stays.
TEST(ScrollToFocus, ScrollingToTheTopLeavesNoKeyboardOutOfSight) {
  Driver keyboard;
  for (const bool low : {true, false}) {
    TPage page;
    ASSERT_TRUE(Driver::Open(page));
    QWidget* from = page.Control(low ? "row19" : "row1");
    from->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(from->hasFocus());
    ScrollToTop(page.outer_);
    EXPECT_EQ(page.outer_->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Driver::Focused(), QString(low ? "row0" : "row1"));
  }
}

// A panel shown at the top just before the scroll pushes the rest down only
// once its layout runs: a keyboard that push takes out of sight moves too.
TEST(ScrollToFocus, ScrollingToTheTopUnderAPanelJustShownLeavesNoKeyboardOutOfSight) {
  Driver keyboard;
  TPage page;
  auto* banner = new QWidget;
  banner->setFixedHeight(200);
  auto* bannerRows = new QVBoxLayout(banner);
  bannerRows->addWidget(TPage::Named(new QPushButton("join"), "banner", 0));
  bannerRows->addStretch();
  static_cast<QVBoxLayout*>(page.outer_->widget()->layout())->insertWidget(0, banner);
  banner->hide();
  ASSERT_TRUE(Driver::Open(page));
  QWidget* from = page.Control("row1");
  from->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  banner->show();
  ScrollToTop(page.outer_);
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_FALSE(QApplication::focusWidget()->visibleRegion().isEmpty())
      << Driver::Focused().toStdString();
}

// A window coming back keeps the place its user scrolled to, away from the
// keyboard; a keyboard that moved while the window was at the back (the
// control with it hid), or whose control was pushed away meanwhile, comes
// into view, as Tab's would.
TEST(ScrollToFocus, AWindowComingBackShowsAKeyboardThatMovedMeanwhile) {
  enum class TMeanwhile { ItsControlHid, ItsControlWasPushedAway, Nothing };
  struct TCase {
    const char* name;
    bool wheeledAway;
    TMeanwhile meanwhile;
    bool inSight;
  };
  const TCase cases[] = {
      {"the control hid", false, TMeanwhile::ItsControlHid, true},
      {"the control was pushed away", false, TMeanwhile::ItsControlWasPushedAway, true},
      {"the wheel left it", true, TMeanwhile::Nothing, false},
  };
  Driver keyboard;
  for (const TCase& c : cases) {
    TPage page;
    auto* banner = new QWidget;
    banner->setFixedHeight(400);
    static_cast<QVBoxLayout*>(page.outer_->widget()->layout())->insertWidget(0, banner);
    banner->hide();
    ASSERT_TRUE(Driver::Open(page));
    QWidget* low = page.Control("row19");
    QWidget* kept = c.wheeledAway ? low : page.Control("row1");
    kept->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (c.wheeledAway) page.outer_->verticalScrollBar()->setValue(0);
    QWidget other;
    ASSERT_TRUE(Driver::Open(other));
    if (c.meanwhile == TMeanwhile::ItsControlHid) {
      kept->hide();
      low->setFocus(Qt::TabFocusReason);  // as Qt hands it on from a control that hides
    } else if (c.meanwhile == TMeanwhile::ItsControlWasPushedAway) {
      banner->show();
    }
    QApplication::processEvents();
    ASSERT_TRUE(Driver::Open(page));
    QApplication::processEvents();
    ASSERT_TRUE(QApplication::focusWidget()) << c.name;
    EXPECT_EQ(!QApplication::focusWidget()->visibleRegion().isEmpty(), c.inSight) << c.name;
  }
}

// The layout moving or cutting the control with the keyboard (a list growing
// above it, a panel shown above it, the control grown as typed into) brings
// it whole into view. The user's wheel is never fought: a control it left,
// partly or wholly, stays where it is, pushed or not.
TEST(ScrollToFocus, AKeyboardTheLayoutMovesComesWholeIntoViewOneTheWheelLeftStays) {
  enum class TWheel { None, HalfAway, Away };
  enum class TChange { None, GrowAboveToHalf, ShowAbove, GrowPastTheEdge };
  struct TCase {
    const char* name;
    TWheel wheel;
    TChange change;
    bool whole;
  };
  const TCase cases[] = {
      {"a list grown above leaves it half seen", TWheel::None, TChange::GrowAboveToHalf, true},
      {"a panel shown above pushes it out", TWheel::None, TChange::ShowAbove, true},
      {"it grows past the edge", TWheel::None, TChange::GrowPastTheEdge, true},
      {"left half seen by the wheel", TWheel::HalfAway, TChange::None, false},
      {"left half seen by the wheel, then pushed", TWheel::HalfAway, TChange::ShowAbove, false},
      {"left by the wheel", TWheel::Away, TChange::None, false},
      {"left by the wheel, then pushed", TWheel::Away, TChange::ShowAbove, false},
  };
  Driver keyboard;
  for (const TCase& c : cases) {
    TPage page;
    auto* rows = static_cast<QVBoxLayout*>(page.outer_->widget()->layout());
    auto* banner = new QWidget;
    banner->setFixedHeight(400);
    rows->insertWidget(0, banner);
    banner->hide();
    auto* grower = new QWidget;
    grower->setFixedHeight(1);
    rows->insertWidget(0, grower);
    ASSERT_TRUE(Driver::Open(page));
    QWidget* control = page.Control("row1");
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(page.InView(control)) << c.name;
    QScrollBar* bar = page.outer_->verticalScrollBar();
    const int room = page.outer_->viewport()->height();
    const int top = control->mapTo(page.outer_->viewport(), QPoint()).y();
    if (c.wheel != TWheel::None) {
      bar->setValue(c.wheel == TWheel::Away ? bar->maximum()
                                            : bar->value() + top + control->height() / 2);
      QApplication::processEvents();
    }
    const int wheeled = bar->value();
    if (c.change == TChange::GrowAboveToHalf)
      grower->setFixedHeight(1 + room - top - control->height() / 2);
    else if (c.change == TChange::ShowAbove)
      banner->show();
    else if (c.change == TChange::GrowPastTheEdge)
      control->setFixedHeight(room - top + 10);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(page.InView(control), c.whole) << c.name;
    if (c.change == TChange::None) {
      EXPECT_EQ(bar->value(), wheeled) << c.name;
    }
  }
}

// A click on a label in a box that scrolls (a row, a caption) leaves the
// keyboard where it was, not on the box.
TEST(ScrollToFocus, AClickInABoxLeavesTheKeyboardWhereItWas) {
  Driver keyboard;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* field = new QLineEdit;
  layout->addWidget(field);
  auto* content = new QWidget;
  auto* caption = new QLabel(QStringLiteral("caption"), content);
  (new QVBoxLayout(content))->addWidget(caption);
  layout->addWidget(Box(content, Qt::Vertical));
  ASSERT_TRUE(Driver::Open(window));
  field->setFocus();
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_TRUE(field->hasFocus()) << Driver::Focused().toStdString();
}

}  // namespace
}  // namespace zr::core::windows
