// The relations window: three lists loaded side by side, each showing its
// records through a small pool of rows; a newer load of a list drops the
// older reply.
#include "social/relations/windows/AccountUsersRelations.h"

#include <QPointer>
#include <QScrollArea>
#include <numeric>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/MessengerWindows.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/relations/windows/ContactsRowPool.h"
#include "social/relations/windows/DataRepeaterContacts.h"
#include "social/relations/windows/RelationsChatOpener.h"
#include "ui_AccountUsersRelations.h"
#include "ui_DataRepeaterContacts.h"

namespace zr::social::relations {
namespace {

// The values also serve as indexes into lists_, which has three entries: State casts the list
// straight to a position. A further list needs a larger array as well as an entry here.
constexpr std::array kLists{TRelationList::Confirmed, TRelationList::Pending,
                            TRelationList::Suggestions};

const QString& FriendshipRequestText() {
  static const QString text =
      QStringLiteral("Please, accept my zandorel friendship request.\nYours Sincerely.");
  return text;
}

// Keeps the openers the caller supplied and fills the empty ones. The defaults look their service
// up at each call, so one registered after this window was built is still found.
TRelationsOpeners WithDefaults(TRelationsOpeners o) {
  if (!o.Invite) {
    o.Invite = [](qint64 UserIDRight, qint64 AccountIDRight) {
      const auto& services = page::PageNeighbours().Relations;
      // Without a service the answer is the same as for a dialog that was left. The callers go on
      // just for 1, so nothing reloads.
      if (!services) return -1;
      return services->LoadRequest(0, core::Login().Identity.Get().UserID, UserIDRight,
                                   AccountIDRight, FriendshipRequestText(), false);
    };
  }
  if (!o.Message) o.Message = MessengerChat();
  if (!o.Pictures) o.Pictures = core::home::ImageServicePictures();
  if (!o.SocialPage) {
    o.SocialPage = [](const core::neighbours::TSocialPageTarget& target) {
      if (const auto& social = core::neighbours::Neighbours().Social)
        social->LoadSocialPage(target);
    };
  }
  if (!o.Viewer) {
    o.Viewer = [](const page::TViewerOpening& opening) {
      if (const auto& viewer = page::PageNeighbours().Viewer) viewer->CommentZRProduct(opening);
    };
  }
  return o;
}

}  // namespace

TAccountUsersRelations::TAccountUsersRelations(TRelationsOpeners openers, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountUsersRelations>()),
      openers_(WithDefaults(std::move(openers))) {
  ui_->setupUi(this);
  previewHolder_ = ui_->ScrollBoxActivityPreviewContents;
  core::windows::PrepareDialogWindow(this);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Each list gets its own pool with the same handlers. The last handler stays empty because
  // opening a result belongs to search rows. The pool hands BindRow an item number, which is the
  // record's position in the list's Records.
  for (TRelationList list : kLists) {
    const TRowHandlers handlers{[this](TDataRepeaterContacts& r) { RowAction(r); },
                                [this](TDataRepeaterContacts& r) { RowSwitched(r); },
                                [this](TDataRepeaterContacts& r) {
                                  openers_.Message(r.Record().ContactUserID, r.Record().Name);
                                },
                                {}};
    State(list).Pool = std::make_unique<TContactsRowPool>(
        list, ListScroll(list), ListBox(list), handlers,
        [this, list](TDataRepeaterContacts& row, size_t item) { BindRow(list, row, item); });
  }
  SetupSearch();
}

// The page's activity items own what they previewed here: they free it
// themselves, later.
TAccountUsersRelations::~TAccountUsersRelations() {
  // Gone already when a page borrowing the search panel went first.
  if (!previewHolder_) return;
  // Qt deletes the children a widget still has, so the previews are detached before the form goes.
  // Only direct children need it, as deeper widgets travel with their parent. The loop walks a
  // returned list, so changing parents doesn't disturb it.
  for (QWidget* layer :
       previewHolder_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    layer->hide();
    layer->setParent(nullptr);
  }
}

bool TAccountUsersRelations::Open(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
                                  qint64 UserProfileImageID) {
  // Prepare resets Validated before the modal loop starts. The completions of Accept and
  // RowSwitched may set it while the window is open, and that value is the result.
  Prepare(AccountID, UserID, AccountProfileImageID, UserProfileImageID);
  exec();
  return Validated;
}

void TAccountUsersRelations::Prepare(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
                                     qint64 UserProfileImageID) {
  // Clearing first raises every list's generation, so replies and row requests begun for the
  // previous account no longer match.
  for (TRelationList list : kLists) ClearList(list);
  AccountID_ = AccountID;
  UserID_ = UserID;
  AccountProfileImageID_ = AccountProfileImageID;
  UserProfileImageID_ = UserProfileImageID;
  core::home::TPictureAsk ask;
  ask.ItemID = AccountID;
  ask.ItemType = 1;
  ask.ThumbNumber = 2;
  ask.ImageID = AccountProfileImageID;
  ask.DisplayLoading = true;
  ask.Placeholder = -1;
  openers_.Pictures(ui_->ImageAccount, ask);
  ActionLoadtContactsOK();
  ActionLoadtContactsPending();
  ActionLoadtContactsSuggestion();
  Validated = false;
}

// Busy while at least one list waits for its reply or a search is running. Requests sent by single
// rows don't count.
bool TAccountUsersRelations::Busy() const {
  for (const TListState& s : lists_)
    if (s.Loading) return true;
  return searchDisplaying_;
}

const std::vector<TDataRepeaterContacts*>& TAccountUsersRelations::Rows(TRelationList list) const {
  return lists_[size_t(list)].Pool->Rows();
}

QWidget* TAccountUsersRelations::ListBox(TRelationList list) const {
  switch (list) {
    case TRelationList::Confirmed:
      return ui_->ScrollBoxOKContents;
    case TRelationList::Pending:
      return ui_->ScrollBoxPendingContents;
    case TRelationList::Suggestions:
      break;
  }
  return ui_->ScrollBoxSuggesionsContents;
}

void TAccountUsersRelations::ShowLoading(TRelationList list, bool on) {
  QWidget* indicator = list == TRelationList::Confirmed ? ui_->ImageLoadingContactsOK
                       : list == TRelationList::Pending ? ui_->ImageLoadingContactsPending
                                                        : ui_->ImageLoadingContactsSuggestions;
  indicator->setVisible(on);
}

// Starts a new generation, which makes earlier replies and record references stale. The pool is
// emptied before the records because its rows are bound by index into Records and States.
void TAccountUsersRelations::ClearList(TRelationList list) {
  TListState& s = State(list);
  ++s.Generation;
  s.Pool->Show({});
  s.Records.clear();
  s.States.clear();
}

void TAccountUsersRelations::LoadList(TRelationList list) {
  ClearList(list);
  TListState& s = State(list);
  s.Loading = true;
  ShowLoading(list, true);
  // Read after ClearList has raised it, so this reply matches unless the list is cleared or loaded
  // again in the meantime.
  const int generation = s.Generation;
  const qint64 root = core::Login().Identity.Get().UserIDRoot;
  core::StartRequestTask(
      this,
      [list, root](core::TServerObject& server) { return LoadRelationList(server, list, root); },
      [list, generation](TAccountUsersRelations& w,
                         std::optional<std::vector<TRelationRecord>> rows) {
        w.ListLoaded(list, generation, std::move(rows));
      });
}

// Takes the same path as a reply from the server. The clear raises the generation, so a load still
// running for this list is ignored when it arrives.
void TAccountUsersRelations::ShowList(TRelationList list, std::vector<TRelationRecord> rows) {
  ClearList(list);
  ListLoaded(list, State(list).Generation, std::move(rows));
}

void TAccountUsersRelations::ListLoaded(TRelationList list, int generation,
                                        std::optional<std::vector<TRelationRecord>> rows) {
  TListState& s = State(list);
  // A stale reply leaves before touching Loading or the indicator, which now belong to the newer
  // load. If loads 4 and 5 overlap, reply 4 stops here and the indicator stays on until reply 5.
  if (generation != s.Generation) return;
  s.Loading = false;
  ShowLoading(list, false);
  // A failed load ends the loading display and leaves the list empty, as ClearList left it.
  if (!rows) return;
  s.Records = std::move(*rows);
  // Every record needs its state before the pool shows anything, since BindRow reads both vectors
  // at the same index.
  s.States.assign(s.Records.size(), {});
  std::vector<size_t> items(s.Records.size());
  // The pool receives positions, not records: three records give 0, 1, 2. Removing an item from
  // the pool later leaves Records and States as they are, so the positions held by other requests
  // stay valid.
  std::iota(items.begin(), items.end(), size_t{0});
  s.Pool->Show(std::move(items));
}

// Runs whenever the pool gives a row another record. The stored state is applied along with the
// record, so a request still pending shows again when its record scrolls back into view.
void TAccountUsersRelations::BindRow(TRelationList list, TDataRepeaterContacts& row, size_t item) {
  const TListState& s = State(list);
  row.Bind(s.Records[item], s.States[item]);
  openers_.Pictures(row.Form().ImageLeft, row.PictureAsk());
}

QScrollArea* TAccountUsersRelations::ListScroll(TRelationList list) const {
  switch (list) {
    case TRelationList::Confirmed:
      return ui_->ScrollBoxOK;
    case TRelationList::Pending:
      return ui_->ScrollBoxPending;
    case TRelationList::Suggestions:
      break;
  }
  return ui_->ScrollBoxSuggesions;
}

size_t TAccountUsersRelations::RowsWaiting(TRelationList list) const {
  return lists_[size_t(list)].Pool->RowsBelow();
}

// The action follows the look the row has now, so the button and the request it sends come from
// the same source.
void TAccountUsersRelations::RowAction(TDataRepeaterContacts& row) {
  switch (row.Look().Action) {
    case TRowAction::Accept:
      Accept(row);
      break;
    case TRowAction::Cancel:
      Cancel(row);
      break;
    case TRowAction::Invite:
      Invite(row);
      break;
    case TRowAction::None:
      break;
  }
}

void TAccountUsersRelations::Invite(TDataRepeaterContacts& row) {
  // A person inviting a person; other pairs belong to search results.
  if (core::Login().Identity.Get().AccountType != 0) return;
  // Only a submitted request changes the lists. The person may then move from the suggestions to
  // the pending requests, so both are loaded again, while the confirmed list stays as it is.
  if (openers_.Invite(row.Record().ContactUserID, row.Record().ContactAccountID) != 1) return;
  ActionLoadtContactsPending();
  ActionLoadtContactsSuggestion();
}
}  // namespace zr::social::relations
