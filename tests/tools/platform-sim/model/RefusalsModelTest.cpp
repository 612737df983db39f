// A write the model refuses records nothing: every write command, asked with
// an unknown id, an empty field or an amount of 0 or less in each slot it
// reads, either refuses and leaves every table as it was, or takes it.
#include <QCryptographicHash>
#include <QMap>
#include <QSet>

#include "core/request/CommandTable.h"
#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/ModelCommands.h"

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
const QMap<QString, QList<QStringList>> kTakenRequests{
    {QStringLiteral("ACCOUNT_APP_ACTIVATION_DO"),
     {{"901", "1001", "25000", "XAF", "3", "95273", "2001", "", "", "", ""}}},
    {QStringLiteral("ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST"),
     {{"1001", "5101", "1", "5000", "365", "XAF", "7", "", "100", "", "95273", "50", "", "", ""}}},
    {QStringLiteral("ACCOUNT_TRANSFER_NEW"),
     {{"1001", "", "", "", "500", "XAF", "", "71", "2001", "", "", "0", "", "", "", "", "", "", "",
       "", "", "", "", "", "95273", "+237699000000", "", "", "", "", "", ""}}},
};

// The request's variants, each with one slot it reads made bad.
QList<QStringList> BadVariants(const QStringList& taken, const QVector<int>& keys) {
  QList<QStringList> variants;
  for (int slot : keys) {
    for (const QString& bad : {QStringLiteral("999999"), QString(), QStringLiteral("0"),
                               QStringLiteral("-5")}) {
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
  QMap<QString, QList<QStringList>> taken = kTakenRequests;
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
    QSet<QString> faulted;  // one line per command and kind of fault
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
        if (reply.value(0).startsWith(u"NO")) {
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

}  // namespace
}  // namespace zr::test::model::refusals
