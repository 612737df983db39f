// A tab page shown again, whose last focused control a panel of the page has
// hidden since, leaves the keyboard on a control the user sees; a window
// that gives the keyboard to a control of a panel it shows next keeps it
// there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "core/windows/FocusMark.h"
#include "core/windows/PopupPanels.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

using Driver = test::TKeyboardDriver;

template <class T>
T* Called(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Two tabs. "first": a check box and, laid over the page, a start panel
// ("code", "start"); "second": "search" and "find". Below them "goto",
// which hides the start panel, as a terminal's Goto does.
class TTabbedWindow final : public QDialog {
 public:
  TTabbedWindow() {
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);
    auto* first = Called(new QWidget, "first");
    (new QVBoxLayout(first))->addWidget(Called(new QCheckBox(QStringLiteral("Align")), "align"));
    first->layout()->addWidget(new QFrame);
    start_ = Called(new QFrame(first), "panel");
    auto* startLayout = new QVBoxLayout(start_);
    startLayout->addWidget(Called(new QLineEdit, "code"));
    startLayout->addWidget(Called(new QPushButton(QStringLiteral("Start")), "start"));
    start_->setGeometry(20, 40, 160, 80);
    auto* second = Called(new QWidget, "second");
    (new QVBoxLayout(second))->addWidget(Called(new QLineEdit, "search"));
    second->layout()->addWidget(Called(new QPushButton(QStringLiteral("Find")), "find"));
    tabs_->addTab(first, QStringLiteral("First"));
    tabs_->addTab(second, QStringLiteral("Second"));
    auto* goTo = Called(new QPushButton(QStringLiteral("Goto")), "goto");
    layout->addWidget(goTo);
    connect(goTo, &QPushButton::clicked, start_, &QWidget::hide);
    resize(240, 260);
  }

  QWidget* Child(const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); }
  void ClickTab(int index) {
    QTabBar* bar = tabs_->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  QTabWidget* tabs_;
  QFrame* start_;
};

bool CarriesItsMark(const QWidget* control) {
  const QWidget* mark = FocusMarkOf(control);
  return mark && mark->isVisible();
}

struct TSwitch {
  const char* name;
  const char* remembered;  // the first page's control the start panel hid
  const char* on;          // where the keyboard is on the second page
  bool byKey;              // Ctrl+Tab, else a click on the first tab
  const char* expected;
};

class HiddenKeyboard : public testing::TestWithParam<TSwitch> {
 protected:
  Driver keyboard_;
};

void PrintTo(const TSwitch& s, std::ostream* out) {
  *out << s.name;
}

// The page's last focused control was hidden while the keyboard was away:
// coming back to the page the keyboard goes to the page's first control.
TEST_P(HiddenKeyboard, APageShownAgainGivesNoKeyboardToAControlItsPanelHid) {
  const TSwitch& s = GetParam();
  TTabbedWindow window;
  ASSERT_TRUE(Driver::Open(window));
  QTest::mouseClick(window.Child(s.remembered), Qt::LeftButton);
  ASSERT_EQ(Driver::Focused(), s.remembered);
  QTest::mouseClick(window.Child("goto"), Qt::LeftButton);
  ASSERT_TRUE(window.start_->isHidden());
  window.ClickTab(1);
  QWidget* on = s.on ? window.Child(s.on) : window.tabs_->tabBar();
  on->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(on->hasFocus());
  if (s.byKey)
    Driver::Press(Qt::Key_Tab, Qt::ControlModifier);
  else
    window.ClickTab(0);
  ASSERT_EQ(window.tabs_->currentIndex(), 0);
  const QWidget* expected = s.expected ? window.Child(s.expected) : window.tabs_->tabBar();
  QApplication::processEvents();
  EXPECT_TRUE(test::WaitUntil([expected] { return QApplication::focusWidget() == expected; }))
      << "the keyboard is on " << Driver::Focused().toStdString();
  EXPECT_TRUE(CarriesItsMark(expected));
}

const TSwitch kSwitches[] = {
    {"FieldHiddenLeftFromAFieldByClick", "code", "search", false, "align"},
    {"FieldHiddenLeftFromAFieldByKey", "code", "search", true, "align"},
    {"FieldHiddenLeftFromAButtonByClick", "code", "find", false, "align"},
    {"FieldHiddenLeftFromAButtonByKey", "code", "find", true, "align"},
    {"ButtonHiddenLeftFromAFieldByClick", "start", "search", false, "align"},
    {"ButtonHiddenLeftFromAFieldByKey", "start", "search", true, "align"},
    {"ButtonHiddenLeftFromAButtonByClick", "start", "find", false, "align"},
    {"ButtonHiddenLeftFromAButtonByKey", "start", "find", true, "align"},
    // The keyboard on no control of the page stays where it is.
    {"LeftFromTheTabsByClick", "start", nullptr, false, nullptr},
    {"LeftFromTheTabsByKey", "start", nullptr, true, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Switches, HiddenKeyboard, testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

// With a pop-up open over the page's first control, the keyboard the page
// hands on goes to a control in sight, not under the pop-up.
TEST_F(HiddenKeyboard, APageShownAgainUnderAPopupHandsTheKeyboardToAControlInSight) {
  TTabbedWindow window;
  auto* popup = Called(new QFrame(&window), "popup");
  (new QVBoxLayout(popup))->addWidget(Called(new QPushButton(QStringLiteral("Close")), "close"));
  popup->hide();
  MarkPopupPanel(popup, nullptr);
  ASSERT_TRUE(Driver::Open(window));
  QTest::mouseClick(window.Child("start"), Qt::LeftButton);
  QTest::mouseClick(window.Child("goto"), Qt::LeftButton);
  window.ClickTab(1);
  // Over the page's first control, and over "search" where the page's is.
  const QWidget* align = window.Child("align");
  popup->setGeometry(QRect(align->mapTo(&window, QPoint()), align->size()).adjusted(-4, -4, 4, 4));
  popup->show();
  popup->raise();
  window.Child("search")->setFocus(Qt::MouseFocusReason);
  window.ClickTab(0);
  const auto inSight = [] {
    const QWidget* focused = QApplication::focusWidget();
    return focused && focused->isVisible() && CarriesMark(focused) && CarriesItsMark(focused);
  };
  EXPECT_TRUE(test::WaitUntil(inSight)) << "the keyboard is on " << Driver::Focused().toStdString();
}

// A window's code may give the keyboard to a control of a panel it shows
// right after: the control keeps it.
TEST_F(HiddenKeyboard, AControlGivenTheKeyboardBeforeItsPanelShowsKeepsIt) {
  TTabbedWindow window;
  ASSERT_TRUE(Driver::Open(window));
  window.start_->hide();
  QWidget* code = window.Child("code");
  code->setFocus(Qt::OtherFocusReason);
  window.start_->show();
  QApplication::processEvents();
  EXPECT_TRUE(code->hasFocus()) << Driver::Focused().toStdString();
  EXPECT_TRUE(CarriesItsMark(code));
}

}  // namespace
}  // namespace zr::core::windows
