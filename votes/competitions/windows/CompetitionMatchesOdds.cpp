// The match odds window. The save cleans the shown rows before their slots
// are built on the main thread, so what shows is what was sent.
#include "votes/competitions/windows/CompetitionMatchesOdds.h"

#include <QHeaderView>
#include <QTableView>

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "ui_CompetitionMatchesOdds.h"
#include "votes/competitions/OddsRequests.h"
#include "votes/competitions/RowsModel.h"
#include "votes/competitions/windows/BetWindowSupport.h"

namespace zr::votes {

TCompetitionMatchesOdds::TCompetitionMatchesOdds(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TCompetitionMatchesOdds>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(836, 500);
  model_ = new TRowsModel(odds_.Table(), OddsHeaders(),
                          {{OddsAutoUpdate, OddsAutoUpdate, QStringLiteral("1"), false},
                           {OddsType, OddsDisabled, QStringLiteral("0"), true}},
                          this);
  SetupRowsView(ui_->StringGridList, model_);
  ui_->StringGridList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  connect(model_, &TRowsModel::tickClicked, this, &TCompetitionMatchesOdds::TickClicked);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (on) reject();
  });
  connect(ui_->BReload, &QPushButton::clicked, this, &TCompetitionMatchesOdds::ActionLoad);
  connect(ui_->BSave, &QPushButton::clicked, this, &TCompetitionMatchesOdds::ActionSave);
}

TCompetitionMatchesOdds::~TCompetitionMatchesOdds() = default;

bool TCompetitionMatchesOdds::Open(qint64 VoteHeaderID, const QString& ID,
                                   const QString& CompetitionID) {
  Prepare(VoteHeaderID, ID, CompetitionID);
  exec();
  return validated_;
}

void TCompetitionMatchesOdds::Prepare(qint64 VoteHeaderID, const QString& ID,
                                      const QString& CompetitionID) {
  voteHeaderID_ = VoteHeaderID;
  id_ = ID;
  competitionID_ = CompetitionID;
  ActionClear();
  ActionLoad();
}

void TCompetitionMatchesOdds::ActionClear() {
  odds_.Clear();
  model_->Refresh();
}

void TCompetitionMatchesOdds::ActionLoad() {
  if (!busy_.TryBegin()) return;
  ActionClear();
  core::StartRequestTask(
      this,
      [id = id_, account = SessionAccount(), competitions = competitionID_](
          core::TServerObject& server) { return LoadOdds(server, id, account, competitions); },
      [](TCompetitionMatchesOdds& w, std::optional<core::Reply> reply) {
        w.Loaded(std::move(reply));
      },
      [](TCompetitionMatchesOdds& w) { w.busy_.EndAll(); });
}

void TCompetitionMatchesOdds::Loaded(std::optional<core::Reply> reply) {
  if (!reply) return;
  if (const std::optional<int> rows = odds_.Fill(*reply))
    ui_->TextCount->setText(QString::number(*rows));
  model_->Refresh();
}

void TCompetitionMatchesOdds::TickClicked(int row, int column, bool ticked) {
  if (row < 0 || row >= odds_.Rows()) return;
  if (column == OddsType) odds_.SetEnabled(row, ticked);
  if (column == OddsAutoUpdate) odds_.SetAutoUpdate(row, ticked);
  model_->Refresh();
  ui_->StringGridList->selectRow(row);
}

void TCompetitionMatchesOdds::ActionSave() {
  if (!busy_.TryBegin()) return;
  odds_.Clean();
  model_->Refresh();
  core::StartRequestTask(
      this,
      [table = odds_, id = id_, account = SessionAccount(), header = voteHeaderID_](
          core::TServerObject& server) { return SaveOdds(server, table, id, account, header); },
      [](TCompetitionMatchesOdds& w, const apps::TOperationReply& reply) { w.Saved(reply); },
      [](TCompetitionMatchesOdds& w) { w.busy_.EndAll(); });
}

void TCompetitionMatchesOdds::Saved(const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  ShowPlain(reply.Message);
  if (!reply.Ok) return;
  validated_ = true;
  ActionLoad();
}

}  // namespace zr::votes
