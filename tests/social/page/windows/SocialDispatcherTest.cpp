// The dispatcher's frame: codes to their handlers, failures to the handler
// of the failed code's text, exceptions ended quietly, refusals shown.
#include <gtest/gtest.h>

#include "core/windows/logic/DialogProvider.h"
#include "social/page/windows/SocialDispatcher.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::social::page {
namespace {

// Hand-built messages go straight into a local dispatcher, and the handlers leave their traces in
// a list that is compared with the expected one. A second test sends a message to a handler that
// throws and requires Dispatch to return normally. The last one passes a refused message to the
// two static helpers and reads the resulting dialog back from a scripted provider.
TEST(SocialDispatcher, CodesAndFailuresReachTheirHandlersOnly) {
  TSocialDispatcher dispatcher;
  QStringList seen;
  dispatcher.OnCode(7, [&](const TPageMessage& m) { seen << "7:" + QString::number(m.VarInt2); });
  dispatcher.OnFailure("7", [&](const TPageMessage&) { seen << "failed 7"; });
  // A failure names the failed code as text in VarStr1, so "7" finds the handler registered under
  // "7", while "8" and code 4242 have none and leave the list empty.
  const struct {
    TPageMessage message;
    QStringList expected;
  } cases[] = {
      {{7, kResultSuccess}, {"7:100001"}},
      {{kCodeFailure, kResultFailure, "7"}, {"failed 7"}},
      {{kCodeFailure, kResultSuccess, "7"}, {}},  // a failure always carries 100010
      {{kCodeFailure, kResultFailure, "8"}, {}},
      {{4242, kResultSuccess}, {}},
  };
  for (const auto& c : cases) {
    // One list serves all the cases, so a leftover entry would spoil the next comparison.
    seen.clear();
    dispatcher.Dispatch(c.message);
    EXPECT_EQ(seen, c.expected) << c.message.VarInt1 << " " << c.message.VarStr1.toStdString();
  }
}

TEST(SocialDispatcher, AnExceptionEndsTheCallQuietly) {
  TSocialDispatcher dispatcher;
  dispatcher.OnCode(13, [](const TPageMessage&) { throw std::runtime_error("broken row"); });
  EXPECT_NO_THROW(dispatcher.Dispatch({13, 0}));
}

TEST(SocialDispatcher, ARefusalShowsTheServersTextUnderAlert) {
  core::windows::TScopedDialogProvider dialogs{
      std::make_shared<core::windows::TScriptedDialogProvider>()};
  // The downcast holds because the scripted provider was installed just above.
  auto& scripted =
      static_cast<core::windows::TScriptedDialogProvider&>(*core::windows::DialogProvider());
  const TPageMessage refused{20, 0, "NO", "Not a member of your relations"};
  EXPECT_FALSE(TSocialDispatcher::OkTest(refused));
  TSocialDispatcher::ShowRefusal(refused);
  const auto shown = scripted.CallsOf("ShowMessage");
  // Testing and showing the refusal may together open one dialog, not two.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts, (QStringList{"Not a member of your relations", "Alert"}));
  EXPECT_EQ(shown[0].Numbers, (std::vector<int>{24, 0, -1}));
}

}  // namespace
}  // namespace zr::social::page
