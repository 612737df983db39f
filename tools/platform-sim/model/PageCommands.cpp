// Pages and the people around them: subscriptions and subscribers, the pages
// suggested, the header search, the users offered to a suggestion, the
// linked sign-ins and an account's documents receiver.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::Columns;
using social::CountedList;
using social::IdOf;
using social::Stamp;

// Answers requests about pages and their people by running SQL on the demo model and flattening
// the rows into a list of strings. A handler reads its request by position and returns the reply
// together with the positions it read; RegisterPageCommands ties command names to handlers. The
// SQL is joined from pieces, and the shared fragments work by alias: they expect v for the viewer,
// u for a user and a for an account. Values are bound by position, so they must be added in the
// order their question marks appear in the finished text. Handlers that write check the request
// first and refuse before touching a table.
constexpr int kMembersPage = 8;
// Rows on one page of UsersSearch; the page count in its reply is worked out from the same number,
// so the two stay in step.
constexpr int kSearchPage = 10;
// Limit for PagesSuggestion when the request asks for zero rows, a negative number or nothing.
constexpr int kSuggestedPages = 50;

// The user a page answers as: its first user.
const char* const kPageUser = "(SELECT MIN(x.id) FROM users x WHERE x.account = %1)";

// 1 when `viewer` (bound first) is related to the person u, or follows the page u.account.
const char* const kViewerTie =
    "CASE WHEN a.kind = 0 THEN (SELECT COUNT(*) > 0 FROM relations r WHERE r.status = 'related' "
    "AND ((r.from_user = v.id AND r.to_user = u.id) OR (r.to_user = v.id AND r.from_user = u.id))) "
    "ELSE (SELECT COUNT(*) > 0 FROM subscriptions x WHERE x.user = v.id AND x.account = u.account) "
    "END";

// The account of the viewer "v" of a search: a secret group's members and
// posts are found only by the accounts inside it.
const char* const kViewerAccount = "(SELECT account FROM users WHERE id = v.id)";

// Request: 0 the page's user, 1 its account, 2 the viewer, 5 a name searched,
// 6 1 subscriptions / 2 subscribers / 3 relations / 0 the users of 7, 7 users
// ("2101,2102"), 10 the page (-1 the first). Reply: 0 the rows, 1 the pages,
// 2 the total, columns 3 to 26.
ModelAnswer SubscriptionsList(DemoModel& model, const QStringList& s) {
  const qint64 user = IdOf(s.value(0));
  qint64 account = IdOf(s.value(1));
  // Only the followers list (case 2) uses the account, so a request that names just the user still
  // gets the followers of that user's page.
  if (account == 0)
    account =
        model.Value(QStringLiteral("SELECT account FROM users WHERE id = ?"), {user}).toLongLong();
  QString listed;
  // The viewer is bound first because the v table opens the statement. The chosen case then adds
  // the values of its own list, and the search text and the order string come last.
  QVariantList values{IdOf(s.value(2))};
  switch (s.value(6).toInt()) {
    case 1:  // the pages the user follows
      // A followed account without users gives NULL here, and the later join on users drops it
      // from the list.
      listed = QStringLiteral("SELECT ") +
               QString::fromLatin1(kPageUser).arg(QStringLiteral("s.account")) +
               QStringLiteral(" FROM subscriptions s WHERE s.user = ?");
      values << user;
      break;
    case 2:  // the page's followers
      listed = QStringLiteral("SELECT s.user FROM subscriptions s WHERE s.account = ?");
      values << account;
      break;
    case 3:  // the user's relations
      // A relation is one row that may be stored in either direction, so the CASE picks the other
      // end. The user is bound twice: once for the CASE, once for the test that the row concerns
      // this user.
      listed = QStringLiteral(
          "SELECT CASE WHEN r.from_user = ? THEN r.to_user ELSE r.from_user END FROM relations r "
          "WHERE r.status = 'related' AND ? IN (r.from_user, r.to_user)");
      values << user << user;
      break;
    default: {
      const QVariantList direct = social::IdList(s.value(7));
      // Selecting from users, and not from the request's own ids, drops unknown ids and gives one
      // row for an id named twice. Kind 0 lands here, as does a missing or unreadable one.
      listed = QStringLiteral("SELECT id FROM users WHERE id IN (") + social::Marks(direct.size()) +
               QStringLiteral(")");
      values += direct;
    }
  }
  // The name filter comes before the ORDER BY in the text, hence this order. An empty search text
  // matches all names. For "2101,2102" the sort looks in ",2101,2102," and finds ",2101," at 1 and
  // ",2102," at 6; with field 7 empty the position is 0 for all rows and the name decides.
  values << s.value(5).trimmed() << s.value(7);
  // The left join keeps users without an account, who then show their own name. v always holds one
  // row, even for viewer 0, so joining it never empties the list. Ending the sort with u.id keeps
  // rows of equal name in a fixed order, so they don't move between pages.
  const ModelRows all = model.Rows(
      QStringLiteral("WITH v(id) AS (SELECT ?), listed(id) AS (") + listed +
          QStringLiteral(") SELECT ") +
          Columns({{3, "u.picture"},
                   {4, "a.picture"},
                   {5, "COALESCE(a.name, u.name)"},
                   {6, "a.city"},
                   {7, "a.country"},
                   {8, "u.account"},
                   {9, "a.kind"},
                   {11, "0"},
                   {12, "u.id"},
                   {14, "u.gender"},
                   {16, kViewerTie}},
                  3, 26) +
          QStringLiteral(
              " FROM listed JOIN users u ON u.id = listed.id LEFT JOIN accounts a ON a.id = "
              "u.account "
              "JOIN v WHERE instr(lower(COALESCE(a.name, u.name)), lower(COALESCE(?, ''))) > 0 "
              // Users named by the request keep its order; the other lists go by name.
              "ORDER BY instr(',' || COALESCE(?, '') || ',', ',' || u.id || ','), "
              "COALESCE(a.name, u.name), u.id"),
      values);
  // Both -1 and a missing page number become page 1. The cut is made here and not in SQL because
  // the reply also needs the size of the full list.
  const ModelRows page = PageOf(all, std::max(1, s.value(10).toInt()), kMembersPage);
  QStringList reply{QString::number(page.size()),
                    QString::number(PageCount(all.size(), kMembersPage)),
                    QString::number(all.size())};
  // 24 is the width of columns 3 to 26, the range given to Columns above; change both together.
  reply += ListColumns(page, 24);
  return {reply, {0, 1, 2, 5, 6, 7, 10}};
}

// Request: 0 "2" relations / "3" pages, 1 the page's user offered to, 2 the
// signed-in user offering. Reply: 0 the rows, columns 1 to 26: the second
// user's relations (or pages) that the first has not yet.
ModelAnswer UsersDetails(DemoModel& model, const QStringList& s) {
  const qint64 from = IdOf(s.value(2));
  const qint64 to = IdOf(s.value(1));
  // QString::arg replaces both %1 marks at once, so one use of this text takes two bound values.
  const QString mine = QStringLiteral(
      "SELECT CASE WHEN r.from_user = %1 THEN r.to_user ELSE r.from_user END FROM relations r "
      "WHERE r.status = 'related' AND %1 IN (r.from_user, r.to_user)");
  QString listed;
  QVariantList values;
  if (s.value(0) == u"2") {
    // Takes the offering user's relations, removes those the other already has, then removes the
    // other user, who is in the list when the two are related. If 2101 is related to 2102, 2103
    // and 2104, and 2102 to 2101 and 2103, offering to 2102 leaves only 2104.
    listed = mine.arg(QStringLiteral("?")) + QStringLiteral(" EXCEPT ") +
             mine.arg(QStringLiteral("?")) + QStringLiteral(" EXCEPT SELECT ?");
    // Two values for each use of the relations text, and the last one for the closing EXCEPT.
    values << from << from << to << to << to;
  } else if (s.value(0) == u"3") {
    // Compares accounts, not page users, because subscriptions are kept by account; the page's
    // user is looked up only for the rows that remain.
    listed = QStringLiteral("SELECT ") +
             QString::fromLatin1(kPageUser).arg(QStringLiteral("s.account")) +
             QStringLiteral(
                 " FROM subscriptions s WHERE s.user = ? AND s.account NOT IN "
                 "(SELECT account FROM subscriptions WHERE user = ?)");
    values << from << to;
  } else {
    // A kind other than "2" or "3" gets an empty list, not a refusal.
    return {CountedList({}, 26), {0, 1, 2}};
  }
  const ModelRows rows =
      model.Rows(QStringLiteral("WITH listed(id) AS (") + listed + QStringLiteral(") SELECT ") +
                     Columns({{2, "u.id"},
                              {3, "u.picture"},
                              {4, "a.picture"},
                              {5, "COALESCE(a.name, u.name)"},
                              {6, "a.city"},
                              {7, "a.country"},
                              {8, "u.account"},
                              {9, "a.kind"},
                              {12, "u.gender"}},
                             1, 26) +
                     QStringLiteral(" FROM listed JOIN users u ON u.id = listed.id LEFT JOIN "
                                    "accounts a ON a.id = u.account "
                                    "ORDER BY COALESCE(a.name, u.name), u.id"),
                 values);
  return {CountedList(rows, 26), {0, 1, 2}};
}

// Request: 1 the user suggesting, 3 the user told, 5 the users or pages'
// users suggested ("2101,2102"), 6 1 relations / 2 pages. Kept, one row each.
ModelAnswer RelationsSuggesting(DemoModel& model, const QStringList& s) {
  const qint64 from = IdOf(s.value(1));
  const qint64 to = IdOf(s.value(3));
  const QVariantList suggested = social::IdList(s.value(5));
  const QVector<int> keys{1, 3, 5, 6};
  // IN counts a user once however often the id appears, so the comparison below fails for an
  // unknown id and also for a list that still holds a repeated one.
  const qint64 known = model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id IN (") +
                                       social::Marks(suggested.size()) + QStringLiteral(")"),
                                   suggested);
  // The whole request is checked before the first insert, so one bad id means that nothing is
  // stored. The count of 2 requires both the sender and the receiver to exist.
  if (suggested.isEmpty() || known != suggested.size() || from == to ||
      model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id IN (?, ?)"), {from, to}) != 2)
    return {Refused(QStringLiteral("Nothing to suggest")), keys};
  // Kind 2 is stored only for "2"; other values are stored as 1, the kind for relations.
  for (const QVariant& user : suggested)
    model.Exec(QStringLiteral("INSERT INTO recommendations (from_user, to_user, user, kind, at) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {from, to, user, s.value(6) == u"2" ? 2 : 1, Stamp(model)});
  return {{QStringLiteral("OK"), QString()}, keys};
}

// Request: 2 the signed-in user. Reply: 0 the rows, columns 1 to 11: the
// link, account, user, login, secret, name.
ModelAnswer LinksList(DemoModel& model, const QStringList& s) {
  // l.user owns the link, while u and a describe the user it points to. The inner join on users
  // leaves out a link whose target user no longer exists.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT ") +
          Columns({{1, "l.id"},
                   {2, "u.account"},
                   {3, "u.id"},
                   {4, "l.login"},
                   {5, "l.secret"},
                   {6, "COALESCE(a.name, u.name)"},
                   {7, "1"}},
                  1, 11) +
          QStringLiteral(
              " FROM links l JOIN users u ON u.id = l.linked_user LEFT JOIN accounts a ON "
              "a.id = u.account WHERE l.user = ? ORDER BY l.id"),
      {IdOf(s.value(2))});
  return {CountedList(rows, 11), {2}};
}

// Request: 1 the user, 2 the account linked, 3 its user, 4 its kind ("1" a page).
ModelAnswer LinkAdd(DemoModel& model, const QStringList& s) {
  const qint64 user = IdOf(s.value(1));
  const qint64 linked = IdOf(s.value(3));
  const QVector<int> keys{1, 2, 3, 4};
  // Looks the user up together with the account, so a user paired with an account that isn't its
  // own finds nothing and is refused like an unknown one.
  const QVariant name = model.Value(
      QStringLiteral(
          "SELECT COALESCE(a.name, u.name) FROM users u LEFT JOIN accounts a ON a.id = u.account "
          "WHERE u.id = ? AND u.account = ?"),
      {linked, IdOf(s.value(2))});
  if (!name.isValid() || user == linked || !UserExists(model, user))
    return {Refused(QStringLiteral("No such account.")), keys};
  if (s.value(4) != u"1") return {Refused(QStringLiteral("Only a page can be linked.")), keys};
  // The pair has a direction: a link from the other user back to this one doesn't count as a
  // duplicate.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM links WHERE user = ? AND linked_user = ?"),
                  {user, linked}))
    return {Refused(QStringLiteral("This account is already linked.")), keys};
  // The login is made from the display name, lowercased and with dots for spaces: "Blue Harbor
  // Shop" becomes "blue.harbor.shop".
  model.Exec(QStringLiteral("INSERT INTO links (user, linked_user, login) VALUES (?, ?, ?)"),
             {user, linked, name.toString().toLower().replace(u' ', u'.')});
  return {{QStringLiteral("OK"), QString()}, keys};
}

// Request: 0 the link.
ModelAnswer LinkDelete(DemoModel& model, const QStringList& s) {
  const qint64 link = IdOf(s.value(0));
  // Deleting a missing row would succeed without a sign, so the count is what lets the caller
  // learn that the link doesn't exist.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM links WHERE id = ?"), {link}) == 0)
    return {Refused(QStringLiteral("No such link.")), {0}};
  model.Exec(QStringLiteral("DELETE FROM links WHERE id = ?"), {link});
  return {{QStringLiteral("OK"), QString()}, {0}};
}

// Request: 0 the account. Reply: "OK", the message, the receiver and its name.
ModelAnswer DocumentsReceiver(DemoModel& model, const QStringList& s) {
  // The inner join makes three cases look the same: an unknown account, one with no receiver set,
  // and one whose receiver is not a user. They return no row and are refused below.
  const ModelRows found = model.Rows(
      QStringLiteral("SELECT u.id, COALESCE(a.name, u.name) FROM accounts p JOIN users u ON u.id = "
                     "p.documents_user LEFT JOIN accounts a ON a.id = u.account WHERE p.id = ?"),
      {IdOf(s.value(0))});
  if (found.isEmpty()) return {Refused(QStringLiteral("No documents receiver")), {0}};
  const QString name = found[0][1].toString();
  // The name is sent twice, inside the message and alone in the last field. It is the name of the
  // receiver's account, or the user's own name if there is no account name.
  return {{QStringLiteral("OK"), QStringLiteral("Documents go to ") + name, found[0][0].toString(),
           name},
          {0}};
}

// Request: 0 the user, 1 its account, 2 the pages shown ("5010,5020"), 3 the
// rows asked. Reply: 0 the rows, columns 1 to 11: name, page user,
// subscribers, some of them, account, actions. Never the user's own page nor
// a page it follows.
ModelAnswer PagesSuggestion(DemoModel& model, const QStringList& s) {
  const qint64 user = IdOf(s.value(0));
  const QVariantList shown = social::IdList(s.value(2));
  const qint64 asked = IdOf(s.value(3));
  if (!UserExists(model, user)) return {CountedList({}, 11), {0, 1, 2, 3}};
  // Follows the order of the conditions: the account stored for the user, the account named in the
  // request, then the user's subscriptions. The first two both keep the user's own page out, even
  // when the request gives no account.
  QVariantList values{user, IdOf(s.value(1)), user};
  values += shown;
  // Bound last because LIMIT ends the statement. Passing a 0 straight through would return no
  // rows, hence the default.
  values << (asked > 0 ? asked : kSuggestedPages);
  // ORDER BY 3 means the third selected column, the subscriber count; this works because Columns
  // starts at 1 here, and starting elsewhere would change the sort. Pages with equal counts go by
  // id. Column 4 orders and limits in an inner query, so that just the five lowest subscriber ids
  // are joined. The EXISTS test skips pages without a user, as column 2 would be empty for them.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT ") +
          Columns({{1, "p.name"},
                   {2, "(SELECT MIN(x.id) FROM users x WHERE x.account = p.id)"},
                   {3, "(SELECT COUNT(*) FROM subscriptions x WHERE x.account = p.id)"},
                   {4,
                    "(SELECT group_concat(user, ',') FROM (SELECT user FROM subscriptions x "
                    "WHERE x.account = p.id ORDER BY user LIMIT 5))"},
                   {5, "p.id"},
                   {6, "0"}},
                  1, 11) +
          QStringLiteral(
              " FROM accounts p WHERE p.kind = 1 AND EXISTS (SELECT 1 FROM users x WHERE "
              "x.account = p.id) AND p.id NOT IN (SELECT account FROM users WHERE id = ?) "
              "AND p.id <> ? AND p.id NOT IN (SELECT account FROM subscriptions WHERE user = ?) "
              "AND p.id NOT IN (") +
          social::Marks(shown.size()) + QStringLiteral(") ORDER BY 3 DESC, p.id LIMIT ?"),
      values);
  return {CountedList(rows, 11), {0, 1, 2, 3}};
}

// Request: 0 the text, 1 the user, 3 the page (-1 the first), 4 the kind: 0
// all, 1 images, 2 accounts, 3 groups, 4 products. Reply: 0 the rows, columns
// 1 to 29, 30 the results, 31 the pages.
ModelAnswer UsersSearch(DemoModel& model, const QStringList& s) {
  const QString text = s.value(0).trimmed();
  // Missing or unreadable text becomes 0, which searches all four kinds.
  const int kind = s.value(4).toInt();
  const QVector<int> keys{0, 1, 3, 4};
  QStringList parts;
  // The viewer is bound once for the whole union. A block that adds a part also adds one search
  // text, so texts and parts stay in the same order.
  QVariantList values{IdOf(s.value(1))};
  if (kind == 0 || kind == 2) {
    // The parts are joined by UNION ALL, which matches columns by position, so they all select the
    // same range, 1 to 29. Column 18 tells the result's kind with its own numbering: 1 account, 2
    // group, 3 product, 4 publication. An account without users isn't found, because of the inner
    // join on its first user.
    parts << QStringLiteral("SELECT ") +
                 Columns({{2, "a.id"},
                          {5, "a.city"},
                          {6, "a.country"},
                          {7, "u.id"},
                          {8, "a.id"},
                          {13, "u.picture"},
                          {14, "a.picture"},
                          {15, "a.name"},
                          {16, kViewerTie},
                          {17, "a.kind"},
                          {18, "1"}},
                         1, 29) +
                 QStringLiteral(
                     " FROM accounts a JOIN users u ON u.id = (SELECT MIN(x.id) FROM users x WHERE "
                     "x.account = a.id) JOIN v WHERE instr(lower(a.name), lower(COALESCE(?, ''))) "
                     "> 0");
    values << text;
  }
  if (kind == 0 || kind == 3) {
    // Any group is found by its name; a secret one tells an outsider of no member.
    const QByteArray seen = social::GroupSeen("g.id", kViewerAccount).toLatin1();
    // The suffix is added after the CASE ends, so an outsider to a secret group reads "0 members".
    // Memberships with a status other than the three listed aren't counted.
    const QByteArray members =
        "CASE WHEN " + seen +
        " THEN (SELECT COUNT(*) FROM memberships m WHERE m.group_id = g.id AND m.status IN "
        "('admin', 'board', 'member')) ELSE 0 END || ' members'";
    // Up to nine member ids in the order of their memberships. The owner is left out, being
    // already in column 7. Without an ELSE, an outsider gets NULL.
    const QByteArray some =
        "CASE WHEN " + seen +
        " THEN (SELECT group_concat(user, ',') FROM (SELECT user FROM memberships m WHERE "
        "m.group_id = g.id AND m.status IN ('admin', 'board', 'member') AND m.user <> "
        "g.owner_user ORDER BY m.id LIMIT 9)) END";
    // A group is shown through its owner, whose user and account fill the person columns. Column
    // 16 therefore tells whether the viewer is a member of the group, not how the viewer is tied
    // to the owner.
    parts
        << QStringLiteral("SELECT ") +
               Columns(
                   {{1, "g.description"},
                    {2, "g.id"},
                    {3, "g.type"},
                    {4, "COALESCE(a.name, u.name)"},
                    {5, members.constData()},
                    {7, "u.id"},
                    {8, "u.account"},
                    {13, "u.picture"},
                    {14, "a.picture"},
                    {15, "g.name"},
                    {16,
                     "(SELECT COUNT(*) > 0 FROM memberships m WHERE m.group_id = g.id AND m.user = "
                     "v.id "
                     "AND m.status IN ('admin', 'board', 'member'))"},
                    {17, "a.kind"},
                    {18, "2"},
                    {21, some.constData()}},
                   1, 29) +
               QStringLiteral(
                   " FROM social_groups g JOIN users u ON u.id = g.owner_user LEFT JOIN accounts a "
                   "ON "
                   "a.id = u.account JOIN v WHERE instr(lower(g.name), lower(COALESCE(?, ''))) > "
                   "0");
    values << text;
  }
  // A product shows where it is published and at what price.
  if (kind == 0 || kind == 4) {
    // The price is the lowest among the product's publication items, or its own price when it has
    // none. Whole numbers lose their decimals: 12.0 gives "12" and 12.5 stays "12.5", followed by
    // the currency. Column 3 is the lowest publication id, or 0 for a product not published. Only
    // products with status 1 are found.
    parts
        << QStringLiteral("SELECT ") +
               Columns(
                   {{2, "p.id"},
                    {3,
                     "COALESCE((SELECT MIN(i.publication) FROM publication_items i WHERE "
                     "i.product = p.id), 0)"},
                    {4, "a.name"},
                    {5, "p.name"},
                    {6,
                     "(SELECT CASE WHEN x = CAST(x AS INTEGER) THEN CAST(x AS INTEGER) ELSE x END "
                     "FROM (SELECT COALESCE((SELECT MIN(i.price) FROM publication_items i "
                     "WHERE i.product = p.id), p.price) AS x)) || ' ' || p.currency"},
                    {7, "u.id"},
                    {8, "a.id"},
                    {13, "u.picture"},
                    {14, "a.picture"},
                    {15, "p.name"},
                    {16, kViewerTie},
                    {17, "a.kind"},
                    {18, "3"},
                    {19, "p.picture"},
                    {20, "0"}},
                   1, 29) +
               QStringLiteral(
                   " FROM products p JOIN accounts a ON a.id = p.account JOIN users u ON u.id = "
                   "(SELECT MIN(x.id) FROM users x WHERE x.account = a.id) JOIN v WHERE "
                   "p.status = 1 AND instr(lower(p.name), lower(COALESCE(?, ''))) > 0");
    values << text;
  }
  // A publication is an account's posted activity, found by its words.
  if (kind == 0 || kind == 1) {
    // The user shown is the one who posted, not the account's first user as for accounts and
    // products. The group condition finds the viewer through v and so needs no extra bound value;
    // dropping it would let posts of secret groups reach outsiders.
    parts << QStringLiteral("SELECT ") +
                 Columns({{1, "t.text"},
                          {2, "t.id"},
                          {4, "a.name"},
                          {5, "a.city"},
                          {6, "a.country"},
                          {7, "u.id"},
                          {8, "a.id"},
                          {13, "u.picture"},
                          {14, "a.picture"},
                          {15, "a.name"},
                          {16, kViewerTie},
                          {17, "a.kind"},
                          {18, "4"},
                          {22, "t.users"},
                          {23, "t.pictures"},
                          {24, "t.album"}},
                         1, 29) +
                 QStringLiteral(
                     " FROM activities t JOIN accounts a ON a.id = t.account JOIN users u ON u.id "
                     "= t.user JOIN v WHERE t.verb = 'posted' AND t.text <> '' AND "
                     "instr(lower(t.text), lower(COALESCE(?, ''))) > 0 AND ") +
                 social::GroupSeen("t.grp", kViewerAccount);
    values << text;
  }
  // A kind outside 0 to 4 adds no part, and a union of nothing isn't valid SQL, so the query is
  // skipped and the reply reports no results. Otherwise rows sort by result kind, then name, then
  // id.
  ModelRows all;
  if (!parts.isEmpty())
    all = model.Rows(QStringLiteral("WITH v(id) AS (SELECT ?) SELECT * FROM (") +
                         parts.join(QStringLiteral(" UNION ALL ")) +
                         QStringLiteral(") ORDER BY 18, 15, 2"),
                     values);
  const ModelRows page = PageOf(all, std::max(1, s.value(3).toInt()), kSearchPage);
  QStringList reply = CountedList(page, 29);
  // These totals count all the matches, not just this page. They must follow the 29 columns
  // directly to land at 30 and 31.
  reply << QString::number(all.size()) << QString::number(PageCount(all.size(), kSearchPage));
  return {reply, keys};
}

}  // namespace

// The positions listed beside a handler are the same ones it returns with its answer. A handler
// that starts reading another request field needs both lists changed.
void RegisterPageCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_SUBSCRIPTIONS_LIST"),
                  {SubscriptionsList, {0, 1, 2, 5, 6, 7, 10}});
  commands.insert(QStringLiteral("ZR_USERS_DETAILS_INFOS"), {UsersDetails, {0, 1, 2}});
  commands.insert(QStringLiteral("ZR_USER_TO_USER_RELATIONS_SUGGESTING"),
                  {RelationsSuggesting, {1, 3, 5, 6}});
  commands.insert(QStringLiteral("ACCOUNT_LINKS_LIST"), {LinksList, {2}});
  commands.insert(QStringLiteral("ACCOUNT_LINKS_ADD"), {LinkAdd, {1, 2, 3, 4}});
  commands.insert(QStringLiteral("ACCOUNT_LINKS_DELETE"), {LinkDelete, {0}});
  commands.insert(QStringLiteral("GET_SEND_DOCUMENTS_ID"), {DocumentsReceiver, {0}});
  commands.insert(QStringLiteral("GET_RELATIONS_PAGES_SUGGESTION"),
                  {PagesSuggestion, {0, 1, 2, 3}});
  commands.insert(QStringLiteral("ZR_USERS_SUGGESTIONS_FINAL"), {UsersSearch, {0, 1, 3, 4}});
}

}  // namespace zr::sim
