// Counters of items and comments with the session's changes.
#include "tools/platform-sim/SessionCounters.h"

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

const QString kCounterInfos = QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS");
const QString kCounterComments = QStringLiteral("PROD_COMMENT_LIST");
const QString kFanJoin = QStringLiteral("JOIN_FANS");
const QString kShareItem = QStringLiteral("DO_SOCIAL_SHARE_ITEM");
const QString kSponsor = QStringLiteral("ACCOUNT_TRANSFER_SPONSORING_FINAL");

// Reply slots, in order: fans, the viewer's fan state, comments, the
// viewer's comments, shares, the viewer's shares, sponsors, the viewer's.
enum CounterSlot {
  CounterFans,
  CounterYouAreFan,
  CounterComments,
  CounterYourComments,
  CounterShares,
  CounterYourShares,
  CounterSponsors,
  CounterYourSponsors,
  CounterSlots
};

// Request slots: 0 the item (0 after a fan toggle on an activity), 1 its
// picture, 4 its publication or activity, 5 its kind, 12 "1" when the item is
// a product picture, 13 the comment whose counters are asked (0: the item's).
// The item counted: slot 0, or the activity in slot 4, as a fan toggle leaves
// an activity's record with item 0.
QString CountedItem(const QStringList& s) {
  return FirstNamed(s, {0, 4});
}
// What the counters are kept under: the comment, the picture or the item.
QString CountedKey(const QStringList& s) {
  return SocialItemKey(s.value(13), s.value(5), s.value(1), CountedItem(s));
}
// The comment thread the counted comments are in, as the comment list asks for it.
QString ThreadOf(const QStringList& s) {
  if (Names(s.value(13))) return QStringLiteral("reply:") + s.value(13);
  return QStringLiteral("item:") + (s.value(12) == u"1" ? s.value(4) : CountedItem(s));
}
QStringList ThreadAsk(const QString& thread) {
  QStringList ask(22);
  ask[1] = QStringLiteral("0");
  if (thread.startsWith(u"reply:")) {
    ask[9] = thread.mid(6);
  } else {
    ask[3] = thread.mid(5);
    ask[9] = QStringLiteral("0");
  }
  return ask;
}

}  // namespace

void Counters::Register(SessionHandlers& handlers, SessionWatchers& watchers) {
  handlers.insert(kCounterInfos, Bound(this, &Counters::Infos));
  handlers.insert(kFanJoin, Bound(this, &Counters::Fan));
  handlers.insert(kShareItem, Bound(this, &Counters::Share));
  // Paid and answered elsewhere; counted here once the platform took it.
  // Slot 8 is the sponsor's user.
  watchers[kSponsor].push_back([this](const QStringList& s, const SessionAnswer& answer) {
    if (answer.reply.value(0) == u"OK") ++sponsors_[SponsoredItemKey(s)][s.value(8)];
  });
}

// The comment count is the thread's own total, so the two never disagree.
Counters::Answer Counters::Infos(const QStringList& s, const DemoAnswer& demo) {
  const QString item = CountedItem(s);
  QStringList ask = s;
  ask[0] = item;
  QStringList reply = demo(kCounterInfos, ask).value_or(QStringList());
  while (reply.size() < CounterSlots) reply.append(QStringLiteral("0"));
  const QString thread = ThreadOf(s);
  if (const auto comments = demo(kCounterComments, ThreadAsk(thread)))
    reply[CounterComments] = comments->value(1, QStringLiteral("0"));
  const int added = added_(thread);
  reply[CounterComments] = QString::number(reply[CounterComments].toLongLong() + added);
  reply[CounterYourComments] = QString::number(reply[CounterYourComments].toLongLong() + added);
  const int fan = fanChanges_.value(CountedKey(s));
  reply[CounterFans] = QString::number(reply[CounterFans].toLongLong() + fan);
  if (fan != 0) reply[CounterYouAreFan] = fan > 0 ? QStringLiteral("1") : QStringLiteral("0");
  const int shared = shares_.value(SocialItemKey(QString(), s.value(5), s.value(1), item));
  reply[CounterShares] = QString::number(reply[CounterShares].toLongLong() + shared);
  reply[CounterYourShares] = QString::number(reply[CounterYourShares].toLongLong() + shared);
  // Slot 2 is the viewer: their own sponsorings are theirs alone.
  const QHash<QString, int> sponsored =
      sponsors_.value(SocialItemKey(QString(), s.value(5), s.value(1), item));
  int allSponsored = 0;
  for (int count : sponsored) allSponsored += count;
  reply[CounterSponsors] = QString::number(reply[CounterSponsors].toLongLong() + allSponsored);
  reply[CounterYourSponsors] =
      QString::number(reply[CounterYourSponsors].toLongLong() + sponsored.value(s.value(2)));
  return SessionAnswer{reply, QStringLiteral("session:counters"), {0, 1, 4, 12, 13}};
}

// Slots 0 the item (0 for an activity, named in 11 or 9), 1 the picture, 10
// the item's kind, 12 the comment; each call turns the viewer's fan state over.
Counters::Answer Counters::Fan(const QStringList& s, const DemoAnswer& demo) {
  QStringList ask(18);
  ask[0] = FirstNamed(s, {0, 11, 9});
  ask[1] = s.value(1);
  ask[5] = s.value(10);
  ask[13] = s.value(12);
  const bool wasFan =
      demo(kCounterInfos, ask).value_or(QStringList()).value(CounterYouAreFan) == u"1";
  int& change = fanChanges_[CountedKey(ask)];
  const bool fanBefore = (wasFan && change == 0) || change > 0;
  change = fanBefore ? (wasFan ? -1 : 0) : (wasFan ? 0 : 1);
  const QStringList decided = demo(kFanJoin, s).value_or(QStringList{QStringLiteral("OK")});
  return SessionAnswer{decided, QStringLiteral("session:fan"), {0, 9, 11, 12}};
}

Counters::Answer Counters::Share(const QStringList& s, const DemoAnswer& demo) {
  const QStringList decided = demo(kShareItem, s).value_or(QStringList());
  // Slots 2 the picture, 4 "1" when a photo is shared.
  const QString picture = s.value(4) == u"1" ? s.value(2) : QString();
  if (decided.value(0) == u"OK") ++shares_[SharedItemKey(s.value(0), picture)];
  return SessionAnswer{decided, QStringLiteral("session:share"), {0, 2, 4}};
}

}  // namespace zr::sim
