// The group commands: the editor's load and save, the members window's
// header and member pages, and a member row's accept and detail save; slots
// built and replies read by named slots and columns, identifiers 64-bit.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kGroupLoadCommand = "ACCOUNT_GROUP_LOAD";
inline constexpr auto kGroupSaveCommand = "ACCOUNT_GROUP_SAVE";
inline constexpr auto kGroupInfosCommand = "ACCOUNT_GROUP_INFOS";
inline constexpr auto kGroupMembersListCommand = "ACCOUNT_GROUP_MEMBERS_LIST";
inline constexpr auto kGroupAcceptMemberCommand = "ACCOUNT_GROUP_ACCEPT_MEMBER";
inline constexpr auto kGroupMembersSaveDetailsCommand = "ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS";

// Visibility types as sent and read.
enum TGroupVisibility : int { kGroupOpen = 0, kGroupClosed = 1, kGroupSecret = 2 };

// What the editor shows of a loaded group. Visibility and Kind are -1 when
// the reply holds no known value (the editor then keeps its own).
struct TGroupData {
  QString Name;
  QString Description;
  int Visibility = -1;
  bool BlockAccess = false;
  int Kind = -1;
};
QStringList GroupLoadSlots(qint64 GroupID);
// None unless slot 17 is "OK".
std::optional<TGroupData> ReadGroupLoad(const core::Reply& reply);

struct TGroupSave {
  qint64 GroupID = 0;
  qint64 AccountID = 0;
  qint64 UserIDRoot = 0;
  QString Name;
  QString Description;
  int Visibility = -1;  // -1: none checked, sent empty
  QStringList MemberAccounts;
  QStringList MemberUsers;
  bool BlockAccess = false;
  int Kind = 0;
};
QStringList GroupSaveSlots(const TGroupSave& save);
// Done when slot 0 is "OK"; the platform's text is slot 1.
struct TGroupSaveOutcome {
  bool Done = false;
  QString Message;
};
TGroupSaveOutcome ReadGroupSave(const core::Reply& reply);

// One member field of the editor: a relation (its index in the session's
// relation list) or a contact (its account and user).
struct TMemberField {
  bool Visible = true;
  bool Contact = false;
  qint64 Selection = -1;
  qint64 ContactAccountID = 0;
};
struct TRelationIds {
  qint64 AccountID = 0;
  qint64 UserID = 0;
};
// Relations first, then contacts, each in field order; hidden fields and
// relation fields without a pick are left out.
void InitialMembers(const std::vector<TMemberField>& fields,
                    const std::vector<TRelationIds>& relations, QStringList& accounts,
                    QStringList& users);

// The members window's group header.
struct TZRGroupInfos {
  QString GroupName;
  QString Description;
  int Visibility = 0;
  int IsAdministrator = 0;
  int MembersCount = 0;
  qint64 UserIDAdmin = 0;
};
QStringList GroupInfosSlots(qint64 GroupID, qint64 UserIDRoot);
// None when slot 2, 3 or 5 is no number, or slot 4 holds text that is no
// number; an empty slot 4 keeps the previous administrator flag.
std::optional<TZRGroupInfos> ReadGroupInfos(const core::Reply& reply,
                                            const TZRGroupInfos& previous);

struct TGroupMembersAsk {
  qint64 GroupID = 0;
  qint64 UserIDRoot = 0;
  int MemberType = 0;    // 0 all, 1 member, 2 board, 3 administrator
  int MemberStatus = 0;  // 0 all, 1 pending, 2 confirmed
  QString Search;
  int Block = -1;
};
QStringList GroupMembersSlots(const TGroupMembersAsk& ask);

struct TGroupMemberRecord {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  QString MemberTitle;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  QString AccountHolderName;
  int Administrator = 0;
  int MemberTitleID = 0;
  int DisabledLeft = 0;
  int DisabledRight = 0;
  int RequestAccepted = 0;
  qint64 UserIDLeft = 0;
  int UserGender = 1;
};
struct TGroupMembersPage {
  int Pages = 0;
  std::vector<TGroupMemberRecord> Rows;
};
// None when slot 0 or 24 is no number; rows end at the first cell that does
// not convert or at the shortest column.
std::optional<TGroupMembersPage> ReadGroupMembers(const core::Reply& reply);

struct TAcceptMember {
  qint64 GroupID = 0;
  qint64 UserIDRoot = 0;  // the administrator
  qint64 AccountID = 0;
  qint64 MemberUserID = 0;
  qint64 MemberAccountID = 0;
};
QStringList AcceptMemberSlots(const TAcceptMember& ask);

struct TMemberDetails {
  qint64 GroupID = 0;
  qint64 MemberUserID = 0;
  int TitleID = 0;
  bool Administrator = false;
  bool Disabled = false;
};
QStringList MemberDetailsSlots(const TMemberDetails& details);

// Failures are logged and read as none or not done.
std::optional<TGroupData> LoadGroup(core::TServerObject& server, qint64 GroupID);
TGroupSaveOutcome SaveGroup(core::TServerObject& server, const TGroupSave& save);
std::optional<TZRGroupInfos> LoadGroupHeader(core::TServerObject& server, qint64 GroupID,
                                             qint64 UserIDRoot, const TZRGroupInfos& previous);
std::optional<TGroupMembersPage> LoadGroupMembersPage(core::TServerObject& server,
                                                      const TGroupMembersAsk& ask);
bool AcceptMember(core::TServerObject& server, const TAcceptMember& ask);
bool SaveMemberDetails(core::TServerObject& server, const TMemberDetails& details);

}  // namespace zr::social::relations
