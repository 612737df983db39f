// The matches window.
#include "votes/competitions/windows/CompetitionMatches.h"

#include <QTableView>

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "platform/clock/Clock.h"
#include "ui_CompetitionMatches.h"
#include "votes/competitions/MatchRequests.h"
#include "votes/competitions/RowsModel.h"
#include "votes/competitions/windows/BetWindowSupport.h"
#include "votes/competitions/windows/BetWindows.h"

namespace zr::votes {
namespace {

// Runs the matches window: it loads matches by the filter edits, adds or changes rows in memory
// through the edit row, and supplies the work that saves them. `editRow_` is the row being edited,
// or -1 when the next entry is an insert, and `start_` holds that row's values as they were when
// editing began. When `id_` names several competitions, editing, ticking and opening odds all lead
// to a single-competition window instead. Other windows are reached through the openers, which
// fall back to the shared ones.
TMatchesOpeners WithDefaults(TMatchesOpeners openers) {
  if (!openers.Odds)
    openers.Odds = [](qint64 header, const QString& id, const QString& competition) {
      OpenMatchOdds(header, id, competition);
    };
  if (!openers.Events) openers.Events = &OpenMatchEvents;
  if (!openers.Single)
    openers.Single = [](const TMatchesView& view, qint64 header, const QString& id) {
      TCompetitionMatches& single = CompetitionMatchesTemp();
      // The filters must be set before Open, which loads at once with whatever the edits hold.
      single.SetView(view);
      return single.Open(header, id);
    };
  return openers;
}

}  // namespace

TCompetitionMatches::TCompetitionMatches(TMatchesOpeners openers, QWidget* parent)
    : TRowTableWindow(matches_, parent),
      ui_(std::make_unique<Ui::TCompetitionMatches>()),
      openers_(WithDefaults(std::move(openers))),
      clock_(&clock::Now) {
  ui_->setupUi(this);
  // The form must be set up by now, as its controls are handed over here. The box on the first
  // team reads the disabled column and is ticked at "0", so a tick means enabled; the auto-update
  // box is ticked at "1".
  WireRowTable(RowTableControlsOf(*ui_, {ui_->BReload, ui_->BReloadTop}), {1024, 600},
               MatchHeaders(),
               {{MatchAutoUpdate, MatchAutoUpdate, QStringLiteral("1"), false},
                {MatchTeam1, MatchDisabled, QStringLiteral("0"), true}},
               {MatchTeam1, MatchAutoUpdate});
  UseRegionalFormats(ui_->DateEditStart, ui_->TimeEditStart);
  UseRegionalFormats(ui_->DateEditFrom, nullptr);
  UseRegionalFormats(ui_->DateEditTo, nullptr);
  // Besides storing the clock this fills the date filters and the edit row. The argument is a
  // copy, so moving it back into the same member is well defined.
  SetClock(clock_);
  ConnectControls();
}

TCompetitionMatches::~TCompetitionMatches() = default;

void TCompetitionMatches::ConnectControls() {
  connect(ui_->StringGridList, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { EditRow(index.row()); });
  connect(ui_->BMinimise, &QPushButton::clicked, this, [this] { Minimise(this); });
  connect(ui_->BOpen, &QPushButton::clicked, this, &TCompetitionMatches::OpenOdds);
  connect(ui_->BEvents, &QPushButton::clicked, this, &TCompetitionMatches::OpenEvents);
  connect(ui_->ImageCancel, &QPushButton::clicked, this, &TCompetitionMatches::ResetEditRow);
  for (QPushButton* b : {ui_->ImageInsert, ui_->ImageInsert2})
    connect(b, &QPushButton::clicked, this, &TCompetitionMatches::InsertOrApply);
  // Return in any line edit of the panel acts like the insert buttons. The edits are looked up
  // once, so one created later would not be connected.
  for (QLineEdit* e : ui_->PanelBody->findChildren<QLineEdit*>())
    connect(e, &QLineEdit::returnPressed, this, &TCompetitionMatches::InsertOrApply);
}

// The clock is stored first because ResetEditRow reads it. Both filter dates move to the clock's
// current day.
void TCompetitionMatches::SetClock(std::function<QDateTime()> clock) {
  clock_ = std::move(clock);
  const QDate today = clock_().date();
  ui_->DateEditFrom->setDate(today);
  ui_->DateEditTo->setDate(today);
  ResetEditRow();
}

// Sets the filter controls without loading.
void TCompetitionMatches::SetView(const TMatchesView& view) {
  ui_->DateEditFrom->setDate(view.From);
  ui_->DateEditTo->setDate(view.To);
  ui_->CheckBoxWithOdds->setChecked(view.WithOddsOnly);
}

TMatchesView TCompetitionMatches::View() const {
  return {ui_->DateEditFrom->date(), ui_->DateEditTo->date(), ui_->CheckBoxWithOdds->isChecked()};
}

bool TCompetitionMatches::Open(qint64 VoteHeaderID, const QString& ID) {
  Prepare(VoteHeaderID, ID);
  exec();
  return Validated();
}

void TCompetitionMatches::Prepare(qint64 VoteHeaderID, const QString& ID) {
  voteHeaderID_ = VoteHeaderID;
  id_ = ID;
  // A row added here would take the whole "," list as its group: rows are
  // added in the single-competition view.
  ui_->ImageInsert->setEnabled(!Several());
  ui_->ImageInsert2->setEnabled(!Several());
  // Both identifiers are stored before this point because LoadWork reads them. Clearing also ends
  // an edit begun under the previous competition.
  ActionClear();
  ActionLoad();
}

bool TCompetitionMatches::Several() const {
  return SeveralCompetitions(id_);
}

int TCompetitionMatches::CurrentRow() const {
  const QModelIndex index = ui_->StringGridList->currentIndex();
  // The bound covers a current index the table no longer reaches: with 3 rows, index 3 gives -1,
  // as does no current row.
  return index.isValid() && index.row() < matches_.Rows() ? index.row() : -1;
}

void TCompetitionMatches::ActionClear() {
  TRowTableWindow::ActionClear();
  // `editRow_` is an index into the table and means nothing once the rows are gone.
  ResetEditRow();
}

void TCompetitionMatches::ResetEditRow() {
  editRow_ = -1;
  for (QLineEdit* e : {ui_->EditTeam1, ui_->EditTeam2, ui_->EditHalfTime, ui_->EditFullTime,
                       ui_->EditCustomID, ui_->EditStatus})
    e->clear();
  start_ = {};
  // One reading serves both edits, so the date and time cannot fall on different sides of
  // midnight.
  const QDateTime now = clock_();
  ui_->DateEditStart->setDate(now.date());
  ui_->TimeEditStart->setTime(now.time());
}

std::function<std::optional<core::Reply>(core::TServerObject&)> TCompetitionMatches::LoadWork()
    const {
  // The controls are read here and the filter is captured by value, so the returned work touches
  // no widget and later edits do not affect it.
  TMatchesFilter filter{id_,
                        SessionAccount(),
                        ui_->CheckBoxWithOdds->isChecked(),
                        ui_->DateEditFrom->date(),
                        ui_->DateEditTo->date(),
                        voteHeaderID_};
  return [filter](core::TServerObject& server) { return LoadMatches(server, filter); };
}

namespace {

// The start travels in the platform's forms whatever the edits display; an
// untouched one keeps the text it was loaded with.
QString StartText(const QDate& shown, const QString& loaded) {
  // Keeping the loaded text stops a mere difference in format from looking like a change. A text
  // that cannot be read equals no date, so the shown date is then written in the platform's form.
  return core::services::ReadZRDate(loaded) == shown ? loaded : core::services::ZRDate(shown);
}
QString StartText(const QTime& shown, const QString& loaded) {
  return core::services::ReadZRTime(loaded) == shown ? loaded : core::services::ZRTime(shown);
}

}  // namespace

// The values are placed by position, so this order must stay that of TMatchEntry's fields.
TMatchEntry TCompetitionMatches::ReadEditRow() const {
  return {ui_->EditTeam1->text(),
          ui_->EditTeam2->text(),
          StartText(ui_->DateEditStart->date(), start_.Date),
          StartText(ui_->TimeEditStart->time(), start_.Time),
          ui_->EditHalfTime->text(),
          ui_->EditFullTime->text(),
          ui_->EditCustomID->text(),
          ui_->EditStatus->text(),
          ui_->EditEtScores->text(),
          ui_->EditPenalties->text(),
          ui_->EditGroup->text()};
}

void TCompetitionMatches::InsertOrApply() {
  // Disabling the insert buttons is not enough, as the Return key in the line edits also leads
  // here.
  if (Several()) return;
  const TMatchEntry entry = ReadEditRow();
  // Spaces alone count as empty, but the trimming is for the test: the entry keeps its text as
  // typed.
  for (const QString* text : {&entry.Team1, &entry.Team2, &entry.FullTime, &entry.HalfTime})
    if (text->trimmed().isEmpty()) {
      editRow_ = -1;
      return;
    }
  if (editRow_ < 0) {
    matches_.InsertTop(entry, id_);
    ui_->EditTeam1->setFocus();
  } else {
    // The starting values go along with the new ones, so ResetEditRow, which empties `start_`, has
    // to wait until after this call.
    matches_.Apply(editRow_, entry, start_);
  }
  ResetEditRow();
  // The rows were changed directly in the table, so the model has to be told.
  model_->Refresh();
}

void TCompetitionMatches::EditRow(int row) {
  if (row < 0 || row >= matches_.Rows()) return;
  if (Several()) return OpenSingle(row);
  editRow_ = row;
  // Kept as the basis for a later Apply and for StartText, as well as filling the edits.
  start_ = matches_.EntryOf(row);
  ui_->EditTeam1->setText(start_.Team1);
  ui_->EditFullTime->setText(start_.FullTime);
  ui_->EditTeam2->setText(start_.Team2);
  ui_->EditHalfTime->setText(start_.HalfTime);
  ui_->EditCustomID->setText(start_.CustomID);
  ui_->EditStatus->setText(start_.Status);
  ui_->EditEtScores->setText(start_.EtScores);
  ui_->EditPenalties->setText(start_.Penalties);
  ui_->EditGroup->setText(start_.Group);
  // A stored date that cannot be read shows as the clock's day, since the edit needs a valid date.
  ui_->DateEditStart->setDate(core::services::ReadZRDate(start_.Date).value_or(clock_().date()));
  ui_->TimeEditStart->setTime(core::services::ReadZRTime(start_.Time).value_or(clock_().time()));
}

// True tells the caller that the tick has been dealt with by the single-competition window; false
// leaves it to the usual handling.
bool TCompetitionMatches::TickHandledElsewhere(int row) {
  if (!Several()) return false;
  OpenSingle(row);
  return true;
}

void TCompetitionMatches::OpenSingle(int row) {
  const QString competition = matches_.Entry(MatchCompetition, row);
  // The row's competition becomes the other window's identifier, with the same filters and vote
  // header. The list is reloaded only when that window answers true.
  if (openers_.Single(View(), voteHeaderID_, competition)) ActionLoad();
}

void TCompetitionMatches::OpenOdds() {
  const int row = CurrentRow();
  if (row < 0) return;
  if (Several()) return OpenSingle(row);
  openers_.Odds(voteHeaderID_, matches_.Entry(MatchMatchID, row), id_);
}

void TCompetitionMatches::OpenEvents() {
  const int row = CurrentRow();
  if (row < 0) return;
  bool number = false;
  const qint64 match = matches_.Entry(MatchMatchID, row).toLongLong(&number);
  // Text that is no number, empty text included, would convert to 0, so the flag is checked and
  // nothing opens.
  if (number) openers_.Events(match);
}

// Has to run before SaveWork, which copies the table as it stands.
void TCompetitionMatches::CleanForSave() {
  matches_.RemoveBackquotes();
}

std::function<apps::TOperationReply(core::TServerObject&)> TCompetitionMatches::SaveWork() const {
  // The table and identifiers are copied, so edits made while the save runs do not reach the
  // request.
  return [table = matches_, id = id_, account = SessionAccount(),
          header = voteHeaderID_](core::TServerObject& server) {
    return SaveMatches(server, table, id, account, header);
  };
}

}  // namespace zr::votes
