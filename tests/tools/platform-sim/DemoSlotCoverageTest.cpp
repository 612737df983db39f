// Every slot the client fills either changes the demo's answer or is listed
// beside the rules with the reason the demo leaves it unread. Measured, not
// declared: each request of the recordings (the testers' walks, the window
// tour and record-client-requests) is asked again with each filled slot
// changed, on the same state, and a slot is read when the reply or the rows
// written change. slot-requests.jsonl adds requests that pass where every
// recorded one was refused first (a masked code, a period with nothing in it)
// or that ask what no walk reached (a secret group, seen from inside).
// A command with forms (kForms) is measured and listed form by form.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/DemoSlotProbe.h"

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

// Commands whose slots mean other things by a flag: each form is measured
// and listed apart, so a slot one form reads cannot cover the other.
const struct {
  const char* command;
  int slot;
  const char* value;
  const char* form;
} kForms[] = {
    {"GET_SOCIAL_NOTIFICATIONS", 7, "1", "GET_SOCIAL_NOTIFICATIONS as a count"},
    {"ACCOUNT_RECHARGE_ZR", 8, "3", "ACCOUNT_RECHARGE_ZR by a recharge code"},
};

// The name a request is measured and listed under: its form's, else its command's.
QString FormOf(const RecordedRequest& request) {
  for (const auto& form : kForms)
    if (request.command == QLatin1String(form.command) &&
        request.slotList.value(form.slot) == QLatin1String(form.value))
      return QString::fromLatin1(form.form);
  return request.command;
}

using Recordings = std::vector<std::vector<RecordedRequest>>;
// command -> slot -> the values the recordings fill it with, first seen first.
using ValuesSeen = QHash<QString, QHash<int, QStringList>>;
// command -> slot -> whether changing it changed anything.
using SlotsRead = QMap<QString, QMap<int, bool>>;

ValuesSeen ValuesOf(const Recordings& recordings) {
  ValuesSeen seen;
  for (const auto& requests : recordings)
    for (const RecordedRequest& request : requests)
      for (int slot = 0; slot < request.slotList.size(); ++slot) {
        QStringList& values = seen[FormOf(request)][slot];
        if (!request.slotList[slot].isEmpty() && !values.contains(request.slotList[slot]))
          values << request.slotList[slot];
      }
  return seen;
}

// Whether some other value of `slot` changes what the request leaves, beyond
// what differs between two asks of the request itself (a time, a new id).
bool ChangesSomething(TracedDemo& demo, const RecordedRequest& request, int slot,
                      const AskTrace& asked, const QSet<QString>& noise, const QStringList& seen) {
  for (const QString& other : OtherValues(request.slotList[slot], seen)) {
    QStringList changed = request.slotList;
    changed[slot] = other;
    if (!(Differing(asked, demo.Try(request.command, changed)) - noise).isEmpty()) return true;
  }
  return false;
}

// Replays one recording from a fresh model, each request changed slot by slot
// on the state the requests before it left, then asked as recorded.
void Measure(const std::vector<RecordedRequest>& requests, const ValuesSeen& seen,
             SlotsRead& read) {
  TracedDemo demo;
  for (const RecordedRequest& request : requests) {
    if (!demo.Answers(request.command)) continue;
    const QString form = FormOf(request);
    QMap<int, bool>& slotsRead = read[form];
    QVector<int> open;
    for (int slot = 0; slot < request.slotList.size(); ++slot)
      if (!request.slotList[slot].isEmpty() && !slotsRead.value(slot)) open << slot;
    if (!open.isEmpty()) {
      demo.Hold();
      const AskTrace asked = demo.Try(request.command, request.slotList);
      const QSet<QString> noise = Differing(asked, demo.Try(request.command, request.slotList));
      for (int slot : open)
        slotsRead[slot] =
            ChangesSomething(demo, request, slot, asked, noise, seen.value(form).value(slot));
      demo.Release();
    }
    demo.Keep(request.command, request.slotList);
  }
}

TEST(DemoSlotCoverage, EverySlotTheClientFillsChangesTheAnswerOrIsListedWithItsReason) {
  const Recordings recordings{WalkRequests(), RecordedRequests(),
                              RecordedRequests(ZR_SIM_SLOT_REQUESTS)};
  ASSERT_GT(recordings[0].size(), 1000u);
  ASSERT_GT(recordings[1].size(), 100u);
  const auto unread = ReadUnread(QStringLiteral(ZR_SIM_UNREAD_SLOTS));
  const ValuesSeen seen = ValuesOf(recordings);
  SlotsRead read;
  for (const auto& requests : recordings) Measure(requests, seen, read);

  QStringList faults, stale;
  for (auto command = read.cbegin(); command != read.cend(); ++command)
    for (auto slot = command->cbegin(); slot != command->cend(); ++slot) {
      const bool listed = unread.value(command.key()).contains(slot.key());
      const QString name = QStringLiteral("%1 slot %2").arg(command.key()).arg(slot.key());
      if (!slot.value() && !listed) faults << name;
      if (slot.value() && listed) stale << name + QStringLiteral(" (read)");
    }
  for (auto command = unread.cbegin(); command != unread.cend(); ++command)
    for (auto slot = command->cbegin(); slot != command->cend(); ++slot)
      if (!read.value(command.key()).contains(slot.key()))
        stale << QStringLiteral("%1 slot %2 (never filled)").arg(command.key()).arg(slot.key());
  EXPECT_TRUE(faults.isEmpty()) << "filled by the client, changing nothing, not listed:\n  "
                                << faults.join(QStringLiteral("\n  ")).toStdString();
  EXPECT_TRUE(stale.isEmpty()) << "listed as unread, but:\n  "
                               << stale.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace
}  // namespace zr::test
