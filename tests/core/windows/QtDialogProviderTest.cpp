// The Qt dialog provider: shared windows, and calls from worker threads.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <thread>

#include "core/windows/Messsages.h"
#include "core/windows/OUINON.h"
#include "core/windows/QtDialogProvider.h"
#include "core/windows/ZRGridTotal.h"
#include "tests/core/windows/ModalDriver.h"

namespace zr::core::windows {
namespace {

TEST(QtDialogProvider, AWorkerThreadsQuestionIsAskedOnTheMainThread) {
  // SelectAction is called off the main thread while this thread runs the event loop. The modal
  // callback is set before the worker starts, so it is in place when the question opens.
  TQtDialogProvider provider;
  std::atomic<bool> done{false};
  bool answer = false;
  QWidget* asked = nullptr;
  QString text;
  bool onMainThread = false;
  test::WhenModal([&](QWidget* modal) {
    asked = modal;
    text = provider.OUINON().MemoText();
    onMainThread = QThread::currentThread() == qApp->thread();
    QTest::mouseClick(modal->findChild<QPushButton*>("B_Oui"), Qt::LeftButton);
  });
  std::thread worker([&] {
    answer = provider.SelectAction("Transfer 1,000 XAF?", "Confirmation", 24);
    done = true;
  });
  // Waiting here keeps the main thread's events running, so the question can open and be clicked;
  // joining first would block the thread that has to answer it.
  const bool finished = QTest::qWaitFor([&] { return done.load(); }, 5000);
  // Join comes before the assertion, because a failed ASSERT returns and destroying a joinable
  // std::thread ends the process. It also makes the plain answer safe to read.
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_TRUE(answer);
  EXPECT_EQ(asked, &provider.OUINON());
  EXPECT_EQ(text, "Transfer 1,000 XAF?");
  EXPECT_TRUE(onMainThread);
}

TEST(QtDialogProvider, MainThreadCallsShowTheSharedWindows) {
  TQtDialogProvider provider;
  test::WhenModal([&](QWidget* modal) {
    EXPECT_EQ(modal, &provider.Messsages());
    QTest::mouseClick(modal->findChild<QPushButton*>("BOK"), Qt::LeftButton);
  });
  EXPECT_EQ(provider.ShowMessage("No Connection", "Alert", 24, 0, -1).ResultString.ToString(),
            "No Connection");

  // Stays 0 if the callback never runs, so the final check also proves the grid was shown.
  int rows = 0;
  test::WhenModal([&](QWidget* modal) {
    auto* grid = modal->findChild<QTableWidget*>("StringGridListTotal");
    rows = grid->rowCount();
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Column");
    EXPECT_EQ(grid->item(1, 1)->text(), "12.0");
    EXPECT_EQ(modal->windowTitle(), "PanelList");
    QTest::mouseClick(modal->findChild<QPushButton*>("BClose"), Qt::LeftButton);
  });
  provider.ShowGridTotal(
      {"PanelList",
       {{"Column", "Total"}, {"Name", ""}, {"Amount", "12.0"}, {"Rows Count", "2.0"}}});
  // Four pairs go in and the first becomes the header, leaving three rows; item(1, 1) is therefore
  // Amount's "12.0".
  EXPECT_EQ(rows, 3);
}

}  // namespace
}  // namespace zr::core::windows
