// Reading the demo's records and their column map, and writing replies from them.
#include "tools/platform-sim/DemoRecords.h"

#include <QJsonArray>

#include "tools/platform-sim/SimFail.h"

namespace zr::sim {
namespace {

constexpr QChar kCellEnd = u'`';

// Any other key of an entry is taken as a field name with its slot, so a record field bearing one
// of these names cannot be mapped. "why" is accepted but not stored.
const QStringList kEntryKeys{QStringLiteral("kind"), QStringLiteral("id"), QStringLiteral("asked"),
                             QStringLiteral("when"), QStringLiteral("is"), QStringLiteral("if"),
                             QStringLiteral("why")};

bool ReadOnly(const QJsonObject& object, ColumnMap& entry, QString* error) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool ok = false;
    const int slot = it.key().toInt(&ok);
    // Anchored, so the whole asked value has to match: "1|2" accepts "1" and "2" but not "12".
    QRegularExpression pattern(QRegularExpression::anchoredPattern(it.value().toString()));
    if (!ok || slot < 0 || !it.value().isString() || !pattern.isValid())
      return Fail(error, QStringLiteral("bad \"if\" entry \"%1\"").arg(it.key()));
    entry.only.emplace_back(slot, std::move(pattern));
  }
  return true;
}

bool ReadEntry(const QJsonValue& value, ColumnMap& entry, QString* error) {
  const QJsonObject object = value.toObject();
  entry.kind = object.value(u"kind").toString();
  entry.id = object.value(u"id").toInt(-1);
  entry.asked = object.value(u"asked").toInt(-1);
  // The two tests are equal when both slots are given or neither is, so exactly one source of ids
  // gets through; NamedIds relies on this when it indexes the reply by id.
  if (!value.isObject() || entry.kind.isEmpty() || (entry.id < 0) == (entry.asked < 0))
    return Fail(error, QStringLiteral("an entry needs \"kind\" and one of \"id\", \"asked\""));
  entry.when = object.value(u"when").toInt(-1);
  entry.is = object.value(u"is").toString();
  if (!ReadOnly(object.value(u"if").toObject(), entry, error)) return false;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (kEntryKeys.contains(it.key())) continue;
    // toInt(-1) also gives -1 for a fraction, so 2.5 is refused like a negative slot.
    if (!it.value().isDouble() || it.value().toInt(-1) < 0)
      return Fail(error, QStringLiteral("field \"%1\" is not a slot").arg(it.key()));
    entry.fields.emplace_back(it.key(), it.value().toInt());
  }
  return true;
}

bool ReadColumns(const QJsonObject& columns, DemoRecords& demo, QString* error) {
  for (auto it = columns.begin(); it != columns.end(); ++it) {
    if (!it.value().isArray())
      return Fail(error, QStringLiteral("columns.%1 is not an array").arg(it.key()));
    for (const QJsonValue& value : it.value().toArray()) {
      ColumnMap entry;
      if (!ReadEntry(value, entry, error)) {
        // Puts the command before the entry's own message, which alone would not tell where the
        // entry stands.
        if (error) *error = QStringLiteral("columns.%1: %2").arg(it.key(), *error);
        return false;
      }
      demo.columns[it.key()].push_back(std::move(entry));
    }
  }
  return true;
}

bool ReadRecords(const QJsonObject& records, DemoRecords& demo, QString* error) {
  for (auto kind = records.begin(); kind != records.end(); ++kind)
    for (const auto& [id, value] : kind.value().toObject().toVariantMap().asKeyValueRange()) {
      if (value.typeId() != QMetaType::QVariantMap)
        return Fail(error, QStringLiteral("records.%1.%2 is not an object").arg(kind.key(), id));
      Record& record = demo.records[kind.key()][id];
      for (const auto& [field, text] : value.toMap().asKeyValueRange()) {
        // Numbers are refused rather than converted: a field has to be written as "12", not 12.
        if (text.typeId() != QMetaType::QString)
          return Fail(error,
                      QStringLiteral("records.%1.%2.%3 is not a text").arg(kind.key(), id, field));
        record.insert(field, text.toString());
      }
    }
  return true;
}

// One mapped field of every row `entry` names, written from its record.
void FillField(const DemoRecords& demo, const ColumnMap& entry, const QStringList& ids,
               const QStringList& kinds, const QString& field, QString& slot) {
  QStringList cells = ReplyCells(slot);
  // With an id column, cells and ids pair up by row, so a slot of another length is left alone:
  // three ids never fill two cells. An asked id is a single one and fills the first cell only,
  // whatever follows it.
  if (cells.size() != ids.size() && !(entry.asked >= 0 && !cells.isEmpty())) return;
  bool changed = false;
  for (qsizetype row = 0; row < ids.size(); ++row) {
    if (entry.when >= 0 && kinds.value(row) != entry.is) continue;
    const Record* record = demo.Find(entry.kind, ids[row]);
    if (!record || !record->contains(field)) continue;
    // Compared before the cell is overwritten, or no change would ever be seen.
    changed |= cells[row] != record->value(field);
    cells[row] = record->value(field);
  }
  if (!changed) return;
  // Read before the slot is rewritten: "a`b`" splits into two cells and joins as "a`b", so the
  // closing mark has to be put back for a column and not for a plain value.
  const bool column = slot.endsWith(kCellEnd);
  slot = cells.join(kCellEnd);
  if (column) slot += kCellEnd;
}

}  // namespace

// The id is trimmed, so " 12" finds "12". The pointer leads into the records themselves and holds
// only while they are unchanged; null means an unknown kind or id.
const Record* DemoRecords::Find(const QString& kind, const QString& id) const {
  const auto things = records.constFind(kind);
  if (things == records.cend()) return nullptr;
  const auto record = things->constFind(id.trimmed());
  return record == things->cend() ? nullptr : &*record;
}

// An absent section reads as an empty one and is no error. On failure the half-filled result is
// dropped.
std::optional<DemoRecords> ParseDemoRecords(const QJsonObject& document, QString* error) {
  DemoRecords demo;
  if (!ReadColumns(document.value(u"columns").toObject(), demo, error) ||
      !ReadRecords(document.value(u"records").toObject(), demo, error))
    return std::nullopt;
  return demo;
}

// "a`b`" and "a`b" both give two cells; an empty slot gives one empty cell, not none.
QStringList ReplyCells(const QString& slot) {
  QStringList cells = slot.split(kCellEnd);
  if (slot.endsWith(kCellEnd)) cells.removeLast();
  return cells;
}

// Every "if" slot has to be asked and match, else no ids come back and the caller skips the entry.
QStringList NamedIds(const ColumnMap& entry, const QStringList& reply, const AskedSlots& asked) {
  for (const auto& [slot, pattern] : entry.only)
    if (!asked.contains(slot) || !pattern.match(asked.value(slot)).hasMatch()) return {};
  if (entry.asked >= 0)
    return asked.contains(entry.asked) ? QStringList{asked.value(entry.asked)} : QStringList();
  return entry.id < reply.size() ? ReplyCells(reply[entry.id]) : QStringList();
}

void FillFromRecords(const DemoRecords& demo, const QString& command, QStringList& reply,
                     const AskedSlots& asked, const QVector<int>& own) {
  const auto entries = demo.columns.constFind(command);
  if (entries == demo.columns.cend()) return;
  // A column of ids names its rows: it stays as written, the check reads it.
  QVector<int> kept = own;
  // Gathered from all entries before any is filled, so an early entry cannot overwrite ids a later
  // one reads. The -1 of an asked entry is harmless, as field slots are never negative.
  for (const ColumnMap& entry : *entries) kept << entry.id;
  for (const ColumnMap& entry : *entries) {
    const QStringList ids = NamedIds(entry, reply, asked);
    if (ids.isEmpty()) continue;
    // Read from the reply as it stands now, with what earlier entries wrote.
    const QStringList kinds = entry.when >= 0 ? ReplyCells(reply.value(entry.when)) : QStringList();
    // A slot past the end is skipped: filling never lengthens a reply.
    for (const auto& [field, slot] : entry.fields)
      if (slot < reply.size() && !kept.contains(slot))
        FillField(demo, entry, ids, kinds, field, reply[slot]);
  }
}

}  // namespace zr::sim
