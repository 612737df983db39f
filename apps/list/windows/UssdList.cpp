// The access points list window.
#include "apps/list/windows/UssdList.h"

#include <QPointer>

#include "apps/cashcollect/windows/CashCollectForm.h"
#include "apps/common/OperationReply.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "apps/neighbours/VoteWindows.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "ui_UssdList.h"

namespace zr::apps {
namespace {

// Pages through the access points of the folder picked in the chooser and runs add, edit, delete,
// duplicate and statistics on them. ActionLoad copies the filters and folder names into a paged
// request, and the row actions take the grid's current key, open an editor or send a request, then
// call Reload. DisplayType selects both the look and the editor, and the look is applied only in
// the show step.
constexpr int kFiles = 1;
constexpr int kVotes = 3;
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

qint64 AccountID() {
  return core::Login().Identity.Get().AccountID;
}

// Fills only the openers the caller left empty, so one can be replaced and the rest kept. After
// the constructor the others can call each opener without testing it first.
TUssdListOpeners WithDefaults(TUssdListOpeners openers) {
  if (!openers.Inquiry) openers.Inquiry = &inquiry::OpenUssdForm;
  if (!openers.NewInquiry)
    openers.NewInquiry = [](qint64 AppID) {
      const auto form = std::make_unique<inquiry::TUssdForm>();
      return form->Open(0, AppID);
    };
  if (!openers.CashCollect) openers.CashCollect = &OpenCashCollect;
  if (!openers.Minimise) openers.Minimise = &core::neighbours::MinimiseToIcon;
  return openers;
}

}  // namespace

TUssdList::TUssdList(TUssdListOpeners openers, QWidget* parent)
    : TPagedWindow(parent),
      ui_(std::make_unique<Ui::TUssdList>()),
      openers_(WithDefaults(openers)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setFixedSize(1024, 620);
  WirePagedGrid(ui_->Grid, UssdListHeaders(), TLoadEnd::LastLoad);
  connect(grid_, &TPagedGrid::rowDoubleClicked, this, &TUssdList::Edit);
  connect(ui_->BReload, &QPushButton::clicked, this, &TUssdList::Reload);
  // A new search starts from the first page; "Reload" keeps the page.
  connect(ui_->ImageSearch, &QToolButton::clicked, grid_, &TPagedGrid::FirstLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &TPagedGrid::FirstLoad);
  connect(ui_->BAdd, &QPushButton::clicked, this, &TUssdList::Add);
  connect(ui_->BEdit, &QPushButton::clicked, this, &TUssdList::Edit);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TUssdList::Delete);
  connect(ui_->BDuplicate, &QPushButton::clicked, this, &TUssdList::Duplicate);
  connect(ui_->BStatistics, &QPushButton::clicked, this, &TUssdList::Statistics);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BX, &QToolButton::clicked, this, &QDialog::reject);
  connect(ui_->BMinimise, &QToolButton::clicked, this, [this] { openers_.Minimise(this); });
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TUssdList::~TUssdList() = default;

// exec() shows the window, which runs ShowStep through showEvent, so the first load of a hidden
// window starts there and not in Prepare.
bool TUssdList::Open(qint64 AppID) {
  Prepare(AppID);
  exec();
  return false;
}

void TUssdList::Prepare(qint64 AppID) {
  appID_ = AppID;
  ui_->EditSearch->clear();
  const auto& lists = core::Login().ReferenceLists;
  // The IDs and the names shown in the chooser are parallel lists: SelectedAppID maps a chooser
  // position straight back to an ID, so both must keep the same order.
  folderIDs_ = lists.Get(core::TRefList::APFoldersIDs);
  ui_->PopupBoxFileFolders->clear();
  ui_->PopupBoxFileFolders->addItems(lists.Get(core::TRefList::APFoldersNames));
  // With folder IDs 12 and 40, an AppID of 40 selects position 1 and 0 selects position 0. An
  // unlisted ID gives -1, no selection, and ActionLoad then loads nothing.
  ui_->PopupBoxFileFolders->setCurrentIndex(AppID == 0
                                                ? (folderIDs_.isEmpty() ? -1 : 0)
                                                : int(folderIDs_.indexOf(QString::number(AppID))));
  // A hidden list loads when shown; two loads in flight would race for the grid.
  if (isVisible()) grid_->FirstLoad();
}

// Runs on every show event, so hiding the window and showing it again also clears the search and
// returns to the first page.
void TUssdList::showEvent(QShowEvent* event) {
  ShowStep();
  QDialog::showEvent(event);
}

void TUssdList::ShowStep() {
  grid_->Reset();
  // Has to come before FirstLoad, because the query takes its search text from this field.
  ui_->EditSearch->clear();
  grid_->FirstLoad();
  ApplyLook();
}

void TUssdList::ApplyLook() {
  const std::optional<TUssdListLook> look = UssdListLook(DisplayType);
  // An unknown kind leaves the caption and buttons as they were.
  if (!look) return;
  ui_->TextHeader->setText(look->Caption);
  setWindowTitle(look->Caption);
  for (QWidget* button : {ui_->BAdd, ui_->BEdit, ui_->BDelete}) button->setVisible(look->Editing);
  for (QWidget* button : {ui_->BStatistics, ui_->BDuplicate, ui_->BBulkUpdates})
    button->setVisible(look->Extras);
  ui_->BSort->setVisible(look->Sort);
}

QString TUssdList::SelectedAppID() const {
  // value() yields an empty string for position -1 or one past the end, which callers read as no
  // application.
  return folderIDs_.value(ui_->PopupBoxFileFolders->currentIndex());
}

void TUssdList::Reload() {
  ActionLoad(grid_->Block());
}

void TUssdList::ActionLoad(int block) {
  const QString app = SelectedAppID();
  if (app.isEmpty()) return;
  // Initialised by position in the order of TUssdListQuery's fields. Kind, file type and block are
  // all ints, so swapping two of them would still compile.
  TUssdListQuery query{AccountID(),
                       DisplayType,
                       ui_->EditSearch->text(),
                       ui_->CheckBoxSystem->isChecked(),
                       app,
                       ui_->ComboBoxFileType->currentIndex(),
                       block};
  TUssdListNames names{folderIDs_, core::Login().ReferenceLists.Get(core::TRefList::APFoldersNames),
                       core::Login().FormatSettings.Get().DecimalSeparator};
  // The request works on its own copies of the query and names, so typing or changing folder
  // meanwhile does not alter a load in flight. The rows are moved out of the page, which must not
  // be read for them afterwards.
  StartPagedLoad(
      [query, names](core::TServerObject& server) { return LoadUssdList(server, query, names); },
      [](TUssdListPage& page) { return std::move(page.List); });
}

void TUssdList::Add() {
  const qint64 app = SelectedAppID().toLongLong();
  // An editor can stay open for long, and this window may be destroyed meanwhile; the pointer then
  // turns null and the reload is skipped.
  QPointer<TUssdList> self(this);
  bool saved = false;
  if (DisplayType == kFiles) saved = openers_.NewInquiry(app);
  if (DisplayType == kVotes)
    if (const auto votes = neighbours::VoteWindows()) saved = votes->OpenNew(app);
  // Both kinds share one editor: ID 0 asks for a new entry and the kind goes along as the service
  // type.
  if (DisplayType == 4 || DisplayType == 5) saved = openers_.CashCollect(0, DisplayType);
  if (self && saved) Reload();
}

// An unknown kind, or a vote while no vote windows are registered, reads as not saved, so Edit
// does not reload.
bool TUssdList::OpenEditor(qint64 ID) {
  if (DisplayType == kFiles) return openers_.Inquiry(ID, 0);
  if (DisplayType == kVotes) {
    const auto votes = neighbours::VoteWindows();
    return votes && votes->Open(ID, 0);
  }
  if (DisplayType == 4 || DisplayType == 5) return openers_.CashCollect(ID, DisplayType);
  return false;
}

void TUssdList::Edit() {
  const QString id = grid_->CurrentKey();
  if (id.isEmpty()) return;
  QPointer<TUssdList> self(this);
  // The order matters: self is tested only after the editor has returned, when the window may
  // already be gone.
  if (OpenEditor(id.toLongLong()) && self) Reload();
}

void TUssdList::Delete() {
  const int row = grid_->CurrentRow();
  const QString id = grid_->CurrentKey();
  if (row < 0 || id.isEmpty()) return;
  // Cell 1 with the ID behind it: "Poll" with ID 57 is confirmed as "Poll(57)".
  const QString line = grid_->Model().Cell(row, 1) + u'(' + id + u')';
  if (!AskConfirmation(QStringLiteral("Delete this entry?") + kCrLf2 + line)) return;
  if (!AskConfirmation(QStringLiteral("Do you really awnt to delete this entry?") + kCrLf2 + line))
    return;
  // Matched by End in the last callback, not in the reply handler, whose early return would
  // otherwise leave the window busy.
  busy_.Begin();
  core::StartRequestTask(
      this, [id](core::TServerObject& server) { return DeleteUssdService(server, id); },
      [](TUssdList& window, const TOperationReply& reply) {
        if (!reply.Ok) return;
        ShowBoxMessage(reply.Message, QStringLiteral("Server Repport"));
        window.Reload();
      },
      [](TUssdList& window) { window.busy_.End(); });
}

void TUssdList::Duplicate() {
  const QString id = grid_->CurrentKey();
  if (id.isEmpty()) return;
  if (!AskConfirmation(QStringLiteral("Do you really want to duplicate current line?") + kCrLf2 +
                       id))
    return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [id, account = AccountID()](core::TServerObject& server) {
        return DuplicateUssdService(server, id, account);
      },
      [](TUssdList& window, const std::optional<qint64>& copy) {
        if (!copy) return;
        QPointer<TUssdList> self(&window);
        // The editor's result is ignored: the copy already exists on the server, so the list needs
        // a reload whether or not it was saved again.
        if (window.DisplayType == kFiles || window.DisplayType == kVotes) window.OpenEditor(*copy);
        if (self) window.Reload();
      },
      [](TUssdList& window) { window.busy_.End(); });
}

void TUssdList::Statistics() {
  const QString id = grid_->CurrentKey();
  const auto votes = neighbours::VoteWindows();
  // The votes subsystem supplies the statistics of both kinds, so files need it registered too;
  // kinds 4 and 5 open nothing.
  if (id.isEmpty() || !votes) return;
  if (DisplayType == kFiles) votes->InquiryStatisticsOpen(id.toLongLong());
  if (DisplayType == kVotes) votes->VoteStatisticsOpen(id.toLongLong());
}

}  // namespace zr::apps
