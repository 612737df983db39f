// Every reply the demo gives, read through the data file's column map: each
// field two replies give for one thing agrees, one id has one name and one
// name one id, and a comment stands in one thread. The replies are every
// rule's and the walks' answers, replayed as each account the user can
// switch to.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/DemoReplies.h"

// Named apart from the other demo tests, which share a unity build with this one.
namespace zr::test::agrees {
namespace {

// The kinds whose names tell one thing from another (two products of two
// sellers may share a name).
const QStringList kNamedOnce{QStringLiteral("account"), QStringLiteral("user"),
                             QStringLiteral("group"), QStringLiteral("application"),
                             QStringLiteral("album")};

// What the replies said: "kind id field" -> value -> where first.
using Given = QMap<QString, QMap<QString, QString>>;

// The thread a comment list's rows stand in, from its request; none for a
// list of no comments.
QString Thread(const QString& command, const QStringList& slotList) {
  if (command == u"PROD_COMMENT_LIST") {
    if (Named(slotList.value(9))) return QStringLiteral("replies of comment ") + slotList.value(9);
    const QString kind = slotList.value(5);
    if (kind == u"4") return QStringLiteral("post ") + slotList.value(3);
    if (kind == u"3") return QStringLiteral("product ") + slotList.value(0);
    return QStringLiteral("picture ") + slotList.value(2);
  }
  if (command != u"ZR_SOCIAL_ACTORS_LIST" || slotList.value(5) != u"4") return {};
  // The commenters of an item.
  if (Named(slotList.value(8))) return QStringLiteral("replies of comment ") + slotList.value(8);
  const QString kind = slotList.value(2);
  if (kind == u"4") return QStringLiteral("post ") + slotList.value(0);
  if (kind == u"3") return QStringLiteral("product ") + slotList.value(4);
  return QStringLiteral("picture ") + slotList.value(1);
}

struct Reading {
  const sim::DemoRecords& map;
  Given given;
  QMap<QString, QMap<QString, QString>> threads;  // comment -> thread -> where
};

void ReadField(Reading& r, const sim::ColumnMap& entry, const QStringList& ids,
               const QStringList& kinds, const QString& field, const QString& slot,
               const QString& where) {
  const QStringList cells = Cells(slot);
  if (cells.size() != ids.size() && entry.asked < 0) return;
  for (qsizetype row = 0; row < ids.size(); ++row) {
    if (!Named(ids[row]) || (entry.when >= 0 && kinds.value(row) != entry.is)) continue;
    const QString value = cells.value(row).trimmed();
    if (value.isEmpty()) continue;
    QString& first =
        r.given[QStringLiteral("%1 %2 %3").arg(entry.kind, ids[row].trimmed(), field)][value];
    if (first.isEmpty()) first = QStringLiteral("%1 row %2").arg(where).arg(row);
  }
}

// One reply through the map; `asked` the request slots known of it.
void Read(Reading& r, const Said& s, const sim::AskedSlots& asked, const QVector<int>& own) {
  // A refusal names nothing: its message stands where a name would.
  if (s.reply.value(0) == u"NO") return;
  for (const sim::ColumnMap& entry : r.map.columns.value(s.command)) {
    const QStringList ids = sim::NamedIds(entry, s.reply, asked);
    if (ids.isEmpty()) continue;
    const QStringList kinds = entry.when >= 0 ? Cells(s.reply.value(entry.when)) : QStringList();
    for (const auto& [field, slot] : entry.fields)
      if (!own.contains(slot) && slot < s.reply.size())
        ReadField(r, entry, ids, kinds, field, s.reply[slot], s.where);
  }
}

// Both lists name their comments in column 9.
void ReadThreads(Reading& r, const Said& s, const QStringList& slotList) {
  const QString thread = Thread(s.command, slotList);
  if (thread.isEmpty()) return;
  const QStringList ids = Cells(s.reply.value(9));
  for (qsizetype row = 0; row < std::min(ids.size(), qsizetype(Rows(s.reply))); ++row)
    if (Named(ids[row])) {
      QString& first = r.threads[ids[row]][thread];
      if (first.isEmpty()) first = QStringLiteral("%1 row %2").arg(s.where).arg(row);
    }
}

void ReadRules(Reading& r, const sim::CommandTable& demo) {
  for (auto it = demo.cbegin(); it != demo.cend(); ++it)
    for (std::size_t at = 0; at < it->size(); ++at) {
      const sim::CommandRule& rule = (*it)[at];
      const QString where = QStringLiteral("%1[%2]").arg(it.key()).arg(at);
      sim::AskedSlots asked = sim::RuleAsks(rule);
      if (!rule.reply.isEmpty()) Read(r, {it.key(), where, rule.reply}, asked, rule.own);
      for (auto keyed = rule.keyed.cbegin(); keyed != rule.keyed.cend(); ++keyed) {
        asked.insert(rule.keySlot, keyed.key());
        Read(r, {it.key(), where + QStringLiteral(" by ") + keyed.key(), *keyed}, asked, rule.own);
      }
    }
}

// The accounts Demo Shop can switch to: its page links (account, user).
std::vector<std::pair<QString, QString>> SwitchableAccounts(DemoPlatform& demo) {
  const QStringList links =
      Ask(demo, QStringLiteral("ACCOUNT_LINKS_LIST"), SlotsWith(12, {{0, "1001"}, {2, "2001"}}));
  std::vector<std::pair<QString, QString>> accounts{
      {QStringLiteral("1001"), QStringLiteral("2001")}};
  const QStringList ids = Cells(links.value(2)), users = Cells(links.value(3));
  for (qsizetype i = 0; i < ids.size(); ++i) accounts.emplace_back(ids[i], users.value(i));
  return accounts;
}

// The walks replayed as `account`: the signed-in account and user become its own.
void ReadWalk(Reading& r, const std::pair<QString, QString>& account) {
  std::vector<RecordedRequest> requests = WalkRequests();
  for (RecordedRequest& request : requests)
    for (QString& slot : request.slotList) {
      if (slot == u"1001")
        slot = account.first;
      else if (slot == u"2001")
        slot = account.second;
    }
  DemoPlatform demo;
  Replay(demo, requests, [&](const Replayed& played) {
    if (played.found.rule == u"catch-all") return;
    const Said s{played.request.command,
                 QStringLiteral("walk as %1 step %2 (%3)")
                     .arg(account.first)
                     .arg(played.step)
                     .arg(played.found.rule),
                 played.found.reply};
    sim::AskedSlots asked;
    for (qsizetype i = 0; i < played.request.slotList.size(); ++i)
      asked.insert(int(i), played.request.slotList[i]);
    Read(r, s, asked, {});
    ReadThreads(r, s, played.request.slotList);
  });
}

QString Fault(const QString& what) {
  return QLatin1String(kFieldFault) + what;
}

// "value" (where) / "value" (where)...
QString Values(const QMap<QString, QString>& values) {
  QStringList told;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    told << QStringLiteral("\"%1\" (%2)").arg(it.key(), it.value());
  return told.join(QStringLiteral(" / "));
}

void CheckFields(const Reading& r, Faults& faults) {
  QMap<QString, QMap<QString, QString>> named;  // "kind name" -> id -> where
  for (auto it = r.given.cbegin(); it != r.given.cend(); ++it) {
    if (it->size() > 1) faults << Fault(it.key() + QStringLiteral(": ") + Values(*it));
    const QStringList thing = it.key().split(u' ');
    if (thing.value(2) != u"name" || !kNamedOnce.contains(thing.value(0))) continue;
    for (auto name = it->cbegin(); name != it->cend(); ++name)
      named[QStringLiteral("%1 named \"%2\"").arg(thing[0], name.key())].insert(thing[1],
                                                                                name.value());
  }
  for (auto it = named.cbegin(); it != named.cend(); ++it)
    if (it->size() > 1) {
      QStringList ids;
      for (auto id = it->cbegin(); id != it->cend(); ++id)
        ids << QStringLiteral("%1 (%2)").arg(id.key(), id.value());
      faults << Fault(it.key() + QStringLiteral(": ") + ids.join(QStringLiteral(" / ")));
    }
  for (auto it = r.threads.cbegin(); it != r.threads.cend(); ++it)
    if (it->size() > 1)
      faults << Fault(QStringLiteral("comment %1 stands in ").arg(it.key()) + Values(*it));
}

TEST(DemoFieldsAgree, EveryFieldOfOneThingAgreesAcrossReplies) {
  const sim::DemoRecords map = DemoMap();
  // Maps leave as their commands move into the model.
  ASSERT_FALSE(map.columns.isEmpty());
  Reading r{map, {}, {}};
  DemoPlatform demo;
  ReadRules(r, demo.Demo());
  const auto accounts = SwitchableAccounts(demo);
  EXPECT_GE(accounts.size(), 2u);
  // Each account's walk is a world of its own: what its session makes is its own.
  Faults faults;
  for (const auto& account : accounts) {
    Reading walked = r;
    ReadWalk(walked, account);
    EXPECT_GT(walked.given.size(), 500) << account.first.toStdString();
    CheckFields(walked, faults);
  }
  ExpectOnlyKnown(faults, true);
}

}  // namespace
}  // namespace zr::test::agrees
