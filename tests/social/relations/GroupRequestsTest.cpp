// The group commands' slots and readers, the members window's header text,
// row look and change rule, and the member titles.
#include <gtest/gtest.h>

#include "social/relations/GroupMemberRules.h"
#include "social/relations/GroupRequests.h"
#include "social/relations/MemberTitles.h"

namespace zr::social::relations {
namespace {

// Builds a reply of count empty slots and fills the listed ones. Indexing does not grow a
// QStringList, so each index given must be below count.
QStringList Slots(int count, std::initializer_list<std::pair<int, QString>> set) {
  QStringList s(count);
  for (const auto& [i, text] : set) s[i] = text;
  return s;
}

TEST(GroupRequests, SaveSlotsOfANewGroup) {
  TGroupSave save;
  save.AccountID = 1001;
  save.UserIDRoot = 2001;
  save.Name = "Buyers";
  save.Description = "B2B";
  save.Visibility = kGroupOpen;
  save.BlockAccess = true;
  // Fields in the order contact, relation, contact: relations go first.
  const std::vector<TMemberField> fields{{true, true, 6010, 5010},
                                         {true, false, 1, 0},
                                         {false, false, 0, 0},
                                         {true, false, -1, 0},
                                         {true, true, 6006, 5005}};
  const std::vector<TRelationIds> relations{{1100, 2100}, {1101, 2101}};
  // A contact field brings its own pair of identifiers, while a relation field holds an index into
  // relations: index 1 gives account 1101 and user 2101. The hidden field and the one at -1 add
  // nothing. The relation is written first although it stands second, so the accounts become
  // 1101,5010,5005, and the users follow in the same order, which keeps the two lists paired by
  // position.
  InitialMembers(fields, relations, save.MemberAccounts, save.MemberUsers);
  EXPECT_EQ(GroupSaveSlots(save),
            QStringList({"0", "1001", "2001", "Buyers", "B2B", "0", "1101,5010,5005",
                         "2101,6010,6006", "1", "0", "", ""}));
  // A visibility of -1 stands for no choice and must go out as an empty slot, not as the text
  // "-1". Empty member lists give empty slots in the same way.
  save.Visibility = -1;
  save.MemberAccounts.clear();
  save.MemberUsers.clear();
  save.GroupID = 9000000000081LL;
  const QStringList s = GroupSaveSlots(save);
  EXPECT_EQ(s[0], "9000000000081");
  EXPECT_EQ(s[5], "");
  EXPECT_EQ(s[6], "");
  EXPECT_EQ(s[7], "");
}

TEST(GroupRequests, MembersLeaveOutHiddenAndUnpickedFields) {
  // The lists start with leftovers to show that InitialMembers replaces their content instead of
  // adding to it.
  QStringList accounts{"stale"}, users{"stale"};
  // Three ways to be left out: a hidden contact field, a relation field with nothing picked, and
  // index 7, which lies past the single relation and must not be used to read the list.
  InitialMembers({{false, true, 6010, 5010}, {true, false, -1, 0}, {true, false, 7, 0}},
                 {{1100, 2100}}, accounts, users);
  EXPECT_TRUE(accounts.isEmpty());
  EXPECT_TRUE(users.isEmpty());
}

TEST(GroupRequests, LoadSlotsAndReply) {
  EXPECT_EQ(GroupLoadSlots(81), QStringList({"81", "", "", ""}));
  // Slot 17 is still empty here. The data slots are all good, yet the reply is refused until that
  // last slot says "OK".
  QStringList reply = Slots(18, {{0, "Team"}, {1, "Desc"}, {2, "2"}, {3, "1"}, {4, "1"}});
  EXPECT_FALSE(ReadGroupLoad(core::Reply(reply)));
  reply[17] = "OK";
  auto data = ReadGroupLoad(core::Reply(reply));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Name, "Team");
  EXPECT_EQ(data->Description, "Desc");
  EXPECT_EQ(data->Visibility, kGroupSecret);
  EXPECT_TRUE(data->BlockAccess);
  EXPECT_EQ(data->Kind, 1);
  // Unknown values leave the editor's own choice; only "1" blocks.
  const struct {
    QString visibility, block, kind;
    int wantVisibility;
    bool wantBlock;
    int wantKind;
  } cases[] = {
      {"5", "0", "2", -1, false, -1}, {"", "", "x", -1, false, -1}, {"0", "2", "0", 0, false, 0}};
  // The reply is changed in place, and its "OK" stays, so each case is accepted and differs in
  // slots 2 to 4 alone. Visibility "5" and kind "2" fall outside the known values and become -1,
  // as do empty text and "x". A block value of "2" counts as not blocked.
  for (const auto& c : cases) {
    reply[2] = c.visibility;
    reply[3] = c.block;
    reply[4] = c.kind;
    data = ReadGroupLoad(core::Reply(reply));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Visibility, c.wantVisibility) << c.visibility.toStdString();
    EXPECT_EQ(data->BlockAccess, c.wantBlock) << c.block.toStdString();
    EXPECT_EQ(data->Kind, c.wantKind) << c.kind.toStdString();
  }
}

TEST(GroupRequests, HeaderReplyAndText) {
  EXPECT_EQ(GroupInfosSlots(81, 2001),
            QStringList({"81", "2001", "", "", "", "", "", "", "", "", "", ""}));
  // The previous header is passed in because a reply may leave the administrator flag out, and the
  // viewer's known right must then survive.
  TZRGroupInfos previous;
  previous.IsAdministrator = 1;
  auto infos =
      ReadGroupInfos(core::Reply({"Wholesale buyers", "", "1", "12", "", "2001"}), previous);
  ASSERT_TRUE(infos);
  EXPECT_EQ(infos->IsAdministrator, 1);  // an empty slot 4 keeps it
  EXPECT_EQ(infos->UserIDAdmin, 2001);
  // Visibility picks the word in brackets: 0 is Open, 1 is Closed and 2 is Secret. The reply above
  // carried 1.
  EXPECT_EQ(GroupHeaderText(*infos), QString("Wholesale buyers[Closed] (12 member(s))"));
  infos->Visibility = 2;
  infos->MembersCount = 1;
  EXPECT_EQ(GroupHeaderText(*infos), QString("Wholesale buyers[Secret] (1 member(s))"));
  infos->Visibility = 0;
  EXPECT_EQ(GroupHeaderText(*infos), QString("Wholesale buyers[Open] (1 member(s))"));
  // Values on either side of the range 0 to 2 give no text at all, rather than a header with a
  // missing or wrong word.
  for (int visibility : {-1, 3}) {
    infos->Visibility = visibility;
    EXPECT_FALSE(GroupHeaderText(*infos)) << visibility;
  }
  // One slot is broken per reply: visibility, member count, administrator flag, administrator
  // identifier, then all of them. An empty administrator flag is allowed, but "yes" is not,
  // because it is present and is no number.
  for (const QStringList& bad :
       {QStringList{"G", "", "x", "12", "1", "2001"}, QStringList{"G", "", "1", "", "1", "2001"},
        QStringList{"G", "", "1", "12", "yes", "2001"}, QStringList{"G", "", "1", "12", "1", ""},
        QStringList{}})
    EXPECT_FALSE(ReadGroupInfos(core::Reply(bad), previous)) << bad.join('|').toStdString();
}

TEST(GroupRequests, MemberPageSlotsAndRows) {
  // The first five values fill slots 0 to 4 in order, while the last one, 3, goes to slot 10 with
  // empty slots between.
  TGroupMembersAsk ask{81, 2001, 2, 1, "Ama", 3};
  EXPECT_EQ(GroupMembersSlots(ask),
            QStringList({"81", "2001", "2", "1", "Ama", "", "", "", "", "", "3", ""}));
  // Slot 0 claims the number of rows, slot 24 holds the number of pages, and the slots between
  // used here are columns with one cell per member. A row is made by taking the same position from
  // each column, so row 1 is 9000000001102, 9000000002102, "Member", "Kofi" and so on.
  QStringList reply = Slots(26, {{0, "3"},
                                 {2, "1101`9000000001102`1103`"},
                                 {3, "2101`9000000002102`2103`"},
                                 {4, "Founder`Member`Member`"},
                                 {5, "0`0`0`"},
                                 {6, "0`0`0`"},
                                 {7, "Ama`Kofi`Ngozi`"},
                                 {8, "1`0`0`"},
                                 {9, "1`0`0`"},
                                 {10, "0`1`0`"},
                                 {11, "0`0`0`"},
                                 {12, "1`0`1`"},
                                 {13, "0`0`0`"},
                                 {14, "2``1`"},
                                 {24, "2"}});
  auto page = ReadGroupMembers(core::Reply(reply));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 2);
  ASSERT_EQ(page->Rows.size(), 3u);
  EXPECT_EQ(page->Rows[1].AccountID, 9000000001102LL);
  EXPECT_EQ(page->Rows[1].UserID, 9000000002102LL);
  EXPECT_EQ(page->Rows[1].AccountHolderName, "Kofi");
  EXPECT_EQ(page->Rows[1].DisabledLeft, 1);
  EXPECT_EQ(page->Rows[1].RequestAccepted, 0);
  EXPECT_EQ(page->Rows[1].UserGender, 1);  // empty gender reads as 1
  EXPECT_EQ(page->Rows[0].UserGender, 2);
  EXPECT_EQ(page->Rows[0].MemberTitle, "Founder");
  // A cell that is no number ends the rows there; the earlier ones stay.
  reply[9] = "1`x`0`";
  page = ReadGroupMembers(core::Reply(reply));
  ASSERT_TRUE(page);
  // The "x" stands in row 1 of slot 9, so Ama's row is kept. Kofi's and Ngozi's are both dropped,
  // although Ngozi's own cell is good.
  EXPECT_EQ(page->Rows.size(), 1u);
  // A short identifier column ends them too.
  reply[9] = "1`0`0`";
  reply[3] = "2101`2102`";
  // Slot 0 still claims three rows, but the user column now holds two cells, so the third member
  // would have no identifier and is not built.
  EXPECT_EQ(ReadGroupMembers(core::Reply(reply))->Rows.size(), 2u);
  reply[24] = "";
  // An empty page count refuses the whole reply here, unlike a bad cell, which costs rows. The
  // album images reader differs: there an empty page count means one page.
  EXPECT_FALSE(ReadGroupMembers(core::Reply(reply)));
  reply[24] = "2";
  // Slot 24 is put right first, so that the refusal below can come from the row count alone.
  reply[0] = "three";
  EXPECT_FALSE(ReadGroupMembers(core::Reply(reply)));
}

// The order of the identifiers matters, since the slots carry plain numbers with no names. In the
// second command the two flags travel as "1" and "0", not as words.
TEST(GroupRequests, RowCommandSlots) {
  // The administrator first, then the member.
  EXPECT_EQ(AcceptMemberSlots({81, 2001, 1001, 2101, 1101}),
            QStringList({"81", "2001", "1001", "2101", "1101", "", ""}));
  EXPECT_EQ(MemberDetailsSlots({81, 2101, 5, true, false}),
            QStringList({"81", "2101", "5", "1", "0", "", ""}));
}

TEST(GroupMemberRules, RowLookByViewer) {
  TZRGroupInfos group;
  group.IsAdministrator = 1;
  group.UserIDAdmin = 2001;
  TGroupMemberRecord pending;
  pending.UserID = 2101;
  // The three rows are built by copying, each changing one field of the one before. A row with
  // RequestAccepted left unset counts as pending, and the own row differs from the accepted one in
  // its user identifier alone.
  TGroupMemberRecord accepted = pending;
  accepted.RequestAccepted = 1;
  TGroupMemberRecord own = accepted;
  own.UserID = 2001;

  // The viewer is the group's administrator and the row is someone else's pending request, so
  // everything is switched on. ButtonTag tells what the click does, and it must agree with the
  // text: "Add" goes with kMemberAccept.
  TMemberRowLook look = GroupMemberLook(group, 2001, pending);
  EXPECT_EQ(look.ButtonText, "Add");
  EXPECT_TRUE(look.ButtonShown);
  EXPECT_EQ(look.ButtonTag, kMemberAccept);
  EXPECT_TRUE(look.Pending);
  EXPECT_TRUE(look.TitleEnabled && look.AdminBoxesEnabled && look.MessageShown);

  look = GroupMemberLook(group, 2001, accepted);
  EXPECT_EQ(look.ButtonText, "Save");
  // An accepted row already has its "Save" text and tag while the button stays hidden, so the look
  // by itself never offers a save for a row nobody has edited.
  EXPECT_FALSE(look.ButtonShown);
  EXPECT_EQ(look.ButtonTag, kMemberSaveDetails);

  // The administrator's own row: boxes locked even for them, no message.
  look = GroupMemberLook(group, 2001, own);
  EXPECT_TRUE(look.TitleEnabled);
  EXPECT_FALSE(look.AdminBoxesEnabled);
  EXPECT_FALSE(look.MessageShown);

  // A pending row someone else handles shows no "Add".
  pending.UserIDLeft = 2005;
  // The viewer is still the administrator and the row still pending, so UserIDLeft alone hides the
  // button.
  EXPECT_FALSE(GroupMemberLook(group, 2001, pending).ButtonShown);
  // Without this reset the next checks would prove nothing, since the button would stay hidden
  // because of UserIDLeft and not because the viewer lost the administrator flag.
  pending.UserIDLeft = 0;

  group.IsAdministrator = 0;
  // Viewer 2101 is the very member of this row. Without the administrator flag they can neither
  // accept themselves nor edit their title or boxes, and there is no message button towards
  // oneself.
  look = GroupMemberLook(group, 2101, pending);
  EXPECT_FALSE(look.ButtonShown);
  EXPECT_FALSE(look.TitleEnabled);
  EXPECT_FALSE(look.AdminBoxesEnabled);
  EXPECT_FALSE(look.MessageShown);
}

// The saved row has title 0, not administrator, and disabled. The first case repeats exactly that
// and is unchanged; the next three differ in one value each, and the last in all three, so any
// single difference is enough.
TEST(GroupMemberRules, ChangeRule) {
  TGroupMemberRecord saved;
  saved.RequestAccepted = 1;
  saved.MemberTitleID = 0;
  saved.Administrator = 0;
  saved.DisabledLeft = 1;
  const struct {
    TMemberChoices now;
    bool changed;
  } cases[] = {
      {{0, false, true}, false}, {{5, false, true}, true}, {{0, true, true}, true},
      {{0, false, false}, true}, {{5, true, false}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MemberRowChanged(saved, c.now), c.changed)
        << c.now.TitleID << c.now.Administrator << c.now.Disabled;
  // Stored flags other than 0 and 1 are not compared.
  saved.Administrator = 2;
  // The stored administrator flag is now 2. Choosing true here and false in the next check both
  // count as unchanged, which shows that the flag has dropped out of the comparison while title
  // and disabled still match.
  EXPECT_FALSE(MemberRowChanged(saved, {0, true, true}));
  EXPECT_FALSE(MemberRowChanged(saved, {0, false, true}));
  // A pending row never needs a save.
  saved.RequestAccepted = 0;
  // All three choices differ from the saved row, so the unaccepted request alone decides the
  // answer.
  EXPECT_FALSE(MemberRowChanged(saved, {5, true, false}));
}

// A member's title is stored as a position in this list, so inserting, removing or sorting entries
// would give members already saved a different title. The checks pin positions at the start, in
// the middle and at the end.
TEST(MemberTitles, IndexIsTheStoredValue) {
  const QStringList& titles = MemberTitles();
  // The size is asserted before the lookups because index 43 would otherwise read past a shorter
  // list. The last entry is an empty text and still counts.
  ASSERT_EQ(titles.size(), 44);
  EXPECT_EQ(titles[0], "Member");
  EXPECT_EQ(titles[5], "Chairman");
  EXPECT_EQ(titles[9], "Administrator");
  EXPECT_EQ(titles[39], "Chief Architec");
  EXPECT_EQ(titles[42], "Consultant");
  EXPECT_EQ(titles[43], "");
}

}  // namespace
}  // namespace zr::social::relations
