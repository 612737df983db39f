// The message box: countdown, nested boxes, empty texts and the result.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/windows/Messsages.h"
#include "core/windows/logic/TextTranslation.h"
#include "tests/core/windows/ModalDriver.h"
#include "tests/support/WaitUntil.h"

namespace zr::core::windows {
namespace {

// Prepare fills the box without blocking, so its texts, button and countdown can be read straight
// after it, while ShowMessage with a text returns only once the box is closed. For those blocking
// calls a WhenModal action is queued first and runs inside the dialog's own loop, where it has to
// close the box or the test would hang.
TEST(Messsages, CountdownOnlyChangesTheButton) {
  TMesssages box;
  box.SetCountdownInterval(20);
  box.Prepare("Saved.", "Information", 24, 3);
  box.show();
  // The list starts with the text shown before any tick, "OK - 3"; the three ticks after it add
  // "OK - 2", "OK - 1" and the plain "OK".
  QStringList seen{box.ButtonText()};
  // Read at each tick: a busy machine may run two ticks in one pass of the loop.
  QObject::connect(box.findChild<QTimer*>(), &QTimer::timeout, &box, [&] {
    if (seen.back() != box.ButtonText()) seen << box.ButtonText();
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !box.CountdownRunning(); }, test::kStateWaitMs));
  EXPECT_EQ(seen, (QStringList{"OK - 3", "OK - 2", "OK - 1", "OK"}));
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.MemoFontSize(), 24);
  EXPECT_EQ(box.HeaderText(), "Information");
  EXPECT_EQ(box.windowTitle(), "Information");
}

TEST(Messsages, AFreshMessageStopsAnEarlierCountdown) {
  TMesssages box;
  box.Prepare("First", "Alert", 0, 5);
  box.Prepare("Second", "Alert", 0, 0);
  EXPECT_FALSE(box.CountdownRunning());
  EXPECT_EQ(box.ButtonText(), "OK");
}

TEST(Messsages, EmptyTextShowsNothing) {
  TMesssages box;
  // No WhenModal action is queued here: if a box did open, nothing would close it, so the return
  // itself is part of the check.
  const auto result = box.ShowMessage("", "Alert", 24, 0, -1);
  EXPECT_FALSE(box.isVisible());
  EXPECT_TRUE(result.ResultString.isEmpty());
  EXPECT_TRUE(result.ResultString1.isEmpty());
}

TEST(Messsages, ResultKeepsTheFirst255CharactersButShowsAll) {
  TMesssages box;
  // 300 characters, with the change of letter at 200, so the cut at 255 must keep all the a's and
  // 55 of the b's.
  const QString text = QString(200, 'a') + QString(100, 'b');
  QString shown;
  test::WhenModal([&](QWidget* modal) {
    shown = box.MemoText();
    QTest::mouseClick(modal->findChild<QPushButton*>("BOK"), Qt::LeftButton);
  });
  const auto result = box.ShowMessage(text, "Server response", 24, 0, -1);
  EXPECT_EQ(shown, text);
  EXPECT_EQ(result.ResultString.ToString(), text.left(255));
  EXPECT_EQ(result.ResultString1.ToString(), text.left(255));
}

TEST(Messsages, ASecondCallWhileOpenOpensASecondBox) {
  TMesssages box;
  int secondFontSize = 0;
  QString secondButton, firstTextMeanwhile;
  bool firstStillOpen = false;
  test::WhenModal([&](QWidget* first) {
    test::WhenModal(
        [&](QWidget* second) {
          auto* other = qobject_cast<TMesssages*>(second);
          ASSERT_NE(other, nullptr);
          secondFontSize = other->MemoFontSize();
          secondButton = other->ButtonText();
          firstStillOpen = first->isVisible();
          firstTextMeanwhile = box.MemoText();
          other->reject();
        },
        first);
    // Called on the same box from inside its first loop. The driver for the second box is queued
    // beforehand and is given `first` to skip, or it could act on the box already open.
    const auto inner = box.ShowMessage("Second", "Alert", 18, 4, -1);
    EXPECT_TRUE(inner.ResultString.isEmpty());  // left untouched
    // The first box is closed only after the inner call has returned, which lets the outer
    // ShowMessage end.
    QTest::mouseClick(first->findChild<QPushButton*>("CornerButton3"), Qt::LeftButton);
  });
  const auto outer = box.ShowMessage("First", "Alert", 24, 0, -1);
  EXPECT_EQ(outer.ResultString.ToString(), "First");
  EXPECT_EQ(secondFontSize, 18);
  EXPECT_EQ(secondButton, "OK - 4");
  EXPECT_TRUE(firstStillOpen);
  EXPECT_EQ(firstTextMeanwhile, "First");
}

TEST(Messsages, MarkedVariablesAreShownAsTheirValues) {
  TMesssages box;
  box.Prepare("Balance: *<{1,500}*|*{amount}>* XAF", "Information", 0, 0);
  EXPECT_EQ(box.MemoText(), "Balance: 1,500 XAF");
  // The result keeps the marked text as it was passed, though the memo shows only the value 1,500.
  EXPECT_EQ(box.Result("Balance: *<{1,500}*|*{amount}>* XAF").ResultString1.ToString(),
            "Balance: *<{1,500}*|*{amount}>* XAF");
}

}  // namespace
}  // namespace zr::core::windows
