// The keyboard moved by several rules at once: a pop-up open over the
// window, a panel laid over its body, a box whose controls are gone, and the
// panel of the control with the keyboard hidden. Every move ends, and the
// keyboard stays on a control the user sees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>

#include "core/windows/FocusMark.h"
#include "core/windows/KeyboardMover.h"
#include "core/windows/PopupPanels.h"
#include "tests/support/core/windows/FocusChainGuard.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

using Driver = test::TKeyboardDriver;

QPushButton* Button(QWidget* parent, const char* name) {
  auto* button = new QPushButton(QString::fromLatin1(name), parent);
  button->setObjectName(QString::fromLatin1(name));
  if (parent->layout()) parent->layout()->addWidget(button);
  return button;
}

QFrame* Panel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  new QVBoxLayout(panel);
  return panel;
}

// A page: a search field, two buttons, the composer's options ("create",
// "cancel"), a box of rows longer than it shows; a pop-up ("close", "next") that can open over
// all of it, and a viewer ("back") that can be laid over it.
class TPage final : public QDialog {
 public:
  TPage() {
    auto* layout = new QVBoxLayout(this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    layout->addWidget(search_);
    Button(this, "a");
    options_ = Panel(this, "options");
    layout->addWidget(options_);
    Button(options_, "create");
    Button(options_, "cancel");
    box_ = new QScrollArea(this);
    box_->setObjectName(QStringLiteral("box"));
    box_->setWidgetResizable(true);
    box_->setWidget(Panel(nullptr, "rows"));
    // More rows than the box shows: the keyboard scrolls the box as it walks.
    for (int row = 0; row < 24; ++row)
      rows_ << Button(box_->widget(), QStringLiteral("row%1").arg(row).toLatin1().constData());
    layout->addWidget(box_);
    Button(this, "b");
    popup_ = Panel(this, "popup");
    Button(popup_, "close");
    Button(popup_, "next");
    popup_->hide();
    MarkPopupPanel(popup_, nullptr);
    viewer_ = Panel(this, "viewer");
    Button(viewer_, "back");
    viewer_->hide();
    resize(320, 420);
  }
  // Over the whole page, as the search list is over the page's side.
  void OpenPopup() {
    popup_->setGeometry(rect());
    popup_->show();
    popup_->raise();
  }
  void OpenViewer() {
    viewer_->setGeometry(rect());
    viewer_->show();
    viewer_->raise();
    QApplication::processEvents();
  }
  QWidget* Named(const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); }

  QLineEdit* search_;
  QFrame *options_, *popup_, *viewer_;
  QScrollArea* box_;
  QList<QPushButton*> rows_;
};

// Where the keyboard is, for the failure message.
QString Where() {
  const QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QStringLiteral("(none)");
}

// On a control in sight, in the open pop-up, or still where it was.
bool Settled(TPage& page, const QWidget* before) {
  const QWidget* focused = QApplication::focusWidget();
  if (!focused || !focused->isVisible()) return false;
  if (focused == before) return true;
  if (page.popup_->isVisible() && page.popup_->isAncestorOf(focused)) return true;
  return CarriesMark(focused);
}

enum class TStart { Options, Viewer, EmptyBox };
enum class TAction { HidePanel, Tab, Backtab };

struct TShape {
  const char* name;
  TStart start;
  bool popup;
  TAction action;
};

void PrintTo(const TShape& shape, std::ostream* out) {
  *out << shape.name;
}

class KeyboardMover : public testing::TestWithParam<TShape> {
 protected:
  Driver keyboard_;
  test::TFocusChainGuard guard_;
};

TEST_P(KeyboardMover, EveryMoveEndsOnAControlInSight) {
  const TShape& shape = GetParam();
  TPage page;
  ASSERT_TRUE(Driver::Open(page));
  if (shape.start == TStart::EmptyBox)
    for (QPushButton* row : page.rows_) row->hide();
  if (shape.popup) page.OpenPopup();
  QWidget* from = nullptr;
  QWidget* panel = nullptr;
  switch (shape.start) {
    case TStart::Options:
      from = page.Named("create");
      panel = page.options_;
      from->setFocus(Qt::MouseFocusReason);  // clicked
      break;
    case TStart::Viewer:
      page.OpenViewer();
      from = page.Named("back");
      panel = page.viewer_;
      from->setFocus(Qt::MouseFocusReason);
      break;
    case TStart::EmptyBox:
      from = page.box_;
      panel = page.box_;
      from->setFocus(Qt::MouseFocusReason);
      break;
  }
  ASSERT_TRUE(from->hasFocus()) << Where().toStdString();
  guard_.Start();
  switch (shape.action) {
    case TAction::HidePanel:
      panel->hide();
      break;
    case TAction::Tab:
      Driver::Press(Qt::Key_Tab);
      break;
    case TAction::Backtab:
      Driver::Press(Qt::Key_Backtab, Qt::ShiftModifier);
      break;
  }
  QApplication::processEvents();
  EXPECT_FALSE(guard_.Tripped()) << guard_.Chain().toStdString();
  EXPECT_TRUE(Settled(page, shape.action == TAction::HidePanel ? nullptr : from))
      << "the keyboard is on " << Where().toStdString() << " by " << guard_.Chain().toStdString();
}

const TShape kShapes[] = {
    {"OptionsHiddenUnderPopup", TStart::Options, true, TAction::HidePanel},
    {"OptionsHidden", TStart::Options, false, TAction::HidePanel},
    {"TabFromOptionsUnderPopup", TStart::Options, true, TAction::Tab},
    {"BacktabFromOptionsUnderPopup", TStart::Options, true, TAction::Backtab},
    {"ViewerHiddenUnderPopup", TStart::Viewer, true, TAction::HidePanel},
    {"ViewerHidden", TStart::Viewer, false, TAction::HidePanel},
    {"TabInViewerOverPopup", TStart::Viewer, true, TAction::Tab},
    {"BacktabInViewerOverPopup", TStart::Viewer, true, TAction::Backtab},
    {"EmptyBoxHidden", TStart::EmptyBox, false, TAction::HidePanel},
    {"EmptyBoxHiddenUnderPopup", TStart::EmptyBox, true, TAction::HidePanel},
    {"TabFromEmptyBox", TStart::EmptyBox, false, TAction::Tab},
    {"BacktabFromEmptyBox", TStart::EmptyBox, false, TAction::Backtab},
    {"TabFromEmptyBoxUnderPopup", TStart::EmptyBox, true, TAction::Tab},
    {"BacktabFromEmptyBoxUnderPopup", TStart::EmptyBox, true, TAction::Backtab},
};

INSTANTIATE_TEST_SUITE_P(Shapes, KeyboardMover, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A rule that asks for a move while one runs (a focus change answered with
// another) waits for the running one to end: the moves run one after the
// other, never one inside the other, and the last one asked wins.
TEST(KeyboardMoverQueue, AMoveAskedDuringAMoveRunsAfterIt) {
  Driver keyboard;
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  QWidget* first = Button(&window, "first");
  QWidget* second = Button(&window, "second");
  layout->addWidget(first);
  layout->addWidget(second);
  ASSERT_TRUE(Driver::Open(window));
  second->setFocus();
  int depth = 0, deepest = 0;
  QStringList order;
  struct TRule final : QObject {
    std::function<void(QObject*)> Run;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::FocusIn) Run(watched);
      return false;
    }
  } rule;
  rule.Run = [&](QObject* watched) {
    order << watched->objectName();
    deepest = std::max(deepest, ++depth);
    if (watched == first) GiveKeyboard(second, Qt::OtherFocusReason);
    --depth;
  };
  first->installEventFilter(&rule);
  second->installEventFilter(&rule);
  GiveKeyboard(first, Qt::OtherFocusReason);
  EXPECT_EQ(order, (QStringList{"first", "second"}));
  EXPECT_EQ(deepest, 1) << "the second move ran inside the first";
  EXPECT_TRUE(second->hasFocus());
  EXPECT_FALSE(MoverMoving());
}

// A column that scrolls, under a pop-up over its visible part: a control
// scrolled into view lands under the pop-up, and the one it left scrolls out
// from under it. The keyboard goes into the pop-up, or with no control
// there stays on the column, instead of going back and forth for ever; a
// pop-up's list scrolled past its first row brings that row into view.
TEST(KeyboardMoverColumn, AControlScrolledUnderAPopupEndsTheWalk) {
  enum class TPopup { Button, ScrolledList, Empty };
  for (const TPopup content : {TPopup::Button, TPopup::ScrolledList, TPopup::Empty}) {
    const bool popupHasControls = content != TPopup::Empty;
    Driver keyboard;
    test::TFocusChainGuard guard;
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* options = Panel(&window, "options");
    layout->addWidget(options);
    Button(options, "create");
    auto* box = new QScrollArea(&window);
    box->setFixedHeight(120);
    layout->addWidget(box);
    auto* column = new QWidget;
    column->setFixedSize(200, 600);
    Button(column, "top")->move(0, 0);
    Button(column, "bottom")->move(0, 560);
    box->setWidget(column);
    auto* popup = Panel(&window, "popup");
    if (content == TPopup::Button) Button(popup, "close");
    QScrollArea* list = nullptr;
    if (content == TPopup::ScrolledList) {
      list = new QScrollArea(popup);
      list->setFocusPolicy(Qt::NoFocus);
      auto* rows = new QWidget;
      rows->setFixedSize(150, 400);
      Button(rows, "close")->move(0, 0);
      Button(rows, "later")->move(0, 360);
      list->setWidget(rows);
      list->setGeometry(0, 0, 180, 100);
    }
    popup->hide();
    MarkPopupPanel(popup, nullptr);
    window.resize(240, 400);
    ASSERT_TRUE(Driver::Open(window));
    // Over the column's controls, not over the whole box.
    popup->setGeometry(box->geometry().adjusted(0, 0, -30, 0));
    popup->show();
    popup->raise();
    if (list) list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    window.findChild<QWidget*>("create")->setFocus(Qt::MouseFocusReason);
    guard.Start();
    options->hide();
    QApplication::processEvents();
    EXPECT_FALSE(guard.Tripped()) << guard.Chain().toStdString();
    const QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    if (popupHasControls) {
      EXPECT_EQ(focused->objectName(), "close") << guard.Chain().toStdString();
      EXPECT_FALSE(focused->visibleRegion().isEmpty()) << "the pop-up's first row out of sight";
    } else
      EXPECT_TRUE(column->isAncestorOf(focused)) << guard.Chain().toStdString();
  }
}

}  // namespace
}  // namespace zr::core::windows
