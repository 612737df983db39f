// Filling and saving the rows of the matches and odds tables.
#include "votes/competitions/ChangedRows.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::votes {
namespace {

// Moves rows between server replies and a table of parallel columns, guided by a list that gives
// each column its load and save slot. FillRows keeps a copy of two flags as loaded, RowChanged
// compares against it, and the save slots then carry just the rows that differ or are marked
// updated.
const QChar kBackquote(u'`');

}  // namespace

QStringList ColumnNames(const std::vector<TRowColumn>& columns) {
  QStringList names;
  for (const TRowColumn& c : columns) names << QString::fromLatin1(c.Name);
  return names;
}

std::optional<int> FillRows(apps::TParallelTable& table, const std::vector<TRowColumn>& columns,
                            const TFlagColumns& flags, const core::Reply& reply) {
  // Cleared before the check, so a reply whose slot 0 is no number leaves the table empty, not
  // with its old rows.
  table.Clear();
  if (!core::SlotToInt(reply.Text(0))) return std::nullopt;
  std::vector<int> loaded, slotList;
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].LoadSlot < 0) continue;
    loaded.push_back(int(c));
    slotList.push_back(columns[c].LoadSlot);
  }
  apps::TPagedReply group = apps::ReadColumnGroup(reply, 0, slotList);
  for (size_t i = 0; i < loaded.size(); ++i) table.SetColumn(loaded[i], group.Columns[i]);
  // These copies are what RowChanged compares with, so they must be taken before any edit of the
  // flags.
  table.SetColumn(flags.DisabledTemp, table.Column(flags.Disabled));
  table.SetColumn(flags.AutoUpdateTemp, table.Column(flags.AutoUpdate));
  for (size_t c = 0; c < columns.size(); ++c)
    table.Fit(int(c), group.Rows, int(c) == flags.Updated ? QStringLiteral("0") : QString());
  return group.Rows;
}

// A flag switched from 0 to 1 and back to 0 equals its copy again, so it does not count as a
// change.
bool RowChanged(const apps::TParallelTable& table, const TFlagColumns& flags, int row) {
  return table.Entry(flags.Updated, row) == QStringLiteral("1") ||
         table.Entry(flags.Disabled, row) != table.Entry(flags.DisabledTemp, row) ||
         table.Entry(flags.AutoUpdate, row) != table.Entry(flags.AutoUpdateTemp, row);
}

int AppendChangedRows(const apps::TParallelTable& table, const std::vector<TRowColumn>& columns,
                      const TFlagColumns& flags, QStringList& slotList) {
  int sent = 0;
  const int rows = table.ColumnCount() > 0 ? table.Size(0) : 0;
  for (int row = 0; row < rows; ++row) {
    if (!RowChanged(table, flags, row)) continue;
    ++sent;
    for (size_t c = 0; c < columns.size(); ++c) {
      const int slot = columns[c].SaveSlot;
      if (slot < 0 || slot >= slotList.size()) continue;
      // Each value ends with a backquote: if rows 0 and 2 of three changed, with a and c in this
      // column, the slot holds a`c`. Skipping a row skips it in all slots, which keeps their
      // entries aligned.
      slotList[slot] += table.Entry(int(c), row) + kBackquote;
    }
  }
  return sent;
}

void ReplaceInColumns(apps::TParallelTable& table, const std::vector<int>& columnList,
                      const QString& from, const QString& to) {
  // RowChanged looks only at the flag columns, so new text elsewhere does not by itself get a row
  // saved.
  for (const int c : columnList) table.Replace(c, from, to);
}

void InsertTopRow(apps::TParallelTable& table, const QStringList& values) {
  const int rows = table.ColumnCount() > 0 ? table.Size(0) : 0;
  for (int c = 0; c < table.ColumnCount(); ++c) {
    // A short column is padded first so that its rows stay level with the others: with two rows, a
    // column holding only x becomes v, x, empty after v is put on top.
    QStringList column = table.Column(c);
    while (column.size() < rows) column.append(QString());
    column.prepend(c < values.size() ? values[c] : QString());
    table.SetColumn(c, std::move(column));
  }
}

QStringList ChangedRowsSaveSlots(const apps::TParallelTable& table,
                                 const std::vector<TRowColumn>& columns, const TFlagColumns& flags,
                                 const TRowTableKey& key, int headerSlot) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 32);
  slotList[0] = key.ID;
  slotList[1] = QString::number(key.AccountID);
  const int sent = AppendChangedRows(table, columns, flags, slotList);
  slotList[2] = QString::number(sent);
  // Written after the rows, so it replaces any column text in that slot; headerSlot must lie
  // within the 32 slots.
  slotList[headerSlot] = QString::number(key.VoteHeaderID);
  return slotList;
}

std::optional<core::Reply> LoadRowTable(core::TServerObject& server,
                                        const TRowTableRequests& requests,
                                        const QStringList& slotList) {
  core::RequestResult result = core::SendLogged(server, QString::fromLatin1(requests.Category),
                                                requests.LoadCommand, slotList);
  if (!result) return std::nullopt;
  return std::move(*result);
}

apps::TOperationReply SaveRowTable(core::TServerObject& server, const TRowTableRequests& requests,
                                   const QStringList& slotList) {
  return apps::ReadOperationReply(core::SendLogged(server, QString::fromLatin1(requests.Category),
                                                   requests.SaveCommand, slotList,
                                                   core::kUnfilteredSlots));
}

}  // namespace zr::votes
