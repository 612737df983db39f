// The relation request dialog against the simulator's demo answers.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "social/relations/windows/ZRMessengerFriendRequest.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "ui_ZRMessengerFriendRequest.h"

namespace zr::social::relations {
namespace {

// Tests the dialog that asks another user for a relation, following the result it leaves in
// Validated: 1 when the request is accepted, 0 when it is refused or gets no answer, -1 when the
// dialog closes without sending. Most tests prepare and show it without a modal run, click submit
// and wait until it is no longer busy. They then compare the request the simulator received with
// the messages the scripted dialogs recorded.
const QString kText = "Please, accept my zandorel friendship request.\nYours Sincerely.";

class FriendRequestTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(0);
  }
  void TearDown() override {
    // Queued work may still refer to the dialog, so it runs before the dialog is destroyed.
    Settle();
    dialog.reset();
    HomeWindowsTest::TearDown();
  }
  // Shown without its own event loop, so the test drives it.
  void Show(qint64 user, qint64 account) {
    dialog = std::make_unique<TZRMessengerFriendRequest>();
    dialog->Prepare(0, 2001, user, account, kText);
    dialog->show();
  }
  // The reply arrives through the event loop, so Validated and the messages can be read only after
  // this returns.
  void Send() {
    dialog->Form().BSumit->click();
    ASSERT_TRUE(WaitFor([this] { return !dialog->Busy(); }));
    Settle();
  }
  // Relies on the base fixture having installed the scripted provider; with another one the cast
  // gives null.
  std::vector<core::windows::TDialogCall> Messages() const {
    return std::dynamic_pointer_cast<core::windows::TScriptedDialogProvider>(
               core::windows::DialogProvider())
        ->CallsOf("ShowMessage");
  }

  std::unique_ptr<TZRMessengerFriendRequest> dialog;
};

TEST_F(FriendRequestTest, SubmittedConfirmsAndCloses) {
  // Aisha: no relation with Demo Shop yet.
  Show(2106, 1106);
  Send();
  const auto sent = RequestsOf("ZR_MESSENGER_FRIEND_REQUEST");
  ASSERT_EQ(sent.size(), 1u);
  // The test never passes 1001 to the dialog: it is the signed in account. The text travels whole,
  // line break included.
  EXPECT_EQ(sent[0].slotList, QStringList({"0", "2001", "2106", kText, "1001", "1106", ""}));
  EXPECT_EQ(dialog->Validated, 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts, QStringList({"Request submited", "Confirmation"}));
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FriendRequestTest, RefusalShowsThePlatformsTextAndStaysOpen) {
  // Jean: Demo Shop's request to him waits.
  Show(2105, 1105);
  Send();
  EXPECT_EQ(dialog->Validated, 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts, QStringList({"Request already sent", "Alert"}));
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FriendRequestTest, NoAnswerShowsThatTheRequestWasNotSent) {
  Show(2101, 1101);
  Sim().SetFault(sim::Fault::Http500);
  Send();
  // Cleared right after the send, so the fault touches this one request.
  Sim().SetFault(sim::Fault::None);
  EXPECT_EQ(dialog->Validated, 0);
  ASSERT_EQ(Messages().size(), 1u);
  // value() gives an empty string when the list is too short, so a missing text fails the check
  // instead of stopping the run.
  EXPECT_EQ(Messages()[0].Texts.value(1), "Alert");
  EXPECT_EQ(Messages()[0].Texts.value(0), "The request could not be sent.");
}

TEST_F(FriendRequestTest, EmptyMemoSendsNothingAndTheSwitchCloses) {
  Show(2101, 1101);
  dialog->Form().MemoRequestText->clear();
  EXPECT_FALSE(dialog->Form().BSumit->isEnabled());
  // Called directly, because a disabled button cannot be clicked; the action must refuse an empty
  // text by itself.
  dialog->ActionSumit();
  Settle();
  EXPECT_TRUE(RequestsOf("ZR_MESSENGER_FRIEND_REQUEST").empty());
  dialog->Form().SwitchClose->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->Validated, -1);
  // Preparing the same dialog again restores the switch and the text, and the text enables the
  // button.
  dialog->Prepare(0, 2001, 2101, 1101, kText);
  EXPECT_TRUE(dialog->Form().SwitchClose->isChecked());
  EXPECT_TRUE(dialog->Form().BSumit->isEnabled());
}

TEST_F(FriendRequestTest, ClosingWithoutSendingReturnsMinusOne) {
  TZRMessengerFriendRequest modal;
  // Must be set up first, since LoadRequest does not return until its dialog is closed.
  CloseNextModal();
  EXPECT_EQ(modal.LoadRequest(0, 2001, 2101, 1101, kText, false), -1);
  EXPECT_TRUE(RequestsOf("ZR_MESSENGER_FRIEND_REQUEST").empty());
}

}  // namespace
}  // namespace zr::social::relations
