// A click on a folding section's title keeps the keyboard in sight: the title
// takes it, whether the section it unfolds pushes the field with the keyboard
// away, or the field folds away inside it. A tool beside a field leaves the
// keyboard in the field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/windows/FocusMark.h"
#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

using Driver = test::TKeyboardDriver;

// In a box that scrolls: a folded section taller than the box, a field with
// a tool beside it, then an open section holding a field of its own.
class TSections final : public QWidget {
 public:
  TSections() {
    auto* content = new QWidget;
    rows_ = new QVBoxLayout(content);
    Section("above", false)->setFixedHeight(400);
    Add(new QLineEdit, "field");
    Add(new QToolButton, "tool")->setText("...");
    Add(new QLineEdit, "inner", Section("below", true));
    rows_->addStretch();
    box_ = new QScrollArea;
    box_->setWidget(content);
    box_->setWidgetResizable(true);
    box_->setFixedHeight(200);
    (new QVBoxLayout(this))->addWidget(box_);
  }
  QWidget* Control(const char* name) const {
    return findChild<QWidget*>(QString::fromLatin1(name));
  }
  bool InSight(const QWidget* control) const {
    const QRect at(control->mapTo(box_->viewport(), QPoint()), control->size());
    return control->isVisible() && box_->viewport()->rect().contains(at);
  }

 private:
  // A title that shows and hides the body under it, as the program's
  // expanders do; answers the body.
  QWidget* Section(const char* name, bool open) {
    auto* title = Add(new QToolButton, name);
    title->setText(QString::fromLatin1(name));
    title->setCheckable(true);
    title->setChecked(open);
    auto* body = new QWidget;
    new QVBoxLayout(body);
    body->setVisible(open);
    rows_->addWidget(body);
    QObject::connect(title, &QToolButton::toggled, body, &QWidget::setVisible);
    return body;
  }
  template <class T>
  T* Add(T* control, const char* name, QWidget* in = nullptr) {
    control->setObjectName(QString::fromLatin1(name));
    if (in)
      in->layout()->addWidget(control);
    else
      rows_->addWidget(control);
    return control;
  }

  QVBoxLayout* rows_;
  QScrollArea* box_;
};

TEST(FoldingSections, AClickOnATitleKeepsTheKeyboardInSight) {
  struct TCase {
    const char *from, *clicked, *to;
  };
  const TCase cases[] = {
      {"field", "above", "above"},  // the section unfolds over the field's place
      {"field", "below", "below"},  // the field stays where it is
      {"inner", "below", "below"},  // the field folds away with its section
      {"field", "tool", "field"},   // a tool for the field is no title
  };
  Driver keyboard;
  for (const TCase& c : cases) {
    TSections window;
    ASSERT_TRUE(Driver::Open(window));
    QWidget* from = window.Control(c.from);
    from->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(from->hasFocus()) << c.from;
    QTest::mouseClick(window.Control(c.clicked), Qt::LeftButton);
    EXPECT_EQ(Driver::Focused(), QString::fromLatin1(c.to)) << c.clicked;
    QWidget* to = window.Control(c.to);
    EXPECT_TRUE(QTest::qWaitFor([&] {
      const QWidget* mark = FocusMarkOf(to);
      return window.InSight(to) && mark && mark->isVisible();
    })) << c.clicked;
  }
}

}  // namespace
}  // namespace zr::core::windows
