// The betting windows each made on first use and reused, with the second
// matches window of the single-competition view.
#pragma once

#include <QDate>
#include <QString>

namespace zr::votes {

class TCompetitionMatches;

void OpenMatchEvents(qint64 MatchID);
bool OpenTicketDetails(qint64 TicketID);
bool OpenTicketUpdate(qint64 TicketID);
bool OpenMatchOdds(qint64 VoteHeaderID, const QString& ID, const QString& CompetitionID);
bool OpenCompetitionMatches(qint64 VoteHeaderID, const QString& ID);
bool OpenCompetitionsTickets(const QString& VoteID);
// The single-competition view opened from a several-competition one.
TCompetitionMatches& CompetitionMatchesTemp();

}  // namespace zr::votes
