// The activity feed: a page's activities, a group's, one alone or the ones
// newer than those shown, each row built from the activity and the accounts,
// users, pictures, groups and products it names; posts written to it; the
// texts a share shows of an item.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::IdList;
using social::IdOf;
using social::Marks;

constexpr int kFeedPage = 5;
constexpr int kFeedColumns = 59;  // reply slots 2 to 60

// What the row names as its object, after the verb, for the rows whose text
// the client shows alone (a relation made, a page subscribed to or whose
// photo changed); the other rows, shares among them, have the client add the
// right-hand name.
const char* const kItemText =
    "CASE WHEN t.shared = 1 THEN t.verb "
    "WHEN t.type = 4 AND t.sub_type = 1 THEN t.verb || ' ' || COALESCE(iu.name, '') "
    "WHEN (t.type = 4 AND t.sub_type = 2) OR t.type = 5 THEN t.verb || ' ' || COALESCE(ia.name, "
    "'') "
    "ELSE t.verb END";

// The row of each activity, columns 2 to 60, read from the feed's items (a
// share shows the item it shares, with the sharer's words as its third
// text). The viewer (v) is the signed-in account: whether it follows the
// page and belongs to the group are its own.
const QString kFeedRow =
    QStringLiteral("SELECT t.id, t.account, t.user, ") + QLatin1String(kItemText) +
    QStringLiteral(
        ", t.type, t.item_account, "
        "CASE WHEN t.pictures = '' THEN 0 ELSE length(t.pictures) - "
        "length(replace(t.pictures, ',', '')) + 1 END, "
        "t.album, t.item_user, t.text, t.pictures, t.at, '', "
        "CASE WHEN t.product > 0 THEN t.product ELSE '' END, t.users, t.reference, t.shared, "
        "t.user, COALESCE(u.picture, 0), COALESCE(a.picture, 0), t.said, "
        "t.product, t.publication, COALESCE(u.name, a.name, ''), "
        "t.item_user, COALESCE(iu.picture, 0), COALESCE(iua.picture, 0), "
        "COALESCE(iu.name, ''), "
        "CASE WHEN t.item_account = v.account OR EXISTS (SELECT 1 FROM "
        "subscriptions s JOIN users su ON su.id = s.user WHERE su.account = "
        "v.account AND s.account = t.item_account) THEN 1 ELSE 0 END, "
        "t.sub_type, t.grp, COALESCE(g.name, ''), 0, 0, 0, '', 0, 0, "
        "t.visibility, COALESCE(u.gender, 1), COALESCE(iu.gender, 1), "
        "CASE WHEN EXISTS (SELECT 1 FROM memberships m JOIN users mu ON mu.id = "
        "m.user WHERE m.group_id = t.grp AND mu.account = v.account AND "
        "m.status IN ('admin', 'board', 'member')) THEN 1 ELSE 0 END, "
        "COALESCE(g.type, 0), t.user, t.link, t.link_image, t.link_title, "
        "CASE WHEN t.product > 0 THEN COALESCE((SELECT group_concat(pp.picture, "
        "',') FROM product_pictures pp WHERE pp.product = t.product), "
        "p.picture, '') ELSE '' END, "
        "COALESCE(p.name, ''), "
        "CASE WHEN t.product > 0 THEN COALESCE((SELECT pi.price FROM "
        "publication_items pi WHERE pi.publication = t.publication AND "
        "pi.product = t.product), p.price) ELSE '' END, "
        "COALESCE(p.currency, ''), CAST(t.media AS INTEGER), 0, 0, 0, 1, '', '', "
        "'' "
        "FROM feed_items t JOIN v "
        "LEFT JOIN users u ON u.id = t.user "
        "LEFT JOIN accounts a ON a.id = t.account "
        "LEFT JOIN users iu ON iu.id = t.item_user "
        "LEFT JOIN accounts iua ON iua.id = iu.account "
        "LEFT JOIN accounts ia ON ia.id = t.item_account "
        "LEFT JOIN social_groups g ON g.id = t.grp "
        "LEFT JOIN products p ON p.id = t.product ");

QStringList FeedReply(const ModelRows& rows) {
  QStringList reply{QString::number(rows.size()), QString()};
  return reply + ListColumns(rows, kFeedColumns);
}

// Request (page form): 0 the page's account, 3 the rows shown, 4 their ids,
// 6 one activity alone, 7 "1" the page's own activities only, 8 a group, 9
// the signed-in account (the viewer), 11 the last day shown. New-only form: 5 the newest
// id shown; the rest as the page form. Reply: 0 rows, 2 to 60 the columns.
ModelAnswer ActivitiesList(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 3, 4, 5, 6, 7, 8, 9, 11};
  const qint64 page = IdOf(s.value(0)), activity = IdOf(s.value(6)), group = IdOf(s.value(8));
  QStringList where;
  QVariantList values{IdOf(s.value(9))};
  if (activity > 0) {
    where << QStringLiteral("t.id = ?");
    values << activity;
  } else if (group > 0) {
    where << QStringLiteral("t.grp = ?");
    values << group;
  } else if (s.value(7) == u"1") {
    where << QStringLiteral("t.grp = 0 AND t.account = ?");
    values << page;
  } else {
    // A page's feed: what it did and what others did about it.
    where << QStringLiteral("t.grp = 0 AND (t.account = ? OR t.page = ?)");
    values << page << page;
  }
  const bool newer = activity == 0 && !s.value(5).trimmed().isEmpty();
  if (newer) {
    where << QStringLiteral("t.id > ?");
    values << IdOf(s.value(5));
  }
  const QString lastDay = IsoDate(s.value(11));
  if (!lastDay.isEmpty()) {
    where << QStringLiteral("date(t.at) <= ?");
    values << lastDay;
  }
  // A secret group's posts, and shares of them, are for the accounts inside it.
  where << social::GroupSeen("t.grp", "v.account") << social::GroupSeen("t.item_grp", "v.account");
  const QVariantList shown = IdList(s.value(4));
  where << QStringLiteral("t.id NOT IN (%1)").arg(Marks(shown.size()));
  values += shown;
  // Newest first: activities are numbered as they come, which is also how the
  // client ranks them.
  QString sql = QStringLiteral("WITH v(account) AS (SELECT ?) ") + kFeedRow +
                QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) +
                QStringLiteral(" ORDER BY t.id DESC");
  // A next page follows the rows shown: by their ids, else by their count.
  if (activity == 0 && !newer) {
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    values << kFeedPage << (shown.isEmpty() ? std::max(s.value(3).toInt(), 0) : 0);
  }
  return {FeedReply(model.Rows(sql, values)), keys};
}

// Request: 0 account, 1 user, 2 text, 4 group, 5 visibility, 6 kind (0 a
// post, 6 an online message), 7 tagged users, 9 link, 10 its picture, 11 its
// title, 12 media type. Reply: "OK" and the new activity.
ModelAnswer PostPublish(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 12};
  const QString text = s.value(2).trimmed().isEmpty() ? QString() : s.value(2);
  const QString link = s.value(9).trimmed();
  if (text.isEmpty() && link.isEmpty())
    return {Refused(QStringLiteral("Nothing to publish.")), keys};
  const qint64 account = IdOf(s.value(0)), user = IdOf(s.value(1)), group = IdOf(s.value(4));
  if (!AccountExists(model, account)) return {Refused(QStringLiteral("Invalid AccountID.")), keys};
  if (!UserExists(model, user)) return {Refused(QStringLiteral("Invalid UserID.")), keys};
  if (group > 0 &&
      model.Count(QStringLiteral("SELECT COUNT(*) FROM social_groups WHERE id = ?"), {group}) == 0)
    return {Refused(QStringLiteral("Unknown group.")), keys};
  const auto stored = [](const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
  };
  model.Exec(QStringLiteral("INSERT INTO activities (account, user, verb, type, target_account, "
                            "text, at, grp, item_user, users, sub_type, visibility, link, "
                            "link_image, link_title, media) VALUES (?, ?, 'posted', 4, ?, ?, ?, ?, "
                            "?, ?, ?, ?, ?, ?, ?, ?)"),
             {account, user, account, stored(text), social::Stamp(model), group, user,
              stored(s.value(7).trimmed()), s.value(6).toInt(), s.value(5).toInt(), link,
              stored(s.value(10).trimmed()), stored(s.value(11).trimmed()),
              stored(s.value(12).trimmed())});
  return {{QStringLiteral("OK"), QString::number(model.LastId())}, keys};
}

// Request: 0 the item, 2 the picture, 4 the share kind (1 a photo, 2 an
// activity). Reply: a photo's caption and album; an activity's author and
// its text, or, when it has none, what it says its author did.
ModelAnswer ShareTexts(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 4};
  if (s.value(4) == u"1") {
    const ModelRow row =
        model
            .Rows(QStringLiteral("SELECT p.caption, COALESCE(al.name, '') FROM pictures p LEFT "
                                 "JOIN albums al ON al.id = p.album WHERE p.id = ?"),
                  {IdOf(s.value(2))})
            .value(0);
    return {{row.value(0).toString(), row.value(1).toString()}, keys};
  }
  const ModelRow row =
      model
          .Rows(
              QStringLiteral("SELECT COALESCE(a.name, ''), t.text, ") + QLatin1String(kItemText) +
                  QStringLiteral(", t.type, t.sub_type, COALESCE(iu.name, '') FROM feed_items t "
                                 "LEFT JOIN accounts a ON a.id = t.account "
                                 "LEFT JOIN users iu ON iu.id = t.item_user "
                                 "LEFT JOIN accounts ia ON ia.id = t.item_account WHERE t.id = ?"),
              {IdOf(s.value(0))})
          .value(0);
  if (row.isEmpty()) return {{QString(), QString()}, keys};
  const QString name = row.value(0).toString();
  QString said = row.value(1).toString();
  if (said.isEmpty()) {
    said = name + u' ' + row.value(2).toString();
    // The rows whose object the feed adds after the verb name it here too.
    const int type = row.value(3).toInt(), sub = row.value(4).toInt();
    const bool named = (type == 4 && (sub == 1 || sub == 2)) || type == 5;
    if (!named && !row.value(5).toString().isEmpty()) said += u' ' + row.value(5).toString();
  }
  return {{name, said}, keys};
}

}  // namespace

void RegisterActivityCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST"),
                  {ActivitiesList, {0, 3, 4, 5, 6, 7, 8, 9, 11}});
  commands.insert(QStringLiteral("ZR_ACTIVITIES_POST_PUBLISH"),
                  {PostPublish, {0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 12}});
  commands.insert(QStringLiteral("GET_SOCIAL_SHARE_ITEM_INFOS"), {ShareTexts, {0, 2, 4}});
}

}  // namespace zr::sim
