// The relation lists' slots, readers and row rules.
#include <gtest/gtest.h>

#include "social/relations/RelationRequests.h"

namespace zr::social::relations {
namespace {

core::Reply ListReply(const QStringList& slotList) {
  return core::Reply(slotList);
}

// The lists differ in three places: slot 1 is "1" for Confirmed only, slot 3 is "1" for
// Suggestions only, and Suggestions sends 7 slots where the others send 15. From slot 4 on, the
// slots are blank.
TEST(RelationRequests, ListSlotsByList) {
  struct Case {
    TRelationList list;
    int size;
    QStringList head;
  };
  const Case cases[] = {{TRelationList::Confirmed, 15, {"2002", "1", "0", ""}},
                        {TRelationList::Pending, 15, {"2002", "0", "0", ""}},
                        {TRelationList::Suggestions, 7, {"2002", "0", "0", "1"}}};
  for (const Case& c : cases) {
    const QStringList s = RelationListSlots(c.list, 2002);
    ASSERT_EQ(s.size(), c.size);
    EXPECT_EQ(s.mid(0, 4), c.head);
    for (int i = 4; i < s.size(); ++i) EXPECT_TRUE(s[i].isEmpty()) << i;
  }
}

// Identifiers past 32 bits must survive: a 32-bit reading loses the row.
TEST(RelationRequests, ConfirmedReaderKeepsWideIdsAndFlags) {
  // The second row carries the wide values. 3000000000 and 4000000001 overflow a signed 32-bit
  // integer, while 5000000002 and 6000000003 overflow an unsigned one as well, so both kinds of
  // narrowing show up.
  QStringList reply(16);
  reply[0] = "2";
  reply[1] = "502`3000000000`";
  reply[2] = "2101`4000000001`";
  reply[7] = "1101`5000000002`";
  reply[8] = "1`0`";
  reply[10] = "2`1`";
  reply[11] = "0`1`";
  reply[12] = "1`0`";
  reply[13] = "77`6000000003`";
  reply[14] = "88`0`";
  reply[15] = "Awa`Kofi`";
  const auto rows = ReadRelationList(ListReply(reply), TRelationList::Confirmed);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ContactID, 502);
  EXPECT_TRUE(rows[0].Online);
  EXPECT_EQ(rows[0].DisabledRight, 1);
  EXPECT_EQ(rows[0].AccountProfileImageID, 88);
  EXPECT_EQ(rows[1].ContactID, 3000000000LL);
  EXPECT_EQ(rows[1].ContactUserID, 4000000001LL);
  EXPECT_EQ(rows[1].ContactAccountID, 5000000002LL);
  EXPECT_EQ(rows[1].UserProfileImageID, 6000000003LL);
  EXPECT_EQ(rows[1].Name, "Kofi");
  EXPECT_FALSE(rows[1].Online);
  EXPECT_EQ(rows[1].DisabledLeft, 1);
}

// The count claims five rows, but the id and name columns hold two values each, so two is the most
// that may come back. The name check then makes sure that no row was made up from past the end of
// the columns.
TEST(RelationRequests, ReaderBoundsRowsByWhatTheColumnsHold) {
  QStringList reply(16);
  reply[0] = "5";  // more than sent
  reply[1] = "601`602`";
  reply[10] = "3`";  // short column reads as empty
  reply[15] = "Aisha`Chidi`";
  const auto rows = ReadRelationList(ListReply(reply), TRelationList::Suggestions);
  ASSERT_LE(rows.size(), 2u);
  for (const auto& r : rows) EXPECT_FALSE(r.Name.isEmpty());
  // This reader returns a plain list, so an unreadable count and a reply with no slots both look
  // like a list without rows.
  EXPECT_TRUE(ReadRelationList(ListReply({"x"}), TRelationList::Pending).empty());
  EXPECT_TRUE(ReadRelationList(ListReply({}), TRelationList::Confirmed).empty());
}

// Direction picks how the two flags are read. With left 0 and right 1 the switch is on for
// direction 1 and off for direction 2; with the flags swapped, the results swap too. For 0 and 3
// it is on even when both flags are 1.
TEST(RelationRequests, ConfirmedSwitchRule) {
  struct Case {
    int direction, left, right;
    bool on;
  };
  const Case cases[] = {{1, 0, 1, true},  {1, 1, 0, false}, {2, 1, 0, true},
                        {2, 0, 1, false}, {0, 1, 1, true},  {3, 1, 1, true}};
  for (const Case& c : cases)
    EXPECT_EQ(ConfirmedSwitchOn(c.direction, c.left, c.right), c.on)
        << c.direction << c.left << c.right;
}

// Direction matters for a pending row: 1 gives Cancel with the green arrow, 2 gives Accept with
// the red one. The same received record in the Confirmed list has no action and no arrow, and
// shows the switch instead.
TEST(RelationRequests, RowLookByListAndDirection) {
  TRelationRecord sent;
  sent.ContactDirection = 1;
  TRelationRecord received;
  received.ContactDirection = 2;
  TRelationRecord suggestion;
  // The count is held as text and goes straight into the "Common Relations: 3" line.
  suggestion.CommonRelations = "3";
  struct Case {
    TRelationList list;
    // Holds a reference, not a copy, so the three records must outlive the case table. They are
    // declared before it in the same test for that reason.
    const TRelationRecord& row;
    TRowAction action;
    QString text, info;
    TRowArrow arrow;
    bool switchShown;
  };
  const Case cases[] = {{TRelationList::Pending, sent, TRowAction::Cancel, "Cancel", "Pending...",
                         TRowArrow::SentGreen, false},
                        {TRelationList::Pending, received, TRowAction::Accept, "Accept",
                         "Pending...", TRowArrow::ReceivedRed, false},
                        {TRelationList::Suggestions, suggestion, TRowAction::Invite, "Invite",
                         "Common Relations: 3", TRowArrow::None, false},
                        {TRelationList::Confirmed, received, TRowAction::None, "", "Contact Infos",
                         TRowArrow::None, true}};
  for (const Case& c : cases) {
    const TRowLook look = RowLook(c.list, c.row);
    EXPECT_EQ(look.Action, c.action) << c.text.toStdString();
    EXPECT_EQ(look.ActionText, c.text);
    EXPECT_EQ(look.Info, c.info);
    EXPECT_EQ(look.Arrow, c.arrow);
    EXPECT_EQ(look.SwitchShown, c.switchShown);
  }
}

// Each command has a fixed length, padded with blanks: seven slots for accept, three for cancel.
// Accept sends its flag as it is, so true becomes "1".
TEST(RelationRequests, RowCommandSlots) {
  EXPECT_EQ(AcceptSlots(501, true, 1002, 2002),
            QStringList({"501", "1", "1002", "2002", "", "", ""}));
  EXPECT_EQ(CancelSlots(503), QStringList({"503", "", ""}));
  // The platform's flag is "disabled".
  EXPECT_EQ(StatusUpdateSlots(3000000000LL, false, 2002), QStringList({"3000000000", "1", "2002"}));
  // The flag is turned round on the way out: true is sent as "0" and false as "1", the opposite of
  // the accept flag above.
  EXPECT_EQ(StatusUpdateSlots(502, true, 2002), QStringList({"502", "0", "2002"}));
}

// Slot 1 decides whether the command was done, and slot 0 is believed only then: {"1", "OK"} is
// accepted, {"0", "OK"} is done but not accepted, and {"1", "NO"} is neither. A reply without
// slots reads as not done.
TEST(RelationRequests, AcceptReply) {
  struct Case {
    QStringList reply;
    bool done, accepted;
  };
  const Case cases[] = {{{"1", "OK"}, true, true},
                        {{"0", "OK"}, true, false},
                        {{"1", "NO"}, false, false},
                        {{}, false, false}};
  for (const Case& c : cases) {
    const TAcceptOutcome out = ReadAcceptReply(core::Reply(c.reply));
    EXPECT_EQ(out.Done, c.done) << c.reply.join(',').toStdString();
    EXPECT_EQ(out.Accepted, c.accepted) << c.reply.join(',').toStdString();
  }
}

}  // namespace
}  // namespace zr::social::relations

namespace zr::social::relations {
namespace {

// The slots do not follow the order of the struct. The message, last in the struct, moves to slot
// 3, the separate 1002 argument takes slot 4, and 1101 comes after it in slot 5. The line break in
// the message is sent unchanged.
TEST(RelationRequests, FriendRequestSlotsAndReply) {
  TFriendRequest r{0, 2002, 2101, 1101, "Hello\nYours"};
  EXPECT_EQ(FriendRequestSlots(r, 1002),
            QStringList({"0", "2002", "2101", "Hello\nYours", "1002", "1101", ""}));
  const auto sent = ReadFriendRequestReply(core::Reply({"OK"}));
  EXPECT_TRUE(sent.Sent && sent.Answered);
  const auto refused = ReadFriendRequestReply(core::Reply({"NO", "Request already sent"}));
  EXPECT_FALSE(refused.Sent);
  // A refusal still counts as an answer, so Sent must be checked as well before the request is
  // taken as delivered. The platform's own text is kept for display.
  EXPECT_TRUE(refused.Answered);
  EXPECT_EQ(refused.ServerMessage, "Request already sent");
}

}  // namespace
}  // namespace zr::social::relations
