// Slots and replies of the match events list.
#include "votes/competitions/MatchEventsRequests.h"

#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::votes {

// Fetches one block of a match's events and turns the reply into grid rows. LoadMatchEvents builds
// the slots, sends them, has ReadMatchEvents check and split the reply, and hands the columns to
// MatchEventsRows. A failed request or an unreadable count ends the path with no value, which
// differs from an empty list of rows. The headers here and the column order in MatchEventsRows
// must change together.
const QStringList& MatchEventsHeaders() {
  static const QStringList headers{
      QStringLiteral("Team Name"),   QStringLiteral("Event Type"),  QStringLiteral("Minute"),
      QStringLiteral("ExtraMinute"), QStringLiteral("Player Name"), QStringLiteral("Player Assist"),
      QStringLiteral("Team Type"),   QStringLiteral("ID"),          QStringLiteral("Category")};
  return headers;
}

QStringList MatchEventsSlots(qint64 AccountID, qint64 MatchID, int block) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 22);
  slotList[0] = QString::number(AccountID);
  slotList[1] = QString::number(MatchID);
  apps::SetPagerBlock(slotList, block);
  return slotList;
}

// Keeps Columns[i] equal to slot first + i even when the range spans the page count. For 18 to 21,
// slots 18, 20 and 21 are read and an empty column goes in at index 1, so slot 20 is found at
// index 2.
std::optional<apps::TPagedReply> ReadColumnRange(const core::Reply& reply, int first, int last) {
  if (!core::SlotToInt(reply.Text(apps::kPagerRowsSlot)) ||
      !core::SlotToInt(reply.Text(apps::kPagerPagesSlot)))
    return std::nullopt;
  // Slot 19 holds the page count, never a column: it gets an empty one.
  std::vector<int> slotList;
  for (int slot = first; slot <= last; ++slot)
    if (slot != apps::kPagerPagesSlot) slotList.push_back(slot);
  apps::TPagedReply paged = apps::ReadPagedReply(reply, slotList);
  // The filler has one empty text per row, so indexing it by row stays in bounds like the real
  // columns.
  if (first <= apps::kPagerPagesSlot && apps::kPagerPagesSlot <= last)
    paged.Columns.insert(paged.Columns.begin() + (apps::kPagerPagesSlot - first),
                         QStringList(paged.Rows));
  return paged;
}

std::optional<apps::TPagedReply> ReadMatchEvents(const core::Reply& reply) {
  return ReadColumnRange(reply, 1, 16);
}

std::vector<apps::TGridRow> MatchEventsRows(const apps::TPagedReply& events) {
  // Reply columns shown, left to right; Columns[i] holds reply column i + 1.
  static const int shown[] = {9, 2, 5, 6, 8, 12, 3, 1, 4};
  std::vector<apps::TGridRow> rows;
  for (int row = 0; row < events.Rows; ++row) {
    // Reply column 1 serves as the row's key and appears again as the eighth cell, under "ID".
    apps::TGridRow gridRow{events.Columns[0][row], {}};
    for (const int column : shown) gridRow.Cells << events.Columns[size_t(column - 1)][row];
    rows.push_back(std::move(gridRow));
  }
  return rows;
}

std::optional<std::vector<apps::TGridRow>> LoadMatchEvents(core::TServerObject& server,
                                                           qint64 AccountID, qint64 MatchID,
                                                           int block) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("votes.events"), kMatchEventsCommand,
                       MatchEventsSlots(AccountID, MatchID, block));
  if (!result) return std::nullopt;
  const auto events = ReadMatchEvents(*result);
  if (!events) return std::nullopt;
  return MatchEventsRows(*events);
}

}  // namespace zr::votes
