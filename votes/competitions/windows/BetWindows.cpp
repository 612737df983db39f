// The betting windows' shared instances.
#include "votes/competitions/windows/BetWindows.h"

#include "apps/common/windows/SharedWindow.h"
#include "votes/competitions/windows/CompetitionMatchEvents.h"
#include "votes/competitions/windows/CompetitionMatches.h"
#include "votes/competitions/windows/CompetitionMatchesOdds.h"
#include "votes/competitions/windows/CompetitionsTickets.h"
#include "votes/competitions/windows/CompetitionsTicketsDetails.h"
#include "votes/competitions/windows/TicketUpdate.h"

namespace zr::votes {

// Opens the betting windows by identifier, so callers need not include the window classes. Most
// functions forward to the instance SharedWindow supplies for the window's type and pass its
// answer back; the events window's answer is dropped. CompetitionMatchesTemp keeps its own
// instance, because it is opened from a matches window that is still running.
void OpenMatchEvents(qint64 MatchID) {
  apps::SharedWindow<TCompetitionMatchEvents>().Open(MatchID);
}

bool OpenTicketDetails(qint64 TicketID) {
  return apps::SharedWindow<TCompetitionsTicketsDetails>().Open(TicketID);
}

bool OpenTicketUpdate(qint64 TicketID) {
  return apps::SharedWindow<TTicketUpdate>().Open(TicketID);
}

bool OpenMatchOdds(qint64 VoteHeaderID, const QString& ID, const QString& CompetitionID) {
  return apps::SharedWindow<TCompetitionMatchesOdds>().Open(VoteHeaderID, ID, CompetitionID);
}

bool OpenCompetitionMatches(qint64 VoteHeaderID, const QString& ID) {
  return apps::SharedWindow<TCompetitionMatches>().Open(VoteHeaderID, ID);
}

bool OpenCompetitionsTickets(const QString& VoteID) {
  return apps::SharedWindow<TCompetitionsTickets>().Open(VoteID);
}

TCompetitionMatches& CompetitionMatchesTemp() {
  static QPointer<TCompetitionMatches> window;
  // The QPointer turns null when the window is deleted, so a later call makes a new one.
  if (!window) {
    window = new TCompetitionMatches();
    // The window has no parent to delete it, and widgets must go before the application object
    // does. The captured QPointer makes the delete a no-op if the window is already gone.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(),
                     [w = QPointer<TCompetitionMatches>(window)] { delete w.data(); });
  }
  return *window;
}

}  // namespace zr::votes
