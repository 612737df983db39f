// The match events window. Each load builds its own rows and hands them over
// whole, so overlapping loads never mix.
#include "votes/competitions/windows/CompetitionMatchEvents.h"

#include <QTableView>

#include "apps/common/GridModel.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/WindowGeometry.h"
#include "ui_CompetitionMatchEvents.h"
#include "votes/competitions/MatchEventsRequests.h"
#include "votes/competitions/windows/BetWindowSupport.h"

namespace zr::votes {

// Shows the events of one match in a grid. Open stores the match and starts the load through
// Prepare, then runs the dialog, whose event loop lets the reply arrive while it is shown. The
// reload button repeats the load for the stored match, and the busy state spans each request.
TCompetitionMatchEvents::TCompetitionMatchEvents(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TCompetitionMatchEvents>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 500);
  model_ = new apps::TGridModel(MatchEventsHeaders(), this);
  ui_->StringGridList->setModel(model_);
  core::windows::FitSectionsToHeaders(ui_->StringGridList);
  ui_->StringGridList->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BReload, &QPushButton::clicked, this, &TCompetitionMatchEvents::ActionLoad);
}

// Defined here because the unique_ptr needs the complete form type, which the header only
// declares.
TCompetitionMatchEvents::~TCompetitionMatchEvents() = default;

bool TCompetitionMatchEvents::Open(qint64 MatchID) {
  Prepare(MatchID);
  exec();
  return false;
}

void TCompetitionMatchEvents::Prepare(qint64 MatchID) {
  matchID_ = MatchID;
  ActionLoad();
}

bool TCompetitionMatchEvents::Busy() const {
  return busy_.Busy();
}

void TCompetitionMatchEvents::ActionLoad() {
  busy_.Begin();
  // The account and match are copied into the work, so a later Prepare for another match does not
  // alter a request already under way.
  core::StartRequestTask(
      this,
      [account = SessionAccount(), match = matchID_](core::TServerObject& server) {
        return LoadMatchEvents(server, account, match, 0);
      },
      [](TCompetitionMatchEvents& w, std::optional<std::vector<apps::TGridRow>> rows) {
        // A failed load leaves the earlier rows in the grid.
        if (rows) w.model_->SetRows(std::move(*rows));
      },
      [](TCompetitionMatchEvents& w) { w.busy_.End(); });
}

}  // namespace zr::votes
