// The demo's replies as the agreement tests read them: every rule's reply,
// a reply's cells and rows, and a copy of the rules to move in time.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "tests/tools/platform-sim/DemoAsk.h"

// Named apart from the other demo tests, which share a unity build with these.
namespace zr::test::agrees {

// One reply and where it came from, for the messages.
struct Said {
  QString command;
  QString where;
  QStringList reply;
};

// What disagrees, one message each: where, which row, what.
using Faults = QStringList;

// "a`b`c`" as its cells; a slot without the separator is one value.
inline QStringList Cells(const QString& slot) {
  QStringList cells = slot.split(u'`');
  if (slot.endsWith(u'`')) cells.removeLast();
  return cells;
}

inline bool Named(const QString& id) {
  return id.trimmed().toLongLong() > 0;
}

inline std::vector<Said> RuleReplies(const sim::CommandTable& demo) {
  std::vector<Said> all;
  for (auto it = demo.cbegin(); it != demo.cend(); ++it)
    for (std::size_t at = 0; at < it->size(); ++at) {
      const sim::CommandRule& rule = (*it)[at];
      const QString where = QStringLiteral("%1[%2]").arg(it.key()).arg(at);
      if (!rule.reply.isEmpty()) all.push_back({it.key(), where, rule.reply});
      for (auto keyed = rule.keyed.cbegin(); keyed != rule.keyed.cend(); ++keyed)
        all.push_back({it.key(), where + QStringLiteral(" by ") + keyed.key(), *keyed});
    }
  return all;
}

// The answer, or nothing when no rule answers.
inline QStringList Ask(DemoPlatform& demo, const char* command, const QStringList& slotList) {
  const sim::FoundReply found = demo.Ask(QString::fromLatin1(command), slotList);
  return found.rule == u"catch-all" ? QStringList() : found.reply;
}

inline int Rows(const QStringList& reply) {
  return reply.value(0).toInt();
}

// The rules as they are, each with its own count of uses.
inline sim::CommandTable FreshCopy(const sim::CommandTable& demo) {
  sim::CommandTable copy = demo;
  for (auto& rules : copy)
    for (sim::CommandRule& rule : rules) rule.used = std::make_shared<int>(0);
  return copy;
}

}  // namespace zr::test::agrees
