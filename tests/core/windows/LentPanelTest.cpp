// A panel that windows borrow in turn is always in a shown window: it goes
// back to the newest borrower still shown, else to its home; a window that
// sends it home gets it there whoever borrows it, and the keyboard it took.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <memory>

#include "core/windows/LentPanel.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

// A window with a frame that can hold the panel.
struct THost {
  QWidget Window;
  QFrame* Frame = new QFrame(&Window);
  THost() {
    new QHBoxLayout(Frame);
    (new QVBoxLayout(&Window))->addWidget(Frame);
  }
};

class LentPanelTest : public ::testing::Test {
 protected:
  // A fresh panel with the home window shown and the others hidden.
  void Reset() {
    delete panel_;
    hosts_.clear();
    for (const char* name : {"home", "page", "market", "viewer"})
      hosts_[name] = std::make_unique<THost>();
    hosts_["home"]->Window.show();
    panel_ = new QLabel(QStringLiteral("Sponsors"));
    SetPanelHome(panel_, hosts_["home"]->Frame);
    SendPanelHome(panel_);
  }
  void TearDown() override { delete panel_; }

  // "lend X", "show X", "hide X", "close X", "return" (a window that never
  // held it gives it back), "send home", "delete X".
  void Run(const QString& step) {
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const std::string name = step.section(QLatin1Char(' '), 1).toStdString();
    if (verb == QLatin1String("lend")) {
      hosts_[name]->Window.show();
      LendPanel(panel_, hosts_[name]->Frame);
    } else if (verb == QLatin1String("show")) {
      hosts_[name]->Window.show();
    } else if (verb == QLatin1String("hide")) {
      hosts_[name]->Window.hide();
    } else if (verb == QLatin1String("close")) {
      hosts_[name]->Window.close();
    } else if (verb == QLatin1String("return")) {
      ReturnPanel(panel_);
    } else if (verb == QLatin1String("send")) {
      SendPanelHome(panel_);
    } else if (verb == QLatin1String("delete")) {
      panel_->setParent(nullptr);  // as a borrower's destructor does
      hosts_.erase(name);
    }
    QCoreApplication::processEvents();
  }

  QString Holder() const {
    for (const auto& [name, host] : hosts_)
      if (panel_->parentWidget() == host->Frame) return QString::fromStdString(name);
    return QStringLiteral("none");
  }

  std::map<std::string, std::unique_ptr<THost>> hosts_;
  QPointer<QLabel> panel_;
};

TEST_F(LentPanelTest, GoesBackToTheNewestShownBorrowerElseHome) {
  const struct {
    const char* What;
    QStringList Steps;
    const char* Holder;
  } cases[] = {
      {"home holds it at first", {}, "home"},
      {"page closes", {"lend page", "close page"}, "home"},
      {"page hidden, not closed", {"lend page", "hide page"}, "home"},
      {"market over the page closes", {"lend page", "lend market", "close market"}, "page"},
      {"page closed under the market: the market keeps it",
       {"lend page", "lend market", "close page"},
       "market"},
      {"then the market closes: home, not the hidden page",
       {"lend page", "lend market", "close page", "close market"},
       "home"},
      {"page closed under the market sends it home",
       {"lend page", "lend market", "close page", "send home"},
       "home"},
      {"then the market closes: it stays home",
       {"lend page", "lend market", "close page", "send home", "close market"},
       "home"},
      {"then the page opens again over the market",
       {"lend page", "lend market", "close page", "send home", "lend page"},
       "page"},
      {"a viewer over a hidden page gives it back",
       {"lend page", "hide page", "show viewer", "return"},
       "home"},
      {"a viewer over the shown market gives it back",
       {"lend page", "lend market", "return"},
       "market"},
      {"borrower deleted", {"lend page", "delete page", "return"}, "home"},
      {"home hidden while nobody borrows it", {"hide home"}, "home"},
      {"page lends again after closing", {"lend page", "close page", "lend page"}, "page"},
  };
  for (const auto& c : cases) {
    Reset();
    for (const QString& step : c.Steps) Run(step);
    EXPECT_EQ(Holder(), QString::fromLatin1(c.Holder)) << c.What;
    EXPECT_FALSE(panel_->isHidden()) << c.What;
  }
}

// The home's bell pressed, then a page borrows the bar: Qt moves the home's
// keyboard on as the bell leaves. The bar back, the home has it on the bell
// again, unless it was put elsewhere since.
TEST(LentPanelKeyboard, AWindowHasItsKeyboardBackOnTheControlThePanelTook) {
  test::TKeyboardDriver keyboard;
  for (const bool putElsewhere : {false, true}) {
    THost home, page;
    auto* field = new QLineEdit(&home.Window);
    auto* other = new QLineEdit(&home.Window);
    home.Window.layout()->addWidget(field);
    home.Window.layout()->addWidget(other);
    auto* bar = new QFrame;
    auto* bell = new QPushButton(QStringLiteral("bell"), bar);
    (new QHBoxLayout(bar))->addWidget(bell);
    SetPanelHome(bar, home.Frame);
    SendPanelHome(bar);
    ASSERT_TRUE(test::TKeyboardDriver::Open(home.Window));
    bell->setFocus(Qt::TabFocusReason);
    page.Window.show();
    LendPanel(bar, page.Frame);
    ASSERT_NE(home.Window.focusWidget(), bell);
    ASSERT_TRUE(test::TKeyboardDriver::Open(page.Window));
    if (putElsewhere) other->setFocus(Qt::OtherFocusReason);
    page.Window.close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(home.Window.isAncestorOf(bar));
    ASSERT_TRUE(test::TKeyboardDriver::Open(home.Window));
    const QWidget* expected = putElsewhere ? static_cast<QWidget*>(other) : bell;
    EXPECT_EQ(QApplication::focusWidget(), expected) << putElsewhere;
    delete bar;
  }
}

}  // namespace
}  // namespace zr::core::windows
