// The subscriptions and subscribers list: its page request, its reader by
// named columns (identifiers 64-bit), its header and its row button rule.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/images/SocialRecords.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kSubscriptionsListCommand = "ACCOUNT_SUBSCRIPTIONS_LIST";

// What the list shows (also sent in the request).
enum TMembersOpenType : int {
  kUsersDirect = 0,
  kSubscriptions = 1,
  kSubscribers = 2,
  kAccountRelations = 3
};

struct TMembersAsk {
  qint64 UserID = 0;
  qint64 AccountID = 0;
  qint64 UserIDRoot = 0;
  qint64 SessionAccountID = 0;
  int SessionAccountType = 0;
  QString Search;
  int OpenType = 0;
  QString UsersListDirect;
  int Block = -1;
};
QStringList MembersSlots(const TMembersAsk& ask);

struct TMemberRecord {
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  QString HolderName;
  QString Title;  // column 6 + " -> " + column 7
  qint64 AccountID = 0;
  int AccountType = 0;
  qint64 UserID = 0;
  int Gender = 0;  // the picture placeholder; not a number: none
  int RelationType = 0;
};
struct TMembersPage {
  int Pages = 0;
  std::vector<TMemberRecord> Rows;
};
// None when slot 0 or 1 is no number.
std::optional<TMembersPage> ReadMembersPage(const core::Reply& reply);

// The header for a list: the count of direct users, or the open type's
// text; none keeps the header as it was.
std::optional<QString> MembersHeader(int OpenType, const QString& UsersListDirect);

enum class TMemberMark { Hidden, Orange, Green };
struct TMemberLook {
  QString ActionText;  // empty: no action button
  bool MessageShown = true;
  TMemberMark Mark = TMemberMark::Green;
};
TMemberLook MemberLook(int SessionAccountType, qint64 SessionAccountID, const TMemberRecord& row);

// A page's subscription toggled for the signed-in user (root user and
// login): the record the social-records loader sends as its fan request,
// reported as `AlertID` for row `ID`.
core::TSocialRecords SubscriptionToggle(int ID, qint64 PageAccountID, qint64 UserIDRoot,
                                        const QString& UserLogin, int AlertID);

// Failures are logged and read as none.
std::optional<TMembersPage> LoadMembersPage(core::TServerObject& server, const TMembersAsk& ask);

}  // namespace zr::social::relations
