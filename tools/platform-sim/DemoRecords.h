// The demo's things told once: one record per account, product, picture...,
// and the map of which reply columns show which field of which thing.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

namespace zr::sim {

// One thing a reply names: the slot of its id and the slots of its fields.
// A slot is a list column ("a`b`c`", one value per row) or one value. A reply
// about one thing the request names ("asked") holds its fields in row 0.
struct ColumnMap {
  QString kind;    // "account", "user", "product", "publication", "picture", ...
  int id = -1;     // reply slot of the ids
  int asked = -1;  // or: request slot of the one id
  // Request slot -> the pattern it must match for this entry to hold.
  std::vector<std::pair<int, QRegularExpression>> only{};
  std::vector<std::pair<QString, int>> fields;  // field -> slot
  // Only the rows whose slot `when` holds `is`: a list of many kinds.
  int when = -1;
  QString is{};
};

// field -> value
using Record = QHash<QString, QString>;

struct DemoRecords {
  QHash<QString, std::vector<ColumnMap>> columns;  // command -> what its replies name
  QHash<QString, QHash<QString, Record>> records;  // kind -> id -> its record

  const Record* Find(const QString& kind, const QString& id) const;
};

// "columns": {"CMD": [{"kind": "account", "id": 6, "name": 0, "city": 2,
// "when": 18, "is": "1", "if": {"0": "[1-9][0-9]*"}}, ...]} (every other key
// is a field and its slot; "asked" instead of "id") and
// "records": {"account": {"1001": {"name": "Demo Shop", ...}}}.
std::optional<DemoRecords> ParseDemoRecords(const QJsonObject& document, QString* error = nullptr);

// A slot's values: "a`b`c`" as a, b, c; a slot without the separator is one value.
QStringList ReplyCells(const QString& slot);

// The request slots known of the requests a reply answers: slot -> text.
using AskedSlots = QHash<int, QString>;

// Whether `entry` holds for a request of which `asked` is known, and the ids
// of the rows it names (none when it does not hold).
QStringList NamedIds(const ColumnMap& entry, const QStringList& reply, const AskedSlots& asked);

// Writes each mapped cell of `reply` from the record of the thing its row
// names; the slots in `own` and the id columns stay as the rule wrote them.
void FillFromRecords(const DemoRecords& demo, const QString& command, QStringList& reply,
                     const AskedSlots& asked, const QVector<int>& own = {});

}  // namespace zr::sim
