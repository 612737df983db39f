// Slots and replies of the bet tickets requests.
#include "votes/competitions/TicketRequests.h"

#include "apps/record/AccessPointValues.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"
#include "platform/log/Log.h"
#include "votes/competitions/MatchEventsRequests.h"

namespace zr::votes {
namespace {

// Turns ticket filters and states into flat slot lists for the server, and its replies back into
// grid rows or a ticket state. Each load builds its slots, sends them through SendLogged under the
// one log category here, and gives none when the request or the reading fails. List replies pass
// through ReadColumnRange and then a column map, which puts the reply's columns into header order
// and turns codes into words. Slot positions are the contract with the server, and they differ
// between requests.
QString TicketsCategory() {
  return QStringLiteral("votes.tickets");
}

enum class TShown { Text, Flag, GateWay, Completion };
// An entry's position in its vector is the grid column it fills, so the vectors must keep the
// order of the matching header list.
struct TGridColumn {
  int Column;  // reply column
  TShown Shown;
};

const QStringList& GateWayTexts() {
  static const QStringList texts{QStringLiteral("Ussd"), QStringLiteral("Terminal")};
  return texts;
}

const QStringList& CompletionTexts() {
  static const QStringList texts{QStringLiteral("Pending"), QStringLiteral("True"),
                                 QStringLiteral("Skipped")};
  return texts;
}

// Gives the text shown for one reply value, or none when a code has no word. Plain text passes
// unchanged, even when empty. The size of the word list goes to ReadIndex as the bound, so the
// list can be indexed straight after: an index of 1 gives "Terminal" for a gateway and "True" for
// a completion.
std::optional<QString> CellText(const QString& value, TShown shown) {
  switch (shown) {
    case TShown::Text:
      return value;
    case TShown::Flag:
      return apps::FalseTrueText(value);
    case TShown::GateWay:
      if (auto i = apps::ReadIndex(value, int(GateWayTexts().size()))) return GateWayTexts()[*i];
      return std::nullopt;
    case TShown::Completion:
      if (auto i = apps::ReadIndex(value, int(CompletionTexts().size())))
        return CompletionTexts()[*i];
      return std::nullopt;
  }
  // Reached when `shown` holds none of the enumerators; it keeps a return on every path.
  return std::nullopt;
}

// The cells of one row; none at the first value outside its list.
std::optional<QStringList> RowCells(const apps::TPagedReply& list, int row,
                                    const std::vector<TGridColumn>& columns, const char* command) {
  QStringList cells;
  for (const TGridColumn& c : columns) {
    // Reply columns are counted from 1 and the vector from 0, so column 23 is read at index 22.
    const QString value = list.Columns[size_t(c.Column - 1)][row];
    std::optional<QString> text = CellText(value, c.Shown);
    // The first unreadable cell discards the cells gathered so far, so a caller gets a full row or
    // none. The log counts the row from 1.
    if (!text) {
      log::Write(TicketsCategory(), QString::fromLatin1(command),
                 QStringLiteral("row %1: column %2 holds no known code; the rows stop there")
                     .arg(row + 1)
                     .arg(c.Column));
      return std::nullopt;
    }
    cells << *text;
  }
  return cells;
}

}  // namespace

const QStringList& ScheduleEntries() {
  static const QStringList entries{QStringLiteral("All"), QStringLiteral("Completed"),
                                   QStringLiteral("Pending"), QStringLiteral("Exired"),
                                   QStringLiteral("Disabled")};
  return entries;
}

const QStringList& TicketStatusEntries() {
  static const QStringList entries{
      QStringLiteral("All"),         QStringLiteral("Win"),
      QStringLiteral("Lost"),        QStringLiteral("Settled"),
      QStringLiteral("Refunded"),    QStringLiteral("Pending"),
      QStringLiteral("Win-Settled"), QStringLiteral("Win-Not Settled")};
  return entries;
}

const QStringList& GateWayFilterEntries() {
  static const QStringList entries{QStringLiteral("All"), QStringLiteral("Ussd"),
                                   QStringLiteral("Terminal")};
  return entries;
}

// These 20 texts pair by position with the 20 entries of the column map in TicketsRows; moving one
// without the other would put values under the wrong header.
const QStringList& TicketsHeaders() {
  static const QStringList headers{"ID",
                                   "Name",
                                   "Phone",
                                   "Bet",
                                   "Gain",
                                   "Odds",
                                   "Max Gain",
                                   "Max Odds",
                                   "Currency",
                                   "Combinations",
                                   "Win",
                                   "Lost",
                                   "Refund",
                                   "GateWay",
                                   "Disabled",
                                   "TimeStamp (UTC)",
                                   "Settled",
                                   "Settled TimeStamp",
                                   "Settle Balance",
                                   "Completed"};
  return headers;
}

// Paired by position with the 15 entries of the column map in TicketDetailsRows.
const QStringList& TicketDetailsHeaders() {
  static const QStringList headers{"Vote ID",  "Vote Team",  "Odds",      "Odd Type", "Competition",
                                   "Status",   "HT Scores",  "FT Scores", "Date",     "Start Time",
                                   "CustomID", "Vote (UTC)", "Disabled",  "YouWin",   "You Loose"};
  return headers;
}

QStringList TicketsListSlots(const TTicketsFilter& f, int block) {
  QStringList slotList;
  // The list starts empty, so it must get its size before the slots below are assigned by index.
  core::InitializeDataBuffer(slotList, 22);
  slotList[0] = QString::number(f.AccountID);
  slotList[1] = f.VoteID;
  slotList[2] = f.TicketID;
  slotList[3] = apps::DateText(f.From);
  slotList[4] = apps::DateText(f.To);
  slotList[5] = QString::number(f.Schedule);
  slotList[6] = QString::number(f.Status);
  slotList[7] = QString::number(f.GateWay);
  slotList[8] = apps::FlagText(f.WithBetsOnly);
  slotList[9] = f.Phone;
  apps::SetPagerBlock(slotList, block);
  return slotList;
}

std::optional<apps::TPagedReply> ReadTicketsList(const core::Reply& reply) {
  // The upper bound has to cover the highest column that TicketsRows reads, which is 23.
  return ReadColumnRange(reply, 1, 23);
}

std::vector<apps::TGridRow> TicketsRows(const apps::TPagedReply& list) {
  using S = TShown;
  static const std::vector<TGridColumn> columns{
      {2, S::Text},  {3, S::Text},  {4, S::Text},  {13, S::Text},    {16, S::Text},
      {14, S::Text}, {17, S::Text}, {15, S::Text}, {18, S::Text},    {5, S::Text},
      {8, S::Flag},  {9, S::Flag},  {10, S::Flag}, {12, S::GateWay}, {6, S::Flag},
      {21, S::Text}, {11, S::Flag}, {20, S::Text}, {22, S::Text},    {23, S::Completion}};
  std::vector<apps::TGridRow> rows;
  for (int row = 0; row < list.Rows; ++row) {
    std::optional<QStringList> cells = RowCells(list, row, columns, kTicketsListCommand);
    // Stops instead of skipping: if the third of ten rows is unreadable, the first two are
    // returned and the other seven are not tried.
    if (!cells) break;
    // Reply column 1 becomes the row's key and is not shown; the visible cells begin with reply
    // column 2.
    rows.push_back({list.Columns[0][row], std::move(*cells)});
  }
  return rows;
}

// The account comes first and the ticket second here, the reverse of TicketLoadSlots. Both are
// qint64, so a swap would compile unnoticed.
QStringList TicketDetailsSlots(qint64 AccountID, qint64 TicketID, int block) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 22);
  slotList[0] = QString::number(AccountID);
  slotList[1] = QString::number(TicketID);
  apps::SetPagerBlock(slotList, block);
  return slotList;
}

std::optional<apps::TPagedReply> ReadTicketDetails(const core::Reply& reply) {
  return ReadColumnRange(reply, 1, 21);
}

std::vector<TTicketVoteRow> TicketDetailsRows(const apps::TPagedReply& list) {
  using S = TShown;
  static const std::vector<TGridColumn> columns{
      {2, S::Text},  {3, S::Text},  {4, S::Text},  {5, S::Text},  {9, S::Text},
      {10, S::Text}, {12, S::Text}, {13, S::Text}, {14, S::Text}, {15, S::Text},
      {11, S::Text}, {7, S::Text},  {16, S::Flag}, {17, S::Flag}, {18, S::Flag}};
  std::vector<TTicketVoteRow> rows;
  for (int row = 0; row < list.Rows; ++row) {
    std::optional<QStringList> cells = RowCells(list, row, columns, kTicketDetailsCommand);
    if (!cells) break;
    // Index 19 is reply column 20, the match identifier. It travels beside the grid row because no
    // header shows it.
    rows.push_back({{list.Columns[0][row], std::move(*cells)}, list.Columns[19][row]});
  }
  return rows;
}

QStringList TicketLoadSlots(qint64 TicketID, qint64 AccountID) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 4);
  slotList[0] = QString::number(TicketID);
  slotList[1] = QString::number(AccountID);
  return slotList;
}

// The values fill TTicketState by position, so slots 1 to 7 must follow its declaration order:
// Win, Loose, Settled, Archived, Disabled, Refund, Completed. Slot 8 is the label.
std::optional<TTicketState> ReadTicketState(const core::Reply& reply) {
  if (reply.Text(0) != QStringLiteral("OK")) return std::nullopt;
  const auto on = [&](int slot) { return apps::ReadFlag(reply.Text(slot)); };
  return TTicketState{on(1), on(2), on(3), on(4), on(5), on(6), on(7), reply.Text(8)};
}

// The save order is not the load order: Completed goes in slot 3 and Refund in slot 4, while a
// load brings Refund in slot 6 and Completed in slot 7. Win, Loose, Settled and the label are not
// written to the slots.
QStringList TicketSaveSlots(qint64 TicketID, const TTicketState& state) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 11);
  slotList[0] = QString::number(TicketID);
  slotList[1] = apps::FlagText(state.Archived);
  slotList[2] = apps::FlagText(state.Disabled);
  slotList[3] = apps::FlagText(state.Completed);
  slotList[4] = apps::FlagText(state.Refund);
  return slotList;
}

std::optional<TTicketsPage> LoadTickets(core::TServerObject& server, const TTicketsFilter& filter,
                                        int block) {
  const core::RequestResult result = core::SendLogged(
      server, TicketsCategory(), kTicketsListCommand, TicketsListSlots(filter, block));
  if (!result) return std::nullopt;
  const auto list = ReadTicketsList(*result);
  if (!list) return std::nullopt;
  // The count is that of the reply, so it can exceed the number of rows returned when TicketsRows
  // stopped early.
  return TTicketsPage{TicketsRows(*list), list->Rows, list->Pages};
}

std::optional<std::vector<TTicketVoteRow>> LoadTicketDetails(core::TServerObject& server,
                                                             qint64 AccountID, qint64 TicketID,
                                                             int block) {
  const core::RequestResult result =
      core::SendLogged(server, TicketsCategory(), kTicketDetailsCommand,
                       TicketDetailsSlots(AccountID, TicketID, block));
  if (!result) return std::nullopt;
  const auto list = ReadTicketDetails(*result);
  if (!list) return std::nullopt;
  // The reply's row and page counts are dropped here; the caller receives the rows alone.
  return TicketDetailsRows(*list);
}

std::optional<TTicketState> LoadTicketState(core::TServerObject& server, qint64 TicketID,
                                            qint64 AccountID) {
  const core::RequestResult result = core::SendLogged(server, TicketsCategory(), kTicketLoadCommand,
                                                      TicketLoadSlots(TicketID, AccountID));
  // A failed request and a reply without "OK" both come back as none, so the caller cannot tell
  // them apart.
  return result ? ReadTicketState(*result) : std::nullopt;
}

// Unlike the loads, this hands the request's result on unchecked, so a failure reaches the caller
// as an operation reply and not as none.
apps::TOperationReply SaveTicketState(core::TServerObject& server, qint64 TicketID,
                                      const TTicketState& state) {
  return apps::ReadOperationReply(core::SendLogged(server, TicketsCategory(), kTicketSaveCommand,
                                                   TicketSaveSlots(TicketID, state)));
}

}  // namespace zr::votes
