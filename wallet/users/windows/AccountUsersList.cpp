// Users list window. New and Delete are the root user's: the settings hub
// that opens the list is root-only, and the buttons hide for anyone else.
#include "wallet/users/windows/AccountUsersList.h"

#include "apps/common/OperationReply.h"
#include "apps/common/windows/RowOpen.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_AccountUsersList.h"
#include "wallet/users/UserRequests.h"
#include "wallet/users/windows/NewAccountUser.h"

namespace zr::wallet {
// Shows the account's users in a grid and starts creation, deletion and opening from the selected
// row. ActionLoad leads to Loaded, which refills the grid together with a parallel list of user
// identifiers; every action finds its user by using the grid's row number in that list. Creation,
// a successful deletion and an edit that was saved each end in a fresh load. The editor itself is
// reached through the openUser function given here.
TAccountUsersList::TAccountUsersList(std::function<bool(const QString&)> openUser, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountUsersList>()),
      openUser_(std::move(openUser)) {
  ui_->setupUi(this);
  // Assigned here and not in the initialiser list, because the label it takes exists only after
  // setupUi.
  deleting_ = core::windows::TBusyState(ui_->ImagePendingProto);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Users List"));
  setWindowModality(Qt::ApplicationModal);
  connect(ui_->BActualise, &QPushButton::clicked, this, &TAccountUsersList::ActionLoad);
  connect(ui_->BCreate, &QPushButton::clicked, this, &TAccountUsersList::ActionNew);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TAccountUsersList::ActionDelete);
  connect(ui_->BOpen, &QPushButton::clicked, this, &TAccountUsersList::ActionOpen);
  // The row number is ignored: ActionOpen works from the selected row, as the button does.
  apps::OnRowOpen(ui_->StringGridList, [this](int) { ActionOpen(); });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TAccountUsersList::~TAccountUsersList() = default;

void TAccountUsersList::showEvent(QShowEvent* event) {
  // Turned on again at each show, because closing by the switch leaves it off.
  ui_->SwitchClose->setChecked(true);
  const bool root = core::Login().Identity.Get().RootUser == 1;
  ui_->BCreate->setVisible(root);
  ui_->BDelete->setVisible(root);
  QDialog::showEvent(event);
}

void TAccountUsersList::ActionLoad() {
  // Numbers the loads so that late answers can be told apart. If loads 1 and 2 are sent and 2
  // answers first, 1 is dropped when it arrives, since lastLoad_ is 2.
  const int load = ++lastLoad_;
  ++loads_;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID,
       type = ui_->RadioGroupType->currentIndex()](core::TServerObject& server) {
        return ReadUsersList(RequestUsersList(server, account, type));
      },
      [load](TAccountUsersList& w, const std::optional<std::vector<TAccountUserRow>>& rows) {
        w.Loaded(load, rows);
      });
}

void TAccountUsersList::Loaded(int load, const std::optional<std::vector<TAccountUserRow>>& rows) {
  // Counted down before the checks, so failed and outdated answers also end their part of
  // Loading().
  --loads_;
  if (!rows || load != lastLoad_) return;
  QTableWidget* grid = ui_->StringGridList;
  // Emptied first, which removes the old items before the new ones go in.
  grid->setRowCount(0);
  ui_->ListBoxUsersID->clear();
  grid->setRowCount(int(rows->size()));
  for (int r = 0; r < int(rows->size()); ++r) {
    const TAccountUserRow& row = (*rows)[size_t(r)];
    const QString cells[] = {row.Login, row.SurNames, row.GivenNames, row.DateTime};
    // The table takes ownership of the item.
    for (int c = 0; c < 4; ++c) grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    // Added in the same pass as the grid row, so item r belongs to row r. Sorting or removing rows
    // in the grid alone would make actions hit the wrong user.
    ui_->ListBoxUsersID->addItem(row.UserID);
  }
  if (!isVisible()) show();
}

bool TAccountUsersList::PersonalAccount(const char* refusal) const {
  // Account type 0 is the personal one. The user has already been told when this returns true, so
  // callers just return.
  if (core::Login().Identity.Get().AccountType != 0) return false;
  core::windows::DialogProvider()->ShowMessage(QString::fromLatin1(refusal),
                                               QStringLiteral("Information"), 0, 0, -1);
  return true;
}

TNewAccountUser& TAccountUsersList::NewUser() {
  // Built on first use and kept as a child of this window. The guarded pointer turns null if the
  // dialog is destroyed, and the next call then builds a new one.
  if (!newUser_) newUser_ = new TNewAccountUser(this);
  return *newUser_;
}

void TAccountUsersList::ActionNew() {
  if (core::Login().Identity.Get().RootUser != 1) return;
  if (PersonalAccount("Personal account can only support one user.")) return;
  NewUser().Prepare();
  NewUser().exec();
  // Reloads however the dialog ended, since its result is not looked at here.
  ActionLoad();
}

int TAccountUsersList::SelectedRow() const {
  const int row = ui_->StringGridList->currentRow();
  // The current row can outlive its selection, so a row counts only while it is selected.
  const bool selected = ui_->StringGridList->selectionModel()->isRowSelected(row, {});
  // The bound on the identifier list keeps the item lookup in SelectedUserID valid.
  return selected && row < ui_->ListBoxUsersID->count() ? row : -1;
}

QString TAccountUsersList::SelectedUserID() const {
  const int row = SelectedRow();
  return row < 0 ? QString() : ui_->ListBoxUsersID->item(row)->text();
}

void TAccountUsersList::ActionDelete() {
  if (core::Login().Identity.Get().RootUser != 1) return;
  if (PersonalAccount("Personal account can only support one user. This root user cannot be "
                      "deleted"))
    return;
  const int row = SelectedRow();
  // One deletion at a time, and only with a row selected.
  if (Deleting() || row < 0) return;
  const QString login = ui_->StringGridList->item(row, 0)->text();
  if (!core::windows::DialogProvider()->SelectAction(
          QStringLiteral("Do you confirm the delete of [") + login + u']', {}, 0))
    return;
  const core::TSessionIdentity session = core::Login().Identity.Get();
  deleting_.Begin();
  core::StartRequestTask(
      this,
      [id = SelectedUserID(), login, name = session.AccountName,
       account = session.AccountID](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestDeleteUser(server, id, login, name, account));
      },
      [](TAccountUsersList& w, const apps::TOperationReply& reply) { w.Deleted(reply); });
}

void TAccountUsersList::Deleted(const apps::TOperationReply& reply) {
  // Ended first, so a deletion without an answer does not block the next one.
  deleting_.End();
  if (!reply.Answered) return;
  core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Server response"), 0,
                                               0, -1);
  // A refused deletion leaves the list as it is.
  if (reply.Ok) ActionLoad();
}

void TAccountUsersList::ActionOpen() {
  const QString id = SelectedUserID();
  // An empty identifier means no usable selection; calling an empty std::function would throw.
  if (id.isEmpty() || !openUser_) return;
  // Reloads only after a save, which may have changed the names shown in the grid.
  if (openUser_(id)) ActionLoad();
}

}  // namespace zr::wallet
