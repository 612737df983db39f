// Slots and replies of the relation lists and of the rows' commands.
#include "social/relations/RelationRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::relations {
namespace {

QString Category() {
  return QStringLiteral("social.relations");
}

QString Flag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The reply columns a display reads, in this order.
enum TColumn {
  // These are positions in the list that ListColumns() returns, not column numbers of the reply:
  // kDirection is 4 and picks the fifth entry, column 10. A column added to one must be added to
  // the other at the same place.
  kID,
  kUser,
  kAccount,
  kOnline,
  kDirection,
  kLeft,
  kRight,
  kUserImage,
  kAccountImage,
  kName
};
const std::vector<int>& ListColumns() {
  static const std::vector<int> columns{1, 2, 7, 8, 10, 11, 12, 13, 14, 15};
  return columns;
}

// Text that is empty or not a number gives 0 rather than an error, so a damaged cell shows up as
// identifier 0.
qint64 Id(const QString& text) {
  return text.toLongLong();
}

}  // namespace

// Slots are assigned by index, so the buffer has to be sized first. The suggestions command takes
// 7 slots, the other two lists share one command with 15.
QStringList RelationListSlots(TRelationList list, qint64 UserIDRoot) {
  QStringList s;
  core::InitializeDataBuffer(s, list == TRelationList::Suggestions ? 7 : 15);
  s[0] = QString::number(UserIDRoot);
  // Confirmed and Pending go out under the same command, and this slot alone tells them apart: "1"
  // for Confirmed, "0" for Pending.
  s[1] = list == TRelationList::Confirmed ? QStringLiteral("1") : QStringLiteral("0");
  s[2] = QStringLiteral("0");
  if (list == TRelationList::Suggestions) s[3] = QStringLiteral("1");
  return s;
}

// One set of columns serves all three lists; the list decides how some of the cells are
// understood. Cells are addressed by column first, then by row.
std::vector<TRelationRecord> ReadRelationList(const core::Reply& reply, TRelationList list) {
  const apps::TPagedReply cells = apps::ReadColumnGroup(reply, 0, ListColumns());
  std::vector<TRelationRecord> rows;
  rows.reserve(size_t(cells.Rows));
  const auto& c = cells.Columns;
  for (int i = 0; i < cells.Rows; ++i) {
    TRelationRecord r;
    r.ContactID = Id(c[kID][i]);
    r.ContactUserID = Id(c[kUser][i]);
    r.ContactAccountID = Id(c[kAccount][i]);
    r.UserProfileImageID = Id(c[kUserImage][i]);
    r.AccountProfileImageID = Id(c[kAccountImage][i]);
    r.Name = c[kName][i];
    // Column 10 has two meanings. For suggestions it is kept as text for the info line, and
    // ContactDirection stays 0; for the other lists it is the direction number that RowLook() and
    // ConfirmedSwitchOn() test.
    if (list == TRelationList::Suggestions) {
      r.CommonRelations = c[kDirection][i];
    } else {
      r.ContactDirection = c[kDirection][i].toInt();
    }
    // Outside the confirmed list these three fields keep their defaults, offline and not disabled,
    // whatever the cells hold.
    if (list == TRelationList::Confirmed) {
      r.Online = c[kOnline][i] == QStringLiteral("1");
      r.DisabledLeft = c[kLeft][i].toInt();
      r.DisabledRight = c[kRight][i].toInt();
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

// The direction selects which side's flag counts, and the other side's flag is ignored. With
// direction 1, left 0 and right 1 the switch is on; with direction 2 and the same flags it is off.
bool ConfirmedSwitchOn(int ContactDirection, int DisabledLeft, int DisabledRight) {
  if (ContactDirection == 1) return DisabledLeft == 0;
  if (ContactDirection == 2) return DisabledRight == 0;
  return true;
}

// Starts from the defaults of TRowLook and sets what differs per list. Confirmed rows keep Action
// at None and are the ones that show the switch; Pending and Suggestions rows get a button
// instead.
TRowLook RowLook(TRelationList list, const TRelationRecord& row) {
  TRowLook look;
  switch (list) {
    case TRelationList::Confirmed:
      look.Info = QStringLiteral("Contact Infos");
      look.SwitchShown = true;
      look.SwitchOn = ConfirmedSwitchOn(row.ContactDirection, row.DisabledLeft, row.DisabledRight);
      break;
    case TRelationList::Pending: {
      // Direction 1 is a request this side sent, so it can be cancelled. Any other value,
      // including the 0 of an unreadable cell, is treated as received and offers Accept.
      const bool sent = row.ContactDirection == 1;
      look.Info = QStringLiteral("Pending...");
      look.Arrow = sent ? TRowArrow::SentGreen : TRowArrow::ReceivedRed;
      look.Action = sent ? TRowAction::Cancel : TRowAction::Accept;
      look.ActionText = sent ? QStringLiteral("Cancel") : QStringLiteral("Accept");
      break;
    }
    case TRelationList::Suggestions:
      look.Info = QStringLiteral("Common Relations: ") + row.CommonRelations;
      look.Action = TRowAction::Invite;
      look.ActionText = QStringLiteral("Invite");
      break;
  }
  return look;
}

QStringList AcceptSlots(qint64 ContactID, bool enabled, qint64 AccountID, qint64 UserID) {
  QStringList s;
  core::InitializeDataBuffer(s, 7);
  s[0] = QString::number(ContactID);
  // The flag goes out as it is here, "1" for enabled, while StatusUpdateSlots() sends the inverse
  // for the same argument. The two must not share a slot builder.
  s[1] = Flag(enabled);
  s[2] = QString::number(AccountID);
  s[3] = QString::number(UserID);
  return s;
}

// The contact's identifier is the only value sent; the other two slots stay as the buffer was
// initialised.
QStringList CancelSlots(qint64 ContactID) {
  QStringList s;
  core::InitializeDataBuffer(s, 3);
  s[0] = QString::number(ContactID);
  return s;
}

// The platform's flag is "disabled": "0" enables.
QStringList StatusUpdateSlots(qint64 ContactID, bool enabled, qint64 UserID) {
  QStringList s;
  core::InitializeDataBuffer(s, 3);
  s[0] = QString::number(ContactID);
  s[1] = Flag(!enabled);
  s[2] = QString::number(UserID);
  return s;
}

// Accepted depends on Done: a "1" in slot 0 counts only when slot 1 is "OK". "OK" with anything
// else in slot 0 gives Done without Accepted.
TAcceptOutcome ReadAcceptReply(const core::Reply& reply) {
  TAcceptOutcome out;
  out.Done = reply.Text(1) == QStringLiteral("OK");
  out.Accepted = out.Done && reply.Text(0) == QStringLiteral("1");
  return out;
}

// The sender's account is not part of the request record, so it comes in separately and fills slot
// 4, just before the other side's account in slot 5.
QStringList FriendRequestSlots(const TFriendRequest& r, qint64 AccountID) {
  QStringList s;
  core::InitializeDataBuffer(s, 7);
  s[0] = QString::number(r.NEng);
  s[1] = QString::number(r.UserIDLeft);
  s[2] = QString::number(r.UserIDRight);
  s[3] = r.Text;
  s[4] = QString::number(AccountID);
  s[5] = QString::number(r.AccountIDRight);
  return s;
}

TFriendRequestOutcome ReadFriendRequestReply(const core::Reply& reply) {
  TFriendRequestOutcome out;
  // Having a reply to read is what makes this true, even when it is a refusal. SendFriendRequest()
  // returns the default outcome when there is none, which lets a caller tell a refusal from
  // silence.
  out.Answered = true;
  out.Sent = reply.Text(0) == QStringLiteral("OK");
  if (!out.Sent) out.ServerMessage = reply.Text(1);
  return out;
}

// None means the request failed; an empty vector means it succeeded and the list has no rows.
// Callers should keep the two apart.
std::optional<std::vector<TRelationRecord>> LoadRelationList(core::TServerObject& server,
                                                             TRelationList list,
                                                             qint64 UserIDRoot) {
  core::RequestOptions options;
  // Set for reading the list only. The accept, cancel, status and friend request commands below
  // change data and pass no options.
  options.cacheLevel = 1;
  // The command and the slot layout both follow from the list and have to match: 7 slots for the
  // suggestions command, 15 for the other.
  const QString command = QString::fromLatin1(
      list == TRelationList::Suggestions ? kRelationsSuggestionCommand : kRelationsListCommand);
  const core::RequestResult result =
      core::SendLogged(server, Category(), command, RelationListSlots(list, UserIDRoot), options);
  if (!result) return std::nullopt;
  return ReadRelationList(*result, list);
}

TAcceptOutcome AcceptRelation(core::TServerObject& server, qint64 ContactID, bool enabled,
                              qint64 AccountID, qint64 UserID) {
  const core::RequestResult result =
      core::SendLogged(server, Category(), QString::fromLatin1(kFriendAcceptCommand),
                       AcceptSlots(ContactID, enabled, AccountID, UserID));
  // A failed send gives the same result as a reply without "OK": neither Done nor Accepted.
  return result ? ReadAcceptReply(*result) : TAcceptOutcome{};
}

bool CancelRelationRequest(core::TServerObject& server, qint64 ContactID) {
  const core::RequestResult result = core::SendLogged(
      server, Category(), QString::fromLatin1(kFriendCancelCommand), CancelSlots(ContactID));
  // This command confirms in slot 0, whereas UpdateRelationStatus() looks for its "OK" in slot 1.
  // The result is tested first because it can only be read when a reply came.
  return result && result->Text(0) == QStringLiteral("OK");
}

bool UpdateRelationStatus(core::TServerObject& server, qint64 ContactID, bool enabled,
                          qint64 UserID) {
  const core::RequestResult result =
      core::SendLogged(server, Category(), QString::fromLatin1(kFriendStatusCommand),
                       StatusUpdateSlots(ContactID, enabled, UserID));
  return result && result->Text(1) == QStringLiteral("OK");
}

// Three outcomes are possible: no reply (Answered false), refused (Answered true, Sent false, with
// the server's message) and sent (both true, message empty).
TFriendRequestOutcome SendFriendRequest(core::TServerObject& server, const TFriendRequest& request,
                                        qint64 AccountID) {
  const core::RequestResult result =
      core::SendLogged(server, Category(), QString::fromLatin1(kFriendRequestCommand),
                       FriendRequestSlots(request, AccountID));
  return result ? ReadFriendRequestReply(*result) : TFriendRequestOutcome{};
}

}  // namespace zr::social::relations
