// The demo's replies as the agreement tests read them: where each came from,
// its cells and rows, the answer to one request, what the pages and product
// records say of whom they name, a copy of the rules to move in time, and
// the faults the tests cannot judge yet.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "tests/tools/RequestSlots.h"
#include "tests/tools/platform-sim/DemoAsk.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/DemoRecords.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "tools/platform-sim/model/ModelCommands.h"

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
  return sim::ReplyCells(slot);
}

// The data file's records and its map of the columns that show them.
inline sim::DemoRecords DemoMap() {
  QFile file(QStringLiteral(ZR_SIM_DEMO_DATA));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ZR_SIM_DEMO_DATA;
  QString error;
  const auto document = sim::ParseDataDocument(file.readAll(), &error);
  const auto map = document ? sim::ParseDemoRecords(*document, &error) : std::nullopt;
  EXPECT_TRUE(map) << qPrintable(error);
  return map ? *map : sim::DemoRecords{};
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

enum Field { kName, kCountry, kCity, kPicture, kPackaging, kCode, kCurrency, kFieldCount };
using Facts = std::array<QString, kFieldCount>;

// The picture the platform gives as the profile picture of an item of
// `type` (1 account, 2 user, 3 product).
// The demo model answers it.
inline sim::DemoModel& SeedModel() {
  static const std::shared_ptr<sim::DemoModel> model =
      sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {});
  return *model;
}

inline QString ProfilePicture(const sim::CommandTable& demo, const QString& item,
                              const char* type) {
  const QStringList ask = SlotsWith(7, {{0, item}, {1, "2"}, {2, type}});
  const auto answered =
      sim::AnswerRequest(demo, QStringLiteral("GET_ZRIMAGE_PROFILE_ID"), ask, &SeedModel());
  return answered ? answered->reply.value(1) : QString();
}

// What a page of the model (accounts and users) and a product's details say
// of it, keyed "account 1001", "user 2001", "product 601"; a product's
// picture is its profile picture.
inline QHash<QString, Facts> References(const sim::CommandTable& demo) {
  QHash<QString, Facts> known;
  for (const QStringList& page : sim::ModelPages(SeedModel())) {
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

// The products the model holds, as the references above hold the data file's.
inline void AddModelProducts(sim::DemoModel& model, const sim::CommandTable& demo,
                             QHash<QString, Facts>& known) {
  for (const sim::ModelRow& p :
       model.Rows(QStringLiteral("SELECT id, name, category, code, currency FROM products")))
    known.insert(QStringLiteral("product ") + p.value(0).toString(),
                 {p.value(1).toString(),
                  {},
                  {},
                  ProfilePicture(demo, p.value(0).toString(), "3"),
                  p.value(2).toString(),
                  p.value(3).toString(),
                  p.value(4).toString()});
}

// ---- what the test cannot judge yet --------------------------------------

// Whether a fault begins as `listed` does, "*" standing for any text.
inline bool Excuses(const QString& listed, const QString& fault) {
  const QStringList pieces = listed.split(u'*');
  if (!fault.startsWith(pieces.first())) return false;
  qsizetype at = pieces.first().size();
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    at = fault.indexOf(pieces[i], at);
    if (at < 0) return false;
    at += pieces[i].size();
  }
  return true;
}

// The field check's faults begin so; the other tests' never do.
inline constexpr auto kFieldFault = "fields: ";

// The start of a fault's text ("*" for any text) -> why it stands for now:
// the field check's entries, or the others'.
inline QMap<QString, QString> Known(bool fieldCheck) {
  QFile file(QStringLiteral(ZR_SIM_DATA_KNOWN));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ZR_SIM_DATA_KNOWN;
  QMap<QString, QString> known;
  const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    EXPECT_FALSE(it.value().toString().trimmed().isEmpty()) << it.key().toStdString();
    if (it.key().startsWith(QLatin1String(kFieldFault)) == fieldCheck)
      known.insert(it.key(), it.value().toString());
  }
  return known;
}

// Every fault is listed as known, and every listed one still happens.
inline void ExpectOnlyKnown(const Faults& faults, bool fieldCheck = false) {
  const QMap<QString, QString> listed = Known(fieldCheck);
  QSet<QString> used;
  QStringList unlisted;
  for (const QString& fault : QSet<QString>(faults.begin(), faults.end())) {
    const auto excuse = std::find_if(listed.keyBegin(), listed.keyEnd(),
                                     [&](const QString& known) { return Excuses(known, fault); });
    if (excuse == listed.keyEnd())
      unlisted << fault;
    else
      used.insert(*excuse);
  }
  unlisted.sort();
  EXPECT_TRUE(unlisted.isEmpty()) << unlisted.size() << " disagreements:\n  "
                                  << unlisted.join(QStringLiteral("\n  ")).toStdString();
  QStringList stale;
  for (const QString& known : listed.keys())
    if (!used.contains(known)) stale << known;
  EXPECT_TRUE(stale.isEmpty()) << "listed as known, but nothing disagrees:\n  "
                               << stale.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace zr::test::agrees
