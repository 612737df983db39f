// The simulator's answers: per command, rules matching request slots.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tools/platform-sim/ReplyRows.h"
#include "tools/platform-sim/RowFilter.h"

namespace zr::sim {

struct CommandRule {
  std::vector<std::pair<int, QString>> match;  // slot index -> exact text; none = any
  QStringList reply;
  // Answers only its first `times` matches, then lets later rules answer
  // (-1: always). The count is shared by copies of the rule.
  int times = -1;
  std::shared_ptr<int> used = std::make_shared<int>(0);
  // Told in the request log instead of the rule's place.
  QString name{};
  // slot index -> a pattern the whole slot text must match.
  std::vector<std::pair<int, QRegularExpression>> patterns{};
  // Answers with the reply keyed by the text of slot `keySlot`; a text the
  // table lacks lets later rules answer.
  int keySlot = -1;
  QHash<QString, QStringList> keyed{};
  // The reply is a list whose rows the request chooses.
  std::optional<ReplyRows> rows{};
  // Narrows those rows to the request's search text and dates before paging.
  std::optional<RowFilter> filter{};
  // Reply slots that keep the rule's own text where the demo's records would
  // write another: each says why beside it in the data file.
  QVector<int> own{};
};

using CommandTable = QHash<QString, std::vector<CommandRule>>;

// The sections a data file may hold; each must be an object.
inline const QStringList kDataSections{
    QStringLiteral("commands"), QStringLiteral("qr"),       QStringLiteral("pictures"),
    QStringLiteral("pages"),    QStringLiteral("business"), QStringLiteral("scripts"),
    QStringLiteral("bulk"),     QStringLiteral("ussd"),     QStringLiteral("uploads"),
    QStringLiteral("records"),  QStringLiteral("columns")};
// Sections of the routes that read their own part of the data file.
inline const QStringList kRouteDataSections{QStringLiteral("settlements"),
                                            QStringLiteral("mobilemoney")};

// The data file's top object: a parse error names its line and column, and
// anything but known object sections is refused with its name.
std::optional<QJsonObject> ParseDataDocument(const QByteArray& json, QString* error);

// {"commands": {"CMD": [{"match": {"0": "57"}, "reply": ["OK", "..."], "times": 1}, ...]}}
// A rule may also hold "name" (told in the log), "pattern": {"1": "11|12"},
// "by": {"slot": 0, "replies": {"1104": [...], ...}} instead of "reply", and
// "rows" (see ReplyRows) with "filter" (see RowFilter), and "own": {"3": "why"}.
// The cells that "columns" maps are written from "records" (see DemoRecords).
std::optional<CommandTable> ParseCommandTable(const QByteArray& json, QString* error = nullptr);
std::optional<CommandTable> LoadCommandTable(const QString& path, QString* error = nullptr);

// Written in a reply slot, stands for the milliseconds the simulator spent
// on the request, e.g. the delay a market search reports: "3`120`{elapsed-ms}`".
inline constexpr auto kElapsedMsToken = "{elapsed-ms}";
void FillElapsedMs(QStringList& reply, qint64 elapsedMs);

// The request slots a rule's matches fix: slot -> text.
QHash<int, QString> RuleAsks(const CommandRule& rule);

// The reply slots of the first rule whose match holds and whose times are not
// used up (counting the use); none when no rule does. Callers serialise calls.
std::optional<QStringList> FindReply(const std::vector<CommandRule>& rules,
                                     const QStringList& slotList);

// A reply and the rule that gave it, for the request log.
struct FoundReply {
  QStringList reply;
  QString rule;       // the rule's name, else "COMMAND[index]"
  QVector<int> keys;  // the request slots the rule chose its answer by
};
std::optional<FoundReply> FindRule(const QString& command, const std::vector<CommandRule>& rules,
                                   const QStringList& slotList);

// The texts of every reply of `command`'s rules, keyed ones included.
std::vector<QStringList> DemoReplies(const CommandTable& demo, const QString& command);

}  // namespace zr::sim
