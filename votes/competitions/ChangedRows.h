// What the matches and odds tables share: columns filled from a reply by a
// table of slots, the flags as loaded, and the save of the changed rows,
// each value followed by one backquote.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/OperationReply.h"
#include "apps/common/ParallelTable.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

// The switch texts the row tables send and read.
inline const QString kFlagOn = QStringLiteral("1");
inline const QString kFlagOff = QStringLiteral("0");

// One column of a row table: its reply slot and save slot, -1 when none.
struct TRowColumn {
  const char* Name;
  int LoadSlot;
  int SaveSlot;
};

// The columns whose flags decide whether a row is sent.
struct TFlagColumns {
  int Updated;
  int Disabled;
  int DisabledTemp;
  int AutoUpdate;
  int AutoUpdateTemp;
};

QStringList ColumnNames(const std::vector<TRowColumn>& columns);

// The loaded columns split with the row count of slot 0, cut to what every
// column holds; the flag copies made and every row not updated. None when
// slot 0 is no number: the table stays empty.
std::optional<int> FillRows(apps::TParallelTable& table, const std::vector<TRowColumn>& columns,
                            const TFlagColumns& flags, const core::Reply& reply);

// Updated, or a flag that differs from the one loaded.
bool RowChanged(const apps::TParallelTable& table, const TFlagColumns& flags, int row);

// Each changed row's values appended to their save slots, each followed by a
// backquote; the number of rows sent.
int AppendChangedRows(const apps::TParallelTable& table, const std::vector<TRowColumn>& columns,
                      const TFlagColumns& flags, QStringList& slotList);

// Which row table a load or save is for.
struct TRowTableKey {
  QString ID;
  qint64 AccountID = 0;
  qint64 VoteHeaderID = 0;
};
// The 32 save slots: the identifier, the account, the number of rows sent,
// the changed rows, the vote header at `headerSlot`.
QStringList ChangedRowsSaveSlots(const apps::TParallelTable& table,
                                 const std::vector<TRowColumn>& columns, const TFlagColumns& flags,
                                 const TRowTableKey& key, int headerSlot);

// A row table's log category and commands, and where its save puts the vote
// header.
struct TRowTableRequests {
  const char* Category;
  const char* LoadCommand;
  const char* SaveCommand;
  int HeaderSlot;
};

// A row table's load and save; failures are logged and read as no reply (or
// an unanswered one). The save keeps its backquotes.
std::optional<core::Reply> LoadRowTable(core::TServerObject& server,
                                        const TRowTableRequests& requests,
                                        const QStringList& slotList);
apps::TOperationReply SaveRowTable(core::TServerObject& server, const TRowTableRequests& requests,
                                   const QStringList& slotList);

// `from` replaced by `to` in every entry of the given columns.
void ReplaceInColumns(apps::TParallelTable& table, const std::vector<int>& columnList,
                      const QString& from, const QString& to);

// Every column's entry of the row; `values` in column order, at row 0.
void InsertTopRow(apps::TParallelTable& table, const QStringList& values);

}  // namespace zr::votes
