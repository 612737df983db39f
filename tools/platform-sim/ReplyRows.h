// Answers over a list reply: the rows a request's paging, start row or
// already-seen list chooses, out of every row a rule holds.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zr::sim {

// {"count": 0, "columns": [2, 31], "id": 2, "start": 4, "skip": 4, "asker": 1,
//  "offset": 1, "page": 10, "size": 5, "lines": 8, "pages": 1}: numbers are reply
// slots (count, columns, id, pages) or request slots (start, skip, asker,
// offset, page, lines).
struct ReplyRows {
  int count = 0;  // reply slot holding the number of rows
  int first = 1;  // reply slots of the row columns, each "a`b`c`"
  int last = -1;
  int id = -1;      // the column naming each row
  int start = -1;   // request slot: the row to begin at, the rows before it follow
  int skip = -1;    // request slot: "," list of rows already shown, left out
  int asker = -1;   // request slot: the one asking, whose own row is left out
  int offset = -1;  // request slot: rows already given
  int page = -1;    // request slot: page number from 1
  int size = 0;     // rows per answer; 0: all
  int lines = -1;   // request slot: rows per answer, when it holds a positive number
  int pages = -1;   // reply slot receiving the number of pages

  // The request slots that choose which rows answer.
  QVector<int> Keys() const;
  // Rows per answer for this request; 0: all.
  int SizeFor(const QStringList& slotList) const;
};

std::optional<ReplyRows> ParseReplyRows(const QJsonObject& object, QString* error);

// The reply with only the chosen rows, in the chosen order.
QStringList ChooseRows(const ReplyRows& rows, const QStringList& reply,
                       const QStringList& slotList);

}  // namespace zr::sim
