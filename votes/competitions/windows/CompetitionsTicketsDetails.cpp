// The ticket details window. Loads have no guard; each reply shows whole.
#include "votes/competitions/windows/CompetitionsTicketsDetails.h"

#include <QTableView>

#include "apps/common/GridModel.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/WindowGeometry.h"
#include "ui_CompetitionsTicketsDetails.h"
#include "votes/competitions/TicketRequests.h"
#include "votes/competitions/windows/BetWindowSupport.h"
#include "votes/competitions/windows/BetWindows.h"

namespace zr::votes {

// Loads the votes of one ticket into a read-only grid and opens the events of the match behind the
// chosen vote. The rows go to the grid model while their match IDs go to a parallel list, which is
// how a grid row leads back to its match. Preparing empties both before the request starts, and a
// reload asks again for the stored ticket.
TCompetitionsTicketsDetails::TCompetitionsTicketsDetails(std::function<void(qint64)> Events,
                                                         QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TCompetitionsTicketsDetails>()),
      events_(Events ? std::move(Events) : &OpenMatchEvents) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 500);
  model_ = new apps::TGridModel(TicketDetailsHeaders(), this);
  ui_->StringGridList->setModel(model_);
  // Comes after setModel, since the header takes its sections from the model.
  core::windows::FitSectionsToHeaders(ui_->StringGridList);
  ui_->StringGridList->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui_->StringGridList->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BReload, &QPushButton::clicked, this, &TCompetitionsTicketsDetails::ActionLoad);
  connect(ui_->BEvents, &QPushButton::clicked, this, &TCompetitionsTicketsDetails::OpenEvents);
  connect(ui_->StringGridList, &QTableView::doubleClicked, this,
          &TCompetitionsTicketsDetails::OpenEvents);
}

TCompetitionsTicketsDetails::~TCompetitionsTicketsDetails() = default;

bool TCompetitionsTicketsDetails::Open(qint64 TicketID) {
  Prepare(TicketID);
  exec();
  return false;
}

void TCompetitionsTicketsDetails::Prepare(qint64 TicketID) {
  ticketID_ = TicketID;
  // Clears the match IDs along with the grid, so OpenEvents finds nothing from the previous ticket
  // while the load runs.
  Show({});
  ActionLoad();
}

bool TCompetitionsTicketsDetails::Busy() const {
  return busy_.Busy();
}

void TCompetitionsTicketsDetails::ActionLoad() {
  // Begin, unlike TryBegin, refuses nothing, so a reload can start while another is running. Each
  // load pairs it with the End in its last callback; a load that skipped one of the two would
  // upset the busy state.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = SessionAccount(), ticket = ticketID_](core::TServerObject& server) {
        return LoadTicketDetails(server, account, ticket, 0);
      },
      [](TCompetitionsTicketsDetails& w, std::optional<std::vector<TTicketVoteRow>> rows) {
        if (rows) w.Show(std::move(*rows));
      },
      [](TCompetitionsTicketsDetails& w) { w.busy_.End(); });
}

// Fills both lists in one pass, so entry n of matchIDs_ belongs to grid row n. The IDs are cleared
// first; otherwise a reload of 3 votes would leave 6 IDs, and the lists would no longer match.
void TCompetitionsTicketsDetails::Show(std::vector<TTicketVoteRow> rows) {
  std::vector<apps::TGridRow> grid;
  matchIDs_.clear();
  for (TTicketVoteRow& row : rows) {
    matchIDs_ << row.MatchID;
    grid.push_back(std::move(row.Row));
  }
  model_->SetRows(std::move(grid));
}

void TCompetitionsTicketsDetails::OpenEvents() {
  const QModelIndex current = ui_->StringGridList->currentIndex();
  // With no current cell the index is invalid, and the second test keeps the row inside matchIDs_.
  if (!current.isValid() || current.row() >= matchIDs_.size()) return;
  bool number = false;
  // A match ID that is not a whole number leaves number false, and the events window is not
  // opened.
  const qint64 match = matchIDs_[current.row()].toLongLong(&number);
  if (number) events_(match);
}

}  // namespace zr::votes
