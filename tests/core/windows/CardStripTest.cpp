// A strip of cards is one Tab stop, whether Tab follows Qt's chain or the
// layout: Tab enters it where the user last was and leaves it at once, the
// arrows, Home and End walk it; a strip of pictures alone is its own stop.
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

#include "core/windows/CardStrip.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/OnClick.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

using Driver = test::TKeyboardDriver;

QScrollArea* Strip(QWidget* parent, const char* name) {
  auto* box = new QScrollArea(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setWidgetResizable(true);
  box->setFixedSize(300, 90);
  auto* cards = new QWidget;
  new QHBoxLayout(cards);
  box->setWidget(cards);
  return box;
}

// "before", a strip of cards (each opens on a click and has "Join"), a
// strip of pictures, "after".
class TStrips final : public QWidget {
 public:
  explicit TStrips(bool followLayout) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named(new QLineEdit, "before"));
    cards_ = Strip(this, "cards");
    for (int i = 0; i < 6; ++i) {
      auto* card = Named(new QFrame, QStringLiteral("card%1").arg(i));
      card->setFixedSize(120, 60);
      OnClick(card, [] {});
      (new QHBoxLayout(card))
          ->addWidget(Named(new QPushButton("Join"), QStringLiteral("join%1").arg(i)));
      cards_->widget()->layout()->addWidget(card);
    }
    MakeCardStrip(cards_);
    layout->addWidget(cards_);
    pictures_ = Strip(this, "pictures");
    for (int i = 0; i < 6; ++i) {
      auto* picture = new QLabel(QStringLiteral("picture %1").arg(i));
      picture->setFixedSize(200, 60);
      pictures_->widget()->layout()->addWidget(picture);
    }
    MakeCardStrip(pictures_, false);
    layout->addWidget(pictures_);
    layout->addWidget(Named(new QPushButton("after"), "after"));
    if (followLayout) TabFollowsLayout(this);
  }
  QScrollArea *cards_, *pictures_;

 private:
  template <class T>
  static T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
  }
};

struct TStep {
  int key;
  Qt::KeyboardModifiers mods;
  const char* to;
};

TEST(CardStrip, OneStopWalkedByTheArrows) {
  const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier;
  // From "before", one key after the other.
  const TStep steps[] = {
      {Qt::Key_Tab, none, "card0"},       {Qt::Key_Right, none, "join0"},
      {Qt::Key_Right, none, "card1"},     {Qt::Key_End, none, "join5"},
      {Qt::Key_Down, none, "join5"},      {Qt::Key_Left, none, "card5"},
      {Qt::Key_Home, none, "card0"},      {Qt::Key_Up, none, "card0"},
      {Qt::Key_Right, none, "join0"},     {Qt::Key_Tab, none, "pictures"},
      {Qt::Key_Tab, none, "after"},       {Qt::Key_Backtab, shift, "pictures"},
      {Qt::Key_Backtab, shift, "join0"},  // back where the user left the strip
      {Qt::Key_Backtab, shift, "before"},
  };
  Driver keyboard;
  for (const bool followLayout : {false, true}) {
    TStrips window(followLayout);
    ASSERT_TRUE(Driver::Open(window));
    window.findChild<QWidget*>("before")->setFocus();
    for (const TStep& step : steps) {
      Driver::Press(step.key, step.mods);
      EXPECT_EQ(Driver::Focused(), QString::fromLatin1(step.to))
          << "key " << step.key << (followLayout ? " in layout order" : " in Qt's order");
    }
  }
}

TEST(CardStrip, TheArrowsScrollAStripOfPicturesACardAtATime) {
  Driver keyboard;
  TStrips window(false);
  ASSERT_TRUE(Driver::Open(window));
  const QScrollBar* bar = window.pictures_->horizontalScrollBar();
  window.pictures_->setFocus(Qt::TabFocusReason);
  const int card = window.pictures_->widget()->layout()->itemAt(1)->widget()->x();
  Driver::Press(Qt::Key_Right);
  EXPECT_EQ(bar->value(), card);
  Driver::Press(Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  Driver::Press(Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(Driver::Focused(), "pictures");
}

}  // namespace
}  // namespace zr::core::windows
