// Every control with the keyboard shows a mark one can see, on the light and
// the dark panels alike, and Tab goes round each window through every button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/windows/FocusMark.h"
#include "core/windows/FocusWalk.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/OnClick.h"
#include "core/windows/StyleNames.h"
#include "core/windows/pickers/AccountItemSelect.h"
#include "core/windows/pickers/AccountSearch.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/TabWalk.h"

namespace zr::core::windows {
namespace {

class KeyboardReach : public testing::Test {
 protected:
  void SetUp() override { qApp->setStyleSheet(ApplicationStyleSheet()); }
  void TearDown() override { qApp->setStyleSheet({}); }

  static void Open(QWidget& window) { ASSERT_TRUE(test::TKeyboardDriver::Open(window)); }
  static void Key(int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    test::TKeyboardDriver::Press(key, mods, repeat);
  }

  test::TKeyboardDriver keyboard_;
};

QWidget* Panel(QVBoxLayout* into, const char* style) {
  auto* panel = new QWidget;
  ApplyStyleName(panel, QString::fromLatin1(style));
  new QHBoxLayout(panel);
  into->addWidget(panel);
  return panel;
}

template <class T>
T* Put(QWidget* panel, T* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  panel->layout()->addWidget(control);
  return control;
}

// The kinds of stop the windows have, on a light and on a dark panel: each
// one with the keyboard looks plainly different from itself without it, and
// the mark goes with the keyboard.
TEST_F(KeyboardReach, EveryStopShowsAMarkOnLightAndDarkPanels) {
  QWidget window;
  auto* rows = new QVBoxLayout(&window);
  QWidget* light = Panel(rows, "ZRPanelStyle1");
  QWidget* dark = Panel(rows, "ZRPanelStyle7");
  auto* away = Put(light, new QLineEdit, "away");
  auto* button = Put(light, new QPushButton("Save"), "button");
  ApplyStyleName(button, QStringLiteral("CornerButtonstyleZR1"));
  Put(light, new QCheckBox("Close"), "switch");
  Put(light, new QLineEdit("typed"), "field");
  auto* tile = Put(light, new QFrame, "tile");
  tile->setMinimumSize(60, 40);
  (new QVBoxLayout(tile))->addWidget(new QLabel("App"));
  OnClick(tile, [] {});
  OnClick(Put(dark, new QLabel("Inbox"), "label"), [] {});
  auto* tool = Put(dark, new QToolButton, "tool");
  tool->setText(QStringLiteral("#"));
  tool->setAutoRaise(true);
  auto* header = Put(dark, new QPushButton("X"), "header button");
  ApplyStyleName(header, QStringLiteral("CornerButtonstyleZR2"));
  Open(window);

  for (const char* name : {"button", "switch", "field", "tile", "label", "tool", "header button"}) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    away->setFocus();
    const QImage without = test::ControlShot(window, *control);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus()) << name;
    EXPECT_TRUE(test::MarkSeen(without, test::ControlShot(window, *control), *control)) << name;
    away->setFocus();
    EXPECT_EQ(test::SeenChanges(without, test::ControlShot(window, *control)), 0)
        << name << ": the mark stays";
  }
}

// A form whose header "X" was kept out of Tab, beside a field, a button
// and a button that takes its click by the one click rule.
std::unique_ptr<QWidget> HeaderForm() {
  auto form = std::make_unique<QDialog>();
  auto* rows = new QVBoxLayout(form.get());
  auto* header = Panel(rows, "ZRPanelStyle7");
  auto* close = Put(header, new QPushButton("X"), "BTitleClose");
  close->setFocusPolicy(Qt::NoFocus);
  auto* body = Panel(rows, "ZRPanelStyle1");
  Put(body, new QLineEdit, "EditSearch");
  Put(body, new QPushButton("Select"), "BSelect");
  OnClick(Put(body, new QPushButton("Change"), "ImageModifProto"), [] {});
  return form;
}

// A window with a 1-pixel keeper of the keyboard outside its layout, as
// the floating icon has, beside a button, a clickable badge and a row too
// short for its clickable caption; Tab follows the layout when asked.
std::unique_ptr<QWidget> KeeperForm(bool followsLayout) {
  auto form = std::make_unique<QWidget>();
  auto* rows = new QVBoxLayout(form.get());
  auto* panel = Panel(rows, "ZRPanelStyle1");
  auto* keeper = new QLineEdit(form.get());
  keeper->setObjectName(QStringLiteral("EditFocus"));
  keeper->setGeometry(0, 0, 1, 1);
  Put(panel, new QToolButton, "ImageRestore")->setText(QStringLiteral("R"));
  auto* badge = Put(panel, new QLabel("8"), "RoundRectSocialNotif");
  OnClick(badge, [] {});
  auto* row = Put(panel, new QFrame, "Layer");
  row->setFixedSize(80, 20);
  auto* caption = new QLabel(QStringLiteral("Other actors"), row);
  caption->setObjectName(QStringLiteral("TextZRTagsComment"));
  caption->setGeometry(0, 24, 80, 20);
  OnClick(caption, [] {});
  if (followsLayout) TabFollowsLayout(form.get());
  return form;
}

QString Names(const QList<QWidget*>& controls) {
  QStringList names;
  for (const QWidget* control : controls) names << control->objectName();
  return names.join(QStringLiteral(", "));
}

// Tab from the first stop goes round each window and back, landing on every
// button (the header's "X" too), never on a control too small to show the
// mark, and Enter clicks each clickable stop it lands on once.
TEST_F(KeyboardReach, TabGoesRoundEveryWindowThroughEveryButton) {
  struct TCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
  };
  const TCase cases[] = {
      {"the item picker", [] { return std::make_unique<TAccountItemSelect>(); }},
      {"the account search", [] { return std::make_unique<TAccountSearch>(); }},
      {"a header X kept out of Tab", HeaderForm},
      {"a 1-pixel keeper and a cut caption", [] { return KeeperForm(false); }},
      {"a 1-pixel keeper and a cut caption, layout order", [] { return KeeperForm(true); }},
  };
  for (const TCase& c : cases) {
    const std::unique_ptr<QWidget> window = c.make();
    Open(*window);
    const test::TTabWalk walk = test::WalkByTab(*window, FirstControlIn(window.get()));
    EXPECT_TRUE(walk.Back) << c.name;
    EXPECT_EQ(Names(test::Unreached(*window, walk)), QString()) << c.name;
    for (const QPointer<QWidget>& stop : walk.Visited) {
      ASSERT_TRUE(stop) << c.name;
      // None of these windows scrolls: every landing shows on it.
      EXPECT_FALSE(stop->visibleRegion().isEmpty())
          << c.name << ": " << stop->objectName().toStdString();
      EXPECT_TRUE(CarriesMark(stop)) << c.name << ": " << stop->objectName().toStdString();
      if (!HasClickHandler(stop)) continue;
      const TClickRehearsal rehearsal;
      stop->setFocus(Qt::TabFocusReason);
      Key(Qt::Key_Return);
      EXPECT_EQ(rehearsal.Clicks(stop), 1) << c.name << ": " << stop->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace zr::core::windows
