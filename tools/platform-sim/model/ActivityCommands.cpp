// The activity feed: what a page's people did, newest first, the posts they
// publish, and the texts an item is shared with.
#include <algorithm>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::IdOf;

constexpr int kFeedPage = 5;
constexpr int kFeedFirst = 2;
constexpr int kFeedLast = 60;

// An activity as a feed row, columns 2 to 60; the viewer (the first bound
// value) decides the group membership column.
QString FeedSelect() {
  static const QString select = QStringLiteral("SELECT ") + social::Columns(
      {{2, "a.id"}, {3, "a.account"}, {4, "a.user"}, {5, "a.verb"}, {6, "a.type"},
       {7, "a.target_account"},
       {8, "CASE WHEN a.pictures = '' THEN 0 ELSE "
           "length(a.pictures) - length(replace(a.pictures, ',', '')) + 1 END"},
       {9, "a.album"}, {10, "a.item_user"}, {11, "a.text"}, {12, "a.pictures"}, {13, "a.at"},
       {15, "CASE WHEN a.product > 0 THEN a.product ELSE '' END"}, {16, "a.users"},
       {17, "a.id"}, {18, "0"}, {19, "a.user"}, {20, "COALESCE(u.picture, '')"},
       {21, "COALESCE(ac.picture, '')"}, {23, "a.product"}, {24, "a.publication"},
       {25, "COALESCE(u.name, ac.name)"}, {26, "a.item_user"}, {27, "COALESCE(iu.picture, '')"},
       {28, "COALESCE(ia.picture, '')"}, {29, "COALESCE(iu.name, '')"}, {30, "a.subscribed"},
       {31, "a.sub_type"}, {32, "a.grp"}, {33, "COALESCE(g.name, '')"}, {34, "0"}, {35, "0"},
       {36, "0"}, {38, "0"}, {39, "0"}, {40, "a.visibility"}, {41, "1"}, {42, "1"},
       {43, "CASE WHEN a.grp > 0 AND EXISTS (SELECT 1 FROM memberships m WHERE "
            "m.group_id = a.grp AND m.user = ? AND m.status IN ('admin', 'board', 'member')) "
            "THEN 1 ELSE 0 END"},
       {44, "COALESCE(g.type, 0)"}, {45, "a.user"}, {46, "a.link"}, {47, "a.link_image"},
       {48, "a.link_title"}, {49, "CASE WHEN a.product > 0 THEN a.pictures ELSE '' END"},
       {50, "COALESCE(p.name, '')"}, {51, "CASE WHEN a.product > 0 THEN p.price ELSE '' END"},
       {52, "COALESCE(p.currency, '')"}, {53, "a.media"}, {54, "0"}, {55, "0"}, {56, "0"},
       {57, "1"}},
      kFeedFirst, kFeedLast) + QStringLiteral(
      " FROM activities a LEFT JOIN users u ON u.id = a.user "
      "LEFT JOIN accounts ac ON ac.id = a.account LEFT JOIN users iu ON iu.id = a.item_user "
      "LEFT JOIN accounts ia ON ia.id = iu.account LEFT JOIN social_groups g ON g.id = a.grp "
      "LEFT JOIN products p ON p.id = a.product ");
  return select;
}

// A page's feed: its own activities and those of the pages its people are
// related to or follow, outside groups; a group's feed is the group's posts.
const QString kFeedScope = QStringLiteral(
    "WHERE ((? > 0 AND a.grp = ?) OR (? = 0 AND a.grp = 0 AND (a.account = ? OR (? = 0 AND ("
    "a.account IN (SELECT ru.account FROM relations r JOIN users ru ON ru.id = r.to_user "
    "JOIN users me ON me.id = r.from_user WHERE me.account = ? AND r.status = 'related') OR "
    "a.account IN (SELECT ru.account FROM relations r JOIN users ru ON ru.id = r.from_user "
    "JOIN users me ON me.id = r.to_user WHERE me.account = ? AND r.status = 'related') OR "
    "a.account IN (SELECT s.account FROM subscriptions s JOIN users me ON me.id = s.user "
    "WHERE me.account = ?)))))) "
    "AND a.id > ? AND (? = '' OR date(a.at) <= ?) ");

// Request: 0 the page's account, 2 the viewer, 3 the rows shown, 5 only what
// is newer than this activity, 6 one activity by its number, 7 "1" the page's
// own only, 8 a group, 11 the last day shown. Reply: 0 the rows, columns 2 to
// 60; newest first, five a page.
[[maybe_unused]] ModelAnswer Feed(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 3, 5, 6, 7, 8, 11};
  const qint64 viewer = IdOf(s.value(2));
  ModelRows rows;
  if (const qint64 one = IdOf(s.value(6)); one > 0) {
    rows = model.Rows(FeedSelect() + QStringLiteral("WHERE a.id = ?"), {viewer, one});
  } else {
    const qint64 account = IdOf(s.value(0));
    const qint64 group = IdOf(s.value(8));
    const qint64 own = s.value(7) == u"1" ? 1 : 0;
    const qint64 newer = IdOf(s.value(5));
    const QString day = s.value(11).isEmpty() ? QString() : IsoDate(s.value(11));
    const QString dayText = day.isNull() ? QStringLiteral("") : day;
    const qint64 shown = newer > 0 ? 0 : std::max<qint64>(0, IdOf(s.value(3)));
    rows = model.Rows(FeedSelect() + kFeedScope +
                          QStringLiteral("ORDER BY a.at DESC, a.id DESC LIMIT ? OFFSET ?"),
                      {viewer, group, group, group, account, own, account, account, account,
                       newer, dayText, dayText, kFeedPage, shown});
  }
  return {QStringList{QString::number(rows.size()), QString()} +
              ListColumns(rows, kFeedLast - kFeedFirst + 1),
          keys};
}

// Request: 0 the account, 1 the user, 2 the text, 4 the group, 5 the
// visibility, 9 to 11 a link, its image and title, 12 the media. Reply: OK and
// the activity's number; nothing to say is refused.
[[maybe_unused]] ModelAnswer Publish(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 4, 5, 9, 10, 11, 12};
  const auto text = [&s](int slot) { return s.value(slot).isNull() ? QStringLiteral("") : s.value(slot); };
  if (s.value(2).trimmed().isEmpty() && s.value(9).trimmed().isEmpty())
    return {Refused(QStringLiteral("Nothing to publish.")), keys};
  const qint64 account = IdOf(s.value(0));
  const qint64 user = IdOf(s.value(1));
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ? AND account = ?"),
                  {user, account}) == 0)
    return {Refused(QStringLiteral("Unknown page.")), keys};
  model.Exec(QStringLiteral(
                 "INSERT INTO activities (account, user, verb, type, target_account, text, grp, "
                 "item_user, visibility, link, link_image, link_title, media, at) "
                 "VALUES (?, ?, 'posted', 4, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {account, user, account, text(2), IdOf(s.value(4)), user, IdOf(s.value(5)), text(9),
              text(10), text(11), text(12), social::Stamp(model)});
  return {{QStringLiteral("OK"), QString::number(model.LastId())}, keys};
}

// Request: 0 the item (a publication), 2 the picture, 4 the share kind (1 a
// picture, 2 a publication). Reply: a picture's caption and album name; a
// publication's author page name and its text (or, without text, what was done).
[[maybe_unused]] ModelAnswer ShareTexts(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 4};
  ModelRows rows;
  if (s.value(4) == u"1")
    rows = model.Rows(QStringLiteral("SELECT p.caption, COALESCE(al.name, '') FROM pictures p "
                                     "LEFT JOIN albums al ON al.id = p.album WHERE p.id = ?"),
                      {IdOf(s.value(2))});
  else if (s.value(4) == u"2")
    rows = model.Rows(
        QStringLiteral("SELECT ac.name, CASE WHEN a.text <> '' THEN a.text "
                       "ELSE ac.name || ' ' || a.verb END "
                       "FROM activities a JOIN accounts ac ON ac.id = a.account WHERE a.id = ?"),
        {IdOf(s.value(0))});
  if (rows.isEmpty()) return {{QString(), QString()}, keys};
  return {{rows[0].value(0).toString(), rows[0].value(1).toString()}, keys};
}

}  // namespace

void RegisterActivityCommands(ModelCommands& commands) {
  (void)commands;
}

}  // namespace zr::sim
