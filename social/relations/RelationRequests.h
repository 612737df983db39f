// The relations window's lists and its rows' commands: slots, readers by
// named columns (identifiers 64-bit) and the rules that shape a row.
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

inline constexpr auto kRelationsListCommand = "GET_RELATIONS_CONTACTS_LIST";
inline constexpr auto kRelationsSuggestionCommand =
    "GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION";
inline constexpr auto kFriendAcceptCommand = "ZR_MESSENGER_USERS_FRIEND_ACCEPT";
inline constexpr auto kFriendCancelCommand = "ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL";
inline constexpr auto kFriendStatusCommand = "ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE";
inline constexpr auto kFriendRequestCommand = "ZR_MESSENGER_FRIEND_REQUEST";

enum class TRelationList { Confirmed, Pending, Suggestions };

// One row of a relation list.
struct TRelationRecord {
  qint64 ContactID = 0;
  qint64 ContactUserID = 0;
  qint64 ContactAccountID = 0;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  bool Online = false;
  int ContactDirection = 0;
  int DisabledLeft = 0;
  int DisabledRight = 0;
  QString CommonRelations;  // suggestions only
  QString Name;
};

QStringList RelationListSlots(TRelationList list, qint64 UserIDRoot);
std::vector<TRelationRecord> ReadRelationList(const core::Reply& reply, TRelationList list);

// What a row's action button does.
enum class TRowAction { None, Accept, Cancel, Invite };
enum class TRowArrow { None, SentGreen, ReceivedRed };

// How a row of a list looks before the user touches it.
struct TRowLook {
  QString Info;
  TRowAction Action = TRowAction::None;
  QString ActionText;
  TRowArrow Arrow = TRowArrow::None;
  bool SwitchShown = false;
  bool SwitchOn = true;
};
TRowLook RowLook(TRelationList list, const TRelationRecord& row);
// The confirmed switch: on unless the signed-in side has disabled it; an
// unknown direction keeps it on.
bool ConfirmedSwitchOn(int ContactDirection, int DisabledLeft, int DisabledRight);

QStringList AcceptSlots(qint64 ContactID, bool enabled, qint64 AccountID, qint64 UserID);
QStringList CancelSlots(qint64 ContactID);
QStringList StatusUpdateSlots(qint64 ContactID, bool enabled, qint64 UserID);

// The accept's reply: Done when slot 1 is "OK"; Accepted when slot 0 is "1".
struct TAcceptOutcome {
  bool Done = false;
  bool Accepted = false;
};
TAcceptOutcome ReadAcceptReply(const core::Reply& reply);

// One relation request with its covering text.
struct TFriendRequest {
  qint64 NEng = 0;
  qint64 UserIDLeft = 0;
  qint64 UserIDRight = 0;
  qint64 AccountIDRight = 0;
  QString Text;
};
QStringList FriendRequestSlots(const TFriendRequest& request, qint64 AccountID);
// Sent when slot 0 is "OK"; a refusal carries the platform's text (slot 1);
// no answer at all leaves Answered false.
struct TFriendRequestOutcome {
  bool Answered = false;
  bool Sent = false;
  QString ServerMessage;
};
TFriendRequestOutcome ReadFriendRequestReply(const core::Reply& reply);

// Failures are logged and read as none or not done.
std::optional<std::vector<TRelationRecord>> LoadRelationList(core::TServerObject& server,
                                                             TRelationList list, qint64 UserIDRoot);
TAcceptOutcome AcceptRelation(core::TServerObject& server, qint64 ContactID, bool enabled,
                              qint64 AccountID, qint64 UserID);
bool CancelRelationRequest(core::TServerObject& server, qint64 ContactID);
bool UpdateRelationStatus(core::TServerObject& server, qint64 ContactID, bool enabled,
                          qint64 UserID);

TFriendRequestOutcome SendFriendRequest(core::TServerObject& server, const TFriendRequest& request,
                                        qint64 AccountID);

}  // namespace zr::social::relations
