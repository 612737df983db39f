// The yes/no dialog.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/windows/OUINON.h"
#include "tests/core/windows/ModalDriver.h"

namespace zr::core::windows {
namespace {

// SelectAction blocks until the dialog closes, then returns true for B_Oui and false for the other
// ways out tried here. Each answer is therefore given by a WhenModal action queued before the
// call, which finds its button by object name through ButtonOf.
QPushButton* ButtonOf(QWidget* dialog, const char* name) {
  return dialog->findChild<QPushButton*>(name);
}

TEST(OUINON, EnterAnswersNo) {
  TOUINON dialog;
  QWidget* focused = nullptr;
  test::WhenModal([&](QWidget* modal) {
    focused = modal->focusWidget();
    // The key goes to whatever has the focus when the dialog opens, so the test depends on the
    // dialog's own choice of button.
    QTest::keyClick(focused ? focused : modal, Qt::Key_Return);
  });
  EXPECT_FALSE(dialog.SelectAction("Send 5,000 XAF?", "Confirmation", 24));
  EXPECT_FALSE(dialog.isVisible());
  // The dialog is still in scope, so its child pointers can be compared after it has closed.
  EXPECT_EQ(focused, ButtonOf(&dialog, "B_Non"));
}

TEST(OUINON, YesNoAndCloseButtons) {
  struct TCase {
    const char* button;
    bool expected;
  };
  for (const TCase& c : {TCase{"B_Oui", true}, TCase{"B_Non", false}, TCase{"CornerButton3", false},
                         TCase{"B_Oui", true}}) {
    TOUINON dialog;
    test::WhenModal(
        [&](QWidget* modal) { QTest::mouseClick(ButtonOf(modal, c.button), Qt::LeftButton); });
    EXPECT_EQ(dialog.SelectAction("Publish?", "Confirmation", 24), c.expected) << c.button;
  }
}

TEST(OUINON, ANestedQuestionReturnsTheInnerAnswer) {
  TOUINON dialog;
  bool inner = false;
  QString firstTextMeanwhile;
  test::WhenModal([&](QWidget* first) {
    test::WhenModal(
        [&](QWidget* second) {
          firstTextMeanwhile = dialog.MemoText();
          QTest::mouseClick(ButtonOf(second, "B_Oui"), Qt::LeftButton);
        },
        first);
    inner = dialog.SelectAction("Really delete?", "Confirmation", 30);
    // The outer question gets the opposite answer, after the inner one has returned: an answer
    // shared by both would break one of the two checks below.
    QTest::mouseClick(ButtonOf(first, "B_Non"), Qt::LeftButton);
  });
  EXPECT_FALSE(dialog.SelectAction("Delete the album?", "Confirmation", 24));
  EXPECT_TRUE(inner);
  EXPECT_EQ(firstTextMeanwhile, "Delete the album?");
}

TEST(OUINON, FontSizeZeroOrLessKeepsTheFontAndTypingChangesNothing) {
  TOUINON dialog;
  dialog.Prepare("Pay?", "Confirmation", 22);
  // Only the size is refused: after 22, sizes 0 and -1 both leave 22, while the text is still
  // replaced.
  dialog.Prepare("Pay again?", "Confirmation", 0);
  EXPECT_EQ(dialog.MemoFontSize(), 22);
  dialog.Prepare("Pay once more?", "Confirmation", -1);
  EXPECT_EQ(dialog.MemoFontSize(), 22);
  dialog.show();
  auto* memo = dialog.findChild<QPlainTextEdit*>("MemoMSG");
  // The keys are sent to the memo itself, so unchanged text means it takes no typing.
  QTest::keyClicks(memo, "abc");
  EXPECT_EQ(memo->toPlainText(), "Pay once more?");
  EXPECT_EQ(dialog.HeaderText(), "Confirmation");
  dialog.reject();
}

}  // namespace
}  // namespace zr::core::windows
