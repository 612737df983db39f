// Posts in the activity feed, comments and replies in their threads.
#include "tools/platform-sim/SessionPublications.h"

#include <QDateTime>
#include <algorithm>

namespace zr::sim {
namespace {

// The profile picture of `id` of kind `type` ("1" account, "2" user); empty
// when the demo gives none.
QString ProfilePictureOf(const DemoAnswer& demo, const QString& id, const char* type) {
  // A demo without an answer becomes an empty list, so the check below treats it like a refusal
  // and the caller gets an empty picture.
  const QStringList reply =
      demo(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"),
           {id, QStringLiteral("2"), QLatin1String(type), QStringLiteral("-1"), {}, {}, {}})
          .value_or(QStringList());
  return reply.value(0) == u"OK" ? reply.value(1) : QString();
}

const QString kPublish = QStringLiteral("ZR_ACTIVITIES_POST_PUBLISH");
const QString kFeed = QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST");
const QString kInsertComment = QStringLiteral("ZR_INSERT_COMMENT");
const QString kComments = QStringLiteral("PROD_COMMENT_LIST");
const QString kShareTexts = QStringLiteral("GET_SOCIAL_SHARE_ITEM_INFOS");
const QString kGroupInfos = QStringLiteral("ACCOUNT_GROUP_INFOS");

// Both layouts keep the row count in slot 0 and list the columns from first up to width - 1.
// Columns(2, 61) lists 2 to 60, and an empty page made from it has 61 slots.
ColumnLayout Columns(int first, int width) {
  ColumnLayout layout{0, {}, width};
  for (int column = first; column < width; ++column) layout.columns.push_back(column);
  return layout;
}

// The feed reply: slot 0 rows, columns 2 to 60.
const ColumnLayout kFeedLayout = Columns(2, 61);
// These are slot numbers of the reply and also the keys of a Row. The enum is unscoped so that
// they convert to int where a Row is read or written.
enum FeedColumn {
  PostID = 2,
  PostAccount = 3,
  PostUser = 4,
  Verb = 5,
  Kind = 6,
  ItemAccount = 7,
  ItemUser = 10,
  Text = 11,
  Images = 12,
  When = 13,
  Reference = 17,
  UserLeft = 19,
  UserPictureLeft = 20,
  AccountPictureLeft = 21,
  NameLeft = 25,
  UserRight = 26,
  UserPictureRight = 27,
  AccountPictureRight = 28,
  NameRight = 29,
  Group = 32,
  GroupName = 33,
  Visibility = 40,
  GroupMember = 43,
  GroupVisibility = 44,
  UserPage = 45,
  Link = 46,
  LinkImage = 47,
  LinkTitle = 48,
  Media = 53
};
// The comment reply: slot 0 rows, slot 1 the thread's total, columns 2 to 35.
const ColumnLayout kCommentLayout = Columns(2, 36);
enum CommentColumn {
  Author = 2,
  AuthorAccount = 7,
  Written = 8,
  CommentID = 9,
  Said = 10,
  AuthorPicture = 14,
  AuthorAccountPicture = 15,
  AuthorName = 16,
  Replies = 17,
  Fans = 18,
  YouAreFan = 19,
  Picture = 20,
  Gender = 23,
  Tags = 24,
  Sponsor = 25,
  CommentMedia = 29,
  Medium = 31
};

// An id slot is unset when empty or "0"; both spellings have to be checked wherever a group,
// parent, picture or activity is optional.
bool NoId(const QString& text) {
  return text.isEmpty() || text == u"0";
}

// A post's group columns, from the group it is published in (none: "0").
void SetGroup(Row& row, const QString& group, const DemoAnswer& demo) {
  // The demo is asked for group infos only when there is a group. If it gives none for a real
  // group, the name stays empty and the visibility falls back to "0", while the post still counts
  // as a group post.
  const bool none = NoId(group);
  // Group infos: slot 0 the name, 2 the visibility.
  const QStringList infos =
      none ? QStringList() : demo(kGroupInfos, {group}).value_or(QStringList());
  row[Group] = none ? QStringLiteral("0") : group;
  row[GroupName] = infos.value(0);
  row[GroupMember] = none ? QStringLiteral("0") : QStringLiteral("1");
  row[GroupVisibility] = none ? QStringLiteral("0") : infos.value(2, QStringLiteral("0"));
}

// Lets the demo decide on a publication. No reply counts as "OK", and any other first slot is
// handed back unchanged. On "OK" slot 1 is overwritten with the session's own id, so that the
// caller learns the same number the stored row carries and can ask for it later.
QStringList Accepted(const DemoAnswer& demo, const QString& command, const QStringList& s,
                     const QString& id) {
  QStringList reply = demo(command, s).value_or(QStringList{QStringLiteral("OK")});
  if (reply.value(0) != u"OK") return reply;
  if (reply.size() < 2) reply.resize(2);
  reply[1] = id;
  return reply;
}

}  // namespace

Publications::Publications(const CommandTable& demo) {
  // Collects from the demo's feeds what a new post can't supply itself: a sample row for each
  // account and the names shown on posts.
  for (const QStringList& reply : DemoReplies(demo, kFeed))
    for (int row = 0; row < RowCount(reply, kFeedLayout); ++row) {
      const Row post = RowAt(reply, kFeedLayout, row);
      if (post.value(Verb) != u"posted") continue;
      // The first "posted" row of an account becomes its template, and the very first one of all
      // is also kept under the empty key, as the fallback for accounts without a post of their
      // own.
      if (!postTemplates_.contains(post.value(PostAccount)))
        postTemplates_.insert(post.value(PostAccount), post);
      if (!postTemplates_.contains(QString())) postTemplates_.insert(QString(), post);
      names_.insert(post.value(PostAccount), post.value(NameLeft));
    }
  // Holder names only fill gaps: an account already named by a post in the feed keeps that name.
  const QHash<QString, QString> holders = HolderNames(demo);
  for (auto it = holders.cbegin(); it != holders.cend(); ++it)
    if (!names_.contains(it.key())) names_.insert(it.key(), it.value());
}

void Publications::Register(SessionHandlers& handlers) {
  handlers.insert(kPublish, Bound(this, &Publications::Publish));
  handlers.insert(kFeed, Bound(this, &Publications::Feed));
  handlers.insert(kShareTexts, Bound(this, &Publications::ShareTexts));
}

// Refuses an empty post, lets the demo decide, then builds a full feed row and stores it for Feed
// to show. Nothing is stored and no number is used up unless the demo accepts.
Publications::Answer Publications::Publish(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:post");
  if (s.value(2).trimmed().isEmpty() && s.value(9).isEmpty())
    return Refusal(rule, QStringLiteral("Nothing to publish."));
  // The number is taken here but the counter moves only after acceptance. If the first post is
  // refused, the next one still gets 8101.
  const QString id = QString::number(nextPost_);
  const QStringList decided = Accepted(demo, kPublish, s, id);
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  ++nextPost_;
  const QString account = s.value(0);
  const QString user = s.value(1);
  const QString name = names_.value(account);
  const QString userPicture = ProfilePictureOf(demo, user, "2");
  const QString accountPicture = ProfilePictureOf(demo, account, "1");
  // Another account's post lends its layout; the pictures are the poster's.
  Row row = postTemplates_.value(account, postTemplates_.value(QString()));
  // Only these columns are replaced; the others keep the template's values, which gives the row
  // the shape of a real feed row. PostID and Reference both take the new id.
  for (const auto& [column, text] : std::initializer_list<std::pair<int, QString>>{
           {PostID, id},
           {Reference, id},
           {PostAccount, account},
           {PostUser, user},
           {Verb, QStringLiteral("posted")},
           {Kind, QStringLiteral("4")},
           {ItemAccount, account},
           {ItemUser, user},
           {Text, s.value(2)},
           {Images, QString()},
           {When, QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))},
           {UserLeft, user},
           {UserPictureLeft, userPicture},
           {AccountPictureLeft, accountPicture},
           {UserRight, user},
           {UserPictureRight, userPicture},
           {AccountPictureRight, accountPicture},
           {Visibility, s.value(5)},
           {UserPage, user},
           {Link, s.value(9)},
           {LinkImage, s.value(10)},
           {LinkTitle, s.value(11)},
           {Media, s.value(12)}})
    row[column] = text;
  // Has to come after the template is copied, because the template may carry the group columns of
  // some other post.
  SetGroup(row, s.value(4), demo);
  if (!name.isEmpty()) row[NameLeft] = row[NameRight] = name;
  // Inserting at the front keeps posts_ newest first, the order in which PostsFor and the feed
  // hand the rows on.
  posts_.insert(posts_.begin(), Post{account, s.value(4), std::move(row)});
  return SessionAnswer{decided, rule};
}

// What the platform brings as news (slot 5: newer than the latest shown) is
// in the feed from then on, on every later page as well.
void Publications::KeepNews(const QStringList& s, const DemoAnswer& demo) {
  // Without slot 5 the request is for a normal page, whose rows stay the demo's and are not
  // stored.
  if (s.value(5).isEmpty()) return;
  const QStringList news = demo(kFeed, s).value_or(QStringList());
  std::vector<Post> arrived;
  for (int at = 0; at < RowCount(news, kFeedLayout); ++at) {
    const Row row = RowAt(news, kFeedLayout, at);
    // The same news can come again with a later request; a publication whose id is already stored
    // is skipped, so it appears once.
    const bool known = std::any_of(posts_.cbegin(), posts_.cend(), [&row](const Post& post) {
      return post.row.value(PostID) == row.value(PostID);
    });
    // The row is filed under the account and group of the feed that asked, not under its author.
    // PostsFor can then return it to that same feed even when somebody else wrote it.
    if (!known) arrived.push_back(Post{s.value(0), NoId(s.value(8)) ? QString() : s.value(8), row});
  }
  if (arrived.empty()) return;
  posts_.insert(posts_.end(), arrived.begin(), arrived.end());
  // Newest first: the platform numbers publications in the order they come.
  std::stable_sort(posts_.begin(), posts_.end(), [](const Post& a, const Post& b) {
    // Ids are compared as numbers, since as text "999" would sort above "8101".
    return a.row.value(PostID).toLongLong() > b.row.value(PostID).toLongLong();
  });
}

// Slot 7 "1": the page's own activities only.
std::vector<Row> Publications::PostsFor(const QStringList& s) const {
  // Picks the stored posts of the account in slot 0. A group in slot 8 narrows them to that group;
  // without one, posts from groups are included too. The own-only test compares the row's author
  // with the page's account, which leaves out news written by others.
  std::vector<Row> rows;
  const QString group = s.value(8);
  const bool ownOnly = s.value(7) == u"1";
  for (const Post& post : posts_)
    if (post.account == s.value(0) && (NoId(group) || group == post.group) &&
        (!ownOnly || post.row.value(PostAccount) == s.value(0)))
      rows.push_back(post.row);
  return rows;
}

// The feed with the session's posts in it; none when it has none of them.
std::optional<QStringList> Publications::FeedWithPosts(const QStringList& s,
                                                       const DemoAnswer& demo) const {
  std::vector<Row> posts = PostsFor(s);
  if (posts.empty()) return std::nullopt;
  // The demo's own copy of a kept row gives way to the session's.
  const auto kept = [&posts](QStringList& reply) {
    // KeepNews stores rows that the demo may send again, so without this the same publication
    // would show twice in one reply.
    RemoveRows(reply, kFeedLayout, [&posts](const Row& row) {
      return std::any_of(posts.cbegin(), posts.cend(), [&row](const Row& post) {
        return post.value(PostID) == row.value(PostID);
      });
    });
  };
  if (!s.value(5).isEmpty()) {  // only what is newer than the latest shown
    // With slot 5 at "8101", the post 8101 is dropped as already shown and 8102 stays. This runs
    // before the demo's copies are removed, so that step only looks at posts that are really put
    // back in.
    const qint64 latest = s.value(5).toLongLong();
    std::erase_if(posts,
                  [latest](const Row& row) { return row.value(PostID).toLongLong() <= latest; });
    QStringList reply = demo(kFeed, s).value_or(EmptyPage(kFeedLayout));
    kept(reply);
    PrependRows(reply, kFeedLayout, posts);
    return reply;
  }
  // The offset counts rows already shown, the session's included. With 3 session posts and an
  // offset of 10, the demo is asked from 7, because 3 of those 10 rows never came from it. The
  // result is held at 0 or above.
  const int offset = s.value(3).toInt();
  QStringList ask = s;
  // The demo's pages count without the session's posts.
  if (offset > 0)
    ask[3] = QString::number(std::max<qsizetype>(0, offset - qsizetype(posts.size())));
  QStringList reply = demo(kFeed, ask).value_or(EmptyPage(kFeedLayout));
  kept(reply);
  // All the session's posts go on the first page at once, so later pages carry demo rows only.
  if (offset == 0) PrependRows(reply, kFeedLayout, posts);
  return reply;
}

// Slot 11, when a day, is the last day the history panel shows activities of.
Publications::Answer Publications::Feed(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:feed");
  // One activity asked (slot 6) is answered alone: the session's post of that
  // number, else the demo's activity.
  if (!NoId(s.value(6))) {
    for (const Post& post : posts_)
      if (post.row.value(PostID) == s.value(6)) {
        QStringList reply = EmptyPage(kFeedLayout);
        PrependRows(reply, kFeedLayout, {post.row});
        return SessionAnswer{reply, rule, {6}};
      }
    return std::nullopt;
  }
  // News must be stored before the feed is built, or FeedWithPosts would miss the rows that this
  // very request brings.
  KeepNews(s, demo);
  const QDate last = QDate::fromString(s.value(11), QStringLiteral("d/M/yyyy"));
  std::optional<QStringList> reply = FeedWithPosts(s, demo);
  // With neither session posts nor a last day there is nothing to change. With only a last day,
  // the demo's feed is fetched below so that it can be filtered.
  if (!reply && !last.isValid()) return std::nullopt;
  if (!reply) reply = demo(kFeed, s).value_or(EmptyPage(kFeedLayout));
  if (last.isValid())
    RemoveRows(*reply, kFeedLayout, [&last](const Row& row) {
      // The first ten characters are the day: "05/03/2024 14:20:00" gives "05/03/2024". Rows whose
      // day can't be read are kept, and so are rows of the last day itself.
      const QDate day = QDate::fromString(row.value(When).left(10), QStringLiteral("dd/MM/yyyy"));
      return day.isValid() && day > last;
    });
  return SessionAnswer{*reply, rule, {0, 3, 4, 5, 7, 8, 11}};
}

Publications::Answer Publications::InsertComment(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:comment");
  // A comment needs text or a picture; blanks alone don't count as text.
  if (s.value(0).trimmed().isEmpty() && NoId(s.value(16)))
    return Refusal(rule, QStringLiteral("Nothing to publish."));
  const QString id = QString::number(nextComment_);
  const QStringList decided = Accepted(demo, kInsertComment, s, id);
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  ++nextComment_;
  const QString parent = s.value(15);
  // The key must match the one Comments builds. A reply goes under its parent comment, as
  // "reply:9001"; otherwise the item in slot 12 is used, or slot 3 when that is empty.
  const QString thread =
      NoId(parent) ? QStringLiteral("item:") + (s.value(12).isEmpty() ? s.value(3) : s.value(12))
                   : QStringLiteral("reply:") + parent;
  // Counted apart from the stored rows, because the parent may be a demo comment whose own reply
  // count Comments has to raise.
  if (!NoId(parent)) ++replies_[parent];
  Row row{{Author, s.value(21)},
          {AuthorAccount, s.value(5)},
          {Written, NowText()},
          {CommentID, id},
          {Said, s.value(0)},
          {AuthorPicture, ProfilePictureOf(demo, s.value(21), "2")},
          {AuthorAccountPicture, ProfilePictureOf(demo, s.value(5), "1")},
          {AuthorName, names_.value(s.value(5), s.value(6))},
          {Replies, QStringLiteral("0")},
          {Fans, QStringLiteral("0")},
          {YouAreFan, QStringLiteral("0")},
          {Picture, s.value(16)},
          {Gender, QStringLiteral("1")},
          {Tags, s.value(17)},
          {Sponsor, QStringLiteral("0")},
          {CommentMedia, s.value(22)},
          {Medium, QStringLiteral("1")}};
  auto& rows = comments_[thread];
  rows.insert(rows.begin(), std::move(row));
  return SessionAnswer{decided, rule};
}

Publications::Answer Publications::Comments(const QStringList& s, const DemoAnswer& demo) {
  const QString thread = NoId(s.value(9)) ? QStringLiteral("item:") + s.value(3)
                                          : QStringLiteral("reply:") + s.value(9);
  // A thread without additions gives an empty list here and adds no entry to the hash.
  const std::vector<Row> added = comments_.value(thread);
  const int offset = s.value(1).toInt();
  QStringList ask = s;
  // As in the feed, the demo's pages don't know the session's rows: an offset of 20 with 2 added
  // comments asks the demo from 18.
  if (offset > 0)
    ask[1] = QString::number(std::max<qsizetype>(0, offset - qsizetype(added.size())));
  const std::optional<QStringList> reply = demo(kComments, ask);
  bool changed = !added.empty();
  QStringList page = reply.value_or(EmptyPage(kCommentLayout));
  if (offset == 0 && !added.empty()) {
    // Slot 1 is the thread's total, not the page's row count, so it is raised by hand: a total of
    // 12 with 2 added becomes 14. Later pages need the same total.
    const int total = page.value(1).toInt();
    PrependRows(page, kCommentLayout, added);
    page[1] = QString::number(total + qsizetype(added.size()));
  } else if (!added.empty()) {
    page[1] = QString::number(page.value(1).toInt() + qsizetype(added.size()));
  }
  // Runs after the added rows are put in, so that a session comment with replies gets its count as
  // well. A raised count alone is enough to make the answer the session's.
  EditRows(page, kCommentLayout, [this, &changed](Row& row) {
    const int more = replies_.value(row.value(CommentID));
    if (more == 0) return;
    row[Replies] = QString::number(row.value(Replies).toInt() + more);
    changed = true;
  });
  if (!changed) return std::nullopt;
  return SessionAnswer{page, QStringLiteral("session:comments"), {1, 3, 9}};
}

// Slots 0 the item, 4 "2" when it is a publication: a post of the session
// is shared with its author's name and its text.
Publications::Answer Publications::ShareTexts(const QStringList& s, const DemoAnswer&) {
  if (s.value(4) != u"2") return std::nullopt;
  for (const Post& post : posts_)
    if (post.row.value(PostID) == s.value(0))
      return SessionAnswer{{post.row.value(NameLeft), post.row.value(Text)},
                           QStringLiteral("session:share-texts"),
                           {0, 4}};
  return std::nullopt;
}

int Publications::AddedIn(const QString& thread) const {
  // The prefix "reply:" is six characters long, so "reply:9001" looks up "9001". Item threads have
  // no counter and are counted by their stored rows.
  if (thread.startsWith(u"reply:")) return replies_.value(thread.mid(6));
  return int(comments_.value(thread).size());
}

}  // namespace zr::sim
