// The relations window's search: pages of results in reused rows, the
// pager, each result's opening and its action button.
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagerBinding.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/FormButtons.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/relations/SubscriptionRequests.h"
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/DataRepeaterContacts.h"
#include "social/relations/windows/RowTabOrder.h"
#include "ui_AccountUsersRelations.h"
#include "ui_DataRepeaterContacts.h"

namespace zr::social::relations {
namespace {

// A publication result previews after the pointer rests on it this long.
constexpr int kPreviewDelayMs = 1500;
// The most entries each strip may show, passed on by ShowStrips: people a publication was shared
// with, members of a group, and photos of a publication.
constexpr int kPeopleMaxTags = 7;
constexpr int kMembersMaxTags = 9;
constexpr int kPhotosMaxTags = 4;
// The borrowed panel's widths: the list alone, with a photo's preview, with
// a publication's.
constexpr int kSearchWidth = 428;
// The list column keeps to its 428 pixels, so a photo's preview has 970 - 428 = 542 beside it and
// a publication's 965 - 428 = 537.
constexpr int kPhotoPreviewWidth = 970;
constexpr int kPublicationPreviewWidth = 965;
// The row a strip's photo belongs to, for the hover preview.
constexpr char kSearchRowProperty[] = "searchRow";

// An empty list and a lone "0" both mean there is nothing to show.
bool HasIDs(const QString& ids) {
  return !ids.isEmpty() && ids != QStringLiteral("0");
}

// Gives null when the row service is missing, there are no ids, or the service builds nothing.
// Otherwise the strip comes back filled and captioned, and the caller owns it until it passes it
// to the row through SetStrips.
std::unique_ptr<page::IDataRepeaterImagesTags> BuiltStrip(QWidget* row, int type, qint64 header,
                                                          const QString& ids, int maxTags,
                                                          int sizeType, const QString& reference,
                                                          const QString& caption) {
  const auto& rows = page::PageNeighbours().Rows;
  if (!rows || !HasIDs(ids)) return nullptr;
  auto strip = rows->ImagesTags(row, type, header, ids, maxTags, page::TDivAlign::Bottom, sizeType,
                                reference, -1);
  if (!strip) return nullptr;
  strip->BuildTagsImages();
  strip->SetHeader(caption);
  return strip;
}

// The toggle of a subscription, as the social records thread sends it.
constexpr int kRelationsAlertID = 9;

}  // namespace

// Runs at the end of the constructor, once the form exists. The button and the Enter key share one
// handler, so both start at the first page. The timer must exist before a row is hovered or
// hidden, as eventFilter and HideSearchRows use it unchecked.
void TAccountUsersRelations::SetupSearch() {
  ui_->ListBoxBlocks->hide();
  connect(ui_->BSearch, &QPushButton::clicked, this, &TAccountUsersRelations::BSearchClick);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, this, &TAccountUsersRelations::BSearchClick);
  connect(ui_->EditSearch, &QLineEdit::textChanged, this,
          &TAccountUsersRelations::SearchTextChanged);
  connect(ui_->ListBoxBlocks, &core::windows::TFormButtons::clicked, this,
          &TAccountUsersRelations::SearchPageClicked);
  connect(ui_->BClosePreview, &QPushButton::clicked, this, &TAccountUsersRelations::ClosePreview);
  connect(ui_->BClose, &QPushButton::clicked, this, &TAccountUsersRelations::CloseSearch);
  previewTimer_ = new QTimer(this);
  previewTimer_->setSingleShot(true);
  previewTimer_->setInterval(kPreviewDelayMs);
  connect(previewTimer_, &QTimer::timeout, this, &TAccountUsersRelations::PreviewTimerFired);
  // The page shows the previewed publication here and keeps its row's index.
  ui_->ScrollBoxActivityPreview->setProperty("Tag", -1);
  ClosePreview();
}

// Needs the row's result in place, so DisplaySearch calls it after ShowResult. A group gets one
// strip of members, and a publication gets its people and its photos. Other kinds leave here
// without a strip being set.
void TAccountUsersRelations::ShowStrips(TDataRepeaterContacts& row) {
  const TSearchResult& r = row.Result();
  if (r.ResultType == kResultGroup) {
    row.SetStrips(BuiltStrip(&row, 2, 0, r.MembersIDs, kMembersMaxTags, 1, {},
                             QStringLiteral("Other members")),
                  nullptr);
  } else if (r.ResultType == kResultPublication) {
    auto photos = BuiltStrip(&row, 1, r.ContactAccountID, r.PhotoIDs, kPhotosMaxTags, 2,
                             r.PhotoGroupReference, QStringLiteral("Photos"));
    // The panel is null when the publication has no photos. Labels without a positive photo id are
    // skipped; the rest carry their row's index, so a hover on the photo can be traced back to its
    // publication.
    if (auto* panel = photos ? qobject_cast<QWidget*>(photos->PanelZRTags()) : nullptr) {
      for (QLabel* photo : panel->findChildren<QLabel*>()) {
        if (photo->property("tagFloat").toDouble() <= 0) continue;
        photo->setProperty(kSearchRowProperty, row.Index);
        photo->installEventFilter(this);
      }
    }
    row.SetStrips(BuiltStrip(&row, 2, 0, r.PublishedWith, kPeopleMaxTags, 1, {},
                             QStringLiteral("Published with")),
                  std::move(photos));
  }
}

// Resting on a publication result, or on one of its photos, previews it.
bool TAccountUsersRelations::eventFilter(QObject* watched, QEvent* event) {
  // Two kinds of objects report here: the rows, watched since SearchRow made them, and the photos,
  // watched by ShowStrips. A row asks for the whole publication with photo 0, and a photo asks for
  // itself by its id.
  if (event->type() == QEvent::Enter) {
    if (auto* row = qobject_cast<TDataRepeaterContacts*>(watched)) {
      previewRow_ = row->Index;
      previewPhoto_ = 0;
    } else {
      previewRow_ = watched->property(kSearchRowProperty).toInt();
      previewPhoto_ = qint64(watched->property("tagFloat").toDouble());
    }
    // Starting a running timer begins the wait again, so moving from a row onto one of its photos
    // counts a full 1500 ms from the photo.
    previewTimer_->start();
  } else if (event->type() == QEvent::Leave) {
    previewTimer_->stop();
    previewPhoto_ = -1;
  }
  return QDialog::eventFilter(watched, event);
}

void TAccountUsersRelations::PreviewTimerFired() {
  // The index was noted when the pointer entered, and the rows may have changed since. Checking it
  // against the rows now shown also keeps it inside searchRows_, which holds at least that many.
  if (previewRow_ < 0 || previewRow_ >= searchShown_) return;
  TDataRepeaterContacts& row = *searchRows_[size_t(previewRow_)];
  if (!row.IsResult() || row.Result().ResultType != kResultPublication) return;
  PreviewPublication(row, previewPhoto_ > 0 ? previewPhoto_ : 0);
}

// The social page borrows the panel; typing here takes it back, and the
// window's layout sizes it again.
void TAccountUsersRelations::ReclaimSearchPanel() {
  // Does nothing while this window is hidden, when the page may be using the panel, or when the
  // panel is already back inside.
  if (!isVisible() || isAncestorOf(ui_->PanelSearch)) return;
  // FitBorrowedSearchPanel fixes widths by setting minimum and maximum alike. Both limits are
  // lifted here, or the layout couldn't stretch the panel again. Inserting it into the layout then
  // makes it a child of this window.
  for (QWidget* sized : {ui_->PanelSearch, ui_->PanelSearchMain}) {
    sized->setMinimumWidth(0);
    sized->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, ui_->PanelSearch);
}

void TAccountUsersRelations::SearchTextChanged(const QString& text) {
  ReclaimSearchPanel();
  // Typing only shows or hides the panel; "Go" searches.
  ui_->PanelSearch->setVisible(!text.isEmpty());
  ShowSearchResults(false);
}

// Without results the panel is its filter row alone: the list and the pager
// of an earlier search would show again under new text, and a layout given
// less than their height would squeeze the filter row.
void TAccountUsersRelations::ShowSearchResults(bool shown) {
  // The visibility is set before the fit, because the fit reads it to choose between the height of
  // the header and the full height.
  ui_->ScrollBoxSearch->setVisible(shown);
  ui_->PanelSearchFooter->setVisible(shown);
  FitBorrowedSearchPanel();
}

// Borrowed by the page, the panel sits in no layout: it is sized here, to its
// header without results, down to near the bottom of its window with them.
// Its widths are fixed: the list keeps its column and the preview takes the
// rest; long texts wrap inside.
void TAccountUsersRelations::FitBorrowedSearchPanel() {
  QWidget* panel = ui_->PanelSearch;
  QWidget* host = panel->parentWidget();
  // While the panel sits inside this window the layout sizes it, and fixed sizes would get in its
  // way.
  if (!host || isAncestorOf(panel)) return;
  // Asks whether the results would show if the panel did, so the answer also holds while the panel
  // itself is still hidden.
  const bool withResults = ui_->ScrollBoxSearch->isVisibleTo(panel);
  const QMargins outer = panel->layout()->contentsMargins() + panel->contentsMargins();
  const QMargins inner = ui_->PanelSearchMain->layout()->contentsMargins();
  // Never below what its rows need at this width, or the filter row is cut.
  const int header = std::max(ui_->PanelSearchHeader->sizeHint().height() + outer.top() +
                                  outer.bottom() + inner.top() + inner.bottom(),
                              panel->minimumSizeHint().height());
  // With results the panel ends 50 pixels above the host's bottom. In a host 800 high with the
  // panel at y 60 that is 800 - 60 - 50 = 690, unless the header needs more.
  const int height = withResults ? std::max(header, host->height() - panel->y() - 50) : header;
  // Without a preview the width falls back to the list alone, whatever the last preview had set.
  // Callers wanting a wider panel must show the preview area first.
  if (!ui_->PanelSearchPreviewSupport->isVisibleTo(panel)) searchWidth_ = kSearchWidth;
  // The list column loses the outer margins, so margins of 4 on each side leave 428 - 8 = 420.
  ui_->PanelSearchMain->setFixedWidth(kSearchWidth - outer.left() - outer.right());
  panel->setFixedWidth(searchWidth_);
  panel->resize(searchWidth_, height);
}

// The rows are hidden and kept for the next page. Stopping the timer drops a preview still waiting
// on one of them, and the count of 0 makes PreviewTimerFired refuse their indexes.
void TAccountUsersRelations::HideSearchRows() {
  previewTimer_->stop();
  for (int i = 0; i < searchShown_ && i < int(searchRows_.size()); ++i) searchRows_[i]->hide();
  searchShown_ = 0;
}

void TAccountUsersRelations::BSearchClick() {
  ReclaimSearchPanel();
  // The panel is taken back even while a search runs, but a second search isn't started and the
  // current results are left alone.
  if (searchDisplaying_) return;
  HideSearchRows();
  // Marks a new search. DisplaySearch reads this to take the totals from the reply instead of
  // keeping the earlier ones.
  block_ = apps::kFirstLoadBlock;
  ui_->ListBoxBlocks->hide();
  ClosePreview();
  ShowSearchResults(false);
  ActionSearch();
}

// Moves within the current search: the rows go, while the pager and the result area stay up. The
// chosen page shows on the pager right away, and DisplaySearch replaces that text when the reply
// arrives.
void TAccountUsersRelations::SearchPageClicked() {
  if (searchDisplaying_) return;
  HideSearchRows();
  ClosePreview();
  block_ = ui_->ListBoxBlocks->PageIndex();
  ui_->ListBoxBlocks->SetDisplayText(apps::PagerText(block_, ui_->ListBoxBlocks->NBPages(), true));
  ActionSearch();
}

int TAccountUsersRelations::SearchKind() const {
  if (ui_->RadioButtonSearchPhoto->isChecked()) return kSearchImages;
  if (ui_->RadioButtonSearchPeoples->isChecked()) return kSearchAccounts;
  if (ui_->RadioButtonSearchGroups->isChecked()) return kSearchGroups;
  if (ui_->RadioButtonSearchProducts->isChecked()) return kSearchProducts;
  return kSearchAll;
}

void TAccountUsersRelations::ActionSearch() {
  // Empty text leaves before the running flag is set, as no reply would come to clear it and later
  // searches would be refused.
  if (ui_->EditSearch->text().isEmpty()) {
    ui_->PanelSearch->hide();
    return;
  }
  searchDisplaying_ = true;
  ui_->PanelSearch->show();
  ui_->ImageLoadingSearch->show();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const auto place = core::Login().Locations.Get().ZRClientResidentLocationInfos;
  // The text, kind and place are copied into the request, so typing or changing the filter while
  // it runs doesn't alter it.
  TSearchAsk ask;
  ask.Text = ui_->EditSearch->text();
  ask.UserIDRoot = id.UserIDRoot;
  ask.AccountType = id.AccountType;
  ask.Block = block_;
  ask.Kind = SearchKind();
  ask.CountryName = place.CountryName;
  ask.City = place.CITY;
  core::StartRequestTask(
      this, [ask](core::TServerObject& server) { return LoadSearchPage(server, ask); },
      [](TAccountUsersRelations& w, std::optional<TSearchPage> page) {
        w.SearchLoaded(std::move(page));
      });
}

void TAccountUsersRelations::SearchLoaded(std::optional<TSearchPage> page) {
  ui_->ImageLoadingSearch->hide();
  if (page) DisplaySearch(std::move(*page));
  // Cleared with or without a page, so a failed search doesn't block the next one. It comes last,
  // so a search asked for while the rows are being filled is still refused.
  searchDisplaying_ = false;
}

// Returns an existing row or adds one at the end. It relies on being asked for positions in order
// from 0, as DisplaySearch does, since a new row always takes the next position whatever number
// was given.
TDataRepeaterContacts& TAccountUsersRelations::SearchRow(size_t i) {
  if (i < searchRows_.size()) return *searchRows_[i];
  // Search rows have no switch handler. Unlike the list rows they do have the last one, which
  // opens the result.
  const TRowHandlers handlers{[this](TDataRepeaterContacts& r) { ResultAction(r); },
                              {},
                              [this](TDataRepeaterContacts& r) {
                                openers_.Message(r.Record().ContactUserID, r.Record().Name);
                              },
                              [this](TDataRepeaterContacts& r) { OpenResult(r); }};
  QWidget* box = ui_->ScrollBoxSearchContents;
  auto* row = new TDataRepeaterContacts(TRelationList::Suggestions, {}, handlers, box);
  row->installEventFilter(this);
  auto* layout = static_cast<QVBoxLayout*>(box->layout());
  // Goes in just before the layout's last item, which stays at the bottom as rows are added.
  layout->insertWidget(layout->count() - 1, row);
  // Results read before the pager, top to bottom.
  QWidget* above = searchRows_.empty() ? static_cast<QWidget*>(ui_->ScrollBoxSearch)
                                       : searchRows_.back()->Form().BAction;
  FollowInTabOrder(above, row);
  searchRows_.push_back(row);
  return *row;
}

void TAccountUsersRelations::DisplaySearch(TSearchPage page) {
  core::windows::TFormButtons* bar = ui_->ListBoxBlocks;
  // Decided before block_ is reset below. Only the first page's totals are used: later pages keep
  // the stored number of results and the page count the pager already has.
  const bool newSearch = block_ == apps::kFirstLoadBlock;
  if (newSearch) nbResult_ = page.NBResult;
  apps::ShowPagerAfterReply(bar, block_, int(newSearch ? page.NBBlocks : bar->NBPages()));
  bar->SetDisplayText(SearchResultsText(nbResult_, bar->PageIndex(), bar->NBPages()));
  block_ = apps::kFirstLoadBlock;
  const int sessionType = core::Login().Identity.Get().AccountType;
  for (size_t i = 0; i < page.Rows.size(); ++i) {
    TDataRepeaterContacts& row = SearchRow(i);
    // The row's position now, which the hover preview uses to find it again.
    row.Index = int(i);
    // The button's text is worked out before the result is moved into the row, as the page's copy
    // can't be relied on afterwards.
    const QString action = ResultActionText(sessionType, page.Rows[i]);
    row.ShowResult(std::move(page.Rows[i]), action);
    ShowStrips(row);
    row.show();
    openers_.Pictures(row.Form().ImageLeft, row.PictureAsk());
  }
  // Rows left over from a longer page were hidden before the search and stay so. After 20 results
  // a page of 7 fills rows 0 to 6, and rows 7 to 19 wait hidden for reuse.
  searchShown_ = int(page.Rows.size());
  // A later page keeps its pager, rows or none.
  ShowSearchResults(searchShown_ > 0 || !newSearch);
}

// Accounts and groups lead to the social page and close this window. Products open in the viewer
// and publications preview beside the list, and both leave the results in place. A row without a
// result does nothing.
void TAccountUsersRelations::OpenResult(TDataRepeaterContacts& row) {
  if (!row.IsResult()) return;
  const TSearchResult& r = row.Result();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  core::neighbours::TSocialPageTarget target;
  switch (r.ResultType) {
    case kResultAccount:
      target.AccountID = r.ContactAccountID;
      openers_.SocialPage(target);
      // The panel may be in use on the page while this window isn't shown, so there is a dialog to
      // close just when it is visible. The panel is hidden in both cases.
      if (isVisible()) reject();
      ui_->PanelSearch->hide();
      return;
    case kResultGroup:
      // The group's publications on the signed-in account's page.
      target.AccountID = id.AccountID;
      target.InGroupID = r.ResultItemID1;
      openers_.SocialPage(target);
      if (isVisible()) reject();
      ui_->PanelSearch->hide();
      return;
    case kResultProduct: {
      page::TViewerOpening opening;
      opening.ItemID = r.ResultItemID1;
      opening.ItemPubID = r.ResultItemID2;
      opening.ItemAccountID = r.ContactAccountID;
      opening.ImageID = r.ResultItemID3;
      opening.AlbumID = r.ResultItemID4;
      opening.ItemType = 3;
      openers_.Viewer(opening);
      return;
    }
    case kResultPublication:
      // A click previews at once, without the wait that hovering has, and shows the whole
      // publication.
      PreviewPublication(row, 0);
      return;
    default:
      return;
  }
}

// A photo previews alone; the publication shows whole otherwise.
void TAccountUsersRelations::PreviewPublication(TDataRepeaterContacts& row, qint64 photo) {
  // The preview area must show before the fit: FitBorrowedSearchPanel puts the width back to the
  // list alone when it finds the area hidden, and the width chosen below would be lost.
  ui_->PanelSearchPreviewSupport->show();
  searchWidth_ = photo > 0 ? kPhotoPreviewWidth : kPublicationPreviewWidth;
  FitBorrowedSearchPanel();
  core::neighbours::TSocialPageTarget target;
  target.AccountID = core::Login().Identity.Get().AccountID;
  target.ActivityID = row.Result().ResultItemID1;
  // With photo 0 both fields ask for the whole publication; a positive id limits the preview to
  // that picture.
  target.PreviewOnly = photo > 0;
  target.PreviewImageIDOnly = photo;
  target.PreviewOnlySearch = true;
  openers_.SocialPage(target);
}

void TAccountUsersRelations::ClosePreview() {
  ui_->PanelSearchPreviewSupport->hide();
  // Hiding the area lets the fit return to the list's width. A panel that is hidden itself isn't
  // resized.
  if (ui_->PanelSearch->isVisibleTo(ui_->PanelSearch->parentWidget())) FitBorrowedSearchPanel();
}

void TAccountUsersRelations::CloseSearch() {
  // The panel is hidden first, so ClosePreview finds it hidden and skips the fit. The typed text
  // and the rows are kept.
  ui_->PanelSearch->hide();
  ClosePreview();
}

void TAccountUsersRelations::ResultAction(TDataRepeaterContacts& row) {
  const TSearchResult& r = row.Result();
  // The result's account type is tested first, so a result that isn't a person goes to the
  // subscription whatever the session is. Inviting is left for a person signed in and looking at a
  // person.
  if (r.AccountType != 0) return Subscribe(row);
  if (core::Login().Identity.Get().AccountType != 0) return;  // "View"
  if (openers_.Invite(r.ContactUserID, r.ContactAccountID) != 1) return;
  ActionLoadtContactsPending();
  ActionLoadtContactsSuggestion();
}

void TAccountUsersRelations::Subscribe(TDataRepeaterContacts& row) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // The button tells which way the toggle goes.
  const bool fan = row.Form().BAction->text() == QStringLiteral("Unsubscribe");
  // The button stays hidden until the reply, so the toggle can't be sent twice.
  row.Form().BAction->hide();
  row.SetPending(true);
  core::TSocialRecords record = SubscriptionToggle(row.Index, row.Result().ContactAccountID,
                                                   id.UserIDRoot, id.UserLogin, kRelationsAlertID);
  // Sends the state before the toggle: 1 when the button offered to unsubscribe, 0 when it offered
  // to subscribe.
  record.YouAreFan = fan ? 1 : 0;
  QPointer<TDataRepeaterContacts> target(&row);
  // Read before the record is moved into the call. The completion compares it with the account the
  // row shows by then.
  const qint64 account = record.ItemAccountID;
  core::LoadSocialRecordsThreaded(
      core::Login(), std::move(record), &row,
      [target, account, fan](const core::TSocialRecords& done, bool completed) {
        // A reused row now showing another result keeps its own button.
        if (!target || target->Result().ContactAccountID != account) return;
        target->SetPending(false);
        // A completed toggle shows the state the reply gives, and a failed one brings the old text
        // back. Subscribing sends 0; a reply of 1 turns the button to "Unsubscribe", while a
        // failure leaves it at "Subscribe".
        const bool nowFan = completed ? done.YouAreFan == 1 : fan;
        target->Form().BAction->setText(nowFan ? QStringLiteral("Unsubscribe")
                                               : QStringLiteral("Subscribe"));
        target->Form().BAction->show();
      });
}

}  // namespace zr::social::relations
