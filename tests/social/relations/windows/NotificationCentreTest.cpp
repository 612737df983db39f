// The notification centre hosted by the home window: switched off it sends
// nothing and its flows still open; switched on its counts load at most once
// per interval, set the badges with their sounds and drop a released
// session's results; its bar of pictures leaves the home's header whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <map>

#include "core/windows/ElidedLabel.h"
#include "core/windows/StyleNames.h"
#include "tests/social/relations/windows/NotificationsFixture.h"
#include "ui_ZRNewHome.h"

namespace zr::social::relations {
namespace {

using core::home::TNotificationCount;

// The loops over this list check the five badges together: none may show while loads are off, and
// each must show in the counted pass of the header test. A new count has to be added here, or
// those loops pass it by.
const TNotificationCount kAllCounts[] = {TNotificationCount::Sponsors, TNotificationCount::Social,
                                         TNotificationCount::Invitations, TNotificationCount::Sales,
                                         TNotificationCount::Chats};

// Pads with null strings up to the number of slots a request carries; a list already that long
// comes back unchanged. A null QString compares equal to an empty one, so unused slots match
// either way. Padded({"2001", "1"}, 12) gives two values and ten empty ones.
QStringList Padded(QStringList head, int count) {
  while (head.size() < count) head << QString();
  return head;
}

TEST_F(NotificationsTest, SwitchedOffNothingIsSentAndTheFlowsStillOpen) {
  MakeCentre();
  Ticks(40);
  centre->ActionMessagesExecute();
  EXPECT_EQ(RequestCount(), 0);

  Ui::ZRNotifications& form = centre->Form();
  EXPECT_TRUE(home->isAncestorOf(centre->PanelNotification()));
  form.ImageZRFlow->click();
  ASSERT_TRUE(centre->CalloutVisible());
  EXPECT_TRUE(home->isAncestorOf(centre->Callout()));
  EXPECT_EQ(form.TextHeader->text(), "Notifications");
  EXPECT_TRUE(form.ScrollBoxDetailSocial->isVisible());
  EXPECT_TRUE(form.ImageLoadingAlerts->isVisible());
  // Clicking the entry that is already open does not close the callout: it is still up when the
  // key checks below begin.
  form.ImageZRFlow->click();
  Settle();
  EXPECT_TRUE(form.ImageLoadingAlerts->isVisible());
  EXPECT_EQ(RequestCount(), 0);
  for (TNotificationCount count : kAllCounts) {
    EXPECT_FALSE(Count(count).Visible);
    EXPECT_EQ(Count(count).Text, "0");
  }

  EXPECT_TRUE(centre->FormKeyDown(Qt::Key_A));  // consumed
  EXPECT_TRUE(centre->CalloutVisible());
  EXPECT_FALSE(centre->FormKeyDown(Qt::Key_Escape));  // left to the host
  EXPECT_FALSE(centre->CalloutVisible());

  // Another flow shows its own header and list only.
  form.ImageInvitationNoif->click();
  EXPECT_EQ(form.TextHeader->text(), "Invitations");
  EXPECT_TRUE(form.ScrollBoxDetailContact->isVisible());
  EXPECT_FALSE(form.ScrollBoxDetailSocial->isVisible());
  EXPECT_EQ(centre->DisplayingAlert(), TFlow::Invitations);
}

TEST_F(NotificationsTest, InboxOpensTheMailboxFromTheChatsFlowOnly) {
  MakeCentre();
  Ui::ZRNotifications& form = centre->Form();
  form.ImageZRFlow->click();
  EXPECT_FALSE(form.BInbox->isVisible());
  form.ImageChatNotif->click();
  ASSERT_TRUE(form.BInbox->isVisible());
  // Drops what opening the two flows recorded, so only the button's click is judged. The filter
  // keeps entries containing the name: other windows' calls would pass unseen, a second mailbox
  // call would not.
  recorder->Calls.clear();
  form.BInbox->click();
  EXPECT_EQ(recorder->Calls.filter("TZRMailsBox"), QStringList({"TZRMailsBox ShowModal"}));
}

// An invitation row as the answers reach it.
struct RecordingInvitationRow final : IInvitationRow {
  void StopPending() override { calls << "StopPending"; }
  void HideRow() override { calls << "HideRow"; }
  void ShowAction() override { calls << "ShowAction"; }
  QStringList calls;
};

// A centre built without the home window, with rows and page reload replaced by recorders. Message
// 8 with "1" hides its row and reloads the page; with "0" it only ends the pending state. Message
// 9 hides the row without a reload, whatever its empty texts say.
TEST_F(NotificationsTest, InvitationAnswersReachTheirRowAndAnAcceptanceReloadsThePage) {
  TNotificationsContext context;
  int reloads = 0;
  context.ReloadPageRelations = [&] { ++reloads; };
  TZRNotifications alone(context);
  std::map<int, RecordingInvitationRow> rows;
  // Rows 0 to 2 exist and the map creates each at its first use. Other indexes give null, which
  // the centre must accept: the message for row 7 below relies on it.
  alone.InvitationRow = [&](int i) -> IInvitationRow* { return i < 3 ? &rows[i] : nullptr; };
  alone.ActionMessage(8, 0, "1", "");
  alone.ActionMessage(8, 1, "0", "");
  alone.ActionMessage(9, 2, "", "");
  alone.ActionMessage(9, 7, "", "");  // no such row
  EXPECT_EQ(rows[0].calls, QStringList({"StopPending", "HideRow"}));
  EXPECT_EQ(rows[1].calls, QStringList({"StopPending"}));
  EXPECT_EQ(rows[2].calls, QStringList({"StopPending", "HideRow"}));
  EXPECT_EQ(reloads, 1);
  // This message carries its row in the third argument and the answered action in the fourth: "1"
  // and "8" give row 1 its button back. The second argument, 100010, is not the row index here.
  alone.ActionMessage(100011, 100010, "1", "8");
  EXPECT_EQ(rows[1].calls, QStringList({"StopPending", "StopPending", "ShowAction"}));
}

TEST_F(NotificationsTest, SwitchedOnEachCountLoadsOncePerIntervalAndShowsTheDemoCounts) {
  SetLoads("1");
  MakeCentre();
  // The first tick loads and the fortieth still falls in the same interval, so each command may
  // appear once. The single tick at the end of the test is the forty-first and starts the second
  // round.
  Ticks(40);  // 10 s of the page's timer
  const auto social = RequestsOf("GET_SOCIAL_NOTIFICATIONS");
  ASSERT_EQ(social.size(), 1u);
  EXPECT_EQ(social[0].slotList, Padded({"2001", "2001", "1", "", "", "1001", "1", "1", "0"}, 12));
  const auto invitations = RequestsOf("GET_RELATIONS_CONTACTS_LIST");
  ASSERT_EQ(invitations.size(), 1u);
  EXPECT_EQ(invitations[0].slotList, Padded({"2001", "0", "0", "", "", "1"}, 15));
  const auto sales = RequestsOf("GET_ACCOUNT_SALES_ALERTS_COUNT");
  ASSERT_EQ(sales.size(), 1u);
  EXPECT_EQ(sales[0].slotList, QStringList({"1001", "0", "1"}));
  const auto chats = RequestsOf("GET_MESSENGER_MSG_RECEIVED");
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].slotList, Padded({"2001", "1"}, 12));
  EXPECT_TRUE(centre->TimerAlerts().isActive());

  // Demo counts: social 6 new with 2 of the circle, invitations 6 (the requests
  // waiting either way and a group join), sales 1, chats 2 (two messages
  // waiting from one correspondent).
  EXPECT_EQ(Count(TNotificationCount::Social).Text, "4");
  EXPECT_TRUE(Count(TNotificationCount::Social).Visible);
  EXPECT_EQ(Count(TNotificationCount::Invitations).Text, "6");
  EXPECT_EQ(Count(TNotificationCount::Sales).Text, "1");
  EXPECT_EQ(Count(TNotificationCount::Chats).Text, "2");
  EXPECT_FALSE(Count(TNotificationCount::Sponsors).Visible);
  // Four badges came up, so the sound played four times; the sponsors' count stayed hidden and
  // made none.
  EXPECT_EQ(sounds->played, QStringList(4, "ZRnotify2.wav"));
  // isHidden() reads the widget's own flag, so the check holds even if the page around it is not
  // on screen.
  EXPECT_FALSE(Child(page.get(), "RoundRectSalesNotifs")->isHidden());

  Tick();  // the next interval starts
  EXPECT_EQ(RequestsOf("GET_SOCIAL_NOTIFICATIONS").size(), 2u);
}

TEST_F(NotificationsTest, CountRepliesFollowTheBadgeRules) {
  SetLoads("1");
  MakeCentre();
  for (const char* command : {"GET_RELATIONS_CONTACTS_LIST", "GET_ACCOUNT_SALES_ALERTS_COUNT",
                              "GET_MESSENGER_MSG_RECEIVED"})
    Sim().SetReply(QString::fromLatin1(command), {"KO"});
  // One interval later, the count answered by `reply`; the sounds it made.
  auto round = [this](const char* command, const QStringList& reply) {
    // The reply stays set after the round, so a command keeps giving its last answer in later
    // rounds. That is why the social one is set to "KO" before the invitations are tried.
    Sim().SetReply(QString::fromLatin1(command), reply);
    const qsizetype before = sounds->played.size();
    // Moving the clock by a whole interval makes the next tick load again instead of being held
    // back.
    now += kCountIntervalMs;
    Tick();
    return int(sounds->played.size() - before);
  };
  // The badge shows the first number less the second: 12 - 2 = 10.
  EXPECT_EQ(round("GET_SOCIAL_NOTIFICATIONS", {"OK", "12", "2", "3", "0", "0", "0", "", ""}), 1);
  EXPECT_EQ(Count(TNotificationCount::Social).Text, "10");
  EXPECT_EQ(sounds->played.last(), "ZRnotify2.wav");
  EXPECT_EQ(round("GET_SOCIAL_NOTIFICATIONS", {"OK", "12", "2", "3", "0", "0", "0", "", ""}), 0);
  EXPECT_EQ(Count(TNotificationCount::Social).Text, "10");
  // The badge rises from 10 to 12, yet no sound is made, because the third number fell from 3 to
  // 1. A growing badge alone is therefore not enough for a sound.
  EXPECT_EQ(round("GET_SOCIAL_NOTIFICATIONS", {"OK", "14", "2", "1", "0", "0", "0", "", ""}), 0);
  EXPECT_EQ(Count(TNotificationCount::Social).Text, "12");
  round("GET_SOCIAL_NOTIFICATIONS", {"OK", "4", "4", "3", "0", "0", "0", "", ""});
  EXPECT_FALSE(Count(TNotificationCount::Social).Visible);
  EXPECT_EQ(Count(TNotificationCount::Social).Text, "0");

  Sim().SetReply("GET_SOCIAL_NOTIFICATIONS", {"KO"});
  std::vector<int> heard;
  for (const char* count : {"4", "4", "5", "0"})
    heard.push_back(round("GET_RELATIONS_CONTACTS_LIST", {"OK", count}));
  // For invitations the sound follows a rise of the count: 0 to 4 sounds, 4 again does not, 5
  // does, 0 does not. At zero the badge is hidden but keeps its old text "5", unlike the social
  // badge, which goes back to "0".
  EXPECT_EQ(heard, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_FALSE(Count(TNotificationCount::Invitations).Visible);
  EXPECT_EQ(Count(TNotificationCount::Invitations).Text, "5");
  // A reply that is not "OK" leaves the counters as they were.
  EXPECT_EQ(centre->SocialCountNotifAll, 4);
}

// The bar in the home's 572 px header, without badges and with all five at
// two digits: the title shows whole, "_" and "X" are at least as wide as
// tall, and each picture of the bar and each round badge has its full size;
// the bar's words are the pictures' tooltips and accessible names.
TEST_F(NotificationsTest, TheHomesHeaderStaysWholeWithTheBar) {
  // The style and font are set for the whole application, so the font is kept here and both are
  // put back at the end; later tests in the same process would otherwise be measured with them.
  const QFont font = QApplication::font();
  core::windows::ApplyApplicationStyle(*qApp);
  for (const bool counted : {false, true}) {
    SCOPED_TRACE(counted ? "five badges" : "no badge");
    SetLoads(counted ? "1" : "0");
    MakeCentre();
    if (counted) {
      // Four replies light five badges: the social reply also carries the sponsors' numbers, 30
      // and 2 here, where the other tests send zeros.
      Sim().SetReply("GET_SOCIAL_NOTIFICATIONS", {"OK", "40", "2", "0", "30", "2", "0", "", ""});
      Sim().SetReply("GET_RELATIONS_CONTACTS_LIST", {"OK", "12"});
      Sim().SetReply("GET_ACCOUNT_SALES_ALERTS_COUNT", {"OK", "15"});
      Sim().SetReply("GET_MESSENGER_MSG_RECEIVED", {"OK", "21"});
      Tick();
      for (TNotificationCount count : kAllCounts) ASSERT_TRUE(Count(count).Visible);
    }
    Settle();
    // The widths below mean something only at this size; a wider home would leave room for a bar
    // that is too big.
    ASSERT_EQ(home->width(), 572);
    Ui::ZRNewHome& header = home->Form();
    ASSERT_TRUE(header.PanelNotification->isAncestorOf(centre->PanelNotification()));
    EXPECT_EQ(header.TextZrText->ShownText(), header.TextZrText->text());
    for (QPushButton* button : {header.BMinimize, header.CornerButton3}) {
      EXPECT_GE(button->width(), button->height()) << button->objectName().toStdString();
      EXPECT_GE(button->width(), button->sizeHint().width());
    }
    const QStringList words = {"Sponsors", "Notifications", "Invitations", "Sales", "Inbox"};
    // findChildren returns the buttons in the order of the object tree, so the words must be
    // listed in that same order.
    const QList<QToolButton*> pictures = centre->PanelNotification()->findChildren<QToolButton*>();
    ASSERT_EQ(pictures.size(), words.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
      QToolButton* picture = pictures[i];
      EXPECT_EQ(picture->toolButtonStyle(), Qt::ToolButtonIconOnly) << i;
      EXPECT_FALSE(picture->icon().isNull()) << i;
      EXPECT_EQ(picture->toolTip(), words[i]);
      EXPECT_EQ(picture->accessibleName(), words[i]);
      EXPECT_GE(picture->width(), picture->sizeHint().width()) << i;
    }
    for (QLabel* count : centre->PanelNotification()->findChildren<QLabel*>()) {
      if (!count->isVisible()) continue;
      const QWidget* badge = count->parentWidget();
      EXPECT_GE(badge->width(), badge->height()) << count->objectName().toStdString();
      EXPECT_GE(count->width(), count->sizeHint().width()) << count->objectName().toStdString();
    }
    // The centre goes before the home window that hosts its bar. Both must be gone before the next
    // pass, where MakeCentre builds them again under the other load setting.
    centre.reset();
    home.reset();
  }
  qApp->setStyleSheet(QString());
  QApplication::setFont(font);
}

TEST_F(NotificationsTest, SwitchedOnTheNotificationsFlowLoadsItsFirstPage) {
  SetLoads("1");
  MakeCentre();
  centre->Form().ImageZRFlow->click();
  ASSERT_TRUE(WaitFor([this] { return !centre->ListLoading(); }));
  const auto pages = RequestsOf("GET_SOCIAL_NOTIFICATIONS");
  ASSERT_EQ(pages.size(), 1u);
  // Counts and list pages use the same command and differ in their slots. Slot 1 is the number of
  // rows already shown, "0" for a first page, where a count request has "2001".
  EXPECT_EQ(pages[0].slotList, Padded({"2001", "0", "", "1", "0"}, 12));
  ASSERT_TRUE(centre->FieldsSocial.has_value());
  EXPECT_EQ(centre->FieldsSocial->Rows, 5);
}

TEST_F(NotificationsTest, AReleasedSessionDropsTheResultsStillOnTheirWay) {
  SetLoads("1");
  MakeCentre();
  now += 250;
  // The load is started by hand and the session released before its reply is handled. The one
  // request counted below proves that a load was really under way, so the zero count comes from
  // dropping its result.
  centre->LoadSocialCounts();
  centre->ClearForRelease();
  Settle();
  EXPECT_EQ(RequestsOf("GET_SOCIAL_NOTIFICATIONS").size(), 1u);
  EXPECT_EQ(centre->SocialCountNotifAll, 0);
  EXPECT_FALSE(Count(TNotificationCount::Social).Visible);
  EXPECT_FALSE(centre->TimerAlerts().isActive());
  // The next tick of the new session loads at once.
  Tick();
  // No interval has passed since the first load, so this second request shows that the release
  // also forgot when the counts were last loaded.
  EXPECT_EQ(RequestsOf("GET_SOCIAL_NOTIFICATIONS").size(), 2u);
  EXPECT_EQ(Count(TNotificationCount::Social).Text, "4");
}

TEST_F(NotificationsTest, ASignInSinceTheLoadStartedDropsItsResult) {
  SetLoads("1");
  MakeCentre();
  now += 250;
  centre->LoadSocialCounts();
  // Here the centre is not cleared: the changed sign-in number alone must make it refuse the
  // reply. The request was already sent, so it still counts as one.
  ++core::Login().SignInCount;
  Settle();
  EXPECT_EQ(RequestsOf("GET_SOCIAL_NOTIFICATIONS").size(), 1u);
  EXPECT_EQ(centre->SocialCountNotifAll, 0);
  EXPECT_FALSE(Count(TNotificationCount::Social).Visible);
}

}  // namespace
}  // namespace zr::social::relations
