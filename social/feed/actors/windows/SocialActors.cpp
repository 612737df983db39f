/*
 * Runs the window that lists who acted on an item. SocialActorsList stores the query and starts a
 * load; the pager calls LoadSpecific, which fetches a page on a pool thread, and Loaded passes it
 * to ShowActorsPage. DisPlay2 then builds the rows over several event loop turns, and once they
 * are placed StartRelationShips looks up the relations a few at a time. ClearRows raises
 * generation_, which makes queued turns and late replies for the former rows drop out. Row clicks
 * close the window and go on through TActorsServices, while subscription results return through
 * the message queue.
 */
#include "social/feed/actors/windows/SocialActors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "apps/common/windows/PagerBinding.h"
#include "core/home/windows/HomePictures.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/KeyboardLoss.h"
#include "social/feed/actors/ActorsNotices.h"
#include "social/feed/actors/windows/SporsoredItemTotal.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_SocialActors.h"

namespace zr::social::actors {
namespace {

const QString kFriendRequest =
    QStringLiteral("Please, accept my zandorel friendship request.\r\nYours Sincerely.");

void CloseMarkets() {
  // The window is found by its class name, so this code needs no header of the market.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->inherits("zr::market::TMarket") && widget->isVisible()) widget->close();
}

}  // namespace

// The row's emotions and tag services are taken when this runs, so they must be registered by
// then. The page, viewer and relations are looked up at each call, and a missing one makes the
// action do nothing.
TActorsServices SessionActorsServices() {
  TActorsServices s;
  s.Rows.Pictures = core::home::ImageServicePictures();
  s.Rows.Emotions = page::PageNeighbours().Emotions;
  s.Rows.Rows = page::PageNeighbours().Rows;
  s.OpenPage = [](qint64 AccountID) {
    core::neighbours::TSocialPageTarget target;
    target.AccountID = AccountID;
    if (const auto& social = core::neighbours::Neighbours().Social) social->LoadSocialPage(target);
  };
  s.CloseOthers = [] {
    CloseMarkets();
    const auto& viewer = page::PageNeighbours().Viewer;
    if (viewer && viewer->Visible()) viewer->Close();
  };
  s.OpenViewer = [](const page::TViewerOpening& opening) {
    if (const auto& viewer = page::PageNeighbours().Viewer) viewer->CommentZRProduct(opening);
  };
  s.Invite = [](qint64 UserIDRight, qint64 AccountIDRight) {
    const auto& relations = page::PageNeighbours().Relations;
    // BInviteClick hides the button only on an answer of 1, so 0 keeps it.
    if (!relations) return 0;
    return relations->LoadRequest(0, core::Login().Identity.Get().UserID, UserIDRight,
                                  AccountIDRight, kFriendRequest, false);
  };
  s.LoadSocialRecords = [](std::shared_ptr<core::TSocialRecords> records) {
    core::LoadSocialRecordsShared(core::Login(), std::move(records));
  };
  return s;
}

TSocialActors::TSocialActors(QWidget* parent, TActorsServices services)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::TSocialActors>()),
      services_(std::move(services)) {
  ui_->setupUi(this);
  setWindowTitle(QStringLiteral("Social Actors"));
  resize(575, 700);
  ui_->ImageLoading->hide();
  ui_->ListBoxBlocks->hide();
  ui_->BGetTotalSupports->hide();
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  pager_ = new apps::TPagerBinding(
      ui_->ListBoxBlocks, [this](int block) { LoadSpecific(block); }, this);
  const std::pair<QRadioButton*, TActorsType> radios[] = {
      {ui_->RadioButtonFans, TActorsType::Fans},
      {ui_->RadioButtonShares, TActorsType::Sharers},
      {ui_->RadioButtonSponsors, TActorsType::Sponsors},
      {ui_->RadioButtonComments, TActorsType::Commenters}};
  for (const auto& [radio, type] : radios) {
    // clicked comes from the user alone. The setChecked in SetActorsType does not raise it, so
    // marking the current type starts no second load.
    connect(radio, &QRadioButton::clicked, this, [this, type = type] {
      query_.ActorsType = unsigned(type);
      ActionLoadActors();
    });
  }
  // textEdited ignores setText, so the search filled in by SocialActorsList does not load on its
  // own.
  connect(ui_->EditSearch, &QLineEdit::textEdited, this, [this] { ActionLoadActors(); });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QWidget::close);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) close();
  });
  connect(ui_->BGetTotalSupports, &QPushButton::clicked, this, &TSocialActors::OpenTotal);
  // Losing the keyboard closes the list, as every way out does.
  core::windows::OnKeyboardLoss(this, [this] { close(); });
}

TSocialActors::~TSocialActors() = default;

row::TDataRepeater* TSocialActors::Row(int i) const {
  return i >= 0 && i < int(rows_.size()) ? rows_[std::size_t(i)] : nullptr;
}

bool TSocialActors::SocialActorsList(const TActorsQuery& ask) {
  // An item type of 0 is refused before anything is stored or shown.
  if (ask.ItemType == 0) return false;
  query_ = ask;
  // For a comment only the fans and the commenters can be chosen.
  const bool onComment = ask.CommentID != 0;
  ui_->RadioButtonShares->setEnabled(!onComment);
  ui_->RadioButtonSponsors->setEnabled(!onComment);
  ui_->EditSearch->setText(ask.Search);
  // Showing a hidden window runs showEvent, which clears validated_ and hides the total button. It
  // has to come before the load, whose rows may show that button again.
  show();
  raise();
  ActionLoadActors();
  return validated_;
}

void TSocialActors::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Switching it on again raises toggled only with true, which the handler ignores; off is what
  // closes the window.
  ui_->SwitchClose->setChecked(true);
  validated_ = false;
  ui_->BGetTotalSupports->hide();
}

void TSocialActors::SetActorsType(unsigned type) {
  QRadioButton* radios[] = {ui_->RadioButtonFans, ui_->RadioButtonShares, ui_->RadioButtonSponsors,
                            ui_->RadioButtonComments};
  // Sponsors, 3, picks radios[2]. The type must have passed IsActorsType, since 0 or 5 would index
  // outside the array.
  radios[type - 1]->setChecked(true);
}

void TSocialActors::ActionLoadActors() {
  if (!IsActorsType(query_.ActorsType)) return;
  SetActorsType(query_.ActorsType);
  pager_->FirstLoad();
}

void TSocialActors::LoadSpecific(int block) {
  // Keys typed and pages clicked while a page loads start nothing.
  if (!busy_.TryBegin()) return;
  ClearRows();
  query_.Block = block;
  query_.Search = ui_->EditSearch->text();
  // The task takes its own copy of the query, because the pool thread must not read query_ while
  // the window may change it.
  core::StartRequestTask(
      this, [q = query_](core::TServerObject& server) { return GetActorsList(server, q); },
      [](TSocialActors& window, const std::optional<TActorsPage>& page) { window.Loaded(page); },
      [](TSocialActors& window) { window.busy_.End(); });
}

void TSocialActors::Loaded(const std::optional<TActorsPage>& page) {
  // Without a page the list stays empty, as LoadSpecific has already cleared the rows, and the
  // pager keeps its pages.
  if (!page) return;
  pager_->ApplyReply(page->Pages);
  ShowActorsPage(*page);
}

void TSocialActors::ShowActorsPage(const TActorsPage& page) {
  // Clearing comes first because it raises generation_, and DisPlay2 must be given the new value.
  ClearRows();
  lastPage_ = page;
  DisPlay2(generation_);
}

// Each turn resumes at rows_.size(), so no separate position is kept. If kRowsPerTurn were 10, a
// page of 25 would be built as rows 0 to 9, 10 to 19 and 20 to 24. A turn queued before ClearRows
// carries an older generation and stops here.
void TSocialActors::DisPlay2(int generation) {
  if (generation != generation_ || !lastPage_) return;
  const TActorsPage& page = *lastPage_;
  const core::TSessionIdentity viewer = core::Login().Identity.Get();
  const bool sponsors = query_.ActorsType == unsigned(TActorsType::Sponsors);
  auto* layout = ui_->RowsLayout;
  // One placement pass once the page is built, not one per turn.
  layout->setEnabled(false);
  const int end = std::min(page.Rows, int(rows_.size()) + kRowsPerTurn);
  for (int i = int(rows_.size()); i < end; ++i) {
    const std::optional<TActorRow> r = ReadActorRow(page, i, query_.ActorsType);
    // An unreadable entry ends the display; the rows built so far stay.
    if (!r) {
      PlaceRows();
      return;
    }
    auto* row = new row::TDataRepeater(*r, i, services_.Rows, ui_->ScrollBoxContent);
    // Rows stay hidden until PlaceRows shows them together.
    row->hide();
    // Inserting before the layout's last item keeps that item at the end, below the rows.
    layout->insertWidget(layout->count() - 1, row);
    rows_.push_back(row);
    connect(row, &row::TDataRepeater::ImageUserClicked, this, &TSocialActors::ImageUserClick);
    connect(row, &row::TDataRepeater::ImageCommonClicked, this, &TSocialActors::ImageCommonClick);
    connect(row, &row::TDataRepeater::ImageCommentUploadedClicked, this,
            &TSocialActors::ImageCommentUploadedClick);
    connect(row, &row::TDataRepeater::InviteClicked, this, &TSocialActors::BInviteClick);
    if (sponsors) {
      row->ShowSponsorAmount(SponsorAmountShown(*r, viewer.AccountID));
      if (SponsorTotalOffered(*r, viewer.AccountID)) ui_->BGetTotalSupports->show();
    }
    // The viewer's own row needs no relationship. The others are queued by index and asked for
    // once the page is placed.
    if (r->UserID != viewer.UserID) pendingRelations_.push_back(i);
  }
  // A long page goes on in later turns, so the window keeps answering.
  if (end < page.Rows) {
    QTimer::singleShot(0, this, [this, generation] { DisPlay2(generation); });
    return;
  }
  PlaceRows();
}

// Ends both a complete page and one cut short by an unreadable entry. The layout disabled by
// DisPlay2 is enabled again here; without that the rows would not be arranged.
void TSocialActors::PlaceRows() {
  for (row::TDataRepeater* row : rows_) row->show();
  ui_->RowsLayout->setEnabled(true);
  ui_->RowsLayout->activate();
  StartRelationShips();
}

void TSocialActors::ClearRows() {
  // From here on, a queued DisPlay2 turn or a relationship reply of the former rows no longer
  // matches and is dropped.
  ++generation_;
  // A page cleared between two turns has left the layout disabled.
  ui_->RowsLayout->setEnabled(true);
  pendingRelations_.clear();
  // Later: a click handler of a row may be what closes the window.
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
    (*it)->hide();
    (*it)->deleteLater();
  }
  rows_.clear();
}

// Keeps at most kRelationShipsAtOnce look-ups running. Each one that ends lowers the count and
// calls this again, so with 3 allowed and 5 queued the fourth starts when one of the first three
// ends. Look-ups of a cleared page still count until they end, so the limit holds across pages.
void TSocialActors::StartRelationShips() {
  const core::TSessionIdentity viewer = core::Login().Identity.Get();
  while (relationsRunning_ < kRelationShipsAtOnce && !pendingRelations_.empty()) {
    const int index = pendingRelations_.front();
    pendingRelations_.pop_front();
    // The index is valid because ClearRows empties the queue and the rows together.
    const TActorRow& r = rows_[std::size_t(index)]->Record();
    ++relationsRunning_;
    core::StartRequestTask(
        this,
        [args = TRelationShipArgs{viewer.UserID, viewer.AccountType, r.UserID, r.UserAccountID}](
            core::TServerObject& server) { return GetRelationShip(server, args); },
        [generation = generation_, index](TSocialActors& window,
                                          const std::optional<TRelationShip>& reply) {
          window.RelationShipLoaded(generation, index, reply);
        },
        [](TSocialActors& window) {
          --window.relationsRunning_;
          window.StartRelationShips();
        });
  }
}

void TSocialActors::RelationShipLoaded(int generation, int index,
                                       const std::optional<TRelationShip>& r) {
  // The same index on a newer page is another person, so the generation is compared before the row
  // is looked up.
  if (generation != generation_ || !r) return;
  if (row::TDataRepeater* shown = Row(index))
    shown->ShowRelationShip(*r, core::Login().Identity.Get().AccountType);
}

void TSocialActors::OpenTotal() {
  TSporsoredItemTotal total(this);
  total.exec();
}

void TSocialActors::ImageUserClick(row::TDataRepeater* r) {
  // Closing frees the rows: their values are taken first.
  const qint64 account = r->Record().UserAccountID;
  close();
  if (services_.CloseOthers) services_.CloseOthers();
  close();
  if (services_.OpenPage) services_.OpenPage(account);
}

void TSocialActors::ImageCommonClick(row::TDataRepeater* r, int common) {
  // The account is read before close, which clears the rows.
  const qint64 account = r->CommonAccount(common);
  close();
  if (services_.OpenPage) services_.OpenPage(account);
}

void TSocialActors::ImageCommentUploadedClick(row::TDataRepeater* r) {
  const TActorRow& a = r->Record();
  // The opening holds copies of the values, so it is filled while the row's record can still be
  // read.
  page::TViewerOpening opening;
  opening.ItemID = a.UserAccountID;
  opening.ItemAccountID = a.UserAccountID;
  opening.ItemPubID = a.CommentImageAlbumID;
  opening.AlbumID = a.CommentImageAlbumID;
  opening.ImageID = a.CommentImageID;
  opening.GroupID = a.CommentImageGroupID;
  opening.ItemType = 1;
  close();
  if (services_.OpenViewer) services_.OpenViewer(opening);
}

void TSocialActors::BInviteClick(row::TDataRepeater* r) {
  const TActorRow a = r->Record();
  // Becomes null if the row is deleted while the invitation dialog is open. The record is copied
  // above for the same reason.
  QPointer<row::TDataRepeater> guarded(r);
  if (r->Subscribes()) {
    r->SubscribeStarted();
    auto records = std::make_shared<core::TSocialRecords>();
    records->AlertForm = this;
    records->SocialAction = 1;
    records->ItemReference = 0;
    // The index and the account set below travel together: SocialRecordsDone finds the row by the
    // first and checks it by the second.
    records->ID = r->DisplayIndex();
    records->RefLoaded = false;
    records->ItemID = 0;
    records->ItemProdPubID = 0;
    records->AlbumID = 0;
    records->ItemImageID = 0;
    records->ZRImageID = 0;
    records->ItemAccountID = a.UserAccountID;
    records->UserID = core::Login().Identity.Get().UserIDRoot;
    records->UserLogin.clear();
    records->AlertID = kMsgActorSubscribed;
    records->ImageType = 5;
    records->NBImages = 0;
    if (services_.LoadSocialRecords) services_.LoadSocialRecords(std::move(records));
    // The indicator keeps running until the kMsgActorSubscribed notice reaches
    // ActionMessagesExecute, which calls SubscribeEnded.
    return;
  }
  // The dialog takes the focus, which closes this window and frees the rows.
  const int answer = services_.Invite ? services_.Invite(a.UserID, a.UserAccountID) : 0;
  if (answer == 1 && guarded) guarded->HideInvite();
}

void TSocialActors::SocialRecordsDone(core::TSocialRecords* record, bool completed) {
  // A reloaded page's row of that index is another person's.
  const row::TDataRepeater* r = record ? Row(int(record->ID)) : nullptr;
  if (!r || r->Record().UserAccountID != record->ItemAccountID) return;
  // The result goes through the queue rather than straight to the row, so that
  // ActionMessagesExecute handles it like the other notices.
  core::Login().Messages().ZRPostMessage(
      this, kMsgActorSubscribed, int(record->ID),
      QString::number(completed ? core::kMsgSucceeded : core::kMsgNotCarriedOut), QString());
}

void TSocialActors::ActionMessagesExecute() {
  core::Login().Messages().ConsumeReady(this, [this](const core::TZRMessagesQueue& notice) {
    const TActorsNotice n = ActorsNotice(notice.VarInt1, notice.VarInt2, notice.VarStr1);
    if (n.Validate) validated_ = true;
    if (n.StopLoading) busy_.EndAll();
    // Rebuilds the rows from the page kept in memory, without another list request.
    if (n.Display && lastPage_) ShowActorsPage(*lastPage_);
    // A notice that concerns no row carries -1, for which Row gives null.
    if (row::TDataRepeater* r = Row(n.RelationShipRow))
      r->ApplyActorAccountType(n.ActorAccountType, core::Login().Identity.Get().AccountType);
    if (row::TDataRepeater* r = Row(n.SubscribedRow)) r->SubscribeEnded();
    return !n.EndScan;
  });
}

void TSocialActors::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TSocialActors::closeEvent(QCloseEvent* event) {
  // Stops a display still under way and empties the relationship queue. lastPage_ is kept.
  ClearRows();
  QWidget::closeEvent(event);
}

}  // namespace zr::social::actors
