// Actors lists with the session's fans, shares and comments.
#include "tools/platform-sim/SessionActors.h"

namespace zr::sim {
namespace {

const QString kActorsList = QStringLiteral("ZR_SOCIAL_ACTORS_LIST");
const QString kActorsFan = QStringLiteral("JOIN_FANS");
const QString kActorsShare = QStringLiteral("DO_SOCIAL_SHARE_ITEM");
const QString kActorsComment = QStringLiteral("ZR_INSERT_COMMENT");
const QString kActorsSponsor = QStringLiteral("ACCOUNT_TRANSFER_SPONSORING_FINAL");

// The list reply: slot 0 rows, slot 1 pages, columns 2 to 31.
ColumnLayout ActorsLayout() {
  ColumnLayout layout{0, {}, 32};
  for (int column = 2; column < 32; ++column) layout.columns.push_back(column);
  return layout;
}
const ColumnLayout kActorsLayout = ActorsLayout();
enum ActorColumn {
  ActorUser = 2,
  ActorName = 3,
  ActorPicture = 4,
  ActorAccountPicture = 5,
  ActorAmount = 6,
  ActorAccount = 7,
  ActorWhen = 8,
  ActorSponsorSaid = 10,
  ActorCurrency = 11,
  ActorSaid = 12,  // a comment's text; a sponsor's "0" when the amount is public
  ActorPictureKind = 14,
  ActorItemAccount = 16,
  ActorGender = 17,
  ActorOnline = 18,
  ActorOnlineText = 19,
  ActorStatus = 20
};
enum ActorsType { Fans = 1, Sharers = 2, Sponsors = 3, Commenters = 4 };

QString Added(int type, const QString& key) {
  return QString::number(type) + u'/' + key;
}
bool FirstPage(const QString& block) {
  return block.isEmpty() || block == u"-1" || block == u"0" || block == u"1";
}

}  // namespace

void Actors::Register(SessionHandlers& handlers, SessionWatchers& watchers) {
  // A search in the list (answered before) reads the list with the session's actors.
  const SessionHandler before = handlers.value(kActorsList);
  handlers.insert(kActorsList, [this, before](const QStringList& s, const DemoAnswer& demo) {
    const DemoAnswer withActors = [this, &demo](const QString& command, const QStringList& ask) {
      if (command == kActorsList)
        if (auto listed = List(ask, demo)) return std::optional<QStringList>(listed->reply);
      return demo(command, ask);
    };
    if (before)
      if (auto found = before(s, withActors)) return found;
    return List(s, demo);
  });
  const auto watch = [this](void (Actors::*method)(const QStringList&, const SessionAnswer&)) {
    return [this, method](const QStringList& s, const SessionAnswer& a) { (this->*method)(s, a); };
  };
  watchers[kActorsFan].push_back(watch(&Actors::Fan));
  watchers[kActorsShare].push_back(watch(&Actors::Share));
  watchers[kActorsComment].push_back(watch(&Actors::Comment));
  watchers[kActorsSponsor].push_back(watch(&Actors::Sponsor));
}

// The pictures of the account's page; a user other than its holder shows none.
Row Actors::Someone(const QString& user, const QString& account, const QString& login) const {
  const auto holder = holders_.constFind(account);
  const bool known = holder != holders_.cend();
  const QString picture = known && holder->user == user ? holder->userPicture : QString();
  return {{ActorUser, user},
          {ActorName, known ? holder->name : login},
          {ActorPicture, picture.isEmpty() ? QStringLiteral("0") : picture},
          {ActorAccountPicture, known ? holder->accountPicture : QStringLiteral("0")},
          {ActorAccount, account},
          {ActorWhen, NowText()},
          {9, QStringLiteral("0")},
          {ActorPictureKind, QStringLiteral("4")},
          {ActorGender, QStringLiteral("1")},
          {ActorOnline, QStringLiteral("1")},
          {ActorOnlineText, QStringLiteral("Online")},
          {ActorStatus, QStringLiteral("0")}};
}

// Slots 0 the item (0 for an activity, named in 11 or 9), 1 the picture, 10
// the item's kind, 12 the comment; 2 the user, 5 the login, 8 the account.
// Each join turns the state over.
void Actors::Fan(const QStringList& s, const SessionAnswer& answer) {
  if (answer.reply.value(0) != u"OK") return;
  const QString key =
      SocialItemKey(s.value(12), s.value(10), s.value(1), FirstNamed(s, {0, 11, 9}));
  QHash<QString, Row>& turned = fanned_[key];
  if (!turned.remove(s.value(2)))
    turned.insert(s.value(2), Someone(s.value(2), s.value(8), s.value(5)));
}

// Slots 0 the item, 2 the picture and 4 "1" when a photo is shared, 7 the
// sharer's account, 8 the sharer.
void Actors::Share(const QStringList& s, const SessionAnswer& answer) {
  if (answer.reply.value(0) != u"OK") return;
  const QString picture = s.value(4) == u"1" ? s.value(2) : QString();
  auto& rows = added_[Added(Sharers, SharedItemKey(s.value(0), picture))];
  rows.insert(rows.begin(), Someone(s.value(8), s.value(7), QString()));
}

// Slots 0 the text, 3 and 12 the item, 2 its picture, 11 its kind, 15 the
// comment replied to, 5 the account, 6 the login, 21 the user.
void Actors::Comment(const QStringList& s, const SessionAnswer& answer) {
  if (answer.reply.value(0) != u"OK") return;
  const QString item = s.value(12).isEmpty() ? s.value(3) : s.value(12);
  Row row = Someone(s.value(21), s.value(5), s.value(6));
  row[ActorSaid] = s.value(0);
  const QString key = SocialItemKey(s.value(15), s.value(11), s.value(2), item);
  auto& rows = added_[Added(Commenters, key)];
  rows.insert(rows.begin(), std::move(row));
}

// Slots 0 the sponsor's account, 2 its login, 4 the amount, 5 its currency,
// 7 the item's account, 8 the sponsor, 18 the comment, 21 "1" for a hidden amount.
void Actors::Sponsor(const QStringList& s, const SessionAnswer& answer) {
  if (answer.reply.value(0) != u"OK") return;
  Row row = Someone(s.value(8), s.value(0), s.value(2));
  row[ActorAmount] = s.value(4);
  row[ActorSponsorSaid] = s.value(18);
  row[ActorCurrency] = s.value(5);
  row[ActorSaid] = s.value(21) == u"1" ? QStringLiteral("1") : QStringLiteral("0");
  row[ActorItemAccount] = s.value(7);
  auto& rows = added_[Added(Sponsors, SponsoredItemKey(s))];
  rows.insert(rows.begin(), std::move(row));
}

// Slots 0 the item (the album of a picture), 1 its picture and 2 the item
// kind (1 to 3 a picture), 5 the kind of actors, 8 the comment, 10 the page.
// What the session added shows on the first page.
Actors::Answer Actors::List(const QStringList& s, const DemoAnswer& demo) {
  const int type = s.value(5).toInt();
  const QString key = SocialItemKey(s.value(8), s.value(2), s.value(1), s.value(0));
  const auto fanned = type == Fans ? fanned_.constFind(key) : fanned_.cend();
  const std::vector<Row> added = added_.value(Added(type, key));
  if ((fanned == fanned_.cend() || fanned->isEmpty()) && added.empty()) return std::nullopt;
  if (!FirstPage(s.value(10))) return std::nullopt;
  QStringList reply = demo(kActorsList, s).value_or(EmptyPage(kActorsLayout));
  if (reply.size() < 2 || reply.value(1).toInt() < 1) {
    reply = EmptyPage(kActorsLayout);
    reply[1] = QStringLiteral("1");
  }
  std::vector<Row> joined = added;
  if (fanned != fanned_.cend()) {
    // Those the demo lists left; the others joined.
    const QStringList listed = reply.value(ActorUser).split(u'`');
    RemoveRows(reply, kActorsLayout,
               [&](const Row& row) { return fanned->contains(row.value(ActorUser)); });
    for (auto it = fanned->cbegin(); it != fanned->cend(); ++it)
      if (!listed.contains(it.key())) joined.push_back(*it);
  }
  PrependRows(reply, kActorsLayout, joined);
  return SessionAnswer{reply, QStringLiteral("session:actors"), {0, 1, 2, 5, 8, 10}};
}

}  // namespace zr::sim
