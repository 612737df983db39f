// Relation lists with the session's accepted and cancelled requests.
#include "tools/platform-sim/SessionRelations.h"

#include <algorithm>

namespace zr::sim {
namespace {

const QString kRelationsList = QStringLiteral("GET_RELATIONS_CONTACTS_LIST");
const QString kRelationAccept = QStringLiteral("ZR_MESSENGER_USERS_FRIEND_ACCEPT");
const QString kRelationCancel = QStringLiteral("ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL");

// The list reply: slot 0 rows, columns 1 to 29 (the relations window reads 1 to 20).
enum RelationColumn {
  RelationId = 1,
  RelationUser = 2,
  RelationOnline = 8,
  RelationInfo = 9,
  RelationDirection = 10,
  RelationLeft = 11,
  RelationRight = 12,
  RelationSeen = 17,
  RelationKind = 18
};
// The count is in slot 0 and the columns run from 1 to 29, which makes a page of 30 slots.
ColumnLayout RelationLayout() {
  ColumnLayout layout{0, {}, 30};
  for (int column = 1; column < 30; ++column) layout.columns.push_back(column);
  return layout;
}
const ColumnLayout kRelationLayout = RelationLayout();

// Request slots: 0 the user whose lists, 1 "1" for the confirmed list, 4 the
// invitations already shown, 5 "1" for the invitation count, 7 "2" for the invitations.
constexpr int kRelationOwner = 0;
constexpr int kInvitationOffset = 4;
bool ConfirmedAsked(const QStringList& s) {
  return s.value(1) == u"1";
}
bool InvitationCountAsked(const QStringList& s) {
  return s.value(5) == u"1";
}
bool InvitationsAsked(const QStringList& s) {
  return s.value(7) == u"2";
}
// Group requests are told apart because answering one must not hide other rows of the same user.
bool GroupRequestRow(const Row& row) {
  return row.value(RelationKind) == u"2";
}

}  // namespace

void Relations::Register(SessionHandlers& handlers) {
  handlers.insert(kRelationsList, Bound(this, &Relations::List));
  handlers.insert(kRelationAccept, Bound(this, &Relations::Accept));
  handlers.insert(kRelationCancel, Bound(this, &Relations::Cancel));
}

// Keeps each row under its request id, with the user whose list showed it. Accept and Cancel
// receive only the request id and find the owner here. The first sighting wins.
void Relations::Remember(const QString& owner, const QStringList& reply) {
  for (int row = 0; row < RowCount(reply, kRelationLayout); ++row) {
    const Row cells = RowAt(reply, kRelationLayout, row);
    const QString request = cells.value(RelationId);
    if (!requests_.contains(request)) requests_.insert(request, {owner, cells});
  }
}

// Records an answer for the request's owner. Callers check first that the request is known.
// Creating the owner's entry is also what makes List stop passing the demo's lists through.
void Relations::Answered(const QString& request, bool accepted) {
  const Request found = requests_.value(request);
  Owner& owner = owners_[found.owner];
  owner.requests.insert(request);
  // A group request is hidden by its id alone and adds no confirmed relation.
  if (GroupRequestRow(found.row)) return;
  owner.users.insert(found.row.value(RelationUser));
  if (!accepted) return;
  // The confirmed row starts as a copy of the request's row, so the user's other columns carry
  // over, and only the columns set below change.
  Row relation = found.row;
  for (int column : {RelationOnline, RelationLeft, RelationRight})
    relation[column] = QStringLiteral("0");
  relation[RelationInfo] = QString();
  relation[RelationDirection] = QStringLiteral("2");
  relation[RelationSeen] = QStringLiteral("1");
  owner.accepted.insert(owner.accepted.begin(), std::move(relation));
}

// Slots 0 the request, 3 the user answering; the demo's reply decides.
Relations::Answer Relations::Accept(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:relation-accept");
  if (!requests_.contains(s.value(0)))
    return SessionAnswer{{QStringLiteral("0"), QStringLiteral("NO")}, rule, {0}};
  const QStringList decided = demo(kRelationAccept, s).value_or(QStringList());
  // The verdict is in slot 1. Without a demo reply the list is empty, so the request stays
  // pending.
  if (decided.value(1) == u"OK") Answered(s.value(0), true);
  return SessionAnswer{decided, rule, {0}};
}

Relations::Answer Relations::Cancel(const QStringList& s, const DemoAnswer& demo) {
  if (!requests_.contains(s.value(0))) return std::nullopt;
  const QStringList decided = demo(kRelationCancel, s).value_or(QStringList());
  // A known request is taken off the lists whatever the demo replies.
  Answered(s.value(0), false);
  return SessionAnswer{decided, QStringLiteral("session:relation-cancel"), {0}};
}

std::vector<Row> Relations::AllRows(const QStringList& s, const Owner& owner,
                                    const DemoAnswer& demo) const {
  std::vector<Row> rows;
  QStringList ask = s;
  // A paged list is read page by page until a page brings nothing new.
  for (int page = 0; page < 100; ++page) {
    // The next offset is the number of rows read so far. Answered rows are removed only after the
    // loop, so this stays in step with the demo's own count.
    if (InvitationsAsked(s)) ask[kInvitationOffset] = QString::number(rows.size());
    const QStringList reply = demo(kRelationsList, ask).value_or(QStringList());
    const int count = RowCount(reply, kRelationLayout);
    for (int row = 0; row < count; ++row) rows.push_back(RowAt(reply, kRelationLayout, row));
    // Only invitations are paged; the other lists are complete after one read.
    if (!InvitationsAsked(s) || count == 0) break;
  }
  // A row goes when its request was answered, or when its user's relation request was, which
  // catches the same person listed under another id. Accepted relations are then put on top of the
  // confirmed list.
  std::erase_if(rows, [&owner](const Row& row) {
    return owner.requests.contains(row.value(RelationId)) ||
           (!GroupRequestRow(row) && owner.users.contains(row.value(RelationUser)));
  });
  if (ConfirmedAsked(s)) rows.insert(rows.begin(), owner.accepted.begin(), owner.accepted.end());
  return rows;
}

// Lists that no answer changed are the demo's own.
Relations::Answer Relations::List(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:relations");
  const QString owner = s.value(kRelationOwner);
  // Rows are remembered before the check for changes, because a request must be known from a list
  // before it can be accepted. A count reply is left out, as it is not a list of rows.
  if (!InvitationCountAsked(s))
    if (const auto reply = demo(kRelationsList, s)) Remember(owner, *reply);
  const auto changed = owners_.constFind(owner);
  if (changed == owners_.cend() || (InvitationsAsked(s) && s.value(6) != u"0")) return std::nullopt;
  if (InvitationCountAsked(s)) {
    // Turns the count request into one for the invitations themselves, so that both can be
    // measured over the same list.
    QStringList ask = s;
    ask[5] = QString();
    ask[7] = QStringLiteral("2");
    ask[6] = QStringLiteral("0");
    // The demo's count less the invitations answered since.
    const qsizetype answered = qsizetype(AllRows(ask, Owner{}, demo).size()) -
                               qsizetype(AllRows(ask, *changed, demo).size());
    QStringList count = demo(kRelationsList, s).value_or(QStringList{QStringLiteral("OK")});
    count.resize(std::max<qsizetype>(count.size(), 2));
    // If the demo counts 5 and the list shrinks from 4 rows to 3 through the answers, 1 is taken
    // off and 4 remains. The result doesn't go below 0.
    count[1] = QString::number(std::max<qsizetype>(0, count[1].toLongLong() - answered));
    return SessionAnswer{count, rule, {0, 5}};
  }
  const std::vector<Row> rows = AllRows(s, *changed, demo);
  QStringList reply = EmptyPage(kRelationLayout);
  if (!InvitationsAsked(s)) {
    PrependRows(reply, kRelationLayout, rows);
    return SessionAnswer{reply, rule, {0, 1, 7}};
  }
  // The demo's first page tells the page size, at least 1. The filtered list is then cut anew, so
  // answered invitations leave no short pages in the middle.
  QStringList first = s;
  first[kInvitationOffset] = QStringLiteral("0");
  const int size =
      std::max(1, RowCount(demo(kRelationsList, first).value_or(QStringList()), kRelationLayout));
  // With 7 rows, a size of 3 and an offset of 6, the page runs from 6 to 7 and holds one row. An
  // offset past the end gives an empty page.
  const qsizetype from =
      std::clamp<qsizetype>(s.value(kInvitationOffset).toLongLong(), 0, rows.size());
  const qsizetype to = std::min<qsizetype>(from + size, rows.size());
  PrependRows(reply, kRelationLayout, {rows.begin() + from, rows.begin() + to});
  return SessionAnswer{reply, rule, {0, 4, 7}};
}

}  // namespace zr::sim
