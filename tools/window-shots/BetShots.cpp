// The betting windows on the demo vote service: its competitions of games
// type 0, the matches of one competition, a match's odds and events, the
// tickets, one ticket's votes and its update.
#include <QListWidget>
#include <QTabWidget>

#include "apps/common/GridModel.h"
#include "apps/common/windows/PagedGrid.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_UssdVoteForm.h"
#include "ui_VoteCompetitionsTab.h"
#include "votes/competitions/windows/CompetitionMatchEvents.h"
#include "votes/competitions/windows/CompetitionMatches.h"
#include "votes/competitions/windows/CompetitionMatchesOdds.h"
#include "votes/competitions/windows/CompetitionsTickets.h"
#include "votes/competitions/windows/CompetitionsTicketsDetails.h"
#include "votes/competitions/windows/TicketUpdate.h"
#include "votes/competitions/windows/VoteCompetitionsTab.h"
#include "votes/editor/windows/UssdVoteForm.h"

namespace zr::shots {
namespace {

// The vote that the competitions, matches, odds and tickets windows open; the other windows are
// prepared with a match or ticket number instead.
constexpr qint64 kDemoVote = 5301;

// Like the other functions here, this pairs the shot's name with a function that builds the window
// only when called. The window, a readiness test and the `loaded` callback then go to Polled.
TShotWindow Competitions() {
  return {QStringLiteral("vote-competitions"), [](std::function<void()> loaded) {
            auto window = std::make_unique<votes::TUssdVoteForm>();
            window->Prepare(kDemoVote, 0);
            return Polled<votes::TUssdVoteForm>(
                std::move(window),
                [chosen = false](votes::TUssdVoteForm& w) mutable {
                  // Being idle is not enough: an empty name means the vote's data has not reached
                  // the form, and the tab must not be touched before that.
                  if (w.Busy() || w.Form().EditName->text().isEmpty()) return false;
                  votes::TVoteCompetitionsTab& tab = w.CompetitionsTab();
                  // The test may run many times, and `chosen` lives in the lambda between calls,
                  // hence `mutable`. The tab and row are picked on one pass; later passes only
                  // wait for the list.
                  if (!chosen) {
                    w.Form().TabControlMain->setCurrentWidget(w.Form().TabCompetitions);
                    // Choosing the first games type comes after its tab is made current; the
                    // competitions list awaited below belongs to this tab.
                    tab.Form().ListBoxGamesType->setCurrentRow(0);
                    chosen = true;
                  }
                  // An empty list counts as not ready, so the demo service must offer at least one
                  // competition of this type for the shot to be taken.
                  return !tab.Busy() && tab.Lists().All.Size() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow Matches() {
  return {QStringLiteral("competition-matches"), [](std::function<void()> loaded) {
            auto window = std::make_unique<votes::TCompetitionMatches>();
            // The "31" is the same text Odds passes as its last argument, so both windows show the
            // same demo data; change them together.
            window->Prepare(kDemoVote, QStringLiteral("31"));
            return Polled<votes::TCompetitionMatches>(
                std::move(window),
                [](votes::TCompetitionMatches& w) { return !w.Busy() && w.Matches().Rows() > 0; },
                std::move(loaded));
          }};
}

TShotWindow Odds() {
  return {QStringLiteral("competition-match-odds"), [](std::function<void()> loaded) {
            auto window = std::make_unique<votes::TCompetitionMatchesOdds>();
            // The "4455" is the match that Events opens too, there as a number and here as text.
            window->Prepare(kDemoVote, QStringLiteral("4455"), QStringLiteral("31"));
            return Polled<votes::TCompetitionMatchesOdds>(
                std::move(window),
                [](votes::TCompetitionMatchesOdds& w) { return !w.Busy() && w.Odds().Rows() > 0; },
                std::move(loaded));
          }};
}

TShotWindow Events() {
  return {
      QStringLiteral("competition-match-events"), [](std::function<void()> loaded) {
        auto window = std::make_unique<votes::TCompetitionMatchEvents>();
        window->Prepare(4455);
        return Polled<votes::TCompetitionMatchEvents>(
            std::move(window),
            [](votes::TCompetitionMatchEvents& w) { return !w.Busy() && w.Grid().rowCount() > 0; },
            std::move(loaded));
      }};
}

TShotWindow Tickets() {
  return {QStringLiteral("competition-tickets"), [](std::function<void()> loaded) {
            auto window = std::make_unique<votes::TCompetitionsTickets>();
            // This window takes the vote as text, unlike the matches and odds windows, which take
            // the number itself.
            window->Prepare(QString::number(kDemoVote));
            return Polled<votes::TCompetitionsTickets>(
                std::move(window),
                [](votes::TCompetitionsTickets& w) {
                  return !w.Busy() && w.Grid().Model().rowCount() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow TicketDetails() {
  return {QStringLiteral("competition-ticket-details"), [](std::function<void()> loaded) {
            auto window = std::make_unique<votes::TCompetitionsTicketsDetails>();
            // The same ticket is opened by TicketUpdate below, so the details and update shots
            // belong together.
            window->Prepare(7001);
            return Polled<votes::TCompetitionsTicketsDetails>(
                std::move(window),
                [](votes::TCompetitionsTicketsDetails& w) {
                  return !w.Busy() && w.Grid().rowCount() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow TicketUpdate() {
  return {QStringLiteral("competition-ticket-update"), [](std::function<void()> loaded) {
            auto window = std::make_unique<votes::TTicketUpdate>();
            window->Prepare(7001);
            // There is no grid to count here, so being idle is the whole test; Prepare has to come
            // first, as nothing else in the test shows whether the ticket was asked for.
            return Polled<votes::TTicketUpdate>(
                std::move(window), [](votes::TTicketUpdate& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> BetWindows() {
  // A new window function has to be added to this list to be part of the set; the order runs from
  // the vote's competitions down to a single ticket.
  return {Competitions(), Matches(), Odds(), Events(), Tickets(), TicketDetails(), TicketUpdate()};
}

}  // namespace zr::shots
