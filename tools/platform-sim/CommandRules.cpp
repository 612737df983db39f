// Reading and matching the simulator's command rules.
#include "tools/platform-sim/CommandRules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

#include "tools/platform-sim/DemoRecords.h"
#include "tools/platform-sim/SimFail.h"

namespace zr::sim {
namespace {

// Turns the data file's "commands" section into lists of rules by command and picks the answer to
// a request from them. ParseCommandTable checks the document, reads each rule through the small
// readers, and once all rules are in, lets the demo records overwrite the mapped reply cells.
// FindRule then walks a command's rules in file order, takes the first that holds, counts the use
// and builds its reply, which is plain, keyed by a slot's text or cut down to chosen rows. A
// failed reader leaves its reason in `error`, and the whole load is given up. The use counts are
// changed without a lock, so lookups must not run at the same time.
std::optional<QStringList> ReadReply(const QJsonValue& value, QString* error) {
  if (!value.isArray()) {
    Fail(error, QStringLiteral("a rule has no reply array"));
    return std::nullopt;
  }
  QStringList reply;
  for (const QJsonValue& slot : value.toArray()) {
    if (!slot.isString()) {
      Fail(error, QStringLiteral("a reply slot is not a text"));
      return std::nullopt;
    }
    reply.append(slot.toString());
  }
  return reply;
}

// {"<slot>": "<text>"} as (slot, text) pairs.
bool ReadSlotTexts(const QJsonObject& object, const char* what,
                   std::vector<std::pair<int, QString>>& into, QString* error) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool ok = false;
    // JSON keys are texts, so the slot number is converted here: "3" gives 3, while "x" and "-1"
    // are refused.
    const int index = it.key().toInt(&ok);
    if (!ok || index < 0 || !it.value().isString())
      return Fail(error, QStringLiteral("bad %1 entry \"%2\"").arg(QLatin1String(what), it.key()));
    into.emplace_back(index, it.value().toString());
  }
  return true;
}

// Patterns are compiled while loading, so a bad one stops the load instead of showing up at a
// request.
bool ReadPatterns(const QJsonObject& object, CommandRule& rule, QString* error) {
  std::vector<std::pair<int, QString>> texts;
  if (!ReadSlotTexts(object, "pattern", texts, error)) return false;
  for (const auto& [index, text] : texts) {
    // Anchoring makes the pattern cover the whole slot: "11|12" accepts "11" but not "112".
    QRegularExpression pattern(QRegularExpression::anchoredPattern(text));
    if (!pattern.isValid())
      return Fail(error, QStringLiteral("bad pattern \"%1\": %2").arg(text, pattern.errorString()));
    rule.patterns.emplace_back(index, std::move(pattern));
  }
  return true;
}

// "by": {"slot": N, "replies": {"<text>": [...], ...}}.
bool ReadKeyed(const QJsonObject& object, CommandRule& rule, QString* error) {
  // -1 also marks a rule without keyed replies, so a "by" whose slot is missing or not a whole
  // number is refused instead of being taken for a plain rule.
  rule.keySlot = object.value(u"slot").toInt(-1);
  if (rule.keySlot < 0) return Fail(error, QStringLiteral("\"by.slot\" is not a slot"));
  const QJsonObject replies = object.value(u"replies").toObject();
  for (auto it = replies.begin(); it != replies.end(); ++it) {
    const auto reply = ReadReply(it.value(), error);
    if (!reply) return false;
    rule.keyed.insert(it.key(), *reply);
  }
  return true;
}

// Leaving "times" out keeps -1, which means no limit. 0 is accepted and gives a rule that never
// answers; 1.5 is refused, because toInt falls back to -1.
bool ReadTimes(const QJsonValue& times, CommandRule& rule, QString* error) {
  if (times.isUndefined()) return true;
  if (!times.isDouble() || times.toInt(-1) < 0)
    return Fail(error, QStringLiteral("\"times\" is not a count"));
  rule.times = times.toInt();
  return true;
}

// "own": {"<slot>": "why the rule keeps its own text there"}.
bool ReadOwn(const QJsonObject& object, CommandRule& rule, QString* error) {
  std::vector<std::pair<int, QString>> why;
  if (!ReadSlotTexts(object, "own", why, error)) return false;
  // The reasons must be texts to pass the reader, but only the slot numbers are kept.
  for (const auto& [index, text] : why) rule.own << index;
  return true;
}

bool ParseRule(const QJsonValue& value, CommandRule& rule, QString* error) {
  if (!value.isObject()) return Fail(error, QStringLiteral("a rule is not an object"));
  const QJsonObject object = value.toObject();
  rule.name = object.value(u"name").toString();
  // An absent "match", "pattern" or "own" reads as an empty object, which adds no condition.
  if (!ReadSlotTexts(object.value(u"match").toObject(), "match", rule.match, error) ||
      !ReadPatterns(object.value(u"pattern").toObject(), rule, error) ||
      !ReadTimes(object.value(u"times"), rule, error) ||
      !ReadOwn(object.value(u"own").toObject(), rule, error))
    return false;
  if (object.contains(u"by") && !ReadKeyed(object.value(u"by").toObject(), rule, error))
    return false;
  if (object.contains(u"rows")) {
    rule.rows = ParseReplyRows(object.value(u"rows").toObject(), error);
    if (!rule.rows) return false;
  }
  if (object.contains(u"filter")) {
    // The filter works on the rows description, so "rows" has to be read first.
    if (!rule.rows) return Fail(error, QStringLiteral("\"filter\" needs \"rows\""));
    rule.filter = ParseRowFilter(object.value(u"filter").toObject(), error);
    if (!rule.filter) return false;
  }
  // Only a rule with "by" may leave out "reply". If it has both, FindRule still answers from the
  // keyed replies.
  if (rule.keySlot >= 0 && !object.contains(u"reply")) return true;
  const auto reply = ReadReply(object.value(u"reply"), error);
  if (!reply) return false;
  rule.reply = *reply;
  return true;
}

// Every condition must hold, and a slot the request does not have fails its match or pattern. A
// rule without conditions accepts any request, so rules placed after it are reached only once its
// `times` are used up.
bool Holds(const CommandRule& rule, const QStringList& slotList) {
  for (const auto& [index, text] : rule.match)
    if (index >= slotList.size() || slotList[index] != text) return false;
  for (const auto& [index, pattern] : rule.patterns)
    if (index >= slotList.size() || !pattern.match(slotList[index]).hasMatch()) return false;
  if (rule.keySlot >= 0 && !rule.keyed.contains(slotList.value(rule.keySlot))) return false;
  // With times 1 the rule holds while the count is 0; FindRule then raises it to 1, and 1 < 1
  // fails from there on.
  return rule.times < 0 || *rule.used < rule.times;
}

QVector<int> KeysOf(const CommandRule& rule) {
  QVector<int> keys;
  for (const auto& entry : rule.match) keys << entry.first;
  for (const auto& entry : rule.patterns) keys << entry.first;
  if (rule.keySlot >= 0) keys << rule.keySlot;
  if (rule.rows) keys << rule.rows->Keys();
  if (rule.filter) keys << rule.filter->Keys();
  // std::unique drops only neighbouring duplicates, hence the sort: a match on slot 0, a pattern
  // on slot 1 and key slot 0 give 0, 1, 0, then 0, 0, 1, then 0, 1.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// Needs rule.rows to be set. The filter runs before the rows are chosen, so pages are cut from the
// rows that are left, and the count for the tokens is read from the narrowed reply, not from the
// chosen page.
QStringList ChosenRows(const CommandRule& rule, const QStringList& reply,
                       const QStringList& slotList) {
  const QStringList narrowed =
      rule.filter ? FilterRows(*rule.filter, *rule.rows, reply, slotList) : reply;
  QStringList chosen = ChooseRows(*rule.rows, narrowed, slotList);
  FillRowTokens(chosen, narrowed.value(rule.rows->count).toLongLong(),
                rule.rows->SizeFor(slotList));
  return chosen;
}

// Every rule's replies with the mapped cells written from the records.
void FillRules(const DemoRecords& records, CommandTable& table) {
  for (auto it = table.begin(); it != table.end(); ++it)
    for (CommandRule& rule : *it) {
      AskedSlots asked = RuleAsks(rule);
      FillFromRecords(records, it.key(), rule.reply, asked, rule.own);
      for (auto keyed = rule.keyed.begin(); keyed != rule.keyed.end(); ++keyed) {
        // insert replaces the text of the key before, so one map serves all keyed replies in turn.
        // The plain reply is filled earlier, before the key slot is added.
        asked.insert(rule.keySlot, keyed.key());
        FillFromRecords(records, it.key(), *keyed, asked, rule.own);
      }
    }
}

}  // namespace

// Patterns and the key slot are left out because neither fixes a single text; FillRules adds each
// key itself.
AskedSlots RuleAsks(const CommandRule& rule) {
  AskedSlots asked;
  for (const auto& [index, text] : rule.match) asked.insert(index, text);
  return asked;
}

std::optional<QJsonObject> ParseDataDocument(const QByteArray& json, QString* error) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    const QByteArray before = json.left(parseError.offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = parseError.offset - (before.lastIndexOf('\n') + 1) + 1;
    Fail(error, QStringLiteral("line %1, column %2: %3")
                    .arg(line)
                    .arg(column)
                    .arg(parseError.errorString()));
    return std::nullopt;
  }
  if (!document.isObject()) {
    Fail(error, QStringLiteral("expected an object at the top level"));
    return std::nullopt;
  }
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    // A misspelt section name is reported here; otherwise its content would go unused without a
    // word.
    if (!kDataSections.contains(it.key()) && !kRouteDataSections.contains(it.key())) {
      Fail(error, QStringLiteral("unknown section \"%1\"").arg(it.key()));
      return std::nullopt;
    }
    if (!it.value().isObject()) {
      Fail(error, QStringLiteral("\"%1\" is not an object").arg(it.key()));
      return std::nullopt;
    }
  }
  return object;
}

std::optional<CommandTable> ParseCommandTable(const QByteArray& json, QString* error) {
  const auto document = ParseDataDocument(json, error);
  if (!document) return std::nullopt;
  CommandTable table;
  const QJsonObject commands = document->value(u"commands").toObject();
  for (auto it = commands.begin(); it != commands.end(); ++it) {
    const QString path = QStringLiteral("commands.") + it.key();
    if (!it.value().isArray()) {
      Fail(error, QStringLiteral("\"%1\" is not an array of rules").arg(path));
      return std::nullopt;
    }
    std::vector<CommandRule>& rules = table[it.key()];
    const QJsonArray array = it.value().toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
      CommandRule rule;
      if (!ParseRule(array[i], rule, error)) {
        // Puts the rule's place before the reader's reason, as in "commands.CMD[0]: a rule has no
        // reply array".
        if (error) *error = QStringLiteral("%1[%2]: %3").arg(path).arg(i).arg(*error);
        return std::nullopt;
      }
      rules.push_back(std::move(rule));
    }
  }
  // Runs after the loop because FillRules needs the complete table. A fault in the records fails
  // the load as a whole.
  const auto records = ParseDemoRecords(*document, error);
  if (!records) return std::nullopt;
  FillRules(*records, table);
  return table;
}

std::optional<CommandTable> LoadCommandTable(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(error, file.errorString());
    return std::nullopt;
  }
  return ParseCommandTable(file.readAll(), error);
}

std::optional<FoundReply> FindRule(const QString& command, const std::vector<CommandRule>& rules,
                                   const QStringList& slotList) {
  for (std::size_t at = 0; at < rules.size(); ++at) {
    const CommandRule& rule = rules[at];
    if (!Holds(rule, slotList)) continue;
    // The use is counted at the moment of choice. `used` is a shared pointer, so this works
    // through a const rule and is seen by every copy of the table.
    ++*rule.used;
    FoundReply found;
    // Holds has already checked that the key is in the table, so the keyed lookup finds its entry.
    found.reply = rule.keySlot >= 0 ? rule.keyed.value(slotList.value(rule.keySlot)) : rule.reply;
    if (rule.rows) found.reply = ChosenRows(rule, found.reply, slotList);
    found.rule = rule.name.isEmpty() ? QStringLiteral("%1[%2]").arg(command).arg(at) : rule.name;
    found.keys = KeysOf(rule);
    return found;
  }
  return std::nullopt;
}

std::optional<QStringList> FindReply(const std::vector<CommandRule>& rules,
                                     const QStringList& slotList) {
  // The empty command only affects the rule's label, which is dropped here. The use is counted
  // just as in FindRule.
  const auto found = FindRule(QString(), rules, slotList);
  if (!found) return std::nullopt;
  return found->reply;
}

std::vector<QStringList> DemoReplies(const CommandTable& demo, const QString& command) {
  std::vector<QStringList> replies;
  for (const CommandRule& rule : demo.value(command)) {
    // A rule with "by" may have no plain reply, so an empty one is skipped. Replies with rows come
    // back whole, and no use is counted.
    if (!rule.reply.isEmpty()) replies.push_back(rule.reply);
    for (const QStringList& keyed : rule.keyed) replies.push_back(keyed);
  }
  return replies;
}

void FillElapsedMs(QStringList& reply, qint64 elapsedMs) {
  const QString token = QString::fromLatin1(kElapsedMsToken);
  // The token is replaced wherever it stands inside a slot: with 45 ms, "3`120`{elapsed-ms}`"
  // becomes "3`120`45`".
  for (QString& slot : reply) slot.replace(token, QString::number(elapsedMs));
}

}  // namespace zr::sim
