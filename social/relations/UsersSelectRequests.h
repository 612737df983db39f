// The users multi-select's list: the people or pages of one user that
// another does not share, its request and its reader (identifiers 64-bit).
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

inline constexpr auto kUsersDetailsCommand = "ZR_USERS_DETAILS_INFOS";

// Which links are offered: 1 relations, 2 pages.
enum TSelectRelationType : int { kSelectRelations = 1, kSelectPages = 2 };

QStringList UsersSelectSlots(int RelationType, qint64 UserID1, qint64 UserID2);

struct TSelectableUser {
  qint64 UserID = 0;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  QString HolderName;
  QString Title;  // column 6 + " -> " + column 7
  qint64 AccountID = 0;
  int AccountType = 0;
  int Gender = 0;
};
// None when slot 0 is no number.
std::optional<std::vector<TSelectableUser>> ReadSelectableUsers(const core::Reply& reply);

// The filter: a name containing the text, whatever the case; an empty
// text keeps every row.
bool MatchesFilter(const QString& HolderName, const QString& text);

// Failures are logged and read as none.
std::optional<std::vector<TSelectableUser>> LoadSelectableUsers(core::TServerObject& server,
                                                                int RelationType, qint64 UserID1,
                                                                qint64 UserID2);

}  // namespace zr::social::relations
