// The demo's answers against one another, as the client's walks and lists
// ask them: a counter is the rows its list gives; a thread, a gallery and a
// publication's products belong to the item asked, a feed ad to its account's
// ads; a product has one owner and one price in a publication; a person one
// relation state; past days stay past; a publication's rows give the days of
// its details; a match's state follows its kick-off.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <tuple>

#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/DemoReplies.h"

namespace zr::test::agrees {
namespace {

// Each fault once, in order.
void ExpectNone(const Faults& faults, const char* what) {
  QStringList unique = QSet<QString>(faults.begin(), faults.end()).values();
  unique.sort();
  EXPECT_TRUE(unique.isEmpty()) << unique.size() << " " << what << ":\n  "
                                << unique.join(QStringLiteral("\n  ")).toStdString();
}

// Every row of a paged list: the fresh query, then each further page it
// counts; `page` is the request slot of the page, the reply's slot 1 the count.
std::vector<QStringList> AllPages(DemoPlatform& demo, const char* command, QStringList ask,
                                  int page) {
  std::vector<QStringList> replies;
  int pages = 1;
  for (int at = 1; at <= pages; ++at) {
    ask[page] = at == 1 ? QStringLiteral("-1") : QString::number(at);
    replies.push_back(Ask(demo, command, ask));
    if (at == 1) pages = std::min(replies.back().value(1).toInt(), 50);
  }
  return replies;
}

// ---- counters and their lists ---------------------------------------------

enum ActorsKind { kFans = 1, kSharers = 2, kSponsors = 3 };

// The actors list the client opens from a counter of the item the counters
// were asked for: a comment's (counters slot 13), an activity's (kind 4, the
// activity in slot 0) or a picture's (slot 1) with its album (11), its
// publication (4) and, for a product picture, its product (0).
// The activity counted: its item, or for a post without one (a text the user
// has just posted) the activity itself in slot 4.
QString Activity(const QStringList& counters) {
  return Named(counters.value(0)) ? counters.value(0) : counters.value(4);
}

QStringList ActorsAsk(const QStringList& counters, ActorsKind kind) {
  QStringList ask = SlotsWith(11, {{5, QString::number(kind)}, {7, "1"}, {8, "0"}, {10, "-1"}});
  if (Named(counters.value(13))) {
    ask[0] = ask[1] = ask[3] = ask[4] = QStringLiteral("0");
    ask[2] = QStringLiteral("-1");
    ask[8] = counters.value(13);
    return ask;
  }
  const QString type = counters.value(5);
  ask[0] = type == u"4" ? Activity(counters) : counters.value(11);
  ask[1] = counters.value(1);
  ask[2] = type;
  ask[3] = counters.value(4);
  ask[4] = type == u"3" ? counters.value(0) : QStringLiteral("0");
  return ask;
}

QString CountedItem(const QStringList& counters) {
  if (Named(counters.value(13))) return QStringLiteral("comment ") + counters.value(13);
  if (counters.value(5) == u"4") return QStringLiteral("activity ") + Activity(counters);
  return QStringLiteral("picture %1 of item %2").arg(counters.value(1), counters.value(0));
}

// The users an actors list names over all its pages.
QStringList ListedActors(DemoPlatform& demo, const QStringList& ask) {
  QStringList users;
  for (const QStringList& page : AllPages(demo, "ZR_SOCIAL_ACTORS_LIST", ask, 10))
    users += Cells(page.value(2)).mid(0, Rows(page));
  return users;
}

// The fans, sharers and sponsors an item's counters give are the rows their
// lists give, and the viewer is a fan when the fans list names them.
void CheckCounters(DemoPlatform& demo, const Replayed& r, Faults& faults) {
  if (r.request.command != u"GET_PROD_SOCIAL_QUICK_INFOS") return;
  const QStringList& asked = r.request.slotList;
  const QStringList& counters = r.found.reply;
  const QString at = QStringLiteral("counters of %1 (%2)").arg(CountedItem(asked), r.found.rule);
  const std::tuple<ActorsKind, int, const char*> lists[] = {
      {kFans, 0, "fans"}, {kSharers, 4, "sharers"}, {kSponsors, 6, "sponsors"}};
  for (const auto& [kind, slot, what] : lists) {
    const QStringList users = ListedActors(demo, ActorsAsk(asked, kind));
    if (counters.value(slot).toInt() != users.size())
      faults << at + QStringLiteral(": %1 %2, their list %3")
                         .arg(counters.value(slot), QLatin1String(what))
                         .arg(users.size());
    const bool fan = counters.value(1) == u"1", listed = users.contains(asked.value(2));
    if (kind == kFans && fan != listed)
      faults << at + QStringLiteral(": user %1 %2 a fan, the fans list %3 them")
                         .arg(asked.value(2), fan ? QStringLiteral("is") : QStringLiteral("is not"),
                              listed ? QStringLiteral("names") : QStringLiteral("leaves out"));
  }
}

TEST(DemoDataAgrees, ACounterIsTheRowsOfItsList) {
  DemoPlatform demo;
  Faults faults;
  int counted = 0;
  for (const auto& walk : {RecordedRequests(), WalkRequests()})
    Replay(demo, walk, [&](const Replayed& r) {
      counted += r.request.command == u"GET_PROD_SOCIAL_QUICK_INFOS";
      CheckCounters(demo, r, faults);
    });
  EXPECT_GT(counted, 50);
  ExpectNone(faults, "counters unlike their lists");
}

// ---- what belongs to what -----------------------------------------------

// The columns of a list that name products: the product, its owner, the
// publication offering it at a price, its name; -1 none. With `wholeReply`
// the owner and the publication are reply slots holding one value for every row.
struct ProductColumns {
  const char* command;
  int product, owner, publication, price, name;
  bool wholeReply = false;
  int when = -1;  // only rows whose column `when` holds `is`
  const char* is = nullptr;
};

const ProductColumns kProductColumns[] = {
    {"ZR_MARKET_PRODUCTS", 4, 21, 3, 17, 16},
    {"ZR_PRODUCTS_SELECTION", 1, 3, 4, 7, 6},
    {"ACCOUNT_PUBLISHED_PRODUCTS", 4, 21, 3, 17, 16},
    {"ACCOUNT_PURCHASES_PENDING_LIST", 4, 17, 16, 9, 8},
    {"PUB_DETAILS_FULL", 21, 5, 37, 20, 22, true},
    {"ZR_SOCIAL_ACTIVITIES_LIST", 23, 7, 24, 51, 50},
    {"ACCOUNT_PROD_GALLERY_LIST", 8, 21, -1, -1, -1, false, 7, "3"},
};

// Who owns each product and what each publication asks for it, as each list
// naming them says.
struct Catalogue {
  QMap<QString, QMap<QString, QStringList>> owners;  // product -> owner -> where
  QMap<QString, QMap<QString, QStringList>> prices;  // "publication/product" -> price -> where
  QMap<QString, QString> names;                      // product -> name
  QHash<QString, QString> lines;  // a market row's published product -> its publication

  // A publication named by one of its published products is that publication.
  QString PublicationOf(const QString& named) const { return lines.value(named, named); }

  // The owner most lists give.
  QString OwnerOf(const QString& product) const {
    QString most;
    qsizetype times = 0;
    for (auto it = owners.value(product).cbegin(); it != owners.value(product).cend(); ++it)
      if (it->size() > times) std::tie(most, times) = std::pair(it.key(), it->size());
    return most;
  }
};

void AddProducts(const Said& s, const ProductColumns& named, Catalogue& catalogue) {
  const auto column = [&](int at, qsizetype row) {
    if (at < 0) return QString();
    return Cells(s.reply.value(at)).value(row);
  };
  const auto whole = [&](int at, qsizetype row) {
    return named.wholeReply ? s.reply.value(at) : column(at, row);
  };
  const QStringList products = Cells(s.reply.value(named.product));
  for (qsizetype row = 0; row < products.size(); ++row) {
    const QString product = products[row];
    if (!Named(product) || (named.is && column(named.when, row) != QLatin1String(named.is)))
      continue;
    const QString where = QStringLiteral("%1 row %2").arg(s.where).arg(row);
    if (Named(whole(named.owner, row))) catalogue.owners[product][whole(named.owner, row)] << where;
    const QString publication = whole(named.publication, row), price = column(named.price, row);
    if (Named(publication) && !price.isEmpty())
      catalogue.prices[catalogue.PublicationOf(publication) + u'/' + product]
                      [QString::number(price.toDouble())]
          << where;
    if (!column(named.name, row).isEmpty())
      catalogue.names.insert(product, column(named.name, row));
  }
}

Catalogue CatalogueOf(const std::vector<Said>& said) {
  Catalogue catalogue;
  for (const Said& s : said)
    if (s.command == u"ZR_MARKET_PRODUCTS") {
      const QStringList lines = Cells(s.reply.value(2)), publications = Cells(s.reply.value(3));
      for (qsizetype row = 0; row < lines.size(); ++row)
        catalogue.lines.insert(lines[row], publications.value(row));
    }
  for (const Said& s : said)
    for (const ProductColumns& named : kProductColumns)
      if (s.command == QLatin1String(named.command)) AddProducts(s, named, catalogue);
  return catalogue;
}

// One value everywhere: where the lists give several, one fault tells each
// value with a place giving it.
void CheckOneValue(const QMap<QString, QMap<QString, QStringList>>& said, const char* what,
                   Faults& faults) {
  for (auto item = said.cbegin(); item != said.cend(); ++item) {
    if (item->size() < 2) continue;
    QStringList values;
    for (auto value = item->cbegin(); value != item->cend(); ++value)
      values << QStringLiteral("%1 (%2 replies, as %3)")
                    .arg(value.key())
                    .arg(value->size())
                    .arg(value->first());
    faults
        << QStringLiteral("%1 of %2: %3").arg(QLatin1String(what), item.key(), values.join(u';'));
  }
}

// A publication's details answer the publication or published product asked,
// hold the product asked and offer only their publisher's products.
void CheckPublication(const Replayed& r, const Catalogue& catalogue, Faults& faults) {
  if (r.request.command != u"PUB_DETAILS_FULL" || Rows(r.found.reply) <= 0) return;
  const QStringList& details = r.found.reply;
  const QString asked = r.request.slotList.value(0), product = r.request.slotList.value(1);
  const QStringList products = Cells(details.value(21));
  const QString at = QStringLiteral("details of publication %1 (%2)").arg(asked, r.found.rule);
  if (details.value(37) != asked && !Cells(details.value(29)).contains(asked))
    faults << at + QStringLiteral(": publication %1, none of its products is %2")
                       .arg(details.value(37), asked);
  if (Named(product) && !products.contains(product))
    faults << at + QStringLiteral(": without product %1").arg(product);
  for (const QString& offered : products)
    if (catalogue.OwnerOf(offered) != details.value(5))
      faults << at + QStringLiteral(": offers product %1 of account %2 as account %3's")
                         .arg(offered, catalogue.OwnerOf(offered), details.value(5));
}

// A product's gallery holds its own pictures in the publication asked, of its owner.
void CheckGallery(DemoPlatform& demo, const Replayed& r, Faults& faults) {
  const QStringList& asked = r.request.slotList;
  if (r.request.command != u"ACCOUNT_PROD_GALLERY_LIST" || asked.value(1) != u"3") return;
  const QStringList details =
      Ask(demo, "PUB_DETAILS_FULL", {asked.value(2), asked.value(0), QString()});
  const QString at = QStringLiteral("gallery of product %1 in publication %2 (%3)")
                         .arg(asked.value(0), asked.value(2), r.found.rule);
  const QStringList items = Cells(r.found.reply.value(8)), owners = Cells(r.found.reply.value(21));
  const QStringList publications = Cells(r.found.reply.value(22));
  // Opened from an album rather than a publication: the album's pictures of the product.
  const bool album = details.value(37).isEmpty();
  for (qsizetype row = 0; row < Rows(r.found.reply); ++row)
    if (items[row] != asked.value(0) ||
        (!album &&
         (owners.value(row) != details.value(5) || publications.value(row) != details.value(37))) ||
        (album && publications.value(row) != asked.value(2)))
      faults << at + QStringLiteral(
                         ": a picture of product %1 of account %2 in publication %3, "
                         "the publication's details say account %4, publication %5")
                         .arg(items[row], owners.value(row), publications.value(row),
                              details.value(5), details.value(37));
}

// "palm" for "Palm oil 5 L", "plantain" for "Plantains (bunch)": what a
// comment calls a product by.
QString CalledBy(const QString& name) {
  QString word = name.section(u' ', 0, 0).toLower();
  if (word.endsWith(u's')) word.chop(1);
  return word;
}

// A product's comment thread speaks of its publication's products, not of others.
void CheckThread(DemoPlatform& demo, const Replayed& r, const Catalogue& catalogue,
                 Faults& faults) {
  const QStringList& asked = r.request.slotList;
  if (r.request.command != u"PROD_COMMENT_LIST" || asked.value(5) != u"3" || Named(asked.value(9)))
    return;
  const QStringList details =
      Ask(demo, "PUB_DETAILS_FULL", {asked.value(3), asked.value(0), QString()});
  QStringList own = Cells(details.value(22));
  own << catalogue.names.value(asked.value(0));
  QSet<QString> ownWords;
  for (const QString& name : own) ownWords.insert(CalledBy(name));
  QSet<QString> words;
  for (const QString& name : catalogue.names) words.insert(CalledBy(name));
  for (const QString& comment : Cells(r.found.reply.value(10)).mid(0, Rows(r.found.reply)))
    for (const QString& word : words)
      if (!ownWords.contains(word) &&
          comment.contains(QRegularExpression(QStringLiteral("\\b%1s?\\b").arg(word),
                                              QRegularExpression::CaseInsensitiveOption)))
        faults << QStringLiteral("comments of product %1 in publication %2 (%3): \"%4\"")
                      .arg(asked.value(0), asked.value(3), r.found.rule, comment);
}

// The signed-in account's ads in the feed are ads of its own list, with their
// text and kind of link, and show their own products.
void CheckFeedAds(DemoPlatform& demo, const Said& s, const Catalogue& catalogue, Faults& faults) {
  if (s.command != u"ZR_SOCIAL_ADS_LIST") return;
  const QStringList own = Ask(demo, "ACCOUNT_ADS_LIST", SlotsWith(12, {{0, "1001"}, {1, "2001"}}));
  const QStringList ownIds = Cells(own.value(1)), ownTexts = Cells(own.value(3));
  const auto column = [&](int at) { return Cells(s.reply.value(at)); };
  const QStringList ids = column(2), accounts = column(3), texts = column(5), links = column(6);
  for (qsizetype row = 0; row < ids.size(); ++row) {
    if (accounts.value(row) != u"1001") continue;
    const QString at = QStringLiteral("%1 row %2: ad %3").arg(s.where).arg(row).arg(ids[row]);
    const qsizetype listed = ownIds.indexOf(ids[row]);
    if (listed < 0 || ownTexts.value(listed) != texts.value(row)) {
      faults << at + QStringLiteral(" \"%1\" is none of account 1001's ads").arg(texts.value(row));
      continue;
    }
    const QStringList details = Ask(demo, "ACCOUNT_ADS_LOAD", SlotsWith(4, {{0, ids[row]}}));
    if (details.value(12) != links.value(row))
      faults << at + QStringLiteral(" leads by link kind %1, its details by %2")
                         .arg(links.value(row), details.value(12));
    for (const QString& product : column(14).value(row).split(u',', Qt::SkipEmptyParts))
      if (links.value(row) == u"2" && catalogue.OwnerOf(product) != u"1001")
        faults << at + QStringLiteral(" shows product %1 of account %2")
                           .arg(product, catalogue.OwnerOf(product));
  }
}

// The signed-in user's relations, requests and suggestions, as each list
// asks for them: a person stands in one of them, the same in every list.
struct RelationList {
  const char* name;
  const char* command;
  QStringList ask;
  int offset = -1;  // request slot of the rows already given, when it pages
};

QString RelationState(const RelationList& list, const QStringList& reply, qsizetype row) {
  const QString name = QLatin1String(list.name);
  if (name != u"invitations" && name != u"requests") return name;
  return Cells(reply.value(10)).value(row) == u"1" ? QStringLiteral("asked by the user")
                                                   : QStringLiteral("asking the user");
}

void CheckRelationStates(DemoPlatform& demo, Faults& faults) {
  const RelationList lists[] = {
      {"relations", "GET_RELATIONS_CONTACTS_LIST",
       SlotsWith(15, {{0, "2001"}, {1, "1"}, {2, "0"}})},
      {"requests", "GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{0, "2001"}, {1, "0"}, {2, "0"}})},
      {"invitations", "GET_RELATIONS_CONTACTS_LIST",
       SlotsWith(15, {{0, "2001"}, {1, "0"}, {2, "0"}, {4, "0"}, {6, "0"}, {7, "2"}}), 4},
      {"suggested", "GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION",
       SlotsWith(7, {{0, "2001"}, {1, "0"}, {2, "0"}, {3, "1"}})}};
  QMap<QString, QMap<QString, QStringList>> states;  // user -> state -> lists
  QMap<QString, QString> names;
  for (const RelationList& list : lists) {
    QStringList ask = list.ask;
    for (int given = 0, page = 0; page < 20; ++page) {
      const QStringList reply = Ask(demo, list.command, ask);
      const QStringList users = Cells(reply.value(2)), kinds = Cells(reply.value(18));
      for (qsizetype row = 0; row < Rows(reply); ++row)
        if (kinds.value(row).isEmpty() || kinds.value(row) == u"1") {
          states[users.value(row)][RelationState(list, reply, row)] << QLatin1String(list.name);
          names.insert(users.value(row), Cells(reply.value(15)).value(row));
        }
      given += Rows(reply);
      if (list.offset < 0 || Rows(reply) <= 0) break;
      ask[list.offset] = QString::number(given);
    }
  }
  for (auto user = states.cbegin(); user != states.cend(); ++user) {
    // Both lists of requests give every request.
    QStringList pendingIn;
    for (const QString& state :
         {QStringLiteral("asked by the user"), QStringLiteral("asking the user")})
      pendingIn += user->value(state);
    if (!pendingIn.isEmpty() && pendingIn.size() < 2)
      faults << QStringLiteral("user %1 (%2): a request in %3 only")
                    .arg(user.key(), names.value(user.key()), pendingIn.join(u','));
    if (user->size() > 1) {
      QStringList said;
      for (auto state = user->cbegin(); state != user->cend(); ++state)
        said << QStringLiteral("%1 in %2").arg(state.key(), state->join(u','));
      faults << QStringLiteral("user %1 (%2): %3")
                    .arg(user.key(), names.value(user.key()), said.join(u';'));
    }
  }
}

TEST(DemoDataAgrees, EachAnswerBelongsToWhatWasAsked) {
  DemoPlatform demo;
  std::vector<Said> said = RuleReplies(demo.Demo());
  std::vector<std::pair<RecordedRequest, sim::FoundReply>> walked;
  const std::pair<const char*, std::vector<RecordedRequest>> walks[] = {
      {"recorded", RecordedRequests()}, {"walk", WalkRequests()}};
  for (const auto& [name, walk] : walks)
    Replay(demo, walk, [&](const Replayed& r) {
      walked.emplace_back(r.request, r.found);
      said.push_back(
          {r.request.command,
           QStringLiteral("%1 step %2 (%3)").arg(QLatin1String(name)).arg(r.step).arg(r.found.rule),
           r.found.reply});
    });
  const Catalogue catalogue = CatalogueOf(said);
  ASSERT_GT(catalogue.owners.size(), 12);
  Faults faults;
  CheckOneValue(catalogue.owners, "owner", faults);
  CheckOneValue(catalogue.prices, "price", faults);
  for (const Said& s : said) CheckFeedAds(demo, s, catalogue, faults);
  int step = 0;
  for (const auto& [request, found] : walked) {
    const Replayed r{request, found, ++step};
    CheckPublication(r, catalogue, faults);
    CheckGallery(demo, r, faults);
    CheckThread(demo, r, catalogue, faults);
  }
  CheckRelationStates(demo, faults);
  ExpectNone(faults, "answers of something else");
}

// ---- dates --------------------------------------------------------------

// Lists of what has happened: every day they give is on or before today.
const char* const kPastLists[] = {
    "ZR_SOCIAL_ACTIVITIES_LIST",   "PROD_COMMENT_LIST",
    "ZR_SOCIAL_ACTORS_LIST",       "GET_SOCIAL_NOTIFICATIONS",
    "GET_RELATIONS_CONTACTS_LIST", "GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST",
    "ACCOUNT_PROD_GALLERY_LIST"};

QDate DayIn(const QString& text) {
  static const QRegularExpression kDay(QStringLiteral("\\b(\\d{1,2})/(\\d{1,2})/(\\d{4})\\b"));
  const QRegularExpressionMatch day = kDay.match(text);
  return day.hasMatch()
             ? QDate(day.captured(3).toInt(), day.captured(2).toInt(), day.captured(1).toInt())
             : QDate();
}

// How many cells, matches and publication rows the checks saw: none would
// mean the walks no longer reach what is checked.
struct Checked {
  int days = 0, matches = 0, publications = 0;
};

void CheckPastDays(const Said& s, const QDate& today, Faults& faults, Checked& checked) {
  if (std::none_of(std::begin(kPastLists), std::end(kPastLists),
                   [&](const char* command) { return s.command == QLatin1String(command); }))
    return;
  for (int column = 0; column < s.reply.size(); ++column)
    for (const QString& cell : Cells(s.reply[column])) {
      const QDate day = DayIn(cell);
      if (!day.isValid()) continue;
      ++checked.days;
      if (day > today) {
        faults << QStringLiteral("%1 column %2: \"%3\" after today, %4")
                      .arg(s.where)
                      .arg(column)
                      .arg(cell, today.toString(u"d/M/yyyy"));
        break;
      }
    }
}

// A match is scheduled before its kick-off, live in the two hours after it
// and finished later: every match of the competitions the walk asks, on any day.
void CheckMatches(DemoPlatform& demo, const RecordedRequest& request, const QString& where,
                  const QDateTime& now, Faults& faults, Checked& checked) {
  if (request.command != u"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES") return;
  QStringList ask = request.slotList;
  ask[3] = ask[4] = QString();
  const QStringList reply = Ask(demo, request.command, ask);
  const QStringList states = Cells(reply.value(5)), times = Cells(reply.value(11));
  const QStringList days = Cells(reply.value(12));
  for (qsizetype row = 0; row < Rows(reply); ++row, ++checked.matches) {
    const QDateTime kickOff(DayIn(days.value(row)),
                            QTime::fromString(times.value(row), u"HH:mm:ss"));
    const qint64 since = kickOff.secsTo(now);
    const QString state = states.value(row);
    const bool holds = state == u"Scheduled"  ? since < 0
                       : state == u"Live"     ? since >= 0 && since < 2 * 3600
                       : state == u"Finished" ? since >= 2 * 3600
                                              : false;
    if (!holds)
      faults << QStringLiteral("%1, on any day, row %2: \"%3\" for a kick-off at %4")
                    .arg(where)
                    .arg(row)
                    .arg(state, kickOff.toString(u"d/M/yyyy HH:mm"));
  }
}

// A publication's row in a list gives the days and hours of its details.
void CheckPublicationDays(DemoPlatform& demo, const Said& s, Faults& faults, Checked& checked) {
  if (s.command != u"ZR_MARKET_PRODUCTS" && s.command != u"ACCOUNT_PUBLISHED_PRODUCTS") return;
  static const QRegularExpression kSpan(
      QStringLiteral("^(\\S+) - (\\S+?)(?:, (\\d{1,2}:\\d{2}) - (\\d{1,2}:\\d{2}))?$"));
  const QStringList publications = Cells(s.reply.value(3)), spans = Cells(s.reply.value(7));
  for (qsizetype row = 0; row < Rows(s.reply); ++row, ++checked.publications) {
    const QStringList details =
        Ask(demo, "PUB_DETAILS_FULL", {publications.value(row), QString(), QString()});
    const QRegularExpressionMatch span = kSpan.match(spans.value(row));
    const auto hour = [](const QString& text) { return QTime::fromString(text, u"H:mm"); };
    const bool same =
        span.hasMatch() && DayIn(span.captured(1)).isValid() &&
        DayIn(span.captured(1)) == DayIn(details.value(15)) &&
        DayIn(span.captured(2)) == DayIn(details.value(16)) &&
        (span.captured(3).isEmpty() || (hour(span.captured(3)) == hour(details.value(17)) &&
                                        hour(span.captured(4)) == hour(details.value(18))));
    if (!same)
      faults << QStringLiteral("%1 row %2: publication %3 \"%4\", its details %5 - %6, %7 - %8")
                    .arg(s.where)
                    .arg(row)
                    .arg(publications.value(row), spans.value(row), details.value(15),
                         details.value(16), details.value(17), details.value(18));
  }
}

TEST(DemoDataAgrees, PastDaysStayPastAndEachItemHasOneDate) {
  // The walks' hour, and a month on just after and just before midnight.
  const QDateTime nows[] = {QDateTime(sim::SeedDay(), QTime(14, 34)),
                            QDateTime(sim::SeedDay().addDays(40), QTime(0, 10)),
                            QDateTime(sim::SeedDay().addDays(41), QTime(23, 50))};
  const std::pair<const char*, std::vector<RecordedRequest>> walks[] = {
      {"recorded", RecordedRequests()}, {"walk", WalkRequests()}};
  Faults faults;
  for (const QDateTime& now : nows) {
    SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
    DemoPlatform demo;
    demo.Model().MoveTo(now);
    Checked checked;
    for (const auto& [name, walk] : walks)
      Replay(demo, walk, [&](const Replayed& r) {
        const Said s{r.request.command,
                     QStringLiteral("%1 step %2 (%3) at %4")
                         .arg(QLatin1String(name))
                         .arg(r.step)
                         .arg(r.found.rule, now.toString(u"d/M/yyyy HH:mm")),
                     r.found.reply};
        CheckPastDays(s, now.date(), faults, checked);
        CheckMatches(demo, r.request, s.where, now, faults, checked);
        CheckPublicationDays(demo, s, faults, checked);
      });
    EXPECT_GT(checked.days, 100);
    EXPECT_GT(checked.matches, 2);
    EXPECT_GT(checked.publications, 20);
  }
  ExpectNone(faults, "days out of place");
}

}  // namespace
}  // namespace zr::test::agrees
