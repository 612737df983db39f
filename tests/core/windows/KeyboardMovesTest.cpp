// Leaving and acting by key events alone: tables let Tab go unless typed
// into, Enter presses the form's named button, editors that keep Tab are left
// by Ctrl+Tab and Escape, date fields are left by Tab, pop-up panels keep Tab
// and close on Escape, and Tab can follow a container's layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <map>

#include "core/windows/EnterButton.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/OnClick.h"
#include "core/windows/PopupPanels.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

using Driver = test::TKeyboardDriver;

template <class T>
T* Add(QWidget* parent, T* widget, const char* name) {
  parent->layout()->addWidget(widget);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QTableView* Table(QWidget* parent, const char* name, bool editable) {
  auto* view = Add(parent, new QTableView, name);
  auto* model = new QStandardItemModel(3, 2, view);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column) {
      auto* item = new QStandardItem(QStringLiteral("%1.%2").arg(row).arg(column));
      item->setEditable(editable);
      model->setItem(row, column, item);
    }
  view->setModel(model);
  if (!editable) view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setCurrentIndex(model->index(0, 0));
  return view;
}

// A field, a read-only list, a table with editable cells, a memo that keeps
// Tab, and "Pay".
class TListWindow final : public QDialog {
 public:
  TListWindow() {
    new QVBoxLayout(this);
    Add(this, new QLineEdit, "field");
    list_ = Table(this, "list", false);
    cells_ = Table(this, "cells", true);
    memo_ = Add(this, new QPlainTextEdit, "memo");
    Add(this, new QPushButton(QStringLiteral("Pay")), "pay");
  }
  QTableView *list_, *cells_;
  QPlainTextEdit* memo_;
};

class KeyboardMoves : public testing::Test {
 protected:
  static void Key(int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    Driver::Press(key, mods, repeat);
  }
  Driver keyboard_;
};

TEST_F(KeyboardMoves, TablesLetTabGoUnlessTypedInto) {
  struct TCase {
    const char* from;
    int key;
    Qt::KeyboardModifiers mods;
    const char* to;
  };
  const TCase cases[] = {
      {"list", Qt::Key_Tab, {}, "cells"},
      {"list", Qt::Key_Backtab, Qt::ShiftModifier, "field"},
      {"list", Qt::Key_Down, {}, "list"},
      {"list", Qt::Key_Tab, Qt::ControlModifier, "cells"},
      {"cells", Qt::Key_Tab, {}, "cells"},
      {"cells", Qt::Key_Tab, Qt::ControlModifier, "memo"},
      {"cells", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "list"},
      {"memo", Qt::Key_Tab, Qt::ControlModifier, "pay"},
      {"memo", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "cells"},
  };
  TListWindow window;
  ASSERT_TRUE(Driver::Open(window));
  // Code that wants tab characters, after the program's own polish.
  window.memo_->setTabChangesFocus(false);
  for (const TCase& c : cases) {
    window.findChild<QWidget*>(QString::fromLatin1(c.from))->setFocus();
    Key(c.key, c.mods);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(c.to)) << c.from << " key " << c.key;
  }
  EXPECT_EQ(window.list_->currentIndex().row(), 1) << "the arrow moves inside the list";
  EXPECT_EQ(window.cells_->currentIndex().column(), 1) << "Tab moves between the cells";
  EXPECT_FALSE(window.memo_->toPlainText().contains(QLatin1Char('\t')));
  window.memo_->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(window.memo_->toPlainText(), QStringLiteral("\t")) << "Tab still indents";
}

// A cell being typed in keeps Tab; Ctrl+Tab leaves the table and keeps the text.
TEST_F(KeyboardMoves, CtrlTabLeavesACellBeingTypedIn) {
  TListWindow window;
  ASSERT_TRUE(Driver::Open(window));
  window.cells_->setFocus();
  window.cells_->edit(window.cells_->currentIndex());
  Driver::Type(QStringLiteral("x"));
  ASSERT_NE(Driver::Focused(), QStringLiteral("cells"));
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("memo"));
  EXPECT_EQ(window.cells_->model()->index(0, 0).data().toString(), QStringLiteral("x"));
}

// Escape in an editor that keeps Tab reaches the window: the dialog closes.
TEST_F(KeyboardMoves, EscapeLeavesAnEditorThatKeepsTab) {
  TListWindow window;
  ASSERT_TRUE(Driver::Open(window));
  window.memo_->setTabChangesFocus(false);
  window.memo_->setFocus();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// A form naming "Send", with a memo, a spin box and an inner search part
// naming "Search"; every press is counted.
class TSendForm final : public QDialog {
 public:
  TSendForm() {
    new QVBoxLayout(this);
    Add(this, new QLineEdit, "code");
    Add(this, new QSpinBox, "amount");
    Add(this, new QPlainTextEdit, "note");
    search_ = Add(this, new QFrame, "searchPart");
    new QVBoxLayout(search_);
    Add(search_, new QLineEdit, "search");
    SetEnterButton(search_, Button(search_, "Search"));
    send_ = Button(this, "Send");
    SetEnterButton(this, send_);
  }
  QPushButton* Button(QWidget* parent, const char* text) {
    auto* button = Add(parent, new QPushButton(QString::fromLatin1(text)), text);
    connect(button, &QPushButton::clicked, this, [this, text] { ++presses[text]; });
    return button;
  }
  std::map<std::string, int> presses;
  QFrame* search_;
  QPushButton* send_;
};

TEST_F(KeyboardMoves, EnterPressesTheFormsNamedButtonOnce) {
  struct TCase {
    const char* from;
    bool sendEnabled;
    std::map<std::string, int> pressed;
  };
  const TCase cases[] = {
      {"code", true, {{"Send", 1}}},
      {"amount", true, {{"Send", 1}}},
      {"note", true, {}},
      {"search", true, {{"Search", 1}}},
      {"code", false, {}},
  };
  for (const TCase& c : cases) {
    TSendForm form;
    ASSERT_TRUE(Driver::Open(form));
    form.send_->setEnabled(c.sendEnabled);
    form.findChild<QWidget*>(QString::fromLatin1(c.from))->setFocus();
    Key(Qt::Key_Return);
    Key(Qt::Key_Return, {}, true);  // held: nothing more
    EXPECT_EQ(form.presses, c.pressed) << c.from;
    EXPECT_TRUE(form.isVisible()) << c.from;
  }
  TSendForm form;
  ASSERT_TRUE(Driver::Open(form));
  form.findChild<QWidget*>(QStringLiteral("note"))->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(form.findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("\n"));
}

// Counts the Enter releases that reach a control, as an older handler acting
// on the release would see them.
class TReleaseWatch final : public QObject {
 public:
  explicit TReleaseWatch(QWidget* control) { control->installEventFilter(this); }
  int Releases = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
      ++Releases;
    return false;
  }
};

// One Enter, one action: the release of an Enter that the form's button or a
// focused button took reaches no other handler, even in the window the
// button opened; an Enter no rule took is left whole to the control.
TEST_F(KeyboardMoves, AnEnterTakenOnItsPressActsOnceOnly) {
  TSendForm form;
  ASSERT_TRUE(Driver::Open(form));
  auto* code = form.findChild<QLineEdit*>(QStringLiteral("code"));
  TReleaseWatch codeWatch(code);
  code->setFocus();
  Key(Qt::Key_Return);
  Key(Qt::Key_Return, {}, true);
  EXPECT_EQ(form.presses, (std::map<std::string, int>{{"Send", 1}}));
  EXPECT_EQ(codeWatch.Releases, 0);

  QDialog search;
  new QVBoxLayout(&search);
  auto* searchField = Add(&search, new QLineEdit, "searchField");
  TReleaseWatch searchWatch(searchField);
  QObject::connect(form.send_, &QPushButton::clicked, &search, [&search] {
    if (!search.isVisible()) Driver::Open(search);
  });
  form.send_->setFocus();
  Key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), searchField);
  EXPECT_EQ(searchWatch.Releases, 0) << "the release landed in the window Enter opened";

  // No form button: the field's own Enter, press and release.
  QDialog plain;
  new QVBoxLayout(&plain);
  auto* field = Add(&plain, new QLineEdit, "field");
  int returned = 0;
  QObject::connect(field, &QLineEdit::returnPressed, [&returned] { ++returned; });
  TReleaseWatch fieldWatch(field);
  ASSERT_TRUE(Driver::Open(plain));
  field->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(fieldWatch.Releases, 1);
}

// A window body behind an opener field and a pop-up with "Close" and a pager.
class TPopupWindow final : public QDialog {
 public:
  TPopupWindow() {
    new QVBoxLayout(this);
    opener_ = Add(this, new QLineEdit, "opener");
    Add(this, new QPushButton(QStringLiteral("Body")), "body");
    Add(this, new QPushButton(QStringLiteral("Body 2")), "body2");
    panel_ = new QFrame(this);
    new QVBoxLayout(panel_);
    Add(panel_, new QPushButton(QStringLiteral("Close")), "close");
    Add(panel_, new QPushButton(QStringLiteral(">")), "next");
    // Sized as a shown pop-up is: a control squeezed too small to see is no stop.
    panel_->resize(200, 120);
    panel_->hide();
    MarkPopupPanel(panel_, opener_);
  }
  QLineEdit* opener_;
  QFrame* panel_;
};

TEST_F(KeyboardMoves, APopupKeepsTabAndClosesOnEscape) {
  TPopupWindow window;
  ASSERT_TRUE(Driver::Open(window));
  window.opener_->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("body")) << "a hidden pop-up takes no Tab";
  window.panel_->show();
  window.opener_->setFocus();
  const char* walk[] = {"close", "next", "close"};
  for (const char* to : walk) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(to));
  }
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("next"));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window.panel_->isVisible());
  EXPECT_TRUE(window.isVisible()) << "Escape closes the pop-up, not the window";
  EXPECT_EQ(Driver::Focused(), QStringLiteral("opener"));

  window.panel_->show();
  Key(Qt::Key_Escape);  // from the opener
  EXPECT_FALSE(window.panel_->isVisible());
  EXPECT_TRUE(window.isVisible());
}

// The search field over its results: Down enters them at the first, Up at
// the last, as Tab enters them; a closed pop-up leaves the arrows alone.
TEST_F(KeyboardMoves, TheArrowsEnterAnOpenPopupFromItsField) {
  struct TCase {
    bool open;
    int key;
    const char* to;
  };
  const TCase cases[] = {{true, Qt::Key_Down, "close"},
                         {true, Qt::Key_Up, "next"},
                         {true, Qt::Key_Left, "opener"},
                         {false, Qt::Key_Down, "opener"}};
  TPopupWindow window;
  window.resize(300, 420);
  ASSERT_TRUE(Driver::Open(window));
  window.panel_->move(0, 280);
  for (const TCase& c : cases) {
    window.panel_->setVisible(c.open);
    window.opener_->setFocus();
    Key(c.key);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(c.to)) << c.key << " open " << c.open;
  }
}

// The arrows walk an open pop-up's buttons and never leave it; Escape
// anywhere in its window closes the pop-up before anything else.
TEST_F(KeyboardMoves, TheArrowsStayInAnOpenPopupAndEscapeClosesItFirst) {
  TPopupWindow window;
  bool windowClosed = false;
  QObject::connect(&window, &QDialog::rejected, [&windowClosed] { windowClosed = true; });
  window.resize(300, 420);
  ASSERT_TRUE(Driver::Open(window));
  window.panel_->move(0, 280);  // below the body: nothing lies under it
  window.panel_->show();
  window.findChild<QWidget*>("close")->setFocus();
  const std::pair<int, const char*> walk[] = {{Qt::Key_Right, "next"},
                                              {Qt::Key_Down, "close"},
                                              {Qt::Key_Left, "next"},
                                              {Qt::Key_Up, "close"}};
  for (const auto& [key, to] : walk) {
    Key(key);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(to)) << key;
  }
  window.findChild<QWidget*>("body2")->setFocus();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window.panel_->isVisible());
  EXPECT_FALSE(windowClosed) << "Escape closes the pop-up first";
  Key(Qt::Key_Escape);
  EXPECT_TRUE(windowClosed) << "then the window";
}

// A pop-up shown over the control with the keyboard (opened by a button that
// takes none) takes the keyboard in and gives it back when it closes; Tab
// passes over the controls it covers.
TEST_F(KeyboardMoves, APopupOverTheKeyboardTakesItAndTabPassesUnderIt) {
  TPopupWindow window;
  // Opened from a button below it, so that Tab from the field walks as usual.
  MarkPopupPanel(window.panel_, Add(&window, new QPushButton(QStringLiteral("After")), "after"));
  ASSERT_TRUE(Driver::Open(window));
  const QRect body = window.findChild<QWidget*>("body")->geometry();
  const QRect body2 = window.findChild<QWidget*>("body2")->geometry();
  window.panel_->setGeometry((body | body2).adjusted(-4, -4, 4, 4));
  window.panel_->raise();
  const auto covered = [&window](const char* name) {
    const auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    return window.panel_->geometry().contains(control->geometry().center());
  };
  ASSERT_TRUE(covered("body") && covered("body2") && !covered("after"));
  window.findChild<QWidget*>("body")->setFocus();
  window.panel_->show();
  EXPECT_EQ(Driver::Focused(), QStringLiteral("close"));
  Key(Qt::Key_Escape);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("body"));

  window.opener_->setFocus();
  window.panel_->show();
  EXPECT_EQ(Driver::Focused(), QStringLiteral("opener")) << "a control in sight keeps it";
  Key(Qt::Key_Tab);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("close"));
}

// A panel laid by hand over the window's body (the picture viewer over the
// page) takes the keyboard from the control it hides, Tab stays off what it
// hides, and the keyboard goes back when it hides.
TEST_F(KeyboardMoves, APanelLaidOverTheKeyboardTakesItAndGivesItBack) {
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  auto* field = Add(&window, new QLineEdit, "field");
  Add(&window, new QPushButton(QStringLiteral("Body")), "body");
  auto* panel = new QFrame(&window);
  new QVBoxLayout(panel);
  Add(panel, new QPushButton(QStringLiteral("Close")), "close");
  Add(panel, new QPushButton(QStringLiteral(">")), "next");
  panel->hide();
  window.resize(300, 200);
  ASSERT_TRUE(Driver::Open(window));
  ASSERT_EQ(layout->indexOf(panel), -1);
  field->setFocus();
  panel->setGeometry(window.rect());
  panel->show();
  panel->raise();
  QApplication::processEvents();
  EXPECT_EQ(Driver::Focused(), QStringLiteral("close"));
  for (const char* to : {"next", "close"}) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(to));
  }
  panel->hide();
  QApplication::processEvents();
  EXPECT_EQ(Driver::Focused(), QStringLiteral("field"));
}

// A clickable row of a pop-up (a search result) is a stop, and Tab goes on
// to the row's own buttons rather than over them.
TEST_F(KeyboardMoves, TabInAPopupReachesTheButtonsOfAClickableRow) {
  TPopupWindow window;
  auto* row = Add(window.panel_, new QFrame, "row");
  new QHBoxLayout(row);
  Add(row, new QPushButton(QStringLiteral("Message")), "message");
  OnClick(row, [] {});
  ASSERT_TRUE(Driver::Open(window));
  window.panel_->show();
  window.opener_->setFocus();
  for (const char* to : {"close", "next", "row", "message", "close"}) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(to));
  }
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("message"));
}

// The page marks its search list again each time it takes it back; marking
// replaces only the old mark, never the panel's own children.
TEST_F(KeyboardMoves, MarkingAPopupAgainKeepsItsControls) {
  TPopupWindow window;
  MarkPopupPanel(window.panel_, window.opener_);
  ASSERT_TRUE(Driver::Open(window));
  EXPECT_NE(window.panel_->layout(), nullptr);
  EXPECT_EQ(window.panel_->findChildren<QPushButton*>().size(), 2);
  window.panel_->show();
  window.opener_->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("close"));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window.panel_->isVisible());
  EXPECT_EQ(Driver::Focused(), QStringLiteral("opener"));
}

// A name field, a date, a drop-down list of operators and "Pay", which the
// form names for Enter.
class TDateForm final : public QDialog {
 public:
  TDateForm() {
    new QVBoxLayout(this);
    Add(this, new QLineEdit, "name");
    date_ = Add(this, new QDateEdit(QDate(2024, 3, 15)), "date");
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* operators = Add(this, new QComboBox, "operator");
    operators->addItems({QStringLiteral("Bank"), QStringLiteral("Mobile")});
    auto* pay = Add(this, new QPushButton(QStringLiteral("Pay")), "pay");
    connect(pay, &QPushButton::clicked, this, [this] { ++paid; });
    SetEnterButton(this, pay);
  }
  QDateEdit* date_;
  int paid = 0;
};

// Tab leaves a date field at once, both ways; Left and Right walk its parts
// and stop at its ends; Enter in it, or in a closed list, presses "Pay" once.
TEST_F(KeyboardMoves, ADateFieldIsLeftByTabAndWalkedByTheArrows) {
  TDateForm form;
  ASSERT_TRUE(Driver::Open(form));
  struct TStep {
    int key;
    Qt::KeyboardModifiers mods;
    const char* focused;
    QDateTimeEdit::Section part;  // the date's part, when it has the keyboard
  };
  using S = QDateTimeEdit;
  const TStep steps[] = {
      {Qt::Key_Tab, {}, "date", S::DaySection},
      {Qt::Key_Right, {}, "date", S::MonthSection},
      {Qt::Key_Right, {}, "date", S::YearSection},
      {Qt::Key_Right, {}, "date", S::YearSection},
      {Qt::Key_Left, {}, "date", S::MonthSection},
      {Qt::Key_Tab, {}, "operator", S::NoSection},
      {Qt::Key_Backtab, Qt::ShiftModifier, "date", S::NoSection},
      {Qt::Key_Backtab, Qt::ShiftModifier, "name", S::NoSection},
  };
  form.findChild<QWidget*>(QStringLiteral("name"))->setFocus();
  for (const TStep& step : steps) {
    Key(step.key, step.mods);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(step.focused)) << step.key;
    if (step.part != S::NoSection) {
      EXPECT_EQ(form.date_->currentSection(), step.part) << step.key;
    }
  }
  EXPECT_EQ(form.date_->date(), QDate(2024, 3, 15)) << "walking changes no part";
  for (const char* field : {"date", "operator"}) {
    form.paid = 0;
    form.findChild<QWidget*>(QString::fromLatin1(field))->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(form.paid, 1) << field;
  }
}

// A form whose fields are all shown for reading opens in its drop-down list.
TEST_F(KeyboardMoves, AFormWithNothingToTypeOpensInItsList) {
  TDateForm form;
  for (const char* field : {"name", "date"})
    form.findChild<QWidget*>(QString::fromLatin1(field))->setEnabled(false);
  ASSERT_TRUE(Driver::Open(form));
  EXPECT_EQ(Driver::Focused(), QStringLiteral("operator"));
}

// A header with its X, a list to pick from, a field, "Buy".
class TBuyForm final : public QDialog {
 public:
  TBuyForm() {
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("LayoutHeader"));
    layout->addLayout(header);
    auto* close = new QPushButton(QStringLiteral("X"));
    close->setObjectName(QStringLiteral("close"));
    header->addWidget(close);
    operator_ = Add(this, new QComboBox, "operator");
    operator_->addItems({QStringLiteral("A"), QStringLiteral("B")});
    quantity_ = Add(this, new QLineEdit, "quantity");
    Add(this, new QPushButton(QStringLiteral("Buy")), "buy");
  }
  QComboBox* operator_;
  QLineEdit* quantity_;
};

// A load that disables the field it opened on, or that brings the field
// after the showing, leaves the keyboard on the field once done, not where
// Qt moved it meanwhile (the header's X, the list); a key pressed first is
// the user's, and the keyboard then stays where the user put it.
TEST_F(KeyboardMoves, AWindowsLoadsLeaveTheKeyboardOnItsFirstField) {
  {
    TBuyForm form;
    ASSERT_TRUE(Driver::Open(form));
    ASSERT_EQ(Driver::Focused(), QStringLiteral("quantity"));
    form.quantity_->setEnabled(false);
    QApplication::processEvents();
    form.quantity_->setEnabled(true);
    QApplication::processEvents();
    EXPECT_EQ(Driver::Focused(), QStringLiteral("quantity"));
  }
  {
    TBuyForm form;
    form.quantity_->hide();
    ASSERT_TRUE(Driver::Open(form));
    ASSERT_EQ(Driver::Focused(), QStringLiteral("operator"));
    form.quantity_->show();
    QApplication::processEvents();
    EXPECT_EQ(Driver::Focused(), QStringLiteral("quantity"));
  }
  {
    TBuyForm form;
    form.quantity_->hide();
    ASSERT_TRUE(Driver::Open(form));
    Key(Qt::Key_Down);  // the user picks in the list
    form.quantity_->show();
    QApplication::processEvents();
    EXPECT_EQ(Driver::Focused(), QStringLiteral("operator"));
  }
}

// Controls made in one order and laid out in another: Tab and the other
// rules' moves follow the layout; leaving a marked panel goes on to the
// window's next control.
// Every window reads as it is laid out from its first showing, whatever
// order its controls were made in, a row placed by hand left to right though
// its right button stands higher; a window that keeps its own order keeps it.
TEST_F(KeyboardMoves, EveryWindowsTabReadsItUnlessItKeepsItsOwnOrder) {
  for (const bool own : {false, true}) {
    QDialog window;
    auto* preview = new QPushButton(QStringLiteral("Preview"), &window);  // before the rest
    preview->setObjectName(QStringLiteral("preview"));
    new QVBoxLayout(&window);
    auto* row = new QWidget;
    row->setFixedHeight(40);
    auto* right = new QPushButton(QStringLiteral("Right"), row);
    right->setObjectName(QStringLiteral("right"));
    right->setGeometry(120, 2, 80, 30);
    auto* left = new QPushButton(QStringLiteral("Left"), row);
    left->setObjectName(QStringLiteral("left"));
    left->setGeometry(10, 6, 80, 30);
    Add(&window, new QLineEdit, "field");
    window.layout()->addWidget(row);
    window.layout()->addWidget(preview);
    if (own) KeepOwnTabOrder(&window);
    ASSERT_TRUE(Driver::Open(window));
    window.findChild<QWidget*>(QStringLiteral("field"))->setFocus();
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
      Key(Qt::Key_Tab);
      seen << Driver::Focused();
    }
    const QStringList read = own ? QStringList{"right", "left", "preview", "field"}
                                 : QStringList{"left", "right", "preview", "field"};
    EXPECT_EQ(seen, read) << "keeps its own order: " << own;
  }
}

// A panel placed by hand is read where it lies among the laid-out controls,
// whatever the others placed by hand are: a window's one-pixel border down
// its right edge (read after a hidden pop-up list in the corner) takes no
// other panel past the row it stands in.
TEST_F(KeyboardMoves, APanelPlacedByHandIsReadWhereItLies) {
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  Add(&window, new QPushButton(QStringLiteral("Header")), "header");
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  QPushButton* left = new QPushButton(QStringLiteral("Left"));
  QPushButton* right = new QPushButton(QStringLiteral("Right"));
  row->addWidget(left);
  row->addSpacing(120);
  row->addWidget(right);
  layout->addStretch(1);
  Add(&window, new QPushButton(QStringLiteral("Footer")), "footer");
  auto* list = new QWidget(&window);
  list->setGeometry(0, 0, 100, 30);
  list->hide();
  auto* border = new QWidget(&window);
  auto* popup = new QPushButton(QStringLiteral("Close"), &window);
  window.resize(400, 300);
  ASSERT_TRUE(Driver::Open(window));
  border->setGeometry(window.width() - 1, 0, 1, window.height());
  popup->setGeometry(right->x() - 60, right->y() + 1, 50, 24);
  const QList<QWidget*> stops = StopsInLayoutOrder(&window);
  EXPECT_EQ(stops.indexOf(popup), stops.indexOf(right) - 1);
}

TEST_F(KeyboardMoves, TabFollowsTheLayoutOfAMarkedPanel) {
  QDialog window;
  new QVBoxLayout(&window);
  auto* panel = Add(&window, new QFrame, "panel");
  auto* row = new QVBoxLayout(panel);
  QPushButton* made[3];
  for (int i = 0; i < 3; ++i) made[i] = new QPushButton(QString::number(i), panel);
  for (int i : {2, 0, 1}) {
    made[i]->setObjectName(QStringLiteral("b%1").arg(i));
    row->addWidget(made[i]);
  }
  Add(&window, new QPushButton(QStringLiteral("after")), "after");
  TabFollowsLayout(panel);
  ASSERT_TRUE(Driver::Open(window));
  made[2]->setFocus();
  QStringList seen;
  for (int i = 0; i < 4; ++i) {
    Key(Qt::Key_Tab);
    seen << Driver::Focused();
  }
  EXPECT_EQ(seen, (QStringList{"b0", "b1", "after", "b2"}));
  EXPECT_EQ(StopsInLayoutOrder(panel), (QList<QWidget*>{made[2], made[0], made[1]}));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Driver::Focused(), QStringLiteral("after"));
}

}  // namespace
}  // namespace zr::core::windows
