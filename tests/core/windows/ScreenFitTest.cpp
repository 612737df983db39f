// Windows larger than the screen's free area, shown with the placement on:
// they fit it, and what a user needs stays reachable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/windows/ScrollingBody.h"
#include "core/windows/WindowPlacement.h"

namespace zr::core::windows {
namespace {

class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override { qApp->installEventFilter(&placement_); }
  void TearDown() override { qApp->removeEventFilter(&placement_); }

  static QRect Free() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // What the platform's window frame adds around the client area.
  static QSize Frame() {
    QWidget probe;
    probe.show();
    return probe.frameGeometry().size() - probe.size();
  }

  TWindowPlacement placement_{[](QWidget*) {}};
};

TEST_F(ScreenFitTest, LargeWindowsShrinkToTheFreeArea) {
  const QSize free = Free().size();
  struct TCase {
    const char* What;
    QSize Asked;
    bool Fixed;
    QSize Shown;  // with the frame
  } cases[] = {
      {"fits: its own size", {800, 600}, false, QSize(800, 600) + Frame()},
      {"too tall", {900, free.height() + 200}, false, {900 + Frame().width(), free.height()}},
      {"too wide and tall", free + QSize(300, 100), false, free},
      {"fixed size larger than the screen", free + QSize(50, 50), true, free},
  };
  for (const TCase& c : cases) {
    QDialog window;
    if (c.Fixed)
      window.setFixedSize(c.Asked);
    else
      window.resize(c.Asked);
    window.show();
    EXPECT_EQ(window.frameGeometry().size(), c.Shown) << c.What;
    EXPECT_TRUE(Free().contains(window.frameGeometry())) << c.What;
  }
}

// Where a window opens over a parent off to the top-left: one that had to
// shrink, or one that asks for the screen, takes the middle of the free area.
TEST_F(ScreenFitTest, ShrunkOrScreenCentredWindowsOpenInTheMiddleOfTheFreeArea) {
  QWidget parent;
  parent.setGeometry(Free().left() + 10, Free().top() + 10, 300, 200);
  parent.show();
  struct TCase {
    const char* What;
    QSize Asked;
    bool ScreenCentred;
    bool MiddleOfScreen;
  } cases[] = {
      {"too tall", {500, Free().height() + 300}, false, true},
      {"too wide", {Free().width() + 300, 300}, false, true},
      {"fits, asks for the screen", {400, 300}, true, true},
      {"fits: over its parent", {400, 300}, false, false},
  };
  for (const TCase& c : cases) {
    QDialog window(&parent);
    window.resize(c.Asked);
    if (c.ScreenCentred) CentreOnScreenWhenShown(&window);
    window.show();
    QCoreApplication::processEvents();
    const QPoint off = window.frameGeometry().center() - Free().center();
    EXPECT_EQ(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2, c.MiddleOfScreen)
        << c.What << " off by " << off.x() << "," << off.y();
    EXPECT_TRUE(Free().contains(window.frameGeometry())) << c.What;
  }
}

// The body between the header and the button row scrolls; the row stays on
// the screen.
TEST_F(ScreenFitTest, ButtonRowStaysOnScreenUnderAScrollingBody) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Header")));
  auto* fields = new QHBoxLayout;
  auto* name = new QLineEdit;
  fields->addWidget(name);
  layout->addLayout(fields);
  auto* tall = new QWidget;
  tall->setMinimumSize(600, 2000);
  layout->addWidget(tall);
  auto* save = new QPushButton(QStringLiteral("Save"));
  layout->addWidget(save);
  QScrollArea* body = ScrollBody(layout, 1, 2);
  window.resize(700, 2100);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Free().contains(window.frameGeometry()));
  EXPECT_TRUE(window.rect().contains(QRect(save->mapTo(&window, QPoint(0, 0)), save->size())));
  EXPECT_TRUE(body->widget()->isAncestorOf(name));
  EXPECT_TRUE(body->widget()->isAncestorOf(tall));
  EXPECT_GT(body->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(name->isVisible());
}

// A form whose rows need more height than the screen has, shaped as the
// forms are: a header, the rows, and the button rows named as footers.
struct TTallForm {
  QWidget Window;
  QList<QLabel*> Labels;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* Save = nullptr;
  QLabel* Title = nullptr;
};

void AddRows(QBoxLayout* rows, TTallForm& form, int count) {
  form.Memo = new QPlainTextEdit;
  form.Memo->setMaximumHeight(60);
  rows->addWidget(form.Memo);
  for (int i = 0; i < count; ++i) {
    auto* label = new QLabel(QStringLiteral("Charge only first access %1").arg(i));
    rows->addWidget(label);
    rows->addWidget(new QCheckBox(QStringLiteral("Deny multiple charging")));
    form.Labels.append(label);
  }
}

// One body widget between a header and a footer panel.
void BodyPanel(TTallForm& form, int rows) {
  auto* layout = new QVBoxLayout(&form.Window);
  auto* header = new QFrame;
  header->setObjectName(QStringLiteral("PanelHeader"));
  form.Title = new QLabel(QStringLiteral("Access Point Billing"), header);
  (new QHBoxLayout(header))->addWidget(form.Title);
  layout->addWidget(header);
  auto* body = new QWidget;
  body->setObjectName(QStringLiteral("PanelBody"));
  AddRows(new QVBoxLayout(body), form, rows);
  layout->addWidget(body);
  auto* footer = new QFrame;
  footer->setObjectName(QStringLiteral("PanelFooter"));
  form.Save = new QPushButton(QStringLiteral("Save"), footer);
  (new QHBoxLayout(footer))->addWidget(form.Save);
  layout->addWidget(footer);
}

// Rows straight in the window's layout, between header, pager and footer rows.
void LooseRows(TTallForm& form, int rows) {
  auto* layout = new QVBoxLayout(&form.Window);
  auto* header = new QHBoxLayout;
  header->setObjectName(QStringLiteral("LayoutHeader"));
  form.Title = new QLabel(QStringLiteral("Sales list"));
  header->addWidget(form.Title);
  layout->addLayout(header);
  AddRows(layout, form, rows);
  auto* pager = new QHBoxLayout;
  pager->setObjectName(QStringLiteral("LayoutPager"));
  pager->addWidget(new QPushButton(QStringLiteral("1")));
  layout->addLayout(pager);
  auto* footer = new QHBoxLayout;
  footer->setObjectName(QStringLiteral("LayoutFooter"));
  form.Save = new QPushButton(QStringLiteral("Save"));
  footer->addWidget(form.Save);
  layout->addLayout(footer);
}

bool Whole(const QWidget& w) {
  return w.height() >= w.sizeHint().height() && w.width() >= w.sizeHint().width();
}

// Shrunk to the screen, a form's rows scroll at their full size instead of
// being squeezed, and its header and buttons stay outside the scrolling.
TEST_F(ScreenFitTest, FormTallerThanTheScreenScrollsItsRowsUnsqueezed) {
  const int rows = Free().height() / 30;
  for (auto shape : {&BodyPanel, &LooseRows}) {
    TTallForm form;
    shape(form, rows);
    form.Window.show();
    QCoreApplication::processEvents();
    const QString what = form.Title->text();
    EXPECT_TRUE(Free().contains(form.Window.frameGeometry())) << what.toStdString();
    auto* area = form.Window.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr) << what.toStdString();
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << what.toStdString();
    for (QLabel* label : form.Labels) {
      EXPECT_TRUE(area->widget()->isAncestorOf(label)) << what.toStdString();
      EXPECT_TRUE(label->isVisible() && Whole(*label)) << label->height();
    }
    const int twoLines = 2 * form.Memo->fontMetrics().lineSpacing();
    EXPECT_GE(form.Memo->viewport()->height(), twoLines) << what.toStdString();
    for (QWidget* outside : {static_cast<QWidget*>(form.Title), static_cast<QWidget*>(form.Save)}) {
      EXPECT_FALSE(area->isAncestorOf(outside)) << what.toStdString();
      EXPECT_TRUE(outside->isVisible() && Whole(*outside)) << what.toStdString();
      EXPECT_TRUE(form.Window.rect().contains(
          QRect(outside->mapTo(&form.Window, QPoint(0, 0)), outside->size())));
    }
  }
}

// A form that fits keeps its layout: nothing is put into a scroll area.
TEST_F(ScreenFitTest, FormThatFitsGetsNoScrollArea) {
  TTallForm form;
  BodyPanel(form, 3);
  form.Window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Window.findChild<QScrollArea*>(), nullptr);
}

// A window its code placed partly off the screen comes onto it and is still
// one its code placed.
TEST_F(ScreenFitTest, PlacedWindowPartlyOffTheScreenMovesOntoIt) {
  QWidget window;
  window.resize(400, 300);
  window.move(Free().right() - 100, Free().top() + 50);
  window.show();
  EXPECT_TRUE(Free().contains(window.frameGeometry())) << window.pos().x();
  // Only sideways, by the frame at most.
  EXPECT_NEAR(window.frameGeometry().top(), Free().top() + 50, Frame().height());
  EXPECT_TRUE(window.testAttribute(Qt::WA_Moved));
}

}  // namespace
}  // namespace zr::core::windows
