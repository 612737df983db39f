// Every slot the client fills either chooses the demo's answer or is listed
// beside the rules with the reason the demo leaves it unread. The requests
// are the client's own, recorded in the window tour and a walk through the
// program (record-client-requests), one per command and set of filled slots.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {
namespace {

// command -> slot -> why the demo does not read it.
QHash<QString, QHash<int, QString>> ReadUnread(const QString& path) {
  QHash<QString, QHash<int, QString>> unread;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
  const QJsonObject commands = QJsonDocument::fromJson(file.readAll()).object();
  for (auto command = commands.begin(); command != commands.end(); ++command) {
    const QJsonObject listed = command.value().toObject();
    for (auto slot = listed.begin(); slot != listed.end(); ++slot) {
      bool ok = false;
      const int index = slot.key().toInt(&ok);
      EXPECT_TRUE(ok && !slot.value().toString().trimmed().isEmpty())
          << command.key().toStdString() << " slot " << slot.key().toStdString()
          << ": a slot number and its reason";
      unread[command.key()].insert(index, slot.value().toString());
    }
  }
  return unread;
}

TEST(DemoSlotCoverage, EverySlotTheClientFillsIsReadOrListedWithItsReason) {
  const auto requests = RecordedRequests();
  const auto unread = ReadUnread(QStringLiteral(ZR_SIM_UNREAD_SLOTS));
  ASSERT_GT(requests.size(), 100u);
  DemoPlatform demo;
  // command -> slot -> the rules that answered without reading it
  QMap<QString, QMap<int, QSet<QString>>> missed;
  QSet<QString> used;
  for (const RecordedRequest& request : requests) {
    const sim::FoundReply found = demo.Ask(request.command, request.slotList);
    for (int slot = 0; slot < request.slotList.size(); ++slot) {
      if (request.slotList[slot].isEmpty() || found.keys.contains(slot)) continue;
      if (unread.value(request.command).contains(slot)) {
        used.insert(request.command + u' ' + QString::number(slot));
        continue;
      }
      missed[request.command][slot].insert(found.rule);
    }
  }
  QStringList faults;
  for (auto command = missed.cbegin(); command != missed.cend(); ++command)
    for (auto slot = command->cbegin(); slot != command->cend(); ++slot)
      faults << QStringLiteral("%1 slot %2 (%3)")
                    .arg(command.key())
                    .arg(slot.key())
                    .arg(QStringList(slot->values()).join(u','));
  EXPECT_TRUE(faults.isEmpty()) << "filled by the client, neither read nor listed:\n  "
                                << faults.join(QStringLiteral("\n  ")).toStdString();
  // A listed slot no recorded request leaves unread is a reason for nothing.
  QStringList stale;
  for (auto command = unread.cbegin(); command != unread.cend(); ++command)
    for (auto slot = command->cbegin(); slot != command->cend(); ++slot)
      if (!used.contains(command.key() + u' ' + QString::number(slot.key())))
        stale << QStringLiteral("%1 slot %2").arg(command.key()).arg(slot.key());
  EXPECT_TRUE(stale.isEmpty()) << "listed, but read or never filled:\n  "
                               << stale.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace
}  // namespace zr::test
