// The presence answers over a messenger contact, and the contact search.
#include <gtest/gtest.h>

#include "social/page/MessengerRecords.h"

using namespace zr::social::page;

TEST(MessengerPresence, MarkFromTheSecondAnswerToastFromTheThird) {
  TMessengerContact awa;
  awa.OnlineStatus = 1;
  // First answer: counts only.
  TPresenceStep step = ApplyPresence(awa, false);
  EXPECT_EQ(step.Change, TPresenceChange::None);
  EXPECT_EQ(awa.ShapeStatusTag, kMarkNone);
  // Second: the mark, no toast.
  step = ApplyPresence(awa, false);
  EXPECT_EQ(step.Change, TPresenceChange::CameOnline);
  EXPECT_FALSE(step.Toast);
  EXPECT_EQ(awa.ShapeStatusTag, kMarkOnline);
  // Still online: nothing more.
  EXPECT_EQ(ApplyPresence(awa, false).Change, TPresenceChange::None);
  // Offline: mark gone, toast; back online: toast.
  awa.OnlineStatus = 0;
  step = ApplyPresence(awa, false);
  EXPECT_EQ(step.Change, TPresenceChange::WentOffline);
  EXPECT_TRUE(step.Toast);
  EXPECT_TRUE(awa.Shown);
  awa.OnlineStatus = 1;
  step = ApplyPresence(awa, false);
  EXPECT_EQ(step.Change, TPresenceChange::CameOnline);
  EXPECT_TRUE(step.Toast);
  EXPECT_EQ(awa.OnlineStatusCount, 5);
}

TEST(MessengerPresence, RedrawMarkAndOnlineOnlyAndNewMessages) {
  TMessengerContact kofi;
  kofi.OnlineStatusCount = 3;
  kofi.ShapeStatusTag = kMarkOnline;
  kofi.NewMessages = true;
  // Offline while only online contacts are listed: hidden.
  TPresenceStep step = ApplyPresence(kofi, true);
  EXPECT_EQ(step.Change, TPresenceChange::WentOffline);
  EXPECT_FALSE(kofi.Shown);
  EXPECT_TRUE(step.NewMessage);
  EXPECT_TRUE(kofi.NewMessageShown);
  EXPECT_FALSE(kofi.NewMessages);
  // Still offline: stays hidden, the mark of new messages goes.
  step = ApplyPresence(kofi, true);
  EXPECT_EQ(step.Change, TPresenceChange::None);
  EXPECT_FALSE(kofi.Shown);
  EXPECT_FALSE(kofi.NewMessageShown);
  // A changed status asks for the mark again, online or not.
  kofi.ShapeStatusTag = kMarkRedraw;
  kofi.OnlineStatus = 1;
  EXPECT_EQ(ApplyPresence(kofi, true).Change, TPresenceChange::CameOnline);
  EXPECT_TRUE(kofi.Shown);
}

TEST(MessengerPresence, SearchIgnoresCase) {
  TMessengerContact awa;
  awa.ContactLogin = QStringLiteral("AWA NDIAYE");
  EXPECT_TRUE(ContactMatches(awa, QStringLiteral("awa")));
  EXPECT_TRUE(ContactMatches(awa, QStringLiteral("Ndi")));
  EXPECT_FALSE(ContactMatches(awa, QStringLiteral("kofi")));
}
