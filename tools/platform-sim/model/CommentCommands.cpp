// The feed's social commands: comment threads, the counters of an item, its
// actors (fans, sharers, sponsors, commenters) and the writes that add them.
// An item is a kind and an id: a picture (a photo or a product's picture), an
// activity, a comment (its replies and fans) or an account (fans of a page).
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kCommentPageSize = 4;
constexpr int kActorsPageSize = 10;

struct FeedTarget {
  QString kind;
  qint64 id = 0;
};

bool NamesFeedId(const QString& id) {
  return id.toLongLong() > 0;
}
// A request's text as stored: never NULL.
QString StoredText(const QString& text) {
  return text.isNull() ? QStringLiteral("") : text;
}
bool PictureKind(const QString& kind) {
  return kind == u"1" || kind == u"2" || kind == u"3";
}
// A comment when one is named, the picture of a picture kind (1 to 3), else the activity.
FeedTarget FeedTargetOf(const QString& comment, const QString& kind, const QString& picture,
                        const QString& item) {
  if (NamesFeedId(comment)) return {QStringLiteral("comment"), comment.toLongLong()};
  if (PictureKind(kind)) return {QStringLiteral("picture"), picture.toLongLong()};
  return {QStringLiteral("activity"), item.toLongLong()};
}
QString FirstNamedFeedSlot(const QStringList& s, std::initializer_list<int> positions) {
  for (int slot : positions)
    if (NamesFeedId(s.value(slot))) return s.value(slot);
  return QStringLiteral("0");
}

// The account whose item it is: the activity's author, the picture's or comment's account.
QVariant FeedItemAccount(DemoModel& model, const FeedTarget& t) {
  if (t.kind == u"activity")
    return model.Value(QStringLiteral("SELECT account FROM activities WHERE id = ?"), {t.id});
  if (t.kind == u"picture")
    return model.Value(QStringLiteral("SELECT account FROM pictures WHERE id = ?"), {t.id});
  if (t.kind == u"comment")
    return model.Value(QStringLiteral("SELECT account FROM comments WHERE id = ?"), {t.id});
  return model.Value(QStringLiteral("SELECT id FROM accounts WHERE id = ?"), {t.id});
}

// The thread of an item, oldest first, paged by the count already shown; a
// sponsoring's words take the sponsoring's time.
const QString kThread = QStringLiteral(
    "SELECT c.id FROM comments c LEFT JOIN sponsorings sp ON sp.id = c.sponsoring "
    "WHERE c.target_kind = ? AND c.target = ? AND c.status <> 0 "
    "ORDER BY COALESCE(sp.at, c.at), c.id");
QString FeedCountOf(const QString& query) {
  return QStringLiteral("SELECT COUNT(*) FROM (") + query + u')';
}
// Actors come newest act first.
const QString kFans = QStringLiteral(
    "SELECT f.user, f.account, f.at, f.id, '', '', '', '' FROM fans f "
    "WHERE f.target_kind = ? AND f.target = ? ORDER BY f.id DESC");
const QString kSharers = QStringLiteral(
    "SELECT s.user, s.account, s.at, s.id, '', '', '', '' FROM shares s "
    "WHERE s.target_kind = ? AND s.target = ? ORDER BY s.id DESC");
const QString kSponsors = QStringLiteral(
    "SELECT s.user, s.account, s.at, s.id, s.amount, s.said, s.currency, s.hidden FROM sponsorings "
    "s "
    "WHERE s.target_kind = ? AND s.target = ? ORDER BY s.id DESC");
const QString kCommenters = QStringLiteral(
    "SELECT c.user, c.account, COALESCE(sp.at, c.at), c.id, '', '', '', c.text FROM comments c "
    "LEFT JOIN sponsorings sp ON sp.id = c.sponsoring "
    "WHERE c.target_kind = ? AND c.target = ? AND c.status <> 0 ORDER BY c.id DESC");
const QString& ActorsQuery(int type) {
  switch (type) {
    case 2:
      return kSharers;
    case 3:
      return kSponsors;
    case 4:
      return kCommenters;
    default:
      return kFans;
  }
}

qint64 FeedMine(DemoModel& model, const QString& table, const FeedTarget& t, const QString& user) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                         QStringLiteral(" WHERE target_kind = ? AND target = ? AND user = ?"),
                     {t.kind, t.id, user.toLongLong()});
}

// Request: 0 the item, 1 its picture, 2 the viewer, 4 the activity, 5 the
// kind, 13 the comment. Reply: fans, the viewer's, comments, the viewer's,
// shares, the viewer's, sponsors, the viewer's: each a count of its list.
ModelAnswer FeedCounters(DemoModel& model, const QStringList& s) {
  const FeedTarget t =
      FeedTargetOf(s.value(13), s.value(5), s.value(1), FirstNamedFeedSlot(s, {0, 4}));
  const QVariantList key{t.kind, t.id};
  const QString viewer = s.value(2);
  const auto n = [](qint64 v) { return QString::number(v); };
  QStringList reply{n(model.Count(FeedCountOf(kFans), key)),
                    n(FeedMine(model, QStringLiteral("fans"), t, viewer)),
                    n(model.Count(FeedCountOf(kThread), key)),
                    n(FeedMine(model, QStringLiteral("comments"), t, viewer)),
                    n(model.Count(FeedCountOf(kSharers), key)),
                    n(FeedMine(model, QStringLiteral("shares"), t, viewer)),
                    n(model.Count(FeedCountOf(kSponsors), key)),
                    n(FeedMine(model, QStringLiteral("sponsorings"), t, viewer))};
  return {reply, {0, 1, 2, 4, 5, 13}};
}

// One comment as the thread shows it, for the viewer (?1) and the comment (?2).
const QString kCommentColumns = QStringLiteral(
    "SELECT c.user, c.account, COALESCE(sp.at, c.at), c.id, c.text, COALESCE(u.picture, 0), "
    "COALESCE(a.picture, 0), COALESCE(u.name, a.name, ''), "
    "(SELECT COUNT(*) FROM comments r WHERE r.target_kind = 'comment' AND r.target = c.id AND "
    "r.status <> 0), "
    "(SELECT COUNT(*) FROM fans f WHERE f.target_kind = 'comment' AND f.target = c.id), "
    "(SELECT COUNT(*) FROM fans f WHERE f.target_kind = 'comment' AND f.target = c.id AND "
    "f.user = ?), "
    "COALESCE(sp.id, 0), COALESCE(sp.amount, ''), COALESCE(sp.currency, ''), "
    "COALESCE(sp.hidden, 0), c.picture, COALESCE(p.album, 0), c.media_type "
    "FROM comments c LEFT JOIN sponsorings sp ON sp.id = c.sponsoring "
    "LEFT JOIN users u ON u.id = c.user LEFT JOIN accounts a ON a.id = c.account "
    "LEFT JOIN pictures p ON p.id = c.picture WHERE c.id = ?");

// Request: 1 the comments shown so far, 2 the picture, 3 the activity (or the
// product's publication), 5 the kind, 6 the shown ids, 8 the viewer, 9 the
// comment whose replies are asked. Reply: 0 rows, 1 the thread's total,
// columns 2 to 35 of each comment.
// The page after the comments on screen: those listed (ids each followed by
// "`") are left out by id, as a comment written since the last page would
// shift a count; with none listed, the first `shownCount` are skipped.
ModelRows NextComments(const ModelRows& thread, const QString& shownIds,
                       const QString& shownCount) {
  const QStringList shown = shownIds.split(u'`', Qt::SkipEmptyParts);
  if (shown.isEmpty()) return thread.mid(std::max(shownCount.toInt(), 0), kCommentPageSize);
  ModelRows next;
  for (const ModelRow& id : thread)
    if (next.size() < kCommentPageSize && !shown.contains(id.value(0).toString().trimmed()))
      next << id;
  return next;
}

ModelAnswer CommentList(DemoModel& model, const QStringList& s) {
  const FeedTarget t = FeedTargetOf(s.value(9), s.value(5), s.value(2), s.value(3));
  const ModelRows thread = model.Rows(kThread, {t.kind, t.id});
  const ModelRows ids = NextComments(thread, s.value(6), s.value(1));
  const qint64 viewer = s.value(8).toLongLong();
  ModelRows rows;
  for (const ModelRow& id : ids) {
    const ModelRow c = model.Rows(kCommentColumns, {viewer, id.value(0)}).value(0);
    ModelRow row(34, QString());
    row[0] = c[0];    // 2 user
    row[5] = c[1];    // 7 account
    row[6] = c[2];    // 8 time
    row[7] = c[3];    // 9 comment
    row[8] = c[4];    // 10 text
    row[12] = c[5];   // 14 user picture
    row[13] = c[6];   // 15 account picture
    row[14] = c[7];   // 16 name
    row[15] = c[8];   // 17 replies
    row[16] = c[9];   // 18 fans
    row[17] = c[10];  // 19 the viewer is a fan
    row[18] = c[15];  // 20 picture of the comment
    row[19] = c[16];  // 21 its album
    row[20] = 0;      // 22 focus
    row[21] = 1;      // 23 gender
    row[23] = c[11];  // 25 sponsoring
    row[24] = c[12];  // 26 amount
    row[25] = c[13];  // 27 currency
    row[26] = c[14];  // 28 hidden
    row[27] = c[17];  // 29 media type
    row[28] = 0;      // 30 media
    row[29] = 1;      // 31 medium
    rows.append(row);
  }
  QStringList reply{QString::number(rows.size()), QString::number(thread.size())};
  reply += ListColumns(rows, 34);
  return {reply, {1, 2, 3, 5, 6, 8, 9}};
}

// Request: 0 the item (the album of a picture), 1 the picture, 2 the item
// kind, 5 the actors (1 fans, 2 sharers, 3 sponsors, 4 commenters), 6 a
// name typed to find, 8 the comment, 10 the page. Reply: 0 rows, 1 pages, columns 2 to 31.
ModelAnswer FeedActors(DemoModel& model, const QStringList& s) {
  const FeedTarget t = FeedTargetOf(s.value(8), s.value(2), s.value(1), s.value(0));
  const int type = s.value(5).toInt();
  const ModelRows acts = model.Rows(ActorsQuery(type), {t.kind, t.id});
  const QVariant itemAccount = FeedItemAccount(model, t);
  const QString typed = s.value(6).trimmed();
  ModelRows all;
  for (const ModelRow& a : acts) {
    const ModelRow who =
        model
            .Rows(QStringLiteral(
                      "SELECT COALESCE(u.name, ac.name, ''), COALESCE(u.picture, 0), "
                      "COALESCE(ac.picture, 0) FROM (SELECT ? AS uid, ? AS aid) k "
                      "LEFT JOIN users u ON u.id = k.uid LEFT JOIN accounts ac ON ac.id = k.aid"),
                  {a[0], a[1]})
            .value(0);
    if (!typed.isEmpty() && !who.value(0).toString().contains(typed, Qt::CaseInsensitive)) continue;
    ModelRow row(30, QString());
    row[0] = a[0];                                          // 2 user
    row[1] = who.value(0);                                  // 3 name
    row[2] = who.value(1);                                  // 4 picture
    row[3] = who.value(2);                                  // 5 account picture
    row[4] = type == 3 ? a[4] : QVariant(QString());        // 6 amount
    row[5] = a[1];                                          // 7 account
    row[6] = a[2];                                          // 8 when
    row[7] = a[3];                                          // 9 the act
    row[8] = type == 3 ? a[5] : QVariant(QString());        // 10 sponsor's words
    row[9] = type == 3 ? a[6] : QVariant(QString());        // 11 currency
    row[10] = type == 3 || type == 4 ? a[7] : QVariant(0);  // 12 hidden amount / the comment
    row[11] = 0;
    row[12] = 4;  // 14 picture kind
    row[13] = 0;
    row[14] = type == 3 ? itemAccount : QVariant(0);  // 16 item account
    row[15] = 1;                                      // 17 gender
    row[16] = 1;                                      // 18 online
    row[17] = QStringLiteral("Online");
    row[18] = 0;
    row[20] = 0;
    row[21] = 0;
    row[22] = 0;
    all.append(row);
  }
  const ModelRows rows = PageOf(all, std::max(s.value(10).toInt(), 1), kActorsPageSize);
  QStringList reply{QString::number(rows.size()),
                    QString::number(PageCount(all.size(), kActorsPageSize))};
  reply += ListColumns(rows, 30);
  return {reply, {0, 1, 2, 5, 6, 8, 10}};
}

QString FeedNowText(DemoModel& model);

// A comment's attachments: the writer's picture (0 none), the media kind (1 a
// video, 2 a voice note) and the writer's sponsoring it speaks for (0 none).
struct CommentAttachments {
  qint64 picture = 0;
  int media = 0;
  qint64 sponsoring = 0;
};

// The attachments named in slots 16, 22 and 20 of a comment on `t` by the
// account in slot 5; none when one is not the writer's (or the sponsoring
// is of another item or has its words already).
std::optional<CommentAttachments> AttachmentsOf(DemoModel& model, const FeedTarget& t,
                                                const QStringList& s) {
  const qint64 account = s.value(5).toLongLong();
  CommentAttachments a{s.value(16).toLongLong(), s.value(22).toInt(), s.value(20).toLongLong()};
  if (a.media != 1 && a.media != 2) a.media = 0;
  if (a.picture > 0 &&
      model.Count(QStringLiteral("SELECT COUNT(*) FROM pictures WHERE id = ? AND account = ?"),
                  {a.picture, account}) == 0)
    return std::nullopt;
  if (a.sponsoring > 0 &&
      model.Count(QStringLiteral(
                      "SELECT COUNT(*) FROM sponsorings s WHERE s.id = ? AND s.target_kind = ? AND "
                      "s.target = ? AND s.account = ? AND NOT EXISTS (SELECT 1 FROM comments c "
                      "WHERE c.sponsoring = s.id)"),
                  {a.sponsoring, t.kind, t.id, account}) == 0)
    return std::nullopt;
  return CommentAttachments{std::max<qint64>(a.picture, 0), a.media,
                            std::max<qint64>(a.sponsoring, 0)};
}

// Request: 0 text, 1 product, 2 picture, 3 activity or publication, 5 the
// writer's account, 11 the kind, 12 the activity, 15 the comment replied to,
// 16 the attached picture, 20 the sponsoring the words are of, 21 the writer,
// 22 the media kind. Reply: "OK" and the comment. A sponsoring's words take
// its time.
ModelAnswer InsertComment(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 3, 5, 11, 12, 15, 16, 20, 21, 22};
  const QString text = s.value(0).trimmed();
  const FeedTarget t =
      FeedTargetOf(s.value(15), s.value(11), s.value(2), FirstNamedFeedSlot(s, {12, 3}));
  if (!FeedItemAccount(model, t).isValid()) return {Refused(QStringLiteral("Unknown item.")), keys};
  const std::optional<CommentAttachments> a = AttachmentsOf(model, t, s);
  if (!a) return {Refused(QStringLiteral("Unknown picture or sponsoring.")), keys};
  if (text.isEmpty() && a->picture == 0 && a->media == 0)
    return {Refused(QStringLiteral("Write a comment.")), keys};
  model.Exec(
      QStringLiteral("INSERT INTO comments (id, target_kind, target, user, account, text, picture, "
                     "media_type, sponsoring, at) VALUES ((SELECT MAX(id) + 1 FROM comments), "
                     "?, ?, ?, ?, ?, ?, ?, NULLIF(?, 0), NULLIF(?, ''))"),
      {t.kind, t.id, s.value(21).toLongLong(), s.value(5).toLongLong(), text, a->picture, a->media,
       a->sponsoring, a->sponsoring > 0 ? QStringLiteral("") : FeedNowText(model)});
  return {{QStringLiteral("OK"), QString::number(model.LastId())}, keys};
}

// Request: 0 the comment. A poll: it reads, never changes. Reply: "OK" and
// the status, "0" shown, "2" taken down.
ModelAnswer CommentStatus(DemoModel& model, const QStringList& s) {
  const QVariant status = model.Value(QStringLiteral("SELECT status FROM comments WHERE id = ?"),
                                      {s.value(0).toLongLong()});
  if (!status.isValid()) return {Refused(QStringLiteral("Unknown comment.")), {0}};
  return {{QStringLiteral("OK"), status.toInt() != 0 ? QStringLiteral("0") : QStringLiteral("2")},
          {0}};
}

QString FeedNowText(DemoModel& model) {
  return model.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Request: 0 the item (0 for an activity, named in 11 or 9; the page's account
// in 3 for kind 5), 1 the picture, 2 the user, 8 the account, 10 the kind,
// 12 the comment. Each join turns the user's fan state over.
ModelAnswer JoinFans(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 8, 9, 10, 11, 12};
  FeedTarget t =
      FeedTargetOf(s.value(12), s.value(10), s.value(1), FirstNamedFeedSlot(s, {0, 11, 9}));
  if (s.value(10) == u"5" && t.id == 0) t = {QStringLiteral("account"), s.value(3).toLongLong()};
  if (!FeedItemAccount(model, t).isValid()) return {Refused(QStringLiteral("Unknown item.")), keys};
  const qint64 user = s.value(2).toLongLong();
  if (FeedMine(model, QStringLiteral("fans"), t, s.value(2)) > 0)
    model.Exec(QStringLiteral("DELETE FROM fans WHERE target_kind = ? AND target = ? AND user = ?"),
               {t.kind, t.id, user});
  else
    model.Exec(
        QStringLiteral(
            "INSERT INTO fans (target_kind, target, user, account, at) VALUES (?, ?, ?, ?, ?)"),
        {t.kind, t.id, user, s.value(8).toLongLong(), FeedNowText(model)});
  return {{QStringLiteral("OK")}, keys};
}

// What a share of `t` shares: a share's own item, so that sharing a share
// names what was first shared.
FeedTarget SharedItemOf(DemoModel& model, const FeedTarget& t) {
  if (t.kind != u"activity") return t;
  const ModelRow shared =
      model
          .Rows(QStringLiteral("SELECT shared_kind, shared FROM activities WHERE id = ? AND "
                               "shared_kind <> ''"),
                {t.id})
          .value(0);
  if (shared.isEmpty()) return t;
  return {shared.value(0).toString(), shared.value(1).toLongLong()};
}

// Request: 0 the item, 2 the picture, 3 the kind, 4 "1" a photo, 6 the
// words, 7 the sharer's account, 8 the sharer. The share is a feed item of
// the sharer's page, as a post is.
ModelAnswer FeedShare(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 3, 4, 6, 7, 8};
  const FeedTarget asked = s.value(4) == u"1"
                               ? FeedTarget{QStringLiteral("picture"), s.value(2).toLongLong()}
                               : FeedTarget{QStringLiteral("activity"), s.value(0).toLongLong()};
  if (!FeedItemAccount(model, asked).isValid()) return {{QStringLiteral("NO")}, keys};
  const qint64 account = s.value(7).toLongLong(), user = s.value(8).toLongLong();
  if (!AccountExists(model, account) || !UserExists(model, user))
    return {{QStringLiteral("NO")}, keys};
  const FeedTarget t = SharedItemOf(model, asked);
  model.Exec(QStringLiteral("INSERT INTO activities (account, user, verb, target_account, text, "
                            "shared_kind, shared, at) VALUES (?, ?, 'shared', ?, ?, ?, ?, ?)"),
             {account, user, account, StoredText(s.value(6)), t.kind, t.id, FeedNowText(model)});
  return {{QStringLiteral("OK")}, keys};
}

// The money checks of a sponsoring: the operator (26) it is paid through and,
// paid from credit (27 "1"), the user's code (24) and the credit type (28), as
// a transfer's. Paid as money, the operator asks the payer itself: the dialog
// hides the code and sends none. None when it is taken, else the reply.
std::optional<QStringList> SponsoringRefused(DemoModel& model, const QStringList& s) {
  if (!OperatorExists(model, s.value(26).trimmed()))
    return Refused(QStringLiteral("Unknown operator."));
  if (s.value(27) != u"1") return std::nullopt;
  return SignedPaymentRefused(model, s.value(8).toLongLong(), s.value(24), s.value(28));
}

// Request: 0 the sponsor's account, 4 the amount, 5 its currency, 8 the sponsor, 15 the item, 16
// its picture, 17 its kind, 18 the words, 19 the publication, 21 "1" a hidden amount, 24 the
// code, 26 the operator, 27 "1" paid from credit, 28 the credit type. The words become a comment
// when the client posts them with the sponsoring; in the thread they take the sponsoring's time.
ModelAnswer FeedSponsor(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 4, 5, 8, 15, 16, 17, 18, 19, 21, 24, 26, 27, 28};
  const std::optional<double> amount = MoneyAmount(s.value(4));
  if (!amount || *amount <= 0) return {Refused(QStringLiteral("Invalid Amount")), keys};
  const FeedTarget t =
      FeedTargetOf(QString(), s.value(17), s.value(16), FirstNamedFeedSlot(s, {15, 19}));
  const QVariant itemAccount = FeedItemAccount(model, t);
  if (!itemAccount.isValid()) return {Refused(QStringLiteral("Sponsoring refused.")), keys};
  const qint64 sponsor = s.value(0).toLongLong();
  if (!AccountExists(model, sponsor))
    return {Refused(QStringLiteral("Invalid Account: (Sender) does not exist. ")), keys};
  // The sponsor's user is named or left out; never one the platform lacks.
  const qint64 user = s.value(8).toLongLong();
  if (user != 0 && !UserExists(model, user))
    return {Refused(QStringLiteral("Unknown user.")), keys};
  if (auto refused = SponsoringRefused(model, s)) return {*refused, keys};
  const QString at = FeedNowText(model);
  const QString currency = s.value(5).isEmpty() ? HomeCurrency(model, sponsor) : s.value(5);
  // The sponsoring's money is one operation, at the sponsoring's own time.
  if (const auto refused = Take(model, sponsor, *amount, currency))
    return {Refused(*refused), keys};
  const qint64 creditType = s.value(27) == u"1" ? CreditTypeOf(model, s.value(28).trimmed()) : 0;
  model.Exec(QStringLiteral("INSERT INTO money_operations (kind, account, user_id, party, "
                            "party_account, amount, currency, credit_type, operator, at) "
                            "VALUES ('sponsoring', ?, ?, (SELECT name FROM accounts WHERE id = ?), "
                            "?, ?, ?, ?, ?, ?)"),
             {sponsor, user > 0 ? QVariant(user) : QVariant(QMetaType::fromType<qint64>()),
              itemAccount, itemAccount, *amount, currency,
              creditType > 0 ? QVariant(creditType) : QVariant(QMetaType::fromType<qint64>()),
              s.value(26).trimmed().toLongLong(), at});
  model.Exec(
      QStringLiteral("INSERT INTO sponsorings (target_kind, target, user, account, item_account, "
                     "amount, currency, said, hidden, at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {t.kind, t.id, user, sponsor, itemAccount, *amount, currency, StoredText(s.value(18)),
       s.value(21) == u"1" ? 1 : 0, at});
  return {{QStringLiteral("OK"), QStringLiteral("Thanks"), QString::number(model.LastId())}, keys};
}

// What others did to an account's items, newest first: who, what, and the item's kind.
const QString kActsOnAccount = QStringLiteral(
    "SELECT who, verb, kind FROM ("
    " SELECT c.user AS who, 'commented' AS verb, c.target_kind AS kind, COALESCE(sp.at, c.at) AS "
    "at, c.id AS n"
    " FROM comments c LEFT JOIN sponsorings sp ON sp.id = c.sponsoring"
    " LEFT JOIN activities ac ON c.target_kind = 'activity' AND ac.id = c.target"
    " LEFT JOIN pictures pi ON c.target_kind = 'picture' AND pi.id = c.target"
    " WHERE COALESCE(ac.account, pi.account) = ? AND c.account <> ? AND c.user <> ?"
    " UNION ALL SELECT f.user, 'is now a fan of', f.target_kind, f.at, f.id FROM fans f"
    " LEFT JOIN activities ac ON f.target_kind = 'activity' AND ac.id = f.target"
    " LEFT JOIN pictures pi ON f.target_kind = 'picture' AND pi.id = f.target"
    " WHERE COALESCE(ac.account, pi.account) = ? AND f.account <> ? AND f.user <> ?"
    " UNION ALL SELECT s.user, 'shared', s.target_kind, s.at, s.id FROM shares s"
    " LEFT JOIN activities ac ON s.target_kind = 'activity' AND ac.id = s.target"
    " LEFT JOIN pictures pi ON s.target_kind = 'picture' AND pi.id = s.target"
    " WHERE COALESCE(ac.account, pi.account) = ? AND s.account <> ? AND s.user <> ?"
    " UNION ALL SELECT s.user, 'sponsored', s.target_kind, s.at, s.id FROM sponsorings s"
    " WHERE s.item_account = ? AND s.account <> ? AND s.user <> ?"
    ") ORDER BY at DESC, n DESC LIMIT 3");

// Request: 0 the linked accounts, 2 the viewer, whose own acts are not news.
// Reply: 0 the account of each notice, 1 its text, both joined by ",".
ModelAnswer LinksNotices(DemoModel& model, const QStringList& s) {
  QStringList accounts, texts;
  const qint64 viewer = s.value(2).toLongLong();
  for (const QString& id : s.value(0).split(u',', Qt::SkipEmptyParts)) {
    const qint64 account = id.toLongLong();
    QVariantList values;
    for (int part = 0; part < 4; ++part) values << account << account << viewer;
    for (const ModelRow& act : model.Rows(kActsOnAccount, values)) {
      const QString who =
          model.Value(QStringLiteral("SELECT name FROM users WHERE id = ?"), {act.value(0)})
              .toString();
      const QString what = act.value(2).toString() == u"picture" ? QStringLiteral("your photo")
                                                                 : QStringLiteral("your post");
      accounts << id;
      texts << QStringLiteral("%1 %2 %3").arg(who, act.value(1).toString(), what).remove(u',');
    }
  }
  return {{accounts.join(u','), texts.join(u',')}, {0, 2}};
}

}  // namespace

void RegisterCommentCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_LINKS_NOTIFS"), {LinksNotices, {0, 2}});
  commands.insert(QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS"),
                  {FeedCounters, {0, 1, 2, 4, 5, 13}});
  commands.insert(QStringLiteral("PROD_COMMENT_LIST"), {CommentList, {1, 2, 3, 5, 6, 8, 9}});
  commands.insert(QStringLiteral("ZR_SOCIAL_ACTORS_LIST"), {FeedActors, {0, 1, 2, 5, 6, 8, 10}});
  commands.insert(QStringLiteral("ZR_INSERT_COMMENT"),
                  {InsertComment, {0, 2, 3, 5, 11, 12, 15, 16, 20, 21, 22}});
  commands.insert(QStringLiteral("ZR_COMMENT_STATUS"), {CommentStatus, {0}});
  commands.insert(QStringLiteral("JOIN_FANS"), {JoinFans, {0, 1, 2, 3, 8, 9, 10, 11, 12}});
  commands.insert(QStringLiteral("DO_SOCIAL_SHARE_ITEM"), {FeedShare, {0, 2, 3, 4, 6, 7, 8}});
  commands.insert(QStringLiteral("ACCOUNT_TRANSFER_SPONSORING_FINAL"),
                  {FeedSponsor, {0, 4, 5, 8, 15, 16, 17, 18, 19, 21, 24, 26, 27, 28}});
}

}  // namespace zr::sim
