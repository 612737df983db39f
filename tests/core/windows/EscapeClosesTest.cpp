// Escape closes the window it is pressed in, unless a control or the window
// itself takes it, or the window is one that closing would end the session.
#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/windows/EscapeCloses.h"

namespace zr::core::windows {
namespace {

// A window that answers Escape itself (leaves an edit mode, say).
class TOwnEscape final : public QWidget {
 public:
  TOwnEscape() : QWidget(nullptr, Qt::Window) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) return event->accept();
    QWidget::keyPressEvent(event);
  }
};

// A control that keeps Escape (a field clearing its search).
class TKeepsEscape final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::KeyPress &&
           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  }
};

TEST(EscapeCloses, EscapeClosesTheWindowUnlessSomethingInItTakesIt) {
  std::unique_ptr<QObject> watcher(CloseEveryWindowByEscape(*qApp));
  TKeepsEscape keeper;
  struct TCase {
    const char* Name;
    std::function<QWidget*()> Make;
    Qt::KeyboardModifiers Modifiers;
    bool Closes;
  };
  const std::vector<TCase> cases = {
      {"plain window", [] { return new QWidget(nullptr, Qt::Window); }, Qt::NoModifier, true},
      {"frameless window",
       [] { return new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint); }, Qt::NoModifier,
       true},
      {"dialog", [] { return new QDialog; }, Qt::NoModifier, true},
      {"with Shift", [] { return new QWidget(nullptr, Qt::Window); }, Qt::ShiftModifier, false},
      {"window answering Escape itself", [] { return new TOwnEscape; }, Qt::NoModifier, false},
      {"field keeping Escape",
       [&keeper] {
         auto* window = new QWidget(nullptr, Qt::Window);
         (new QVBoxLayout(window))->addWidget(new QLineEdit);
         window->findChild<QLineEdit*>()->installEventFilter(&keeper);
         return window;
       },
       Qt::NoModifier, false},
      {"home window",
       [] {
         auto* window = new QWidget(nullptr, Qt::Window);
         KeepOpenOnEscape(window);
         return window;
       },
       Qt::NoModifier, false},
  };
  for (const TCase& row : cases) {
    SCOPED_TRACE(row.Name);
    std::unique_ptr<QWidget> window(row.Make());
    if (!window->findChild<QLineEdit*>()) (new QVBoxLayout(window.get()))->addWidget(new QLineEdit);
    window->show();
    auto* field = window->findChild<QLineEdit*>();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape, row.Modifiers);
    EXPECT_EQ(window->isVisible(), !row.Closes);
  }
}

}  // namespace
}  // namespace zr::core::windows
