// The sponsor dialog against the in-process simulator: what the transfer
// sends for money and credit, the answers, the checks before it and the
// queue notices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "social/feed/dialogs/windows/SocialSponsor.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"
#include "ui_SocialSponsor.h"

namespace zr::social::dialogs {
namespace {

using zr::test::WaitUntil;
// Plays a user at the sponsor dialog and checks the transfer request, the messages shown and the
// result handed back. SetUp grants the transfer privilege and prepares two operators and one
// credit type. Sponsor then opens the dialog modally and runs a script against its form once those
// lists have arrived. A success closes the dialog by itself, while after a refusal or a failed
// check the script must reject it. The transfer is asked for by this one command name, both to set
// its reply and to count what was sent.
constexpr auto kTransfer = "ACCOUNT_TRANSFER_SPONSORING_FINAL";

// Pads with empty slots up to the total; a longer head comes back unchanged.
QStringList WithEmpty(QStringList head, int total) {
  while (head.size() < total) head.append(QString());
  return head;
}

// Activity 7001 of account 5005 in album 701, seen by its relations.
TSponsoredItem Activity() {
  TSponsoredItem item;
  item.ItemID = 7001;
  item.ItemType = 4;
  item.AlbumID = 701;
  item.Visibility = 1;
  item.ItemAccountID = 5005;
  return item;
}

// The defaults suit a transfer that succeeds, and a test that needs a refusal or an empty list
// replaces just that reply.
class SocialSponsorTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    SetTransfer(1);
    // The reply is a count, an empty slot and then columns whose values each end with a backquote.
    // The same position in each column makes one operator: the second is 72, EUR, Operator B.
    Sim().SetReply("ACCOUNT_LOAD_FINANCIALS_OPERATORS",
                   {"2", "", "71`72`", "XAF`EUR`", "Operator A`Operator B`"});
    Sim().SetReply("ACCOUNT_LOAD_CREDITS_TYPES", {"1", "", "3`", "Principal`"});
    // Empties the log last, so that a test can also claim that nothing at all was sent.
    Sim().ClearRequests();
  }
  static void SetTransfer(int granted) {
    core::Login().Privileges.Edit([granted](core::TSessionPrivileges& p) {
      p.Account.CanTransfer = granted;
      p.User.CanTransfer = granted;
    });
  }
  // Runs `script` once the modal dialog shows and its lists loaded.
  core::records::TAllResultTypeExtended Sponsor(TSocialSponsor& dialog,
                                                std::function<void(Ui::TSocialSponsor&)> script,
                                                const TSponsoredItem& item = Activity()) {
    // Queued before SponsorLink because that call blocks until the dialog closes; the timer fires
    // inside its event loop.
    QTimer::singleShot(0, &dialog, [&dialog, script = std::move(script)] {
      Ui::TSocialSponsor& ui = dialog.Form();
      // Pressing the button before the lists are in would test the wrong refusal. The wait looks
      // at the credit types, not the operators, because one test loads no operator and would then
      // wait in vain.
      ASSERT_TRUE(WaitUntil(
          [&] { return ui.PopupBoxCreditType->count() > 0 && ui.ImagePendingProto->isHidden(); }));
      script(ui);
    });
    return dialog.SponsorLink(item);
  }
  static void Fill(Ui::TSocialSponsor& ui, const QString& amount, const QString& comment) {
    ui.EditAmount->setText(amount);
    ui.MemoComment->setPlainText(comment);
  }
};

TEST_F(SocialSponsorTest, MoneyThroughTheSecondOperatorHidden) {
  // 50 EUR: within the 85.50 EUR Demo Shop holds.
  TSocialSponsor dialog;
  const auto result = Sponsor(dialog, [&](Ui::TSocialSponsor& ui) {
    ui.RadioButtonMoney->setChecked(true);
    // Visibility is asked relative to the dialog, so the answer depends on what the chosen mode
    // hides and not on the window's own state.
    EXPECT_FALSE(ui.EditCode->isVisibleTo(&dialog));
    EXPECT_TRUE(ui.PopupBoxOperator->isVisibleTo(&dialog));
    // Picks operator 72, whose currency is EUR. The request below carries both, in slots 26 and 5.
    ui.PopupBoxOperator->setCurrentIndex(1);
    Fill(ui, "50", "Go team");
    ui.CheckBoxHidden->setChecked(true);
    ui.BSponsor->click();
    // Pressed again while the first runs: nothing more is sent.
    ui.BSponsor->click();
  });
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultInteger, 9009);  // the sponsoring kept
  // 1 marks money here; the credit test expects 0 in the same field.
  EXPECT_EQ(result.ResultInteger1, 1);
  EXPECT_DOUBLE_EQ(result.ResultDouble, 50);
  EXPECT_EQ(result.ResultString, QStringLiteral("Go team"));
  EXPECT_EQ(result.ResultString1, QStringLiteral("EUR"));
  const auto sent = RequestsOf(kTransfer);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(
      sent[0].slotList,
      WithEmpty({"1001", "Demo Shop", "demo", "",  "50", "EUR",  "***", "5005", "2001",    "1",
                 "0",    "0",         "",     "",  "1",  "7001", "0",   "4",    "Go team", "0",
                 "701",  "1",         "1",    "0", "",   "",     "72",  "0",    "3"},
                32));
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts.value(0), QStringLiteral("Thanks"));
  EXPECT_EQ(shown[0].Texts.value(1), QStringLiteral("Server response"));
  EXPECT_TRUE(dialog.Form().EditCode->text().isEmpty());

  // The next opening starts empty and "X" returns nothing sponsored.
  const auto closed = Sponsor(dialog, [&](Ui::TSocialSponsor& ui) {
    // The same dialog object is opened a second time, so whatever the first sponsoring left in the
    // fields would show here.
    EXPECT_TRUE(ui.EditAmount->text().isEmpty());
    EXPECT_TRUE(ui.MemoComment->toPlainText().isEmpty());
    ui.CornerButton3->click();
  });
  EXPECT_FALSE(closed.ResultBoolean);
}

TEST_F(SocialSponsorTest, CreditSendsTheChosenCurrencyAndTheCode) {
  TSocialSponsor dialog;
  const auto result = Sponsor(dialog, [&](Ui::TSocialSponsor& ui) {
    ui.RadioButtonCredit->setChecked(true);
    EXPECT_TRUE(ui.EditCode->isVisibleTo(&dialog));
    EXPECT_TRUE(ui.ComboBoxCurrency->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.PopupBoxOperator->isVisibleTo(&dialog));
    // The code is typed masked, as a password is.
    EXPECT_EQ(ui.EditCode->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ui.EditCode->placeholderText(), QStringLiteral("Code (5 digits) (default 95273)"));
    ui.ComboBoxCurrency->setCurrentText("XAF");
    Fill(ui, "2500", "Go team");
    ui.EditCode->setText("95273");
    ui.BSponsor->click();
  });
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultInteger1, 0);
  EXPECT_EQ(result.ResultString1, QStringLiteral("XAF"));
  const auto sent = RequestsOf(kTransfer);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList[5], QStringLiteral("XAF"));
  EXPECT_EQ(sent[0].slotList[24], QStringLiteral("95273"));
  // The operator list is hidden for credit, yet its selection is still sent: the first operator,
  // 71. Slot 27 is what tells the platform that this is credit.
  EXPECT_EQ(sent[0].slotList[26], QStringLiteral("71"));
  EXPECT_EQ(sent[0].slotList[27], QStringLiteral("1"));
}

TEST_F(SocialSponsorTest, RefusalsKeepTheDialogOpen) {
  // Other windows are recorded instead of opened, so a "YES" to the question shows up as an entry
  // in Calls and no second modal dialog blocks the test.
  auto recorder = std::make_shared<core::neighbours::TRecordingNeighbours>();
  core::neighbours::TScopedNeighbours neighbours(
      core::neighbours::TRecordingNeighbours::Install(recorder));
  struct {
    QStringList reply;
    bool yes;
    QString kind;
    QString text;
    QStringList opened;
  } cases[] = {
      {{"NO-DEFAULT-CODE", "Set a code"},
       true,
       "SelectAction",
       "Set a code\r\n\r\nYES to update code now...",
       {"TChangePassword modal TabItemFinancial"}},
      {{"NO-DEFAULT-CODE", "Set a code"}, false, "SelectAction", "", {}},
      {{"NO", "Sponsoring refused."}, false, "ShowMessage", "Sponsoring refused.", {}},
  };
  for (const auto& c : cases) {
    Sim().SetReply(kTransfer, c.reply);
    Dialogs().Clear();
    // The answer is queued ahead because the question comes up while the script is waiting, when
    // nobody could reply to it.
    Dialogs().QueueSelectAction(c.yes);
    recorder->Calls.clear();
    TSocialSponsor dialog;
    const auto result = Sponsor(dialog, [&](Ui::TSocialSponsor& ui) {
      Fill(ui, "2500", "Go team");
      ui.BSponsor->click();
      ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf(c.kind).empty(); }));
      EXPECT_TRUE(dialog.isVisible());
      // The dialog is still open after each of these answers, so the script ends it and the result
      // stays false.
      dialog.reject();
    });
    EXPECT_FALSE(result.ResultBoolean);
    const auto asked = Dialogs().CallsOf(c.kind);
    ASSERT_EQ(asked.size(), 1u);
    // An empty text in a row means that it is not compared, not that an empty message is expected.
    if (!c.text.isEmpty()) {
      EXPECT_EQ(asked[0].Texts.value(0), c.text);
    }
    EXPECT_EQ(asked[0].Texts.value(1), QStringLiteral("Server response"));
    // Only the missing code answered with yes opens the password window, on its financial tab. A
    // no or a plain refusal opens nothing.
    EXPECT_EQ(recorder->Calls, c.opened);
  }
}

TEST_F(SocialSponsorTest, ChecksBeforeTheTransferSendNothing) {
  // Each row is wrong in one point only, so its message can come from just one check. The missing
  // privilege, for example, is paired with a valid amount and a comment.
  struct {
    QString amount;
    QString comment;
    int granted;
    QStringList operators;
    QString message;
  } cases[] = {
      {"", "Go team", 1, {}, "Invalid Amount."},
      {"0", "Go team", 1, {}, "Invalid Amount."},
      {"0.0", "Go team", 1, {}, "Invalid Amount."},
      {"-5", "Go team", 1, {}, "Invalid Amount."},
      {"abc", "Go team", 1, {}, "Invalid Amount."},
      {"2500", "", 1, {}, "Insert a comment."},
      {"2500", "Go team", 0, {}, "You have no privileges for this operation..."},
      {"2500", "Go team", 1, {"0", "", "", "", ""}, "Select a financial operator."},
  };
  for (const auto& c : cases) {
    SetTransfer(c.granted);
    // An empty list keeps the reply from SetUp. Nothing in the loop puts that reply back, so the
    // row without operators has to stay last.
    if (!c.operators.isEmpty()) Sim().SetReply("ACCOUNT_LOAD_FINANCIALS_OPERATORS", c.operators);
    Dialogs().Clear();
    TSocialSponsor dialog;
    const auto result = Sponsor(dialog, [&](Ui::TSocialSponsor& ui) {
      Fill(ui, c.amount, c.comment);
      ui.BSponsor->click();
      // No wait is needed: these checks answer within the click itself, before any request.
      dialog.reject();
    });
    EXPECT_FALSE(result.ResultBoolean) << c.message.toStdString();
    const auto shown = Dialogs().CallsOf("ShowMessage");
    ASSERT_EQ(shown.size(), 1u) << c.message.toStdString();
    EXPECT_EQ(shown[0].Texts.value(0), c.message);
    EXPECT_EQ(shown[0].Texts.value(1), QStringLiteral("Information"));
  }
  // The log is not emptied between rows, so this one check covers them all.
  EXPECT_TRUE(RequestsOf(kTransfer).empty());
}

TEST_F(SocialSponsorTest, NoItemShowsAndSendsNothing) {
  TSocialSponsor dialog;
  TSponsoredItem none = Activity();
  none.ItemID = 0;
  // An item without an identifier returns at once instead of opening the modal loop, so no script
  // is queued to close it.
  EXPECT_FALSE(dialog.SponsorLink(none).ResultBoolean);
  EXPECT_FALSE(dialog.isVisible());
  // Not even the operators and credit types are asked for.
  EXPECT_TRUE(Sim().Requests().empty());
}

TEST_F(SocialSponsorTest, QueueNoticesAnswerLikeTheTransfer) {
  TSocialSponsor dialog;
  const auto result = Sponsor(dialog, [&](Ui::TSocialSponsor&) {
    // The notice is posted to this dialog and handled later by its event loop, hence the wait. A
    // "NO" shows its message and leaves the dialog open.
    core::Login().Messages().ZRPostMessage(&dialog, 2, core::kMsgSucceeded, "NO", "Refused");
    ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
    EXPECT_TRUE(dialog.isVisible());
    // The "OK" closes the dialog just as a successful transfer would, so the script needs no
    // reject.
    core::Login().Messages().ZRPostMessage(&dialog, 2, core::kMsgSucceeded, "OK", "Thanks");
  });
  EXPECT_TRUE(result.ResultBoolean);
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Texts.value(0), QStringLiteral("Refused"));
  EXPECT_EQ(shown[1].Texts.value(0), QStringLiteral("Thanks"));
  // The result therefore came from the notices alone.
  EXPECT_TRUE(RequestsOf(kTransfer).empty());
}

}  // namespace
}  // namespace zr::social::dialogs
