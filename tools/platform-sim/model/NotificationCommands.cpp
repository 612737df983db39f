// The notification centre: notices of what others did to the user's items
// (and what the user's relations commented elsewhere), each a kind of event
// on one item, read from the feed's tables; and the messages that wait
// unseen, counted and listed by correspondent.
#include <QDateTime>
#include <algorithm>
#include <map>
#include <tuple>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kFan = 1, kComment = 2, kSponsoring = 4;
constexpr int kNoticePage = 5;
constexpr int kOwnItem = 2;  // relevance: 2 and more the user's items, below 2 the circle's

// One notice: every event of one kind on one item, its actors in the order
// of their last event.
struct Notice {
  int type = 0;
  QString itemKind;
  qint64 item = 0;
  int relevance = 0;
  qint64 owner = 0;
  QString ownerName;
  QString latest;        // ISO time of the newest event
  qint64 latestRef = 0;  // the newest event's row (a comment's id)
  qint64 lastRef = 0;    // the greatest event row; seen while the user's read reaches it
  QStringList actors;    // user ids, oldest first
  QString actorName;     // of the newest actor
  qint64 actorAccount = 0;
  bool seen = false;
  qint64 order = 0;  // greater is newer; unique among the user's notices
};

// The viewer's own items get every event by someone else; the circle gets
// the comments the viewer's relations wrote on a third account's items.
const QString kNoticeEvents = QStringLiteral(
    "WITH me AS (SELECT id, account FROM users WHERE id = ?), "
    "circle AS (SELECT CASE WHEN r.from_user = me.id THEN r.to_user ELSE r.from_user END AS user "
    "  FROM relations r, me WHERE r.status = 'related' AND me.id IN (r.from_user, r.to_user)), "
    "ev AS (SELECT e.*, 2 AS relevance FROM notice_events e, me "
    "  WHERE e.owner = me.account AND e.actor <> me.id "
    "  UNION ALL SELECT e.*, 1 FROM notice_events e, me JOIN users au ON au.id = e.actor "
    "  WHERE e.type = 2 AND e.owner <> me.account AND e.owner <> au.account "
    "  AND e.actor IN (SELECT user FROM circle)) "
    "SELECT ev.type, ev.item_kind, ev.item, ev.relevance, ev.owner, COALESCE(o.name, ''), ev.at, "
    "ev.ref, ev.actor, COALESCE(u.name, ''), COALESCE(u.account, 0), "
    "COALESCE(r.seen_ref, 0) FROM ev JOIN me "
    "LEFT JOIN accounts o ON o.id = ev.owner LEFT JOIN users u ON u.id = ev.actor "
    "LEFT JOIN notice_reads r ON r.user = me.id AND r.type = ev.type "
    "  AND r.item_kind = ev.item_kind AND r.item = ev.item "
    "ORDER BY ev.at, ev.ref");

// Every notice of `user`, newest first.
std::vector<Notice> NoticesOf(DemoModel& model, qint64 user) {
  std::map<std::tuple<int, QString, qint64>, Notice> byItem;
  for (const ModelRow& e : model.Rows(kNoticeEvents, {user})) {
    Notice& n = byItem[{e[0].toInt(), e[1].toString(), e[2].toLongLong()}];
    n.type = e[0].toInt();
    n.itemKind = e[1].toString();
    n.item = e[2].toLongLong();
    n.relevance = e[3].toInt();
    n.owner = e[4].toLongLong();
    n.ownerName = e[5].toString();
    n.latest = e[6].toString();
    n.latestRef = e[7].toLongLong();
    const QString actor = e[8].toString();
    n.actors.removeAll(actor);
    n.actors << actor;
    n.actorName = e[9].toString();
    n.actorAccount = e[10].toLongLong();
    n.lastRef = std::max(n.lastRef, n.latestRef);
    n.seen = n.lastRef <= e[11].toLongLong();
  }
  std::vector<Notice> notices;
  for (auto& [key, notice] : byItem) notices.push_back(notice);
  std::sort(notices.begin(), notices.end(), [](const Notice& a, const Notice& b) {
    return std::tie(a.latest, a.type, a.itemKind, a.item) >
           std::tie(b.latest, b.type, b.itemKind, b.item);
  });
  // The order is the newest event's second, told apart within one second;
  // the wall time is counted as UTC so the machine's zone changes no number.
  for (std::size_t i = notices.size(); i-- > 0;) {
    const QDateTime at = QDateTime::fromString(notices[i].latest, Qt::ISODate);
    const qint64 base = QDateTime(at.date(), at.time(), Qt::UTC).toSecsSinceEpoch() * 1000;
    const bool sameSecond = i + 1 < notices.size() && notices[i + 1].order / 1000 * 1000 == base;
    notices[i].order = sameSecond ? notices[i + 1].order + 1 : base;
  }
  return notices;
}

QString ThingOf(DemoModel& model, const Notice& n) {
  if (n.itemKind == u"picture") return QStringLiteral("photo");
  if (n.itemKind == u"comment") return QStringLiteral("comment");
  if (n.itemKind == u"account") return QStringLiteral("page");
  const ModelRows a =
      model.Rows(QStringLiteral("SELECT product, verb FROM activities WHERE id = ?"), {n.item});
  if (a.isEmpty()) return QStringLiteral("post");
  if (a[0][0].toLongLong() != 0) return QStringLiteral("publication");
  return a[0][1].toString() == u"added photos" ? QStringLiteral("photos") : QStringLiteral("post");
}

// "Kofi Mensah Trading and 3 others shared your photos".
QString NoticeText(DemoModel& model, const Notice& n) {
  const qsizetype others = n.actors.size() - 1;
  QString text = n.actorName;
  if (others == 1) text += QStringLiteral(" and 1 other");
  if (others > 1) text += QStringLiteral(" and %1 others").arg(others);
  const bool many = others > 0;
  switch (n.type) {
    case kFan:
      text += many ? QStringLiteral(" are now fans of") : QStringLiteral(" is now a fan of");
      break;
    case kComment:
      text += QStringLiteral(" commented");
      break;
    case kSponsoring:
      text += QStringLiteral(" sponsored");
      break;
    case 6:
      text += QStringLiteral(" subscribed to");
      break;
    default:
      text += QStringLiteral(" shared");
  }
  const QString thing = ThingOf(model, n);
  text += n.relevance >= kOwnItem ? QStringLiteral(" your %1").arg(thing)
                                  : QStringLiteral(" a %1 of %2").arg(thing, n.ownerName);
  return text;
}

// The reply row, columns 2 to 39.
ModelRow NoticeRow(DemoModel& model, qint64 user, qint64 account, const Notice& n) {
  qint64 prod = 0, prodPub = 0, album = 0, itemUser = 0, activity = 0, group = 0;
  int imageType = 4;
  QString images, itemUsers;
  if (n.itemKind == u"picture") {
    const ModelRows p = model.Rows(
        QStringLiteral("SELECT p.type, p.item, COALESCE(p.album, 0), COALESCE(i.publication, 0) "
                       "FROM pictures p LEFT JOIN publication_items i ON i.id = p.pub_item "
                       "WHERE p.id = ?"),
        {n.item});
    images = QString::number(n.item);
    if (!p.isEmpty()) {
      imageType = p[0][0].toInt();
      album = p[0][2].toLongLong();
      if (imageType == 3) prod = p[0][1].toLongLong(), prodPub = p[0][3].toLongLong();
    }
  } else if (n.itemKind == u"activity") {
    const ModelRows a =
        model.Rows(QStringLiteral("SELECT product, publication, pictures, album, grp, users, user "
                                  "FROM activities WHERE id = ?"),
                   {n.item});
    activity = n.item;
    if (!a.isEmpty()) {
      prod = a[0][0].toLongLong();
      prodPub = a[0][1].toLongLong();
      images = a[0][2].toString();
      album = a[0][3].toLongLong();
      group = a[0][4].toLongLong();
      itemUsers = a[0][5].toString();
      itemUser = a[0][6].toLongLong();
      if (prod != 0) imageType = 3;
    }
  } else if (n.itemKind == u"comment") {
    itemUser = model.Value(QStringLiteral("SELECT user FROM comments WHERE id = ?"), {n.item})
                   .toLongLong();
  } else {
    imageType = 1;
    const qint64 picture =
        model
            .Value(QStringLiteral("SELECT COALESCE(picture, 0) FROM accounts WHERE id = ?"),
                   {n.item})
            .toLongLong();
    if (picture != 0) images = QString::number(picture);
  }
  const qsizetype pictures = images.split(u',', Qt::SkipEmptyParts).size();
  const bool ofComment = n.itemKind == u"comment";
  return {account,
          user,
          n.type == kComment ? n.latestRef : 0,  // the comment a click focuses
          n.type,
          activity != 0 ? 2 : 1,  // the social page for a post, else the viewer
          1,
          n.actors.size(),
          prod,
          prodPub,
          images,
          imageType,
          n.actors.join(u','),
          n.latest,
          NoticeText(model, n),
          n.seen ? 1 : 0,
          n.owner,
          activity,
          album,
          QString(),
          itemUser,
          pictures,
          QString(),
          n.order,
          group,
          n.relevance,
          n.order,
          n.type == kFan && ofComment ? n.item : 0,
          itemUsers,
          0,  // never handed to the connection alerts
          1,
          0,
          0,
          n.actorAccount,
          n.actors.last().toLongLong(),
          QString(),
          QString(),
          QString(),
          QString()};
}

bool InFlow(const Notice& n, bool sponsors) {
  return (n.type == kSponsoring) == sponsors;
}

// Request (a list): 0 the user, 1 the rows of this list the client holds, 2
// the newest it holds ("" or "0": none; else only newer rows, all of them), 3
// "1" the user's items, "0" the circle, 4 "1" the sponsorings. Reply: slot 0
// the rows, columns 2-39. The client tells nothing of what it showed, so a
// list sent leaves its rows as new as they were.
// Request (a count, 7 "1"): 0 the user. Reply: "OK", then for the
// notifications and for the sponsorings: the new ones, the new ones of the
// circle, the greatest relevance among the new ones; 7-9 empty.
ModelAnswer SocialNotifications(DemoModel& model, const QStringList& s) {
  const qint64 user = s.value(0).toLongLong();
  const bool known = UserExists(model, user);
  if (s.value(7) == u"1") {
    if (!known) return {Refused(QStringLiteral("Unknown user.")), {0, 7}};
    const std::vector<Notice> notices = NoticesOf(model, user);
    QStringList reply{QStringLiteral("OK")};
    for (const bool sponsors : {false, true}) {
      int all = 0, circle = 0, loudest = 0;
      for (const Notice& n : notices) {
        if (n.seen || !InFlow(n, sponsors)) continue;
        ++all;
        if (n.relevance < kOwnItem) ++circle;
        loudest = std::max(loudest, n.relevance);
      }
      reply << QString::number(all) << QString::number(circle) << QString::number(loudest);
    }
    return {reply << QString() << QString() << QString(), {0, 7}};
  }
  const QList<int> keys{0, 1, 2, 3, 4, 7};
  ModelRows rows;
  if (known) {
    const qint64 account =
        model.Value(QStringLiteral("SELECT account FROM users WHERE id = ?"), {user}).toLongLong();
    const bool own = s.value(3) != u"0";
    const bool sponsors = s.value(4) == u"1";
    const qint64 newerThan = s.value(2).toLongLong();
    const int skip = newerThan > 0 ? 0 : std::max(0, s.value(1).toInt());
    int skipped = 0;
    for (const Notice& n : NoticesOf(model, user)) {
      if ((n.relevance >= kOwnItem) != own || !InFlow(n, sponsors)) continue;
      if (newerThan > 0 && n.order <= newerThan) break;
      if (skipped++ < skip) continue;
      if (newerThan <= 0 && rows.size() == kNoticePage) break;
      rows << NoticeRow(model, user, account, n);
    }
  }
  return {QStringList{QString::number(rows.size()), QString()} + ListColumns(rows, 38), keys};
}

// Request: 0 the user. Reply: "OK" and the count of messages not seen yet.
ModelAnswer MessagesReceived(DemoModel& model, const QStringList& s) {
  if (!UserExists(model, s.value(0).toLongLong()))
    return {Refused(QStringLiteral("Unknown user.")), {0}};
  const qint64 waiting = model.Count(
      QStringLiteral("SELECT COUNT(*) FROM chat_messages WHERE to_user = ? AND seen = 0"),
      {s.value(0).toLongLong()});
  return {{QStringLiteral("OK"), QString::number(waiting)}, {0}};
}

// Request: 0 the user, 2 the correspondents already shown ("2101,2102"): the
// reply holds the others. Reply: slot 0 the count of chats; columns 1-14: the
// newest unseen message's id, the correspondent, the page's name, the user's
// and page's pictures, the subject, the time, the messages waiting, "0" not
// seen, 11 the no-photo picture.
ModelAnswer AbsenceChats(DemoModel& model, const QStringList& s) {
  const ModelRows rows = NumberedRows(
      model,
      QStringLiteral(
          "WITH w AS (SELECT from_user, MAX(id) AS last, COUNT(*) AS n FROM chat_messages "
          "WHERE to_user = ?1 AND seen = 0 GROUP BY from_user) "
          "SELECT w.last, w.from_user, COALESCE(a.name, u.name), COALESCE(u.picture, 0), "
          "COALESCE(a.picture, 0), m.subject, m.at, w.n, 0, '', 1, '', '', '' FROM w "
          "JOIN chat_messages m ON m.id = w.last JOIN users u ON u.id = w.from_user "
          "LEFT JOIN accounts a ON a.id = u.account "
          "WHERE instr(',' || replace(?2, ' ', '') || ',', ',' || w.from_user || ',') = 0 "
          "ORDER BY w.last DESC"),
      {s.value(0).toLongLong(), s.value(2)});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 14), {0, 2}};
}

}  // namespace

void RegisterNotificationCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("GET_SOCIAL_NOTIFICATIONS"),
                  {SocialNotifications, {0, 1, 2, 3, 4, 7}});
  commands.insert(QStringLiteral("GET_MESSENGER_MSG_RECEIVED"), {MessagesReceived, {0}});
  commands.insert(QStringLiteral("GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST"),
                  {AbsenceChats, {0, 2}});
}

}  // namespace zr::sim
