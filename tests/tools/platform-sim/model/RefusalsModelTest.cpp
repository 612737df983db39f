// A write the model refuses records nothing: every write command, asked with
// an unknown id, an empty field or an amount of 0 or less in each slot it
// reads, either refuses and leaves every table as it was, or takes it.
#include <QCryptographicHash>
#include <QMap>
#include <QSet>

#include "core/request/CommandTable.h"
#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::test::model::refusals {
namespace {

// Every table's rows, one digest a table.
QMap<QString, QByteArray> TablesOf(const sim::DemoModel& model) {
  QMap<QString, QByteArray> tables;
  for (const sim::ModelRow& table :
       model.Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
    const QString name = table.value(0).toString();
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const sim::ModelRow& row : model.Rows(QStringLiteral("SELECT * FROM \"%1\"").arg(name))) {
      for (const QVariant& cell : row) digest.addData((cell.toString() + u'\x1f').toUtf8());
      digest.addData("\x1e");
    }
    tables.insert(name, digest.result());
  }
  return tables;
}

QStringList ChangedTables(const QMap<QString, QByteArray>& before,
                          const QMap<QString, QByteArray>& after) {
  QStringList changed;
  for (auto it = after.cbegin(); it != after.cend(); ++it)
    if (before.value(it.key()) != *it) changed << it.key();
  return changed;
}

// Requests a write is taken with, so that a bad slot meets the checks past
// the first one: the walks' requests of the command and these.
struct Taken {
  QString command;
  int size;
  std::vector<std::pair<int, QString>> filled;
};
const Taken kTaken[] = {
    {"ACCOUNT_APP_ACTIVATION_DO",
     11,
     {{0, "901"}, {1, "1001"}, {2, "25000"}, {3, "XAF"}, {4, "3"}, {5, "95273"}, {6, "2001"}}},
    {"ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST",
     15,
     {{0, "1001"},
      {1, "5101"},
      {2, "1"},
      {3, "5000"},
      {4, "365"},
      {5, "XAF"},
      {6, "7"},
      {8, "100"},
      {10, "95273"},
      {11, "50"}}},
    {"ACCOUNT_TRANSFER_NEW",
     32,
     {{0, "1001"},
      {4, "500"},
      {5, "XAF"},
      {7, "71"},
      {8, "2001"},
      {11, "0"},
      {24, "95273"},
      {25, "+237699000000"}}},
    {"ACCOUNT_NEW_USER", 5, {{0, "kofi"}, {1, "secret-1"}, {2, "1001"}}},
    {"ACCOUNT_GROUP_SAVE",
     12,
     {{0, "0"},
      {1, "1001"},
      {2, "2001"},
      {3, "Night market"},
      {4, "After dark"},
      {5, "1"},
      {7, "2101"}}},
    {"ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS",
     7,
     {{0, "81"}, {1, "2104"}, {2, "7"}, {3, "1"}, {4, "0"}}},
    {"ACCOUNT_LINKS_ADD", 7, {{0, "1001"}, {1, "2001"}, {2, "5030"}, {3, "6030"}, {4, "1"}}},
    {"ZR_MESSENGER_FRIEND_REQUEST", 7, {{1, "2001"}, {2, "2106"}, {3, "Shall we trade?"}}},
    {"ACCOUNT_NEW_PRODUCT",
     50,
     {{0, "1001"},
      {1, "Cocoa beans"},
      {3, "31"},
      {4, "Bulk"},
      {5, "3000"},
      {6, "XAF"},
      {7, "Kg"},
      {8, "Physical"},
      {9, "CB-1"},
      {14, "Origin"}}},
    {"ACCOUNT_TICKET_DETAILS_SAVE", 11, {{0, "7001"}, {1, "1"}, {2, "0"}, {3, "1"}, {4, "1"}}},
    {"ACCOUNT_SAVE_DELIVERER_WEIGTH_PRICE",
     12,
     {{0, "0"}, {1, "1207"}, {3, "50"}, {4, "100"}, {5, "12000"}, {6, "XAF"}, {7, "0"}}},
    {"SALE_SUMIT_DELIVERY_CODE", 12, {{0, "880006"}, {1, "48213"}, {2, "1001"}}},
};

// The request's variants, each with one slot it reads made bad.
QList<QStringList> BadVariants(const QStringList& taken, const QVector<int>& keys) {
  QList<QStringList> variants;
  for (int slot : keys) {
    for (const QString& bad :
         {QStringLiteral("999999"), QString(), QStringLiteral("0"), QStringLiteral("-5")}) {
      QStringList variant = taken;
      while (variant.size() <= slot) variant << QString();
      if (variant[slot] == bad) continue;
      variant[slot] = bad;
      variants << variant;
    }
  }
  return variants;
}

TEST(RefusalsModel, ARefusedWriteLeavesEveryTableAsItWas) {
  QMap<QString, QList<QStringList>> taken;
  for (const Taken& request : kTaken) {
    QStringList slotList(request.size);
    for (const auto& [slot, text] : request.filled) slotList[slot] = text;
    taken[request.command] << slotList;
  }
  taken["ACCOUNT_TRANSFER_SPONSORING_FINAL"] << SponsoringAsk();
  for (const char* path : {ZR_SIM_WALK_REQUESTS, ZR_SIM_CLIENT_REQUESTS})
    for (const RecordedRequest& request : RecordedRequests(path))
      if (taken[request.command].size() < 4 && !taken[request.command].contains(request.slotList))
        taken[request.command] << request.slotList;
  DemoPlatform demo;
  sim::DemoModel& model = demo.Model();
  const QMap<QString, QByteArray> seeded = TablesOf(model);
  QStringList faults;
  int writes = 0, refused = 0;
  for (auto it = sim::AllModelCommands().cbegin(); it != sim::AllModelCommands().cend(); ++it) {
    const core::TCommandRow* row = core::FindCommand(it.key());
    if (!row || row->Effect != core::CommandEffect::Changes) continue;
    ++writes;
    QList<QStringList> bases = taken.value(it.key());
    bases << QStringList(32);  // nothing filled in
    QSet<QString> faulted;     // one line per command and kind of fault
    const auto fault = [&](const QString& kind, const QStringList& request, const QString& what) {
      if (!faulted.contains(kind))
        faults << QStringLiteral("%1 [%2]: %3").arg(it.key(), request.join(u'|'), what);
      faulted.insert(kind);
    };
    for (const QStringList& base : bases)
      for (const QStringList& request : BadVariants(base, it->keys)) {
        model.Exec(QStringLiteral("SAVEPOINT refusal"));
        const qint64 changes = model.Count(QStringLiteral("SELECT total_changes()"));
        const qint64 failed = model.RefusedStatements();
        const QStringList reply = demo.Ask(it.key(), request).reply;
        if (model.RefusedStatements() != failed)
          fault(QStringLiteral("statement"), request,
                QStringLiteral("the database refused a statement (%1), the reply: %2")
                    .arg(model.LastError(), reply.mid(0, 2).join(u'|')));
        if (sim::IsRefusal(it.key(), reply)) {
          ++refused;
          const QStringList changed =
              model.Count(QStringLiteral("SELECT total_changes()")) == changes
                  ? QStringList()
                  : ChangedTables(seeded, TablesOf(model));
          if (!changed.isEmpty())
            fault(QStringLiteral("changed"), request,
                  QStringLiteral("refused (%1) yet changed %2")
                      .arg(reply.value(1), changed.join(u',')));
        }
        model.Exec(QStringLiteral("ROLLBACK TO refusal"));
        model.Exec(QStringLiteral("RELEASE refusal"));
      }
  }
  EXPECT_GT(writes, 50);
  EXPECT_GT(refused, writes);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " refusals recorded something:\n  "
                                << qPrintable(faults.join(QStringLiteral("\n  ")));
  EXPECT_TRUE(ChangedTables(seeded, TablesOf(model)).isEmpty());
}

// A refusal's words stand where its window reads them: slot 0 for the
// commands whose window shows the status itself, slot 1 for the others.
TEST(RefusalsModel, ARefusalsWordsAreWhereItsWindowShowsThem) {
  struct Case {
    QString command;
    std::vector<std::pair<int, QString>> filled;
    int shown;
    QString words;
  };
  const Case cases[] = {
      {"SAVE_PHOTO_ZR",
       {{1, "1"}, {6, "1001"}, {10, "2001"}, {18, "999999"}, {23, "ZRPhoto_u1.jpg`"}},
       0,
       "Unknown group."},
      {"SAVE_APPLET_FILES_ZR", {{0, "999999"}, {4, "1001"}}, 0, "Application not found."},
      {"USER_CHANGE_PASSWORD", {{0, "999999"}, {5, "1001"}, {6, "1"}}, 0, "User not found."},
      {"ACCOUNT_ADD_FINANCIALS_OPERATORS", {{0, "1001"}, {2, "999999"}}, 0, "Unknown operator."},
      {"ACCOUNT_APFOLDERS_DELETE", {{0, "999999"}}, 1, "Application not found."},
  };
  DemoPlatform demo;
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.command));
    QStringList request(40);
    for (const auto& [slot, text] : c.filled) request[slot] = text;
    const QStringList reply = demo.Ask(c.command, request).reply;
    EXPECT_TRUE(sim::IsRefusal(c.command, reply)) << qPrintable(reply.join(u'|'));
    EXPECT_EQ(sim::RefusalSlot(c.command), c.shown);
    EXPECT_EQ(reply.value(c.shown), c.words);
  }
}

}  // namespace
}  // namespace zr::test::model::refusals
