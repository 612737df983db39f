// Narrowing a list reply to the rows a request's search text and date range ask for.
#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

#include "tools/platform-sim/ReplyRows.h"

namespace zr::sim {

// A period of a request and the reply column dating each row.
struct DayRange {
  int from = -1;    // request slot: first day kept; empty, "0" or "-1": no bound
  int to = -1;      // request slot: last day kept
  int column = -1;  // reply column: the row's day, its first d/m/yyyy
  int until = -1;   // reply column: the row's last day; the row is kept when it meets the period
};

// A request slot a reply column must equal, such as a currency chosen.
struct SameCell {
  int slot = -1;    // request slot; empty: no bound
  int column = -1;  // reply column
  int when = -1;    // request slot that must hold "1" for the bound to hold; -1: always
};

// {"text": 0, "columns": [2, 16], "dates": [{"from": 2, "to": 3, "column": 11, "until": 12}],
//  "same": [{"slot": 1, "column": 3, "when": 7}]}: "text", "from", "to", "slot" and
// "when" are request slots, "columns", "column" and "until" reply columns.
struct RowFilter {
  int text = -1;  // request slot: a row is kept when each of its words is in one of `columns`
  QVector<int> columns;
  std::vector<DayRange> dates;  // a row is kept when it lies in every period
  std::vector<SameCell> same;   // ... and holds each value asked
  QVector<int> Keys() const;    // the request slots that narrow the rows
};

std::optional<RowFilter> ParseRowFilter(const QJsonObject& object, QString* error);

// A day as a request sends it: d/m/yyyy, or a date identifier ((year - 1) * 366 +
// day of the year). None for an empty text, "0", "-1" or anything else.
std::optional<QDate> RequestDay(const QString& text);

// The reply with only the rows the filter keeps, counted in the rows' count slot.
QStringList FilterRows(const RowFilter& filter, const ReplyRows& rows, const QStringList& reply,
                       const QStringList& slotList);

// Reply slots may hold "{rows}" (the rows found before paging) and "{pages}"
// (pages of `size` rows), as a list's header slot reports them.
void FillRowTokens(QStringList& reply, qsizetype found, int size);

}  // namespace zr::sim
