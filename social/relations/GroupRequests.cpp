// Slots and replies of the group commands.
#include "social/relations/GroupRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::relations {
namespace {

// The load reply carries its status here and not in slot 0, which holds the group's name; GroupOk
// therefore does not fit it.
constexpr int kGroupLoadStatusSlot = 17;
constexpr int kMembersPagesSlot = 24;

QString GroupCategory() {
  return QStringLiteral("social.groups");
}

// Every group command builds its slots from this, with its own length, before writing by index.
QStringList GroupSlots(int count) {
  QStringList s;
  core::InitializeDataBuffer(s, count);
  return s;
}

QString GroupFlag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool GroupOk(const core::Reply& reply) {
  return reply.Text(0) == QStringLiteral("OK");
}

// Commands that change something, and the editor's load, use the default level 0; the header and
// the member pages pass 1.
core::RequestResult SendGroup(core::TServerObject& server, const char* command,
                              const QStringList& slotList, int cacheLevel = 0) {
  core::RequestOptions options;
  options.cacheLevel = cacheLevel;
  return core::SendLogged(server, GroupCategory(), QString::fromLatin1(command), slotList, options);
}

// Positions in the unpacked table, in the order of GroupMemberColumns. Slots start at 2, so each
// value is its slot less 2: kColGender is 12 and reads slot 14.
enum TGroupMemberColumn {
  kColAccount,
  kColUser,
  kColTitle,
  kColUserImage,
  kColAccountImage,
  kColName,
  kColAdmin,
  kColTitleIndex,
  kColDisabled,
  kColDisabledRight,
  kColAccepted,
  kColUserIDLeft,
  kColGender
};
const std::vector<int>& GroupMemberColumns() {
  static const std::vector<int> columns{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  return columns;
}

// One row of the member columns; none at the first cell that is no number.
std::optional<TGroupMemberRecord> GroupMemberRow(const std::vector<QStringList>& c, int i) {
  // Identifiers go through the 64-bit reader and flags through the int one; using the small one
  // for an account or user could lose large identifiers.
  const auto big = [&](TGroupMemberColumn col) { return core::SlotToInt64(c[col][i]); };
  const auto small = [&](TGroupMemberColumn col) { return core::SlotToInt(c[col][i]); };
  const auto account = big(kColAccount), user = big(kColUser), userImage = big(kColUserImage),
             accountImage = big(kColAccountImage), left = big(kColUserIDLeft);
  const auto admin = small(kColAdmin), title = small(kColTitleIndex),
             disabled = small(kColDisabled), right = small(kColDisabledRight),
             accepted = small(kColAccepted);
  // Tests that each cell held a number, so zeros pass. This must come before the values are
  // dereferenced below.
  if (!account || !user || !userImage || !accountImage || !left || !admin || !title || !disabled ||
      !right || !accepted)
    return std::nullopt;
  TGroupMemberRecord r;
  r.AccountID = *account;
  r.UserID = *user;
  r.MemberTitle = c[kColTitle][i];
  r.UserProfileImageID = *userImage;
  r.AccountProfileImageID = *accountImage;
  r.AccountHolderName = c[kColName][i];
  r.Administrator = *admin;
  r.MemberTitleID = *title;
  r.DisabledLeft = *disabled;
  r.DisabledRight = *right;
  r.RequestAccepted = *accepted;
  r.UserIDLeft = *left;
  // An empty gender cell is allowed and leaves the record's default of 1. Text that is no number
  // rejects the row like the other cells.
  if (!c[kColGender][i].isEmpty()) {
    const auto gender = small(kColGender);
    if (!gender) return std::nullopt;
    r.UserGender = *gender;
  }
  return r;
}

}  // namespace

QStringList GroupLoadSlots(qint64 GroupID) {
  QStringList s = GroupSlots(4);
  s[0] = QString::number(GroupID);
  return s;
}

std::optional<TGroupData> ReadGroupLoad(const core::Reply& reply) {
  // Checked before anything else, so a refused load never yields a half-filled group.
  if (reply.Text(kGroupLoadStatusSlot) != QStringLiteral("OK")) return std::nullopt;
  TGroupData data;
  data.Name = reply.Text(0);
  data.Description = reply.Text(1);
  const auto visibility = reply.Int(2);
  // An unknown visibility does not fail the load: 3 or unreadable text leaves -1, while name and
  // description are still returned. Kind below is treated the same way, with 0 and 1 as its known
  // values.
  if (visibility && *visibility >= kGroupOpen && *visibility <= kGroupSecret)
    data.Visibility = *visibility;
  data.BlockAccess = reply.Text(3) == QStringLiteral("1");
  const auto kind = reply.Int(4);
  if (kind && (*kind == 0 || *kind == 1)) data.Kind = *kind;
  return data;
}

QStringList GroupSaveSlots(const TGroupSave& g) {
  QStringList s = GroupSlots(12);
  s[0] = QString::number(g.GroupID);
  s[1] = QString::number(g.AccountID);
  s[2] = QString::number(g.UserIDRoot);
  s[3] = g.Name;
  s[4] = g.Description;
  // With no visibility checked the slot is skipped, because writing -1 would send "-1" where an
  // empty slot is meant.
  if (g.Visibility >= 0) s[5] = QString::number(g.Visibility);
  // Accounts and users travel as two comma lists matched by position: "5,9" and "51,90" name the
  // pairs 5/51 and 9/90. Both must have the same length and order.
  s[6] = g.MemberAccounts.join(QLatin1Char(','));
  s[7] = g.MemberUsers.join(QLatin1Char(','));
  s[8] = GroupFlag(g.BlockAccess);
  s[9] = QString::number(g.Kind);
  return s;
}

TGroupSaveOutcome ReadGroupSave(const core::Reply& reply) {
  TGroupSaveOutcome out;
  out.Done = GroupOk(reply);
  // The text is read whether or not the save succeeded, so a refusal can carry its message to the
  // caller.
  out.Message = reply.Text(1);
  return out;
}

// Replaces the content of both lists and always appends to them in pairs, which keeps entry n of
// one matched to entry n of the other. Duplicates are not removed.
void InitialMembers(const std::vector<TMemberField>& fields,
                    const std::vector<TRelationIds>& relations, QStringList& accounts,
                    QStringList& users) {
  accounts.clear();
  users.clear();
  for (const TMemberField& f : fields) {
    // For a relation, Selection is an index: with three relations 0 to 2 are accepted, while -1
    // and 3 are skipped. The negative test must hold before the cast to an unsigned index.
    if (!f.Visible || f.Contact || f.Selection < 0 || f.Selection >= qint64(relations.size()))
      continue;
    const TRelationIds& r = relations[std::size_t(f.Selection)];
    accounts << QString::number(r.AccountID);
    users << QString::number(r.UserID);
  }
  for (const TMemberField& f : fields) {
    if (!f.Visible || !f.Contact) continue;
    accounts << QString::number(f.ContactAccountID);
    // For a contact, Selection is the user identifier itself, not an index, so the relation list
    // and its bounds play no part.
    users << QString::number(f.Selection);
  }
}

QStringList GroupInfosSlots(qint64 GroupID, qint64 UserIDRoot) {
  QStringList s = GroupSlots(12);
  s[0] = QString::number(GroupID);
  s[1] = QString::number(UserIDRoot);
  return s;
}

std::optional<TZRGroupInfos> ReadGroupInfos(const core::Reply& reply,
                                            const TZRGroupInfos& previous) {
  const auto visibility = reply.Int(2);
  const auto members = reply.Int(3);
  const auto admin = reply.Int64(5);
  // Required numbers are checked before the record is built; slot 4 has its own rule because it
  // may be empty.
  if (!visibility || !members || !admin) return std::nullopt;
  TZRGroupInfos infos;
  infos.GroupName = reply.Text(0);
  infos.Description = reply.Text(1);
  infos.Visibility = *visibility;
  infos.MembersCount = *members;
  infos.UserIDAdmin = *admin;
  // Set before slot 4 is looked at, so an empty slot keeps it. With a previous 1, an empty slot
  // gives 1, "0" gives 0 and "x" fails the read.
  infos.IsAdministrator = previous.IsAdministrator;
  if (!reply.Text(4).isEmpty()) {
    const auto isAdmin = reply.Int(4);
    if (!isAdmin) return std::nullopt;
    infos.IsAdministrator = *isAdmin;
  }
  return infos;
}

QStringList GroupMembersSlots(const TGroupMembersAsk& a) {
  QStringList s = GroupSlots(12);
  s[0] = QString::number(a.GroupID);
  s[1] = QString::number(a.UserIDRoot);
  s[2] = QString::number(a.MemberType);
  s[3] = QString::number(a.MemberStatus);
  s[4] = a.Search;
  s[10] = QString::number(a.Block);
  return s;
}

std::optional<TGroupMembersPage> ReadGroupMembers(const core::Reply& reply) {
  const auto rows = reply.Int(0);
  // The page count sits at slot 24 here, past the member columns, and not at slot 1 as in the
  // album lists.
  const auto pages = reply.Int(kMembersPagesSlot);
  if (!rows || !pages) return std::nullopt;
  TGroupMembersPage page;
  page.Pages = *pages;
  std::vector<QStringList> columns;
  const int held = apps::UnpackColumns(reply, *rows, GroupMemberColumns(), columns);
  for (int i = 0; i < held; ++i) {
    auto row = GroupMemberRow(columns, i);
    // Rows before the bad one are kept and the page is still returned, possibly with no rows.
    // Pages then still tells the announced number of pages.
    if (!row) break;
    page.Rows.push_back(std::move(*row));
  }
  return page;
}

// The slot order differs from MemberDetailsSlots despite the equal length: here slot 1 is the
// acting administrator, there it is the member.
QStringList AcceptMemberSlots(const TAcceptMember& a) {
  QStringList s = GroupSlots(7);
  s[0] = QString::number(a.GroupID);
  s[1] = QString::number(a.UserIDRoot);
  s[2] = QString::number(a.AccountID);
  s[3] = QString::number(a.MemberUserID);
  s[4] = QString::number(a.MemberAccountID);
  return s;
}

QStringList MemberDetailsSlots(const TMemberDetails& d) {
  QStringList s = GroupSlots(7);
  s[0] = QString::number(d.GroupID);
  s[1] = QString::number(d.MemberUserID);
  s[2] = QString::number(d.TitleID);
  s[3] = GroupFlag(d.Administrator);
  s[4] = GroupFlag(d.Disabled);
  return s;
}

std::optional<TGroupData> LoadGroup(core::TServerObject& server, qint64 GroupID) {
  const core::RequestResult result = SendGroup(server, kGroupLoadCommand, GroupLoadSlots(GroupID));
  return result ? ReadGroupLoad(*result) : std::nullopt;
}

TGroupSaveOutcome SaveGroup(core::TServerObject& server, const TGroupSave& save) {
  const core::RequestResult result = SendGroup(server, kGroupSaveCommand, GroupSaveSlots(save));
  // A failed request gives Done false and an empty message, the same shape as a refusal without
  // text, so testing Done is enough for both.
  return result ? ReadGroupSave(*result) : TGroupSaveOutcome{};
}

// The caller passes the header it holds now, since the reply may leave out the administrator flag.
// On none, that earlier header is untouched.
std::optional<TZRGroupInfos> LoadGroupHeader(core::TServerObject& server, qint64 GroupID,
                                             qint64 UserIDRoot, const TZRGroupInfos& previous) {
  const core::RequestResult result =
      SendGroup(server, kGroupInfosCommand, GroupInfosSlots(GroupID, UserIDRoot), 1);
  return result ? ReadGroupInfos(*result, previous) : std::nullopt;
}

std::optional<TGroupMembersPage> LoadGroupMembersPage(core::TServerObject& server,
                                                      const TGroupMembersAsk& ask) {
  const core::RequestResult result =
      SendGroup(server, kGroupMembersListCommand, GroupMembersSlots(ask), 1);
  return result ? ReadGroupMembers(*result) : std::nullopt;
}

bool AcceptMember(core::TServerObject& server, const TAcceptMember& ask) {
  const core::RequestResult result =
      SendGroup(server, kGroupAcceptMemberCommand, AcceptMemberSlots(ask));
  // False means either that the request failed or that slot 0 was not "OK"; the reply's text is
  // not passed on. The result is tested first because a failed one has no reply to read.
  return result && GroupOk(*result);
}

// Sends the title and both flags together, so the caller must fill in the unchanged ones too: a
// flag left at its default goes out as "0".
bool SaveMemberDetails(core::TServerObject& server, const TMemberDetails& details) {
  const core::RequestResult result =
      SendGroup(server, kGroupMembersSaveDetailsCommand, MemberDetailsSlots(details));
  return result && GroupOk(*result);
}

}  // namespace zr::social::relations
