// The keyboard in any dialog, driven by key events: Tab leaves text boxes,
// Enter presses the focused button or the named default and nothing else,
// and a dialog opened again starts in its first field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <map>

#include "tests/support/core/windows/KeyboardDriver.h"

namespace zr::core::windows {
namespace {

// A header "X", two fields, a memo, a rich text box, "OK" (the named
// default when asked), "Cancel" and a tool button; every press is counted.
class TFormDialog final : public QDialog {
 public:
  explicit TFormDialog(bool namedDefault) {
    auto* layout = new QHBoxLayout(this);
    close_ = Button<QPushButton>(layout, "X");
    first_ = Add(layout, new QLineEdit);
    second_ = Add(layout, new QLineEdit);
    memo_ = Add(layout, new QPlainTextEdit);
    rich_ = Add(layout, new QTextEdit);
    ok_ = Button<QPushButton>(layout, "OK");
    cancel_ = Button<QPushButton>(layout, "Cancel");
    tool_ = Button<QToolButton>(layout, "...");
    tool_->setFocusPolicy(Qt::StrongFocus);
    ok_->setDefault(namedDefault);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  }

  template <class T>
  T* Add(QHBoxLayout* layout, T* widget) {
    layout->addWidget(widget);
    return widget;
  }
  template <class T>
  T* Button(QHBoxLayout* layout, const char* text) {
    auto* button = Add(layout, new T);
    button->setText(QString::fromLatin1(text));
    connect(button, &QAbstractButton::clicked, this, [this, text] { ++presses[text]; });
    return button;
  }

  std::map<std::string, int> presses;
  QPushButton *close_, *ok_, *cancel_;
  QToolButton* tool_;
  QLineEdit *first_, *second_;
  QPlainTextEdit* memo_;
  QTextEdit* rich_;
};

class KeyboardConventions : public testing::Test {
 protected:
  static void Open(QDialog& dialog) { ASSERT_TRUE(test::TKeyboardDriver::Open(dialog)); }
  static void Key(int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    test::TKeyboardDriver::Press(key, mods, repeat);
  }

  test::TKeyboardDriver keyboard_;
};

// Tab walks the fields, the memo and the rich text box without typing a tab.
TEST_F(KeyboardConventions, TabLeavesEveryTextBox) {
  TFormDialog dialog(false);
  Open(dialog);
  ASSERT_EQ(QApplication::focusWidget(), dialog.first_);
  const std::vector<QWidget*> order{dialog.second_, dialog.memo_, dialog.rich_, dialog.ok_};
  for (QWidget* next : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
  Key(Qt::Key_Backtab);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), dialog.memo_);
  EXPECT_FALSE(dialog.memo_->toPlainText().contains(QLatin1Char('\t')));
  EXPECT_FALSE(dialog.rich_->toPlainText().contains(QLatin1Char('\t')));
}

// Which button one Enter presses, from where, with and without a named default.
TEST_F(KeyboardConventions, EnterPressesTheFocusedButtonOrTheNamedDefaultOnce) {
  enum class TFrom { Cancel, Field, Tool };
  struct TCase {
    const char* name;
    bool namedDefault;
    TFrom from;
    int key;
    std::map<std::string, int> pressed;
    bool stillOpen;
  };
  const TCase cases[] = {
      {"Cancel beside a default", true, TFrom::Cancel, Qt::Key_Return, {{"Cancel", 1}}, false},
      {"a field with a default", true, TFrom::Field, Qt::Key_Return, {{"OK", 1}}, true},
      {"a field without a default", false, TFrom::Field, Qt::Key_Return, {}, true},
      {"the keypad's Enter on a tool button", true, TFrom::Tool, Qt::Key_Enter, {{"...", 1}}, true},
  };
  for (const TCase& c : cases) {
    TFormDialog dialog(c.namedDefault);
    Open(dialog);
    QWidget* from = c.from == TFrom::Cancel ? static_cast<QWidget*>(dialog.cancel_)
                    : c.from == TFrom::Tool ? static_cast<QWidget*>(dialog.tool_)
                                            : dialog.second_;
    from->setFocus();
    Key(c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (dialog.isVisible()) Key(c.key, {}, true);  // a held key presses nothing more
    EXPECT_EQ(dialog.presses, c.pressed) << c.name;
    EXPECT_EQ(dialog.isVisible(), c.stillOpen) << c.name;
  }
}

// Closed with the keyboard on "Cancel", opened again: the first field; a
// field the code chose before showing stays chosen.
TEST_F(KeyboardConventions, ADialogOpenedAgainStartsInItsFirstField) {
  TFormDialog dialog(true);
  Open(dialog);
  dialog.cancel_->setFocus();
  Key(Qt::Key_Return);
  ASSERT_FALSE(dialog.isVisible());
  Open(dialog);
  EXPECT_EQ(QApplication::focusWidget(), dialog.first_);

  Key(Qt::Key_Escape);
  ASSERT_FALSE(dialog.isVisible());
  dialog.second_->setFocus();
  Open(dialog);
  EXPECT_EQ(QApplication::focusWidget(), dialog.second_);
}

}  // namespace
}  // namespace zr::core::windows
