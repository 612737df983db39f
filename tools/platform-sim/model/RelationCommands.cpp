// The relations between users: the lists (related, pending, invitations),
// the requests and their answers, relations in common, subscriptions, the
// people suggested, the linked sign-ins and the documents' receiver.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::Columns;
using social::CountedList;
using social::IdOf;

// Three a page: the notification centre brings the rest with "More".
constexpr int kInvitationsPage = 3;
// The row limit for suggestions when slot 5 gives no positive number; asking for 10 gives at most
// 10 rows instead.
constexpr int kSuggestedPeople = 50;

// The other end of relation r for the user `me`.
const QString kOther =
    QStringLiteral("CASE WHEN r.from_user = me.id THEN r.to_user ELSE r.from_user END");

// Request: 0 the user, 1 "1" related / "0" pending, 4 the invitations shown,
// 5 "1" the invitations' count, 6 the newest invitation shown, 7 "2" the
// invitations. Reply: 0 the rows, then columns 1 to 29 (20 for invitations).
ModelAnswer RelationsList(DemoModel& model, const QStringList& s) {
  // Bound once, as the one row of the CTE `me` that the statements below open with. Joining `me`
  // lets the SQL, including kOther, use me.id repeatedly without another placeholder.
  const qint64 me = IdOf(s.value(0));
  // Two sources share one shape here: pending relations in which the user is either end, and
  // pending memberships of groups the user administers. UNION ALL matches columns by position, so
  // both halves must yield the twenty that inv names c1 to c20, in the same order. c18 tells them
  // apart, 1 for a relation and 2 for a group, with the group's id in c19. In c10, 1 marks a
  // request the user sent and 2 one that awaits the user; a sent one counts as seen in c17.
  const QString invitations =
      QStringLiteral(
          "WITH me(id) AS (SELECT ?), inv(c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, "
          "c12, c13, c14, c15, c16, c17, c18, c19, c20) AS (SELECT ") +
      Columns({{1, "r.id"},
               {2, "u.id"},
               {7, "u.account"},
               {9,
                "CASE WHEN r.from_user = me.id THEN 'Your relation request' "
                "ELSE 'Wants to join your relations' END"},
               {10, "CASE WHEN r.from_user = me.id THEN 1 ELSE 2 END"},
               {13, "u.picture"},
               {14, "a.picture"},
               {15, "COALESCE(a.name, u.name)"},
               {16, "r.at"},
               {17, "CASE WHEN r.from_user = me.id THEN 1 ELSE r.seen END"},
               {18, "1"},
               {19, "0"},
               {20, "u.gender"}},
              1, 20) +
      QStringLiteral(" FROM relations r JOIN me JOIN users u ON u.id = ") + kOther +
      QStringLiteral(
          " LEFT JOIN accounts a ON a.id = u.account "
          "WHERE r.status = 'pending' AND me.id IN (r.from_user, r.to_user) "
          "UNION ALL SELECT ") +
      Columns({{1, "m.id"},
               {2, "u.id"},
               {7, "u.account"},
               {9, "'Asks to join the group ' || g.name"},
               {10, "2"},
               {13, "u.picture"},
               {14, "a.picture"},
               {15, "COALESCE(a.name, u.name)"},
               {16, "m.at"},
               {17, "0"},
               {18, "2"},
               {19, "g.id"},
               {20, "u.gender"}},
              1, 20) +
      // A request to join a group goes to the group's administrators.
      QStringLiteral(
          " FROM memberships m JOIN me JOIN social_groups g ON g.id = m.group_id "
          "JOIN users u ON u.id = m.user LEFT JOIN accounts a ON a.id = u.account "
          "WHERE m.status = 'pending' AND EXISTS (SELECT 1 FROM memberships x WHERE "
          "x.group_id = g.id AND x.user = me.id AND x.status = 'admin')) ");
  // Tested before slot 7, so a request that sets both gets only the count. The number covers the
  // user's own unanswered requests as well as those received and the group ones.
  if (s.value(5) == u"1") {
    const qint64 count =
        model.Count(invitations + QStringLiteral("SELECT COUNT(*) FROM inv"), {me});
    return {{QStringLiteral("OK"), QString::number(count)}, {0, 1, 5}};
  }
  // The text of `invitations` ends after the CTE, so each branch adds its own final SELECT over
  // inv.
  if (s.value(7) == u"2") {
    // Newer than the newest shown: rows made after it have greater ids.
    const qint64 newer = IdOf(s.value(6));
    // Slots 4 and 6 are two ways to move through the list. With slot 6 at 0 the filter is off and
    // slot 4 is the offset: 3 already shown gives rows 4 to 6. With slot 6 at 40 only rows with c1
    // above 40 remain and the offset must be 0, since the rows already shown are filtered out and
    // skipping again would lose new ones. `newer` is bound twice, for the test against 0 and for
    // the comparison.
    const ModelRows rows = model.Rows(
        invitations +
            QStringLiteral("SELECT * FROM inv WHERE ? = 0 OR c1 > ? ORDER BY c16 DESC, c1 "
                           "LIMIT ? OFFSET ?"),
        {me, newer, newer, kInvitationsPage, newer ? 0 : std::max<qint64>(0, IdOf(s.value(4)))});
    return {CountedList(rows, 20), {0, 1, 4, 6, 7}};
  }
  // Any value but "1", a missing slot included, selects the pending relations.
  const bool related = s.value(1) == u"1";
  // One statement serves both lists, as only the bound status differs. The LEFT JOIN keeps people
  // whose user row has no matching account; column 15 then falls back to the user's own name.
  // Group requests don't appear here, so columns 18 and 19 are fixed at 1 and 0.
  const ModelRows rows =
      model.Rows(QStringLiteral("WITH me(id) AS (SELECT ?) SELECT ") +
                     Columns({{1, "r.id"},
                              {2, "u.id"},
                              {6, "CASE r.status WHEN 'related' THEN 1 ELSE 0 END"},
                              {7, "u.account"},
                              {8, "u.online"},
                              {9, "r.text"},
                              {10, "CASE WHEN r.from_user = me.id THEN 1 ELSE 2 END"},
                              {11, "r.from_disabled"},
                              {12, "r.to_disabled"},
                              {13, "u.picture"},
                              {14, "a.picture"},
                              {15, "COALESCE(a.name, u.name)"},
                              {16, "r.at"},
                              {17, "r.seen"},
                              {18, "1"},
                              {19, "0"},
                              {20, "u.gender"}},
                             1, 29) +
                     QStringLiteral(" FROM relations r JOIN me JOIN users u ON u.id = ") + kOther +
                     QStringLiteral(" LEFT JOIN accounts a ON a.id = u.account "
                                    "WHERE r.status = ? AND me.id IN (r.from_user, r.to_user) "
                                    "ORDER BY r.at DESC, r.id"),
                 {me, related ? QStringLiteral("related") : QStringLiteral("pending")});
  // The 29 must equal the upper bound given to Columns above, as the invitations' 20 does in its
  // branch.
  return {CountedList(rows, 29), {0, 1}};
}

// Request: 0 the request (or the person suggested), 1 "1" enabled, 3 the
// user answering. Reply: 0 "1" related, 1 "OK" done.
ModelAnswer RelationAccept(DemoModel& model, const QStringList& s) {
  // The same number is tried first as a relation's id and, only if no relation has it, as a user's
  // id. A number that fits both is therefore taken as the relation.
  const qint64 id = IdOf(s.value(0));
  const qint64 user = IdOf(s.value(3));
  const QStringList refused{QStringLiteral("0"), QStringLiteral("NO")};
  // Columns are read by index below: 0 from_user, 1 to_user, 2 status.
  const ModelRows edge = model.Rows(
      QStringLiteral("SELECT from_user, to_user, status FROM relations WHERE id = ?"), {id});
  if (!edge.isEmpty()) {
    // Only the user who was asked can accept, and only once: the sender, a third user or a second
    // accept gets "0" and "NO", and the row stays as it was.
    if (edge[0][2].toString() != u"pending" || edge[0][1].toLongLong() != user)
      return {refused, {0, 3}};
    // The answering user is the to_user, hence to_disabled. Only "0" in slot 1 sets it to 1; an
    // empty slot leaves the relation enabled. Renewing `at` moves the relation to the top of the
    // related list, which sorts by that column, newest first.
    model.Exec(QStringLiteral("UPDATE relations SET status = 'related', to_disabled = ?, seen = 1, "
                              "at = ? WHERE id = ?"),
               {s.value(1) == u"0" ? 1 : 0, social::Stamp(model), id});
    return {{QStringLiteral("1"), QStringLiteral("OK")}, {0, 1, 3}};
  }
  // A suggestion's row carries the person: accepting it asks them.
  if (!UserExists(model, id) || !UserExists(model, user) || id == user ||
      model.Count(
          QStringLiteral("SELECT COUNT(*) FROM relations WHERE (from_user = ? AND to_user = ?) "
                         "OR (from_user = ? AND to_user = ?)"),
          {user, id, id, user}) > 0)
    return {refused, {0, 3}};
  // The accepting user becomes from_user, so the suggested person is the one who can answer,
  // through the check on to_user above. The count before this looked in both directions, so no
  // second row is made for a pair that already has one.
  model.Exec(
      QStringLiteral(
          "INSERT INTO relations (from_user, to_user, status, at) VALUES (?, ?, 'pending', ?)"),
      {user, id, social::Stamp(model)});
  // "0" with "OK" means the step succeeded but the two are not related yet; the new row is still
  // pending.
  return {{QStringLiteral("0"), QStringLiteral("OK")}, {0, 3}};
}

// Request: 0 the request. Reply: "OK" when it was waiting.
ModelAnswer RelationCancel(DemoModel& model, const QStringList& s) {
  const qint64 id = IdOf(s.value(0));
  // The status test protects accepted relations: the id of a related pair is refused here and
  // never reaches the DELETE.
  if (model.Count(
          QStringLiteral("SELECT COUNT(*) FROM relations WHERE id = ? AND status = 'pending'"),
          {id}) == 0)
    return {Refused(QStringLiteral("No such request")), {0}};
  model.Exec(QStringLiteral("DELETE FROM relations WHERE id = ?"), {id});
  return {{QStringLiteral("OK")}, {0}};
}

// Request: 0 the relation, 1 "1" disabled, 2 the user whose side it is.
// Reply: 1 "OK" when changed.
ModelAnswer RelationStatus(DemoModel& model, const QStringList& s) {
  const qint64 id = IdOf(s.value(0));
  const qint64 user = IdOf(s.value(2));
  const int disabled = s.value(1) == u"1" ? 1 : 0;
  // The && makes the UPDATE run only when the relation is accepted and the user is one of its
  // ends. Each CASE then writes only that user's side: for a relation from 2 to 5, user 5 with "1"
  // sets to_disabled to 1 and leaves from_disabled alone.
  const bool changed =
      model.Count(
          QStringLiteral("SELECT COUNT(*) FROM relations WHERE id = ? AND status = 'related' "
                         "AND ? IN (from_user, to_user)"),
          {id, user}) > 0 &&
      model.Exec(
          QStringLiteral("UPDATE relations SET from_disabled = CASE WHEN from_user = ? THEN ? "
                         "ELSE from_disabled END, to_disabled = CASE WHEN to_user = ? THEN ? "
                         "ELSE to_disabled END WHERE id = ?"),
          {user, disabled, user, disabled, id});
  if (!changed) return {{QStringLiteral("0"), QStringLiteral("NO")}, {0, 1, 2}};
  return {{QStringLiteral("1"), QStringLiteral("OK")}, {0, 1, 2}};
}

// Request: 1 the user asking, 2 the user asked, 3 the covering text.
ModelAnswer RelationRequest(DemoModel& model, const QStringList& s) {
  const qint64 from = IdOf(s.value(1));
  const qint64 to = IdOf(s.value(2));
  const QVector<int> keys{1, 2, 3};
  if (!UserExists(model, from) || !UserExists(model, to) || from == to)
    return {Refused(QStringLiteral("Unknown user")), keys};
  // Looked up in both directions, so if 2 has already asked 5, a request from 5 to 2 is refused as
  // sent too. With no row the value is invalid and its text empty, and neither refusal below
  // applies.
  const QVariant status = model.Value(
      QStringLiteral("SELECT status FROM relations WHERE (from_user = ? AND to_user = ?) OR "
                     "(from_user = ? AND to_user = ?)"),
      {from, to, to, from});
  if (status.toString() == u"related") return {Refused(QStringLiteral("Already related")), keys};
  if (status.toString() == u"pending")
    return {Refused(QStringLiteral("Request already sent")), keys};
  // Reached with a row only when its status is neither related nor pending. The old row goes
  // first, whichever way it pointed, so that the INSERT leaves the pair with one row.
  if (status.isValid())
    model.Exec(QStringLiteral("DELETE FROM relations WHERE (from_user = ? AND to_user = ?) OR "
                              "(from_user = ? AND to_user = ?)"),
               {from, to, to, from});
  model.Exec(QStringLiteral("INSERT INTO relations (from_user, to_user, status, text, at) VALUES "
                            "(?, ?, 'pending', ?, ?)"),
             {from, to, s.value(3), social::Stamp(model)});
  return {{QStringLiteral("OK")}, keys};
}

// Request: 0 the viewer, 1 the page's user. Reply: 0 "0" when the viewer may
// invite or subscribe, 1 the relations in common (a page: the viewer's
// relations who follow it), 2 those sent, columns 3 to 12, slot 11 the page's kind.
ModelAnswer RelationShip(DemoModel& model, const QStringList& s) {
  const qint64 viewer = IdOf(s.value(0));
  const qint64 page = IdOf(s.value(1));
  const QVector<int> keys{0, 1};
  // A user without an account still yields a row, with kind 0 and a null account that reads as 0.
  // An empty result therefore means the user doesn't exist.
  const ModelRows shown =
      model.Rows(QStringLiteral("SELECT u.account, COALESCE(a.kind, 0) FROM users u LEFT JOIN "
                                "accounts a ON a.id = u.account "
                                "WHERE u.id = ?"),
                 {page});
  if (shown.isEmpty() || !UserExists(model, viewer))
    return {{QStringLiteral("1"), QStringLiteral("No relationship")}, keys};
  if (viewer == page) return {{QStringLiteral("1"), QStringLiteral("Own page")}, keys};
  const qint64 account = shown[0][0].toLongLong();
  const int kind = shown[0][1].toInt();
  // Holds two placeholders, both for the same user, so each use of this text needs that user's id
  // twice in the bound values.
  const QString mine = QStringLiteral(
      "SELECT CASE WHEN r.from_user = ? THEN r.to_user ELSE r.from_user END AS user FROM relations "
      "r "
      "WHERE r.status = 'related' AND ? IN (r.from_user, r.to_user)");
  ModelRows common;
  // Kind 0 is treated as a person, where relations decide; any other kind goes by subscriptions to
  // the account. In both branches a "1" in slot 0 comes with the reason in slot 1.
  if (kind == 0) {
    const QString status =
        model
            .Value(QStringLiteral(
                       "SELECT status FROM relations WHERE (from_user = ? AND to_user = ?) OR "
                       "(from_user = ? AND to_user = ?)"),
                   {viewer, page, page, viewer})
            .toString();
    if (status == u"related")
      return {{QStringLiteral("1"), QStringLiteral("Already related")}, keys};
    if (status == u"pending")
      return {{QStringLiteral("1"), QStringLiteral("Request pending")}, keys};
    // The people in both users' relations: if the viewer is related to 2 and 3 and the page's user
    // to 3 and 4, only 3 is listed. The subquery appears twice, hence four values, the viewer's
    // pair before the page's.
    common = model.Rows(
        QStringLiteral(
            "SELECT u.id, u.picture, u.account, a.picture FROM users u LEFT JOIN accounts a ON "
            "a.id = u.account WHERE u.id IN (") +
            mine + QStringLiteral(") AND u.id IN (") + mine + QStringLiteral(") ORDER BY u.id"),
        {viewer, viewer, page, page});
  } else {
    if (model.Count(
            QStringLiteral("SELECT COUNT(*) FROM subscriptions WHERE user = ? AND account = ?"),
            {viewer, account}) > 0)
      return {{QStringLiteral("1"), QStringLiteral("Already subscribed")}, keys};
    // Here the second set is the account's subscribers, so one account id follows the viewer's
    // pair. The four columns match the other branch, as the reply is built once for both.
    common = model.Rows(
        QStringLiteral(
            "SELECT u.id, u.picture, u.account, a.picture FROM users u LEFT JOIN accounts a ON "
            "a.id = u.account WHERE u.id IN (") +
            mine +
            QStringLiteral(
                ") AND u.id IN (SELECT user FROM subscriptions WHERE account = ?) ORDER BY u.id"),
        {viewer, viewer, account});
  }
  // All the rows found are sent, so the total and the number sent are the same.
  const QString count = QString::number(common.size());
  QStringList reply{QStringLiteral("0"), count, count};
  reply += ListColumns(common, 4);
  // One backtick per row, so three people give three and none gives an empty string. It fills
  // slots 7 to 10 and 12, which keeps the kind at slot 11 after the three leading slots and the
  // four columns.
  const QString blank = QString(common.size(), u'`');
  reply << blank << blank << blank << blank << QString::number(kind) << blank;
  return {reply, keys};
}

// Request: 0 the user, 4 the people already shown ("2301,2302"), 5 the rows
// asked. Reply: 0 the rows, columns 1 to 20; a row's id is the person's user.
ModelAnswer PeopleSuggestion(DemoModel& model, const QStringList& s) {
  const qint64 me = IdOf(s.value(0));
  const QVariantList shown = social::IdList(s.value(4));
  const qint64 asked = IdOf(s.value(5));
  // An unknown user gets an empty list in the usual shape rather than a refusal.
  if (!UserExists(model, me)) return {CountedList({}, 20), {0, 4, 5}};
  // The order must follow the placeholders in the text: the user, the ids already shown, then the
  // limit. For "2301,2302" and 10 asked that is the user, 2301, 2302, 10, with Marks sized from
  // the same list. In the query, `known` starts with the user and adds relations of any status, so
  // it serves to exclude; `mine` holds accepted ones only and serves to count those in common.
  QVariantList values{me};
  values += shown;
  values << (asked > 0 ? asked : kSuggestedPeople);
  // People only, never the user, anyone already asked or related, nor a row shown.
  const ModelRows rows = model.Rows(
      QStringLiteral("WITH me(id) AS (SELECT ?), known(id) AS (SELECT id FROM me UNION SELECT ") +
          kOther +
          QStringLiteral(" FROM relations r JOIN me WHERE me.id IN (r.from_user, r.to_user)), "
                         "mine(id) AS (SELECT ") +
          kOther +
          QStringLiteral(
              " FROM relations r JOIN me WHERE r.status = 'related' AND me.id IN (r.from_user, "
              "r.to_user)) SELECT ") +
          Columns({{1, "u.id"},
                   {2, "u.id"},
                   {7, "u.account"},
                   {10, "common"},
                   {13, "u.picture"},
                   {14, "a.picture"},
                   {15, "a.name"},
                   {16, "u.gender"}},
                  1, 20) +
          // Relations in common: the person's relations that are the user's too.
          QStringLiteral(
              " FROM (SELECT u.*, (SELECT COUNT(*) FROM relations c WHERE c.status = 'related' "
              "AND u.id IN (c.from_user, c.to_user) AND (CASE WHEN c.from_user = u.id THEN "
              "c.to_user ELSE c.from_user END) IN (SELECT id FROM mine)) AS common FROM users u) u "
              "JOIN accounts a ON a.id = u.account WHERE a.kind = 0 "
              "AND u.id NOT IN (SELECT id FROM known) AND u.id NOT IN (") +
          social::Marks(shown.size()) + QStringLiteral(") ORDER BY common DESC, u.id LIMIT ?"),
      values);
  return {CountedList(rows, 20), {0, 4, 5}};
}

}  // namespace

// The numbers beside each handler are the request slots it can name in its answers, taken over all
// its branches. A handler that starts to use another slot needs it added in both places.
void RegisterRelationCommands(ModelCommands& commands) {
  // One command covers the three answers of RelationsList, so its slots are the union of theirs: 5
  // for the count, 4, 6 and 7 for the invitations.
  commands.insert(QStringLiteral("GET_RELATIONS_CONTACTS_LIST"),
                  {RelationsList, {0, 1, 4, 5, 6, 7}});
  // Also receives the acceptance of a suggested person, where slot 0 holds a user's id instead of
  // a relation's.
  commands.insert(QStringLiteral("ZR_MESSENGER_USERS_FRIEND_ACCEPT"), {RelationAccept, {0, 1, 3}});
  commands.insert(QStringLiteral("ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL"),
                  {RelationCancel, {0}});
  commands.insert(QStringLiteral("ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE"),
                  {RelationStatus, {0, 1, 2}});
  // Slots start at 1 because the handler doesn't read slot 0.
  commands.insert(QStringLiteral("ZR_MESSENGER_FRIEND_REQUEST"), {RelationRequest, {1, 2, 3}});
  commands.insert(QStringLiteral("GET_RELATIONS_SHIP"), {RelationShip, {0, 1}});
  commands.insert(QStringLiteral("GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION"),
                  {PeopleSuggestion, {0, 4, 5}});
}

}  // namespace zr::sim
