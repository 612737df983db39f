// The applications list window.
#include "apps/folders/windows/UssdFolders.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagerBinding.h"
#include "apps/common/windows/RowOpen.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "ui_UssdFolders.h"

namespace zr::apps {
namespace {

// Shows an account's applications in a grid, a page at a time, and runs add, edit, open and delete
// from it. Loads start in Reload, which asks the pager for its first load; the pager calls
// LoadBlock, whose request task hands the page to Fill. Fill rebuilds the grid and ids_ together,
// so that an index into ids_ is also a grid row, and gives the page count back to the pager. The
// actions turn the row in hand into an id through SelectedID or ChosenID and reload after a
// change.
qint64 AccountID() {
  return core::Login().Identity.Get().AccountID;
}

// The session's application lists take the first row when they are empty.
void RememberFirstApplication(const TAppFoldersPage& page) {
  auto& lists = core::Login().ReferenceLists;
  // Names that are already there are left alone, so paging or searching later does not change the
  // lists.
  if (page.List.empty() || !lists.IsEmpty(core::TRefList::APFoldersNames)) return;
  QStringList ids = lists.Get(core::TRefList::APFoldersIDs);
  QStringList names = lists.Get(core::TRefList::APFoldersNames);
  ids.append(page.List.front().ID);
  names.append(page.List.front().Name);
  // Both lists go out in one call so that an id and its name stay at the same position.
  lists.Publish({{core::TRefList::APFoldersIDs, ids}, {core::TRefList::APFoldersNames, names}});
}

}  // namespace

TUssdFolders::TUssdFolders(TUssdFoldersOpeners openers, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TUssdFolders>()), openers_(std::move(openers)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  // The indicator exists only after setupUi, so the busy state is bound to it here and not in the
  // initialiser list.
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  setFixedSize(1000, 466);
  // Reload dereferences pager_, so it has to be set before Prepare or a connected button can run.
  pager_ = new TPagerBinding(
      ui_->ListBoxBlocksGenerator, [this](int block) { LoadBlock(block); }, this);
  connect(ui_->BReload, &QPushButton::clicked, this, &TUssdFolders::Reload);
  connect(ui_->ImageSearch, &QToolButton::clicked, this, &TUssdFolders::Reload);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, this, &TUssdFolders::Reload);
  connect(ui_->BAdd, &QPushButton::clicked, this, &TUssdFolders::Add);
  connect(ui_->BEdit, &QPushButton::clicked, this, &TUssdFolders::Edit);
  connect(ui_->BOpen, &QPushButton::clicked, this, &TUssdFolders::OpenSelected);
  OnRowOpen(ui_->StringGrid, [this](int) { OpenSelected(); });
  connect(ui_->BDelete, &QPushButton::clicked, this, &TUssdFolders::Delete);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BX, &QToolButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only declares Ui::TUssdFolders, and unique_ptr needs the
// complete type to delete it.
TUssdFolders::~TUssdFolders() = default;

QTableWidget* TUssdFolders::Grid() const {
  return ui_->StringGrid;
}

bool TUssdFolders::Loading() const {
  return busy_.Busy();
}

void TUssdFolders::Prepare() {
  // Rows and ids are emptied together, so no row of an earlier showing can be opened or deleted
  // while the first load runs.
  ui_->StringGrid->setRowCount(0);
  ids_.clear();
  Reload();
}

void TUssdFolders::ShowModal(int displayType) {
  DisplayType = displayType;
  Prepare();
  // exec returns only when the dialog closes, so the display type and the first load have to come
  // before it.
  exec();
}

void TUssdFolders::Reload() {
  pager_->FirstLoad();
}

void TUssdFolders::LoadBlock(int block) {
  busy_.Begin();
  // Account, search text and block are copied into the request when it starts, so typing during
  // the load does not alter it.
  core::StartRequestTask(
      this,
      [account = AccountID(), search = ui_->EditSearch->text(), block](
          core::TServerObject& server) { return LoadAppFolders(server, account, search, block); },
      [](TUssdFolders& window, const std::optional<TAppFoldersPage>& page) {
        // Without a page the grid and ids_ keep what they held.
        if (page) window.Fill(*page);
      },
      [](TUssdFolders& window) { window.busy_.End(); });
}

void TUssdFolders::Fill(const TAppFoldersPage& page) {
  QTableWidget* grid = ui_->StringGrid;
  grid->setRowCount(0);
  ids_.clear();
  RememberFirstApplication(page);
  for (const TAppFolderRow& row : page.List) {
    const int r = grid->rowCount();
    grid->insertRow(r);
    ids_.append(row.ID);
    // The order of the cells is the order of the grid's columns; a change here needs the same
    // change in the form.
    const QStringList cells{row.ID,          row.TerminalLink, row.Name,    row.Disabled,
                            row.Description, row.Created,      row.Updated, row.FileType};
    for (int c = 0; c < cells.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  // Columns fit their texts; the last takes the width that is left.
  grid->resizeColumnsToContents();
  grid->horizontalHeader()->setStretchLastSection(true);
  pager_->ApplyReply(page.Pages);
}

QString TUssdFolders::SelectedID() const {
  const int row = ui_->StringGrid->currentRow();
  const QList<QTableWidgetItem*> selected = ui_->StringGrid->selectedItems();
  // A current row alone is not enough: something must be selected, and the row must have an entry
  // in ids_.
  if (selected.isEmpty() || row < 0 || row >= ids_.size()) return {};
  return ids_[row];
}

// Tab into the grid makes a row current without selecting it: Edit and Open
// act on it then.
QString TUssdFolders::ChosenID() const {
  const QString selected = SelectedID();
  // The current row is used only when nothing at all is selected. A selection whose id is empty
  // gives an empty id and does not fall through.
  if (!selected.isEmpty() || !ui_->StringGrid->selectedItems().isEmpty()) return selected;
  const int row = ui_->StringGrid->currentRow();
  return row >= 0 && row < ids_.size() ? ids_[row] : QString();
}

void TUssdFolders::Add() {
  // An id of 0 opens the editor without an existing application. The opener is tested first
  // because calling an empty std::function throws.
  if (openers_.FolderForm && openers_.FolderForm(0)) Reload();
}

void TUssdFolders::Edit() {
  const QString id = ChosenID();
  if (id.isEmpty()) return;
  if (openers_.FolderForm && openers_.FolderForm(id.toLongLong())) Reload();
}

void TUssdFolders::OpenSelected() {
  const QString id = ChosenID();
  if (id.isEmpty() || !openers_.UssdList) return;
  openers_.UssdList(DisplayType, id.toLongLong());
  // The access points list returns nothing that tells whether it changed something, so the grid is
  // loaded again in any case.
  Reload();
}

void TUssdFolders::Delete() {
  // Uses SelectedID, not ChosenID, so a row that is merely current after tabbing into the grid
  // cannot be deleted.
  const QString id = SelectedID();
  if (ui_->StringGrid->rowCount() == 0 || id.isEmpty()) return;
  if (!AskConfirmation(QStringLiteral("Delete this entry?"))) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [app = id.toLongLong()](core::TServerObject& server) { return DeleteAppFolder(server, app); },
      [](TUssdFolders& window, const TOperationReply& reply) {
        ShowBoxMessage(reply.Message, QStringLiteral("Server Repport"));
        // The reply's message is shown for success and failure alike, but only a success reloads.
        if (reply.Ok) window.Reload();
      },
      [](TUssdFolders& window) { window.busy_.End(); });
}

}  // namespace zr::apps
