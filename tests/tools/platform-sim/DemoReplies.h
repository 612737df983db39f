// The demo's replies as the agreement tests read them: where each came from,
// its cells and rows, the answer to one request, what the pages and product
// records say of whom they name, and a copy of the rules to move in time.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "tests/tools/RequestSlots.h"
#include "tests/tools/platform-sim/DemoAsk.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/SimSession.h"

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
inline QStringList Ask(DemoPlatform& demo, const QString& command, const QStringList& slotList) {
  const sim::FoundReply found = demo.Ask(command, slotList);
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

enum Field { kName, kCountry, kCity, kPicture, kPackaging, kCode, kCurrency, kFieldCount };
using Facts = std::array<QString, kFieldCount>;

// The picture the platform gives as the profile picture of an item of
// `type` (1 account, 2 user, 3 product).
inline QString ProfilePicture(const sim::CommandTable& demo, const QString& item,
                              const char* type) {
  const auto reply = sim::FindReply(demo.value(QStringLiteral("GET_ZRIMAGE_PROFILE_ID")),
                                    SlotsWith(7, {{0, item}, {1, "2"}, {2, type}}));
  return reply ? reply->value(1) : QString();
}

// What a page (accounts and users) and a product's details say of it, keyed
// "account 1001", "user 2001", "product 601"; a product's picture is its
// profile picture.
inline QHash<QString, Facts> References(const sim::CommandTable& demo) {
  QHash<QString, Facts> known;
  for (const QStringList& page : sim::DemoReplies(demo, QStringLiteral("GET_SOCIAL_PAGE_INFOS"))) {
    known.insert(QStringLiteral("account ") + page.value(6),
                 {page.value(0), page.value(1), page.value(2), page.value(3)});
    known.insert(QStringLiteral("user ") + page.value(21),
                 {page.value(0), page.value(1), page.value(2), page.value(7)});
  }
  for (const sim::CommandRule& rule : demo.value(QStringLiteral("ACCOUNT_PRODUCT_INFOS")))
    for (auto it = rule.keyed.cbegin(); it != rule.keyed.cend(); ++it)
      known.insert(QStringLiteral("product ") + it.key(), {it->value(0),
                                                           {},
                                                           {},
                                                           ProfilePicture(demo, it.key(), "3"),
                                                           it->value(3),
                                                           it->value(4),
                                                           it->value(8)});
  return known;
}

}  // namespace zr::test::agrees
