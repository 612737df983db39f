// A listed person's relations in common with the signed-in user: the
// look-up's slots and reader, and what the row's relation strip shows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::actors {

// The strip shows at most this many pictures of relations in common.
inline constexpr int kCommonPictures = 4;

struct TRelationShipArgs {
  qint64 ViewerUserID = 0;
  int ViewerAccountType = 0;
  qint64 UserID = 0;
  qint64 UserAccountID = 0;
};

QStringList RelationShipSlots(const TRelationShipArgs& a);

struct TCommonRelation {
  qint64 UserID = 0;
  qint64 UserProfileImageID = 0;
  qint64 AccountID = 0;
  qint64 AccountProfileImageID = 0;
};

struct TRelationShip {
  int CommonTotal = 0;
  int CommonCount = 0;
  int ActorAccountType = 0;             // 0 a person, otherwise a business page
  std::vector<TCommonRelation> Common;  // the first kCommonPictures read
};

// None unless the reply's status is "0".
std::optional<TRelationShip> ReadRelationShip(const core::Reply& reply);

// Pool thread.
std::optional<TRelationShip> GetRelationShip(core::TServerObject& server,
                                             const TRelationShipArgs& a);

enum class TInviteKind { Invite = 0, Subscribe = 1 };

struct TRelationStrip {
  bool StripShown = false;
  bool TextChanged = false;  // false: the text keeps what it had
  bool TextShown = false;
  QString Text;
  bool InviteChanged = false;
  TInviteKind Invite = TInviteKind::Invite;
  QString InviteText;
};

TRelationStrip RelationStrip(const TRelationShip& r, int viewerAccountType);

}  // namespace zr::social::actors
