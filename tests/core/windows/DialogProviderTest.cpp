// The process's dialog provider and the recording one tests use.
#include <gtest/gtest.h>

#include <thread>

#include "core/windows/logic/DialogProvider.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::windows {
namespace {

// Pins what callers get from dialogs when nobody is there to answer them. The default provider
// gives the cancelling answer or hands back the value it was given, and cuts a 300-character
// message result to 255. The provider is shared by the whole process, so tests swap it within a
// scope. The scripted one replays queued answers, falls back to the default ones, and records each
// call's texts and numbers.
TEST(DialogProvider, DefaultAnswersAsIfEveryDialogWereClosed) {
  const auto provider = DialogProvider();
  EXPECT_FALSE(provider->SelectAction("Pay?", "Confirmation", 24));
  EXPECT_EQ(provider->GetDdate("0", "", "", ""), "");
  EXPECT_EQ(provider->GetDdate("01/02/2024", "", "", ""), "01/02/2024");
  EXPECT_EQ(provider->ResizeImage("/tmp/a.png"), "/tmp/a.png");
  EXPECT_EQ(provider->SaveFileName("x.jpg"), "");
  EXPECT_TRUE(provider->ShowMessage("", "Alert", 24, 0, -1).ResultString.isEmpty());
  const auto shown = provider->ShowMessage(QString(300, 'a'), "Alert", 24, 0, -1);
  EXPECT_EQ(shown.ResultString.size(), 255);
}

// Leaving the scope must put back the very same provider, or one test's script would answer the
// next test's dialogs. Setting null still leaves a usable provider.
TEST(DialogProvider, ScopedProviderIsRestored) {
  const auto before = DialogProvider();
  {
    const auto scripted = std::make_shared<TScriptedDialogProvider>();
    TScopedDialogProvider scope(scripted);
    EXPECT_EQ(DialogProvider(), scripted);
  }
  EXPECT_EQ(DialogProvider(), before);
  SetDialogProvider(nullptr);
  EXPECT_NE(DialogProvider(), nullptr);
}

TEST(ScriptedDialogProvider, AnswersInOrderAndRecordsFromAnyThread) {
  TScriptedDialogProvider provider;
  provider.QueueSelectAction(true);
  provider.QueueSelectAction(false);
  provider.QueueGetDdate("05/05/2025");
  provider.QueueResizeImage("");
  // Each flag starts as the opposite of its expected answer, so a call that never ran shows up.
  bool first = false, second = true, third = true;
  std::thread worker([&] {
    first = provider.SelectAction("One?", "Confirmation", 24);
    second = provider.SelectAction("Two?", "Confirmation", 24);
    third = provider.SelectAction("Three?", "Confirmation", 24);
  });
  // The flags are plain variables written by the worker, so they may be read only after the join.
  worker.join();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(third);  // queue empty: the cancelling answer
  EXPECT_EQ(provider.GetDdate("0", "", "", ""), "05/05/2025");
  EXPECT_EQ(provider.GetDdate("0", "", "", ""), "");
  // A queued empty string counts as an answer; once the queue is empty, the path comes back
  // unchanged.
  EXPECT_EQ(provider.ResizeImage("/tmp/p.png"), "");
  EXPECT_EQ(provider.ResizeImage("/tmp/p.png"), "/tmp/p.png");
  provider.ShowMessage("Done", "Information", 24, 0, -1);
  const auto asks = provider.CallsOf("SelectAction");
  ASSERT_EQ(asks.size(), 3u);
  EXPECT_EQ(asks[1].Texts, (QStringList{"Two?", "Confirmation"}));
  EXPECT_EQ(asks[1].Numbers, (std::vector<int>{24}));
  EXPECT_EQ(provider.CallsOf("ShowMessage").front().Texts.front(), "Done");
}

}  // namespace
}  // namespace zr::core::windows
