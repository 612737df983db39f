// Reading and matching the simulator's command rules.
#include "tools/platform-sim/CommandRules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "tools/platform-sim/SimFail.h"

namespace zr::sim {
namespace {

bool ParseRule(const QJsonValue& value, CommandRule& rule, QString* error) {
  if (!value.isObject()) return Fail(error, QStringLiteral("a rule is not an object"));
  const QJsonObject object = value.toObject();
  const QJsonObject match = object.value(u"match").toObject();
  for (auto it = match.begin(); it != match.end(); ++it) {
    bool ok = false;
    const int index = it.key().toInt(&ok);
    if (!ok || index < 0 || !it.value().isString())
      return Fail(error, QStringLiteral("bad match entry \"%1\"").arg(it.key()));
    rule.match.emplace_back(index, it.value().toString());
  }
  const QJsonValue times = object.value(u"times");
  if (!times.isUndefined()) {
    if (!times.isDouble() || times.toInt(-1) < 0)
      return Fail(error, QStringLiteral("\"times\" is not a count"));
    rule.times = times.toInt();
  }
  const QJsonValue reply = object.value(u"reply");
  if (!reply.isArray()) return Fail(error, QStringLiteral("a rule has no reply array"));
  for (const QJsonValue& slot : reply.toArray()) {
    if (!slot.isString()) return Fail(error, QStringLiteral("a reply slot is not a text"));
    rule.reply.append(slot.toString());
  }
  return true;
}

}  // namespace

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
        if (error) *error = QStringLiteral("%1[%2]: %3").arg(path).arg(i).arg(*error);
        return std::nullopt;
      }
      rules.push_back(std::move(rule));
    }
  }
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

std::optional<QStringList> FindReply(const std::vector<CommandRule>& rules,
                                     const QStringList& slotList) {
  for (const CommandRule& rule : rules) {
    bool holds = true;
    for (const auto& [index, text] : rule.match) {
      if (index >= slotList.size() || slotList[index] != text) {
        holds = false;
        break;
      }
    }
    if (!holds || (rule.times >= 0 && *rule.used >= rule.times)) continue;
    ++*rule.used;
    return rule.reply;
  }
  return std::nullopt;
}

void FillElapsedMs(QStringList& reply, qint64 elapsedMs) {
  const QString token = QString::fromLatin1(kElapsedMsToken);
  for (QString& slot : reply) slot.replace(token, QString::number(elapsedMs));
}

void DateRepliesUpTo(CommandTable& table, const QString& command, const QDate& today) {
  const auto it = table.find(command);
  if (it == table.end()) return;
  static const QRegularExpression kDate(QStringLiteral("\\b(\\d{2}/\\d{2}/\\d{4})\\b"));
  const auto dateOf = [](const QString& text) {
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
  };
  QDate latest;
  for (const CommandRule& rule : *it)
    for (const QString& slot : rule.reply)
      for (const auto& match : kDate.globalMatch(slot)) {
        const QDate date = dateOf(match.captured(1));
        if (date.isValid() && (!latest.isValid() || date > latest)) latest = date;
      }
  if (!latest.isValid()) return;
  const qint64 shift = latest.daysTo(today);
  for (CommandRule& rule : *it)
    for (QString& slot : rule.reply) {
      QString moved;
      qsizetype from = 0;
      for (const auto& match : kDate.globalMatch(slot)) {
        const QDate date = dateOf(match.captured(1));
        if (!date.isValid()) continue;
        moved += slot.mid(from, match.capturedStart(1) - from);
        moved += date.addDays(shift).toString(QStringLiteral("dd/MM/yyyy"));
        from = match.capturedEnd(1);
      }
      if (from > 0) slot = moved + slot.mid(from);
    }
}

}  // namespace zr::sim
