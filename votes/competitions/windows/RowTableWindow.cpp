// The row table windows' shell.
#include "votes/competitions/windows/RowTableWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include "apps/common/OperationReply.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "votes/competitions/windows/BetWindowSupport.h"

namespace zr::votes {

// Runs the cycle shared by the windows that edit a row table: load, tick, clean, save and load
// again. Derived windows supply the requests and the cleaning, while this class owns the busy
// state, the model and the result flag. The table is a member of the derived window and is not yet
// constructed when this constructor runs, so only its reference may be stored here. WireRowTable
// must run before any other method, as it sets the model and the controls they use.
TRowTableWindow::TRowTableWindow(TRowTable& rows, QWidget* parent) : QDialog(parent), rows_(rows) {}

void TRowTableWindow::WireRowTable(const TRowTableControls& controls, QSize size,
                                   QStringList headers, std::vector<TTickColumn> ticks,
                                   TRowTableTicks switches) {
  controls_ = controls;
  switches_ = switches;
  busy_ = core::windows::TBusyState(controls.BusyIndicator);
  core::windows::PrepareDialogWindow(this);
  resize(size);
  model_ = new TRowsModel(rows_.Table(), std::move(headers), std::move(ticks), this);
  SetupRowsView(controls.Grid, model_);
  connect(model_, &TRowsModel::tickClicked, this, &TRowTableWindow::TickClicked);
  connect(controls.Close, &QAbstractButton::clicked, this, &QDialog::reject);
  connect(controls.SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (on) reject();
  });
  for (QAbstractButton* reload : controls.Reloads)
    connect(reload, &QAbstractButton::clicked, this, &TRowTableWindow::ActionLoad);
  connect(controls.Save, &QAbstractButton::clicked, this, &TRowTableWindow::ActionSave);
}

void TRowTableWindow::ActionClear() {
  rows_.Clear();
  model_->Refresh();
}

void TRowTableWindow::SelectRow(int row) {
  controls_.Grid->selectRow(row);
}

void TRowTableWindow::ActionLoad() {
  // Loads and saves share this one busy state, so either is dropped while the other runs.
  if (!busy_.TryBegin()) return;
  // Clearing waits until the busy state is obtained, so a refused reload leaves the shown rows
  // alone.
  ActionClear();
  core::StartRequestTask(
      this, LoadWork(),
      [](TRowTableWindow& w, std::optional<core::Reply> reply) { w.Loaded(std::move(reply)); },
      [](TRowTableWindow& w) { w.busy_.EndAll(); });
}

void TRowTableWindow::Loaded(std::optional<core::Reply> reply) {
  if (!reply) return;
  // The count label changes only when Fill returns a number; the grid is refreshed either way.
  if (const std::optional<int> rows = rows_.Fill(*reply))
    controls_.Count->setText(QString::number(*rows));
  model_->Refresh();
}

bool TRowTableWindow::TickHandledElsewhere(int) {
  return false;
}

void TRowTableWindow::TickClicked(int row, int column, bool ticked) {
  if (row < 0 || row >= rows_.Rows()) return;
  // Asked before any change: when a derived window handles the click itself, the row's switches
  // stay untouched.
  if (TickHandledElsewhere(row)) return;
  // The column decides the switch; a click in a column that is neither of the two changes no
  // value.
  if (column == switches_.Enabled) rows_.SetEnabled(row, ticked);
  if (column == switches_.AutoUpdate) rows_.SetAutoUpdate(row, ticked);
  model_->Refresh();
  SelectRow(row);
}

void TRowTableWindow::ActionSave() {
  if (!busy_.TryBegin()) return;
  // Must come before SaveWork, which builds the request from the rows as they stand at that
  // moment.
  CleanForSave();
  model_->Refresh();
  core::StartRequestTask(
      this, SaveWork(),
      [](TRowTableWindow& w, const apps::TOperationReply& reply) { w.Saved(reply); },
      [](TRowTableWindow& w) { w.busy_.EndAll(); });
}

void TRowTableWindow::Saved(const apps::TOperationReply& reply) {
  if (!reply.Answered) return;
  ShowPlain(reply.Message);
  if (!reply.Ok) return;
  // Nothing in this class sets it back, so one successful save counts even if a later one is
  // refused.
  validated_ = true;
  ActionLoad();
}

}  // namespace zr::votes
