// Groups and their members: a page's groups, a group's infos, editor and
// header, its members page by page, joining, accepting, the members' details,
// and the groups suggested.
#include <utility>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::Columns;
using social::CountedList;
using social::IdOf;
using social::Stamp;

constexpr int kGroupMembersPage = 8;
constexpr int kSuggestedGroups = 50;
// The header shows ten faces: three founders, two of the board, five members;
// the rest of each category is told as a count. Its founders are the group's
// administrators: the founders' count opens the members list on them.
constexpr int kHeaderFaces[] = {3, 2, 5};
const char* const kCategoryStatus[] = {"admin", "board", "member"};

// In the group (not only asking or invited).
const char* const kIn = "m.status IN ('admin', 'board', 'member')";
// A member's title text is its index's: one title wherever it shows.
const char* const kTitleJoin = "LEFT JOIN member_titles t ON t.id = m.title_id";

QString MembershipOf(DemoModel& model, qint64 group, qint64 user) {
  return model
      .Value(QStringLiteral("SELECT status FROM memberships WHERE group_id = ? AND user = ?"),
             {group, user})
      .toString();
}

// Whether the user `viewer` may see the group's members and publications.
bool SeesGroup(DemoModel& model, qint64 group, qint64 viewer) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM social_groups g WHERE g.id = ? AND ") +
                         social::GroupSeen("g.id", social::kAccountOfUser),
                     {group, viewer}) > 0;
}

// Request: 0 the page's account, 1 its user, 2 the viewer. Reply: 0 the
// rows, columns 1 to 24 (id, name, description, type), 25 the rows. A secret
// group shows only to the viewers inside it.
ModelAnswer GroupList(DemoModel& model, const QStringList& s) {
  qint64 user = IdOf(s.value(1));
  if (user == 0)
    user = model
               .Value(QStringLiteral("SELECT MIN(id) FROM users WHERE account = ?"),
                      {IdOf(s.value(0))})
               .toLongLong();
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT ") +
          Columns({{1, "g.id"}, {2, "g.name"}, {3, "g.description"}, {4, "g.type"}}, 1, 24) +
          QStringLiteral(" FROM social_groups g JOIN memberships m ON m.group_id = g.id WHERE "
                         "m.user = ? AND ") +
          QString::fromLatin1(kIn) + QStringLiteral(" AND ") +
          social::GroupSeen("g.id", social::kAccountOfUser) + QStringLiteral(" ORDER BY g.id"),
      {user, IdOf(s.value(2))});
  return {CountedList(rows, 24) << QString::number(rows.size()), {0, 1, 2}};
}

// Request: 0 the group, 1 the viewer. Reply: name, description, type, members,
// 1 when the viewer administers it, its founder. An outsider of a secret group
// is told of no member, the founder among them.
ModelAnswer GroupInfos(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "SELECT g.name, g.description, g.type, (SELECT COUNT(*) FROM memberships m WHERE "
          "m.group_id = g.id AND ") +
          QString::fromLatin1(kIn) +
          QStringLiteral(
              "), (SELECT COUNT(*) FROM memberships m WHERE m.group_id = g.id AND m.user = ? AND "
              "m.status = 'admin'), g.owner_user FROM social_groups g WHERE g.id = ?"),
      {IdOf(s.value(1)), IdOf(s.value(0))});
  if (rows.isEmpty()) return {QStringList(6), {0, 1}};
  QStringList reply;
  for (const QVariant& value : rows[0]) reply << PlatformText(value);
  if (!SeesGroup(model, IdOf(s.value(0)), IdOf(s.value(1))))
    reply[3] = reply[5] = QStringLiteral("0");
  return {reply, {0, 1}};
}

// Request: 0 the group. Reply: name, description, type, block access, kind,
// then 17 "OK" (or "NO" for no such group).
ModelAnswer GroupLoad(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "SELECT name, description, type, block_access, kind FROM social_groups WHERE id = ?"),
      {IdOf(s.value(0))});
  QStringList reply(18);
  if (rows.isEmpty()) {
    reply[17] = QStringLiteral("NO");
    return {reply, {0}};
  }
  for (int i = 0; i < 5; ++i) reply[i] = PlatformText(rows[0][i]);
  reply[17] = QStringLiteral("OK");
  return {reply, {0}};
}

// Request: 0 the group (0 a new one), 2 the user saving, 3 the name, 4 the
// description, 5 the type, 7 the users asked in ("2101,2102"), 8 "1" block
// access, 9 the kind.
ModelAnswer GroupSave(DemoModel& model, const QStringList& s) {
  const qint64 group = IdOf(s.value(0));
  const qint64 user = IdOf(s.value(2));
  const QString name = s.value(3).trimmed();
  bool typed = false;
  const int type = s.value(5).toInt(&typed);
  const QVector<int> keys{0, 2, 3, 4, 5, 7, 8, 9};
  if (name.isEmpty()) return {Refused(QStringLiteral("The group needs a name.")), keys};
  if (!typed || type < 0 || type > 2)
    return {Refused(QStringLiteral("Choose who may see the group.")), keys};
  if (!UserExists(model, user)) return {Refused(QStringLiteral("Unknown user.")), keys};
  const QVariantList fields{name, s.value(4).trimmed(), type, s.value(8) == u"1" ? 1 : 0,
                            s.value(9).toInt() == 1 ? 1 : 0};
  qint64 saved = group;
  if (group != 0) {
    if (MembershipOf(model, group, user) != u"admin")
      return {Refused(QStringLiteral("Only its administrators change a group.")), keys};
    model.Exec(
        QStringLiteral(
            "UPDATE social_groups SET name = ?, description = ?, type = ?, block_access = ?, "
            "kind = ? WHERE id = ?"),
        fields + QVariantList{group});
  } else {
    model.Exec(
        QStringLiteral(
            "INSERT INTO social_groups (name, description, type, block_access, kind, owner_user, "
            "launched) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        fields + QVariantList{user, model.Today().toString(Qt::ISODate)});
    saved = model.LastId();
    model.Exec(QStringLiteral("INSERT INTO memberships (group_id, user, status, title_id, at) "
                              "VALUES (?, ?, 'admin', 1, ?)"),
               {saved, user, Stamp(model)});
  }
  for (const QVariant& member : social::IdList(s.value(7)))
    model.Exec(QStringLiteral(
                   "INSERT OR IGNORE INTO memberships (group_id, user, status, at) SELECT ?, id, "
                   "'invited', ? FROM users WHERE id = ?"),
               {saved, Stamp(model), member});
  return {{QStringLiteral("OK"), QStringLiteral("Group saved")}, keys};
}

// The members' columns 2 to 14 of the members list (and 5 to 18 of the header).
const char* const kMemberStatusRank =
    "CASE m.status WHEN 'admin' THEN 0 WHEN 'board' THEN 1 WHEN 'member' THEN 2 WHEN 'pending' "
    "THEN 3 ELSE 4 END";

// Request: 0 the group, 1 the viewer, 2 the kind (0 all, 1 members, 2 board,
// 3 administrators), 3 the status (0 all, 1 asking, 2 in), 4 a name searched,
// 10 the page (-1 the first). Reply: 0 the rows, columns 2 to 14, 24 the
// pages; none for an outsider of a secret group.
ModelAnswer GroupMembers(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 10};
  if (!SeesGroup(model, IdOf(s.value(0)), IdOf(s.value(1))))
    return {CountedList({}, 23) << QStringLiteral("0") << QString(), keys};
  static const char* const kinds[] = {nullptr, "member", "board", "admin"};
  const int kind = s.value(2).toInt();
  const int status = s.value(3).toInt();
  QString where = QStringLiteral(
      "m.group_id = ? AND instr(lower(COALESCE(a.name, u.name)), lower(COALESCE(?, ''))) > 0");
  QVariantList values{IdOf(s.value(0)), s.value(4).trimmed()};
  if (kind >= 1 && kind <= 3) {
    where += QStringLiteral(" AND m.status = ?");
    values << QString::fromLatin1(kinds[kind]);
  }
  if (status == 1) where += QStringLiteral(" AND m.status IN ('pending', 'invited')");
  if (status == 2) where += QStringLiteral(" AND ") + QString::fromLatin1(kIn);
  const ModelRows all =
      model.Rows(QStringLiteral("SELECT ") +
                     Columns({{2, "u.account"},
                              {3, "u.id"},
                              {4, "t.name"},
                              {5, "u.picture"},
                              {6, "a.picture"},
                              {7, "COALESCE(a.name, u.name)"},
                              {8, "m.status = 'admin'"},
                              {9, "m.title_id"},
                              {10, "m.disabled"},
                              {11, "0"},
                              {12, kIn},
                              {13, "0"},
                              {14, "u.gender"}},
                             1, 23) +
                     QStringLiteral(" FROM memberships m JOIN users u ON u.id = m.user LEFT JOIN "
                                    "accounts a ON a.id = u.account ") +
                     QString::fromLatin1(kTitleJoin) + QStringLiteral(" WHERE ") + where +
                     QStringLiteral(" ORDER BY ") + QString::fromLatin1(kMemberStatusRank) +
                     QStringLiteral(", m.id"),
                 values);
  const ModelRows page = PageOf(all, std::max(1, s.value(10).toInt()), kGroupMembersPage);
  QStringList reply = CountedList(page, 23);
  reply << QString::number(PageCount(all.size(), kGroupMembersPage)) << QString();
  return {reply, keys};
}

// Request: 0 the group, 1 the viewer. Reply: 0 the lines, on the first line 1
// to 3 "shown,total" of founders, board and members, 13 the name, 14 the
// description, 15 the viewer is in it, 16 the type, 17 the launch; each line
// a member: columns 5 to 12 and 18. An outsider of a secret group sees no
// member.
ModelAnswer GroupHeader(DemoModel& model, const QStringList& s) {
  const qint64 group = IdOf(s.value(0));
  const ModelRows found =
      model.Rows(QStringLiteral("SELECT g.name, g.description, (SELECT COUNT(*) FROM memberships m "
                                "WHERE m.group_id = g.id "
                                "AND m.user = ? AND ") +
                     QString::fromLatin1(kIn) +
                     QStringLiteral("), g.type, g.launched FROM social_groups g WHERE g.id = ?"),
                 {IdOf(s.value(1)), group});
  if (found.isEmpty()) return {CountedList({}, 32), {0, 1}};
  const bool seen = SeesGroup(model, group, IdOf(s.value(1)));
  ModelRows lines;
  QStringList counts(3, QStringLiteral("0,0"));
  for (int category = 0; category < 3 && seen; ++category) {
    const ModelRows faces = model.Rows(
        QStringLiteral("SELECT ") +
            Columns({{5, "u.account"},
                     {6, "u.id"},
                     {7, "t.name"},
                     {8, "m.status = 'admin'"},
                     {9, "m.title_id"},
                     {10, "u.picture"},
                     {11, "a.picture"},
                     {12, "COALESCE(a.name, u.name)"},
                     {18, "u.gender"}},
                    1, 32) +
            QStringLiteral(
                " FROM memberships m JOIN users u ON u.id = m.user LEFT JOIN accounts a ON "
                "a.id = u.account ") +
            QString::fromLatin1(kTitleJoin) +
            QStringLiteral(" WHERE m.group_id = ? AND m.status = ? ORDER BY m.id"),
        {group, QString::fromLatin1(kCategoryStatus[category])});
    const int shown = std::min<int>(kHeaderFaces[category], faces.size());
    counts[category] = QStringLiteral("%1,%2").arg(shown).arg(faces.size());
    lines += faces.mid(0, shown);
  }
  if (lines.isEmpty()) lines.append(ModelRow(32));
  // Values of the group itself ride on the first line.
  lines[0][0] = counts[0];
  lines[0][1] = counts[1];
  lines[0][2] = counts[2];
  for (int i = 0; i < 5; ++i) lines[0][12 + i] = found[0][i];
  return {CountedList(lines, 32), {0, 1}};
}

// Request: 0 the group, 1 the user joining or added, 2 its account, 3 the
// user adding ("0" when the user asks to join). Reply: "OK" and "1" when the
// join waits for an administrator.
ModelAnswer GroupMemberAdd(DemoModel& model, const QStringList& s) {
  const qint64 group = IdOf(s.value(0));
  const qint64 user = IdOf(s.value(1));
  const qint64 adder = IdOf(s.value(3));
  const QVector<int> keys{0, 1, 3};
  const QVariant type =
      model.Value(QStringLiteral("SELECT type FROM social_groups WHERE id = ?"), {group});
  if (!type.isValid() || !UserExists(model, user))
    return {Refused(QStringLiteral("No such group")), keys};
  const QString now = MembershipOf(model, group, user);
  if (now == u"pending") return {Refused(QStringLiteral("Request already sent")), keys};
  if (!now.isEmpty() && now != u"invited") return {Refused(QStringLiteral("Already member")), keys};
  QString status;
  if (adder != 0 && adder != user) {
    const QString adding = MembershipOf(model, group, adder);
    if (adding != u"admin" && adding != u"board" && adding != u"member")
      return {Refused(QStringLiteral("Only members add to a group")), keys};
    status = adding == u"admin" ? QStringLiteral("member") : QStringLiteral("invited");
  } else if (now == u"invited" || type.toInt() == 0) {
    status = QStringLiteral("member");
  } else if (type.toInt() == 1) {
    status = QStringLiteral("pending");
  } else {
    return {Refused(QStringLiteral("This group takes members by invitation only")), keys};
  }
  model.Exec(
      QStringLiteral(
          "INSERT INTO memberships (group_id, user, status, at) VALUES (?, ?, ?, ?) "
          "ON CONFLICT (group_id, user) DO UPDATE SET status = excluded.status, at = excluded.at"),
      {group, user, status, Stamp(model)});
  return {{QStringLiteral("OK"), status == u"pending" ? QStringLiteral("1") : QString()}, keys};
}

// Request: 0 the group, 1 and 3 the administrator and the user asking. The
// members window sends the administrator first, the notification centre's
// invitation row the user asking first: the memberships tell which is which.
ModelAnswer GroupAcceptMember(DemoModel& model, const QStringList& s) {
  const qint64 group = IdOf(s.value(0));
  qint64 admin = IdOf(s.value(1));
  qint64 user = IdOf(s.value(3));
  if (MembershipOf(model, group, admin) == u"pending") std::swap(admin, user);
  const QVector<int> keys{0, 1, 3};
  if (MembershipOf(model, group, admin) != u"admin")
    return {Refused(QStringLiteral("Only its administrators accept members")), keys};
  if (MembershipOf(model, group, user) != u"pending")
    return {Refused(QStringLiteral("No request to accept")), keys};
  model.Exec(
      QStringLiteral(
          "UPDATE memberships SET status = 'member', at = ? WHERE group_id = ? AND user = ?"),
      {Stamp(model), group, user});
  return {{QStringLiteral("OK")}, keys};
}

// Request: 0 the group, 1 the member, 2 the title, 3 "1" administrator, 4 "1"
// disabled. The founder stays an administrator.
ModelAnswer GroupMemberDetails(DemoModel& model, const QStringList& s) {
  const qint64 group = IdOf(s.value(0));
  const qint64 user = IdOf(s.value(1));
  const QVector<int> keys{0, 1, 2, 3, 4};
  const QString now = MembershipOf(model, group, user);
  if (now != u"admin" && now != u"board" && now != u"member")
    return {Refused(QStringLiteral("Not a member")), keys};
  const bool admin = s.value(3) == u"1";
  const bool founder =
      model.Count(
          QStringLiteral("SELECT COUNT(*) FROM social_groups WHERE id = ? AND owner_user = ?"),
          {group, user}) > 0;
  if (founder && (!admin || s.value(4) == u"1"))
    return {Refused(QStringLiteral("The founder stays administrator")), keys};
  bool numbered = false;
  const int title = s.value(2).toInt(&numbered);
  if (!numbered ||
      model.Count(QStringLiteral("SELECT COUNT(*) FROM member_titles WHERE id = ?"), {title}) == 0)
    return {Refused(QStringLiteral("Unknown title")), keys};
  const QString status = admin             ? QStringLiteral("admin")
                         : now == u"admin" ? QStringLiteral("member")
                                           : now;
  model.Exec(QStringLiteral("UPDATE memberships SET status = ?, title_id = ?, disabled = ? WHERE "
                            "group_id = ? AND user = ?"),
             {status, title, s.value(4) == u"1" ? 1 : 0, group, user});
  return {{QStringLiteral("OK")}, keys};
}

// Request: 0 the user, 2 the groups shown ("84,85"), 3 the rows asked. Reply:
// 0 the rows, columns 1 to 11: name, description, members, some of them, id,
// actions. Never a group the user is in, asked or was invited to; never a
// secret one.
ModelAnswer GroupsSuggestion(DemoModel& model, const QStringList& s) {
  const QVariantList shown = social::IdList(s.value(2));
  const qint64 asked = IdOf(s.value(3));
  if (!UserExists(model, IdOf(s.value(0)))) return {CountedList({}, 11), {0, 2, 3}};
  QVariantList values{IdOf(s.value(0))};
  values += shown;
  values << (asked > 0 ? asked : kSuggestedGroups);
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT ") +
          Columns({{1, "g.name"},
                   {2, "g.description"},
                   {3,
                    "(SELECT COUNT(*) FROM memberships m WHERE m.group_id = g.id AND m.status IN "
                    "('admin', "
                    "'board', 'member'))"},
                   {4,
                    "(SELECT group_concat(user, ',') FROM (SELECT user FROM memberships m WHERE "
                    "m.group_id = "
                    "g.id AND m.status IN ('admin', 'board', 'member') ORDER BY m.id LIMIT 5))"},
                   {5, "g.id"},
                   {6, "0"}},
                  1, 11) +
          QStringLiteral(" FROM social_groups g WHERE g.type <> 2 AND g.id NOT IN (SELECT group_id "
                         "FROM memberships "
                         "WHERE user = ?) AND g.id NOT IN (") +
          social::Marks(shown.size()) + QStringLiteral(") ORDER BY g.id LIMIT ?"),
      values);
  return {CountedList(rows, 11), {0, 2, 3}};
}

}  // namespace

void RegisterGroupCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_GROUP_LIST"), {GroupList, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_INFOS"), {GroupInfos, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_LOAD"), {GroupLoad, {0}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_SAVE"), {GroupSave, {0, 2, 3, 4, 5, 7, 8, 9}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_MEMBERS_LIST"),
                  {GroupMembers, {0, 1, 2, 3, 4, 10}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_MEMBERS_LIST_HEADER"), {GroupHeader, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_MEMBER_ADD"), {GroupMemberAdd, {0, 1, 3}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_ACCEPT_MEMBER"), {GroupAcceptMember, {0, 1, 3}});
  commands.insert(QStringLiteral("ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS"),
                  {GroupMemberDetails, {0, 1, 2, 3, 4}});
  commands.insert(QStringLiteral("GET_RELATIONS_GROUPS_SUGGESTION"), {GroupsSuggestion, {0, 2, 3}});
}

}  // namespace zr::sim
