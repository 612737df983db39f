// The demo model's checks as tables: every id read, every counter its list,
// every write read back. Each family's test lists its own rows.
#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "tests/tools/platform-sim/DemoAsk.h"
#include "tests/tools/platform-sim/DemoReplies.h"
#include "tools/platform-sim/model/DemoModel.h"

namespace zr::test::model {

// The cells of a list column "a`b`c`"; none for an empty list.
inline QStringList Cells(const QString& slot) {
  return slot.isEmpty() ? QStringList() : agrees::Cells(slot);
}

// Request slots with "{id}" standing for the thing asked (and "{page}" for a page).
inline QStringList Fill(QStringList slotList, const QString& id, int page = 1) {
  for (QString& slot : slotList) {
    slot.replace(QStringLiteral("{id}"), id);
    slot.replace(QStringLiteral("{page}"), QString::number(page));
  }
  return slotList;
}

// A reply read for emptiness: slot `slot` holds `text` (a pattern of the whole slot).
struct EmptyReply {
  int slot;
  QString text;
};

inline bool Holds(const QStringList& reply, const EmptyReply& empty) {
  const QRegularExpression whole(QRegularExpression::anchoredPattern(empty.text));
  return whole.match(reply.value(empty.slot)).hasMatch();
}

// Asking two things gives each its own reply; an id the model lacks gets the empty one.
struct IdRead {
  QString command;
  QStringList slotList;  // "{id}" where the id goes
  QString a, b;          // two things of the model
  EmptyReply unknown;    // what the reply for id "999999" holds
};

inline void CheckIdsRead(const std::vector<IdRead>& rows) {
  DemoPlatform demo;
  for (const IdRead& row : rows) {
    SCOPED_TRACE(row.command.toStdString());
    const sim::FoundReply a = demo.Ask(row.command, Fill(row.slotList, row.a));
    const sim::FoundReply b = demo.Ask(row.command, Fill(row.slotList, row.b));
    const sim::FoundReply none =
        demo.Ask(row.command, Fill(row.slotList, QStringLiteral("999999")));
    EXPECT_TRUE(a.rule.startsWith(u"model:")) << qPrintable(a.rule);
    EXPECT_NE(a.reply, b.reply) << "ids " << qPrintable(row.a) << " and " << qPrintable(row.b);
    EXPECT_TRUE(Holds(none.reply, row.unknown)) << qPrintable(none.reply.join(u'|'));
  }
}

// A list asked page by page: every row's cells of one column.
struct ListAsk {
  QString command;
  QStringList slotList;  // "{id}", "{page}"
  int column;            // the reply slot whose cells are counted
  int pagesSlot = -1;    // the reply slot telling the pages; -1: one answer
};

inline QStringList AllCells(DemoPlatform& demo, const ListAsk& list, const QString& id) {
  QStringList cells;
  for (int page = 1, pages = 1; page <= pages && page <= 200; ++page) {
    const QStringList reply = demo.Ask(list.command, Fill(list.slotList, id, page)).reply;
    cells += Cells(reply.value(list.column));
    if (list.pagesSlot >= 0) pages = reply.value(list.pagesSlot).toInt();
  }
  return cells;
}

// A counter is the number of rows of the list it counts, for every thing `ids` selects.
struct CounterList {
  QString name;
  QString command;
  QStringList slotList;  // "{id}"
  int slot;              // the counter's reply slot
  ListAsk list;
  QString ids;  // SQL selecting the things to check
};

inline void CheckCounters(const std::vector<CounterList>& rows) {
  DemoPlatform demo;
  for (const CounterList& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    const sim::ModelRows ids = demo.Model().Rows(row.ids);
    EXPECT_FALSE(ids.isEmpty());
    for (const sim::ModelRow& idRow : ids) {
      const QString id = idRow.value(0).toString();
      const QStringList counter = demo.Ask(row.command, Fill(row.slotList, id)).reply;
      EXPECT_EQ(counter.value(row.slot).toInt(), AllCells(demo, row.list, id).size())
          << "id " << qPrintable(id);
    }
  }
}

// A read that must show a write: slot `slot` of its reply matches `shows`.
struct ReadBack {
  QString command;
  QStringList slotList;
  int slot;
  QString shows;  // a pattern found in the slot
};

// One write and the reads that must show it after.
struct WriteRead {
  QString name;
  QString command;
  QStringList slotList;
  EmptyReply accepted;  // what the write's reply holds when it is taken
  std::vector<ReadBack> reads;
};

inline void CheckWritesReadBack(const std::vector<WriteRead>& rows) {
  for (const WriteRead& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    DemoPlatform demo;  // each write on a fresh model
    for (const ReadBack& read : row.reads)
      EXPECT_FALSE(QRegularExpression(read.shows)
                       .match(demo.Ask(read.command, read.slotList).reply.value(read.slot))
                       .hasMatch())
          << "shown before the write: " << qPrintable(read.command);
    const sim::FoundReply written = demo.Ask(row.command, row.slotList);
    EXPECT_TRUE(Holds(written.reply, row.accepted)) << qPrintable(written.reply.join(u'|'));
    for (const ReadBack& read : row.reads)
      EXPECT_TRUE(QRegularExpression(read.shows)
                      .match(demo.Ask(read.command, read.slotList).reply.value(read.slot))
                      .hasMatch())
          << "not shown after the write: " << qPrintable(read.command);
  }
}

// Demo Shop's root user (2001) sponsors activity 8013 (of Mama Ngo Foods)
// with 500 XAF from its credit, with its code; `set` changes slots of it.
inline QStringList SponsoringAsk(const std::vector<std::pair<int, QString>>& set = {}) {
  QStringList s(32);
  for (const auto& [slot, text] : std::vector<std::pair<int, QString>>{{0, "1001"},
                                                                       {4, "500"},
                                                                       {5, "XAF"},
                                                                       {6, "***"},
                                                                       {7, "5005"},
                                                                       {8, "2001"},
                                                                       {15, "8013"},
                                                                       {16, "0"},
                                                                       {17, "4"},
                                                                       {18, "Go on"},
                                                                       {19, "0"},
                                                                       {21, "0"},
                                                                       {24, "95273"},
                                                                       {26, "71"},
                                                                       {27, "1"},
                                                                       {28, "3"}})
    s[slot] = text;
  for (const auto& [slot, text] : set) s[slot] = text;
  return s;
}

}  // namespace zr::test::model
