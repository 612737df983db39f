// The match odds window.
#include "votes/competitions/windows/CompetitionMatchesOdds.h"

#include <QHeaderView>
#include <QTableView>

#include "apps/common/OperationReply.h"
#include "ui_CompetitionMatchesOdds.h"
#include "votes/competitions/OddsRequests.h"
#include "votes/competitions/windows/BetWindowSupport.h"

namespace zr::votes {

// Supplies the shared row table shell with what it leaves open for one match's odds: the load
// request, the save request and the cleaning before a save. Opening stores the three identifiers,
// empties the table and starts a load; the shell then fills the same table that the grid's model
// reads. Both requests are built from those stored identifiers, so they must be set before any
// load or save starts.
TCompetitionMatchesOdds::TCompetitionMatchesOdds(QWidget* parent)
    : TRowTableWindow(odds_, parent), ui_(std::make_unique<Ui::TCompetitionMatchesOdds>()) {
  ui_->setupUi(this);
  // Must follow setupUi, which creates the controls handed over here. The last pair makes a tick
  // in the OddsType column set the enabled switch and one in OddsAutoUpdate the auto-update
  // switch.
  WireRowTable(RowTableControlsOf(*ui_, {ui_->BReload}), {836, 500}, OddsHeaders(),
               {{OddsAutoUpdate, OddsAutoUpdate, QStringLiteral("1"), false},
                {OddsType, OddsDisabled, QStringLiteral("0"), true}},
               {OddsType, OddsAutoUpdate});
  ui_->StringGridList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

TCompetitionMatchesOdds::~TCompetitionMatchesOdds() = default;

bool TCompetitionMatchesOdds::Open(qint64 VoteHeaderID, const QString& ID,
                                   const QString& CompetitionID) {
  Prepare(VoteHeaderID, ID, CompetitionID);
  exec();
  return Validated();
}

void TCompetitionMatchesOdds::Prepare(qint64 VoteHeaderID, const QString& ID,
                                      const QString& CompetitionID) {
  voteHeaderID_ = VoteHeaderID;
  id_ = ID;
  competitionID_ = CompetitionID;
  ActionClear();
  ActionLoad();
}

std::function<std::optional<core::Reply>(core::TServerObject&)> TCompetitionMatchesOdds::LoadWork()
    const {
  return [id = id_, account = SessionAccount(), competitions = competitionID_](
             core::TServerObject& server) { return LoadOdds(server, id, account, competitions); };
}

void TCompetitionMatchesOdds::CleanForSave() {
  odds_.Clean();
}

std::function<apps::TOperationReply(core::TServerObject&)> TCompetitionMatchesOdds::SaveWork()
    const {
  // Copies the table after the shell has called CleanForSave, so the request carries the cleaned
  // rows, and edits made while it runs do not reach it.
  return [table = odds_, id = id_, account = SessionAccount(), header = voteHeaderID_](
             core::TServerObject& server) { return SaveOdds(server, table, id, account, header); };
}

}  // namespace zr::votes
