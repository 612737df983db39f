// The betting windows' shared instances.
#include "votes/windows/BetWindows.h"

#include "apps/common/windows/SharedWindow.h"
#include "votes/windows/CompetitionMatchEvents.h"
#include "votes/windows/CompetitionMatches.h"
#include "votes/windows/CompetitionMatchesOdds.h"
#include "votes/windows/CompetitionsTickets.h"
#include "votes/windows/CompetitionsTicketsDetails.h"
#include "votes/windows/TicketUpdate.h"

namespace zr::votes {

// Hands identifiers to the betting windows. The Open functions fetch a window through
// apps::SharedWindow and call its Open, and those returning bool pass that window's answer
// straight back. CompetitionMatchesTemp works differently: it keeps its own TCompetitionMatches in
// a static pointer and returns it without opening it, so the caller decides what to do with it.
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
  if (!window) {
    // The QPointer turns null if the window is destroyed elsewhere, and the next call then builds
    // a fresh one.
    window = new TCompetitionMatches();
    // The window has no parent, so it is deleted while the application object still exists; a
    // window already gone makes this a delete of null, which does nothing.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(),
                     [w = QPointer<TCompetitionMatches>(window)] { delete w.data(); });
  }
  return *window;
}

}  // namespace zr::votes
