// The subscriptions list's slots, reader, header and row button rule.
#include <gtest/gtest.h>

#include "social/relations/SubscriptionRequests.h"

namespace zr::social::relations {
namespace {

// The first eight fields fill slots 0 to 7 in order, with kUsersDirect sent as "0". The ninth
// skips to slot 10. The comma-separated ids stay together in one slot.
TEST(SubscriptionRequests, SlotsOfADirectUsersList) {
  TMembersAsk ask{2002, 1002, 2002, 1002, 0, "", kUsersDirect, "2101,2102,2103", -1};
  const QStringList s = MembersSlots(ask);
  ASSERT_EQ(s.size(), 22);
  EXPECT_EQ(s.mid(0, 8),
            QStringList({"2002", "1002", "2002", "1002", "0", "", "0", "2101,2102,2103"}));
  EXPECT_EQ(s[10], "-1");
  for (int i : {8, 9, 11, 21}) EXPECT_TRUE(s[i].isEmpty()) << i;
}

// Title is not sent by the platform but put together from two columns: "Dakar" in slot 6 and "SN"
// in slot 7 give "Dakar -> SN". An unreadable count, or a count with nothing after it, refuses the
// page.
TEST(SubscriptionRequests, ReaderKeepsWideIdsAndRefusesNoNumbers) {
  QStringList reply(17);
  reply[0] = "2";
  reply[1] = "2";
  reply[3] = "77`0`";
  reply[5] = "Awa`Shop`";
  reply[6] = "Dakar`Douala`";
  reply[7] = "SN`CM`";
  reply[8] = "3000000001`1101`";
  reply[9] = "0`1`";
  reply[12] = "4000000002`2102`";
  reply[16] = "0`1`";
  const auto page = ReadMembersPage(core::Reply(reply));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 2);
  ASSERT_EQ(page->Rows.size(), 2u);
  EXPECT_EQ(page->Rows[0].AccountID, 3000000001LL);
  EXPECT_EQ(page->Rows[0].UserID, 4000000002LL);
  EXPECT_EQ(page->Rows[0].Title, "Dakar -> SN");
  EXPECT_EQ(page->Rows[1].AccountType, 1);
  EXPECT_EQ(page->Rows[1].RelationType, 1);
  EXPECT_FALSE(ReadMembersPage(core::Reply({"x", "2"})));
  EXPECT_FALSE(ReadMembersPage(core::Reply({"2"})));
}

// The number is counted from the comma-separated ids: three give "3 Users", one gives the
// singular. Empty pieces do not count, so ",," yields no header, just as an empty list does. The
// kSubscriptions header is a fixed text and needs no ids.
TEST(SubscriptionRequests, Header) {
  EXPECT_EQ(MembersHeader(kUsersDirect, "2101,2102,2103"), QString("3 Users"));
  EXPECT_EQ(MembersHeader(kSubscribers, "2101"), QString("1 User"));
  EXPECT_EQ(MembersHeader(kSubscriptions, ""), QString("Pages subcription"));
  EXPECT_FALSE(MembersHeader(kUsersDirect, ""));
  EXPECT_FALSE(MembersHeader(kSubscribers, ",,"));
}

// A type 1 row offers Subscribe or Unsubscribe according to the relation. A type 0 row without a
// relation offers Invite in session 0 and View in session 1, and with a relation it has no button
// text. The mark is green once a relation exists and hidden for View.
TEST(SubscriptionRequests, RowButtonRule) {
  struct Case {
    int session, rowType, relation;
    qint64 rowAccount;
    QString action;
    TMemberMark mark;
    bool message;
  };
  const Case cases[] = {
      {0, 0, 0, 1101, "Invite", TMemberMark::Orange, true},
      {0, 0, 1, 1101, "", TMemberMark::Green, true},
      {0, 1, 0, 1101, "Subscribe", TMemberMark::Orange, true},
      {1, 1, 1, 1101, "Unsubscribe", TMemberMark::Green, true},
      {1, 0, 0, 1101, "View", TMemberMark::Hidden, true},
      {1, 0, 1, 1101, "", TMemberMark::Green, true},
      {0, 0, 0, 1002, "", TMemberMark::Green, false},  // the signed-in account's own row
  };
  for (const Case& c : cases) {
    TMemberRecord row;
    row.AccountType = c.rowType;
    row.RelationType = c.relation;
    row.AccountID = c.rowAccount;
    // 1002 is the signed-in account. The last case differs from the first in its account id alone,
    // yet loses both the button text and the message, so the own-row check must win over the other
    // rules.
    const TMemberLook look = MemberLook(c.session, 1002, row);
    EXPECT_EQ(look.ActionText, c.action) << c.session << c.rowType << c.relation;
    EXPECT_EQ(look.Mark, c.mark) << c.session << c.rowType << c.relation;
    EXPECT_EQ(look.MessageShown, c.message);
  }
}

}  // namespace
}  // namespace zr::social::relations
