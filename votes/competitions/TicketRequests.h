// Bet tickets: the paged, filtered list of a vote service, one ticket's
// votes, and the ticket's administrative state.
#pragma once

#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/GridModel.h"
#include "apps/common/OperationReply.h"
#include "apps/common/PagerReader.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

inline constexpr auto kTicketsListCommand = "ACCOUNT_VOTE_TICKETS_LIST";
inline constexpr auto kTicketDetailsCommand = "ACCOUNT_VOTE_TICKETS_DETAILS";
inline constexpr auto kTicketLoadCommand = "ACCOUNT_TICKET_DETAILS_LOAD";
inline constexpr auto kTicketSaveCommand = "ACCOUNT_TICKET_DETAILS_SAVE";

const QStringList& ScheduleEntries();
const QStringList& TicketStatusEntries();
const QStringList& GateWayFilterEntries();
const QStringList& TicketsHeaders();
const QStringList& TicketDetailsHeaders();

// The list's filters as the load starts.
struct TTicketsFilter {
  qint64 AccountID = 0;
  QString VoteID, TicketID, Phone;
  QDate From, To;
  int Schedule = 0, Status = 0, GateWay = 0;
  bool WithBetsOnly = true;
};
QStringList TicketsListSlots(const TTicketsFilter& filter, int block);
// Reply columns 1 to 23; none when slot 0 or 19 is no number.
std::optional<apps::TPagedReply> ReadTicketsList(const core::Reply& reply);
// Keyed by the ticket identifier; a flag or code outside its list ends the
// rows there (logged with the row).
std::vector<apps::TGridRow> TicketsRows(const apps::TPagedReply& list);

QStringList TicketDetailsSlots(qint64 AccountID, qint64 TicketID, int block);
std::optional<apps::TPagedReply> ReadTicketDetails(const core::Reply& reply);
// One details row with its vote and match identifiers.
struct TTicketVoteRow {
  apps::TGridRow Row;  // keyed by the vote identifier
  QString MatchID;
};
std::vector<TTicketVoteRow> TicketDetailsRows(const apps::TPagedReply& list);

// The update dialog's boxes.
struct TTicketState {
  bool Win = false, Loose = false, Settled = false;
  bool Archived = false, Disabled = false, Refund = false, Completed = false;
  QString Label;
};
QStringList TicketLoadSlots(qint64 TicketID, qint64 AccountID);
// None unless slot 0 is "OK".
std::optional<TTicketState> ReadTicketState(const core::Reply& reply);
// 11 slots; the account is not sent.
QStringList TicketSaveSlots(qint64 TicketID, const TTicketState& state);

// One block of the list: its rows, the row count and the page count.
struct TTicketsPage {
  std::vector<apps::TGridRow> Rows;
  int Count = 0;
  int Pages = 0;
};

// Failures are logged and read as none (or an unanswered reply).
std::optional<TTicketsPage> LoadTickets(core::TServerObject& server, const TTicketsFilter& filter,
                                        int block);
std::optional<std::vector<TTicketVoteRow>> LoadTicketDetails(core::TServerObject& server,
                                                             qint64 AccountID, qint64 TicketID,
                                                             int block);
std::optional<TTicketState> LoadTicketState(core::TServerObject& server, qint64 TicketID,
                                            qint64 AccountID);
apps::TOperationReply SaveTicketState(core::TServerObject& server, qint64 TicketID,
                                      const TTicketState& state);

}  // namespace zr::votes
