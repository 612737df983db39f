// The desktop input dialog: rows from captions and options, the refusal of a missing value, the
// countdown, the time-out, the answer text and a worker thread's wait and how it ends.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/UserInputFields.h"
#include "script/interpreter/windows/UserInput.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::interp::test {
namespace {

// Options pair with captions by position, and fields inside a group are counted from the left. In
// the first group the third field, Ann, becomes the row's value. In the second the sixth field,
// Paris/Lyon, becomes a suffix to the caption and leaves the value empty. The caption list " Name,
// City,,Code " is trimmed and its blank entry dropped, so four pieces give three rows.
TEST(InputDialogRows, CaptionsDefaultsAndPickLists) {
  const QList<TInputDialogRow> rows =
      InputDialogRows(QStringLiteral("Head"), QStringLiteral(" Name, City,,Code "),
                      QStringLiteral("1;0;Ann;20;L;;x##1;0;;;;Paris/Lyon##"), QStringLiteral("##"),
                      QStringLiteral(";"));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].Caption, QStringLiteral("Name"));
  EXPECT_EQ(rows[0].Value, QStringLiteral("Ann"));
  EXPECT_EQ(rows[1].Caption, QStringLiteral("City (Paris/Lyon)"));
  EXPECT_EQ(rows[1].Value, QString());
  EXPECT_EQ(rows[2].Caption, QStringLiteral("Code"));
  // No captions: one row captioned with the header.
  const QList<TInputDialogRow> one = InputDialogRows(QStringLiteral("Amount"), {}, {}, {}, {});
  ASSERT_EQ(one.size(), 1);
  EXPECT_EQ(one[0].Caption, QStringLiteral("Amount"));
  // With an empty separator the values are joined by an asterisk, so a caller that passes none
  // still gets a splittable answer.
  EXPECT_EQ(JoinInputValues({"a", "b"}, QString()), QStringLiteral("a*b"));
  EXPECT_EQ(JoinInputValues({"a", "b"}, QStringLiteral("|")), QStringLiteral("a|b"));
}

// One dialog and one compiler per test. ShowMessage is replaced by a recorder, so a refusal ends
// up in `shown` where its text can be compared, and no message window has to be dismissed.
class UserInputDialog : public ::testing::Test {
 protected:
  UserInputDialog() {
    TCompilerHost host;
    host.ExecutableName = QStringLiteral("zandorel");
    compiler = std::make_unique<TiCompiler>(host);
    dialog.ShowMessage = [this](const QString& text) { shown.append(text); };
  }
  // Runs `step` once the modal loop has started.
  void Then(std::function<void()> step) { QTimer::singleShot(0, &dialog, std::move(step)); }

  std::unique_ptr<TiCompiler> compiler;
  TUserInput dialog;
  QStringList shown;
};

TEST_F(UserInputDialog, RowsRefusalAndAnswer) {
  int rows = 0;
  QStringList captions;
  // The step has to be queued before GetInput is called, because on this thread that call returns
  // only when the dialog has closed. The captured locals stay alive throughout, since the step
  // runs inside the call.
  Then([&] {
    rows = dialog.RowCount();
    for (int i = 0; i < rows; ++i) captions.append(dialog.RowCaption(i));
    dialog.PressSend();  // two values still empty: refused, dialog stays
    EXPECT_TRUE(dialog.isVisible());
    dialog.SetRowValue(1, QStringLiteral("Paris"));
    dialog.SetRowValue(2, QStringLiteral("75"));
    // The screenshot is optional: no check depends on it, and without the variable nothing is
    // written.
    if (qEnvironmentVariableIsSet("ZR_SHOT_DIR"))
      dialog.grab().save(qEnvironmentVariable("ZR_SHOT_DIR") + QStringLiteral("/UserInput.png"));
    dialog.PressSend();
  });
  // The pipe separates the option groups and the semicolon their fields, while the dash joins the
  // answer. Ann comes from the first group, so just City and Zip need typing before Send is
  // accepted.
  const QString answer =
      dialog.GetInput(*compiler, QStringLiteral("Your details"), QStringLiteral("Name,City,Zip"),
                      30, QStringLiteral("1;0;Ann|1;0;;;;Paris/Lyon|"), QStringLiteral("|"),
                      QStringLiteral("-"), QStringLiteral(";"));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(captions, (QStringList{"Name", "City (Paris/Lyon)", "Zip"}));
  // Exactly one message: the first Send is refused, the second passes silently.
  EXPECT_EQ(shown, QStringList{QStringLiteral("At least one input value missing...")});
  EXPECT_EQ(answer, QStringLiteral("Ann-Paris-75"));
  EXPECT_FALSE(compiler->Aborted);
  EXPECT_EQ(dialog.RowCount(), 0);
}

TEST_F(UserInputDialog, CountdownAndTimeOutCancel) {
  QString caption;
  Then([&] {
    // The tick is called by hand, so the test need not wait a real second: 30 becomes 29. The
    // title is copied before the time-out is fired, while the dialog is still open.
    dialog.CountdownTick();
    caption = dialog.windowTitle();
    dialog.TimeOutFired();
  });
  const QString answer =
      dialog.GetInput(*compiler, QStringLiteral("H"), QStringLiteral("A"), 30, {}, {}, {}, {});
  EXPECT_EQ(caption, QStringLiteral("Input (29 seconds left)"));
  EXPECT_EQ(answer, QStringLiteral("Inputs cancelled"));
  // A time-out does more than return a text: it also marks the run as aborted, unlike the empty
  // header in the next test.
  EXPECT_TRUE(compiler->Aborted);
}

TEST_F(UserInputDialog, EmptyHeaderShowsNothing) {
  bool shownDialog = false;
  // If a dialog did open, cancelling it here ends the modal loop, so the test fails on its checks
  // and does not hang.
  Then([&] {
    shownDialog = dialog.isVisible();
    if (shownDialog) dialog.PressCancel();
  });
  EXPECT_EQ(dialog.GetInput(*compiler, QString(), QStringLiteral("A"), 30, {}, {}, {}, {}),
            QString());
  // When GetInput returns without running an event loop, the queued step is still pending. It must
  // run now, while the local it captures by reference still exists.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shownDialog);
  EXPECT_FALSE(compiler->Aborted);
}

// Runs the event loop until `done` or about 20 s have passed.
void PumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    // A prompt opened from here runs its own modal loop inside processEvents, so this call can
    // last far longer than 5 ms. The deadline is looked at again only after it returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Called from another thread, GetInput has its dialog shown by the main thread, so the main thread
// must keep handling events until the worker is done. Joining first would leave the prompt
// unserved.
TEST_F(UserInputDialog, WorkerThreadWaitsForTheMainThreadsDialog) {
  QString answer;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    answer = dialog.GetInput(*compiler, QStringLiteral("H"), QStringLiteral("A"), 30,
                             QStringLiteral("1;0;v"), QStringLiteral("|"), {}, QStringLiteral(";"));
    done = true;
  });
  // The queued prompt opens the dialog here; Send answers it.
  QTimer poll;
  // The moment of opening is not known, so a timer looks for it, and it keeps firing inside the
  // modal loop. The row already holds "v" from the options, so Send needs no typing.
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
    if (dialog.isVisible()) dialog.PressSend();
  });
  poll.start(5);
  PumpUntil([&] { return done.load(); });
  worker.join();
  EXPECT_EQ(answer, QStringLiteral("v"));
  EXPECT_FALSE(compiler->Aborted);
}

TEST_F(UserInputDialog, AWorkersWaitEndsOnItsTimeOutWhileTheMainThreadIsBusy) {
  QString answer;
  const auto start = std::chrono::steady_clock::now();
  std::thread worker([&] {
    answer =
        dialog.GetInput(*compiler, QStringLiteral("H"), QStringLiteral("A"), 1, {}, {}, {}, {});
  });
  // With the main thread blocked in join, neither the dialog nor its timers can act. Only the
  // worker's own wait, limited to 1 second, can end the call.
  worker.join();  // the main thread never looks at its events meanwhile
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(answer, QStringLiteral("Inputs cancelled"));
  EXPECT_TRUE(compiler->Aborted);
  // The prompt reaching the dialog afterwards is dropped, not shown.
  bool shownLater = false;
  Then([&] { shownLater = dialog.isVisible(); });
  // Two passes give both the late prompt and the zero timer a chance to run before the checks.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(shownLater);
  EXPECT_FALSE(dialog.isVisible());
}

// Both ways of ending a run must release the waiting worker and close the dialog, long before the
// 60 seconds are up. In the layer case the test never sets Aborted itself, so the last checks also
// show that the close request is turned into an abort.
TEST(UserInputWorkerWait, EndsOnTheLayersCloseAndTheRunsEndWhileTheDialogIsShown) {
  const struct {
    const char* name;
    bool closeLayer;
  } cases[] = {{"layer close request", true}, {"run aborted", false}};
  for (const auto& c : cases) {
    // Fresh objects per case, because a close request or abort left set would end the next one
    // early. The layer is declared before the compiler that points to it and so outlives it.
    FakeRuntimeLayer layer;
    TCompilerHost host;
    host.ExecutableName = QStringLiteral("zandorel");
    host.RuntimeLayer = &layer;
    TiCompiler compiler(host);
    TUserInput dialog;
    QString answer;
    std::atomic<bool> done{false};
    std::thread worker([&] {
      answer =
          dialog.GetInput(compiler, QStringLiteral("H"), QStringLiteral("A"), 60, {}, {}, {}, {});
      done = true;
    });
    // Once the dialog is shown (inside its own modal loop), the worker's run is told to end.
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
      if (shown || !dialog.isVisible()) return;
      shown = true;
      if (c.closeLayer)
        layer.closeRequested = true;
      else
        compiler.Aborted = true;
    });
    poll.start(5);
    // Waits for both conditions, since the worker may return before the main thread has finished
    // closing the dialog.
    PumpUntil([&] { return done && !dialog.isVisible(); });
    worker.join();
    EXPECT_TRUE(shown) << c.name;
    EXPECT_EQ(answer, QStringLiteral("Inputs cancelled")) << c.name;
    EXPECT_TRUE(compiler.Aborted) << c.name;
    EXPECT_FALSE(dialog.isVisible()) << c.name;
  }
}

// The two runs share one dialog but have separate compilers. The timer answers with the row's own
// caption in lower case, One becoming "one", so a prompt answered to the wrong worker would show
// up in the results.
TEST(UserInputWorkerWait, TwoWorkersPromptsAreShownOneAfterTheOther) {
  TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  TiCompiler first(host);
  TiCompiler second(host);
  TUserInput dialog;
  QStringList headers;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
    if (!dialog.isVisible()) return;
    headers.append(dialog.RowCaption(0));
    dialog.SetRowValue(0, dialog.RowCaption(0).toLower());
    dialog.PressSend();
  });
  poll.start(5);
  std::atomic<int> done{0};
  QString a;
  QString b;
  std::thread one([&] {
    a = dialog.GetInput(first, QStringLiteral("H"), QStringLiteral("One"), 30, {}, {}, {}, {});
    ++done;
  });
  std::thread two([&] {
    b = dialog.GetInput(second, QStringLiteral("H"), QStringLiteral("Two"), 30, {}, {}, {}, {});
    ++done;
  });
  PumpUntil([&] { return done == 2; });
  one.join();
  two.join();
  EXPECT_EQ(a, QStringLiteral("one"));
  EXPECT_EQ(b, QStringLiteral("two"));
  // Two entries mean that neither prompt was lost or shown twice. Which worker comes first is left
  // open.
  EXPECT_EQ(headers.size(), 2);
}

}  // namespace
}  // namespace zr::interp::test
