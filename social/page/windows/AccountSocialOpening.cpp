// Opening a page: from the history when it was opened before in this
// session, else through its page-infos load; then the header and the panels.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/home/SocialPageInfos.h"
#include "core/home/windows/AccountSettings.h"
#include "core/home/windows/Swallowed.h"
#include "core/home/windows/UserConnectedPage.h"
#include "core/login/Login.h"
#include "core/windows/FocusWalk.h"
#include "core/windows/ScrollToFocus.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageClicks.h"
#include "social/page/windows/PageMarket.h"
#include "social/page/windows/PageTimers.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

using core::home::Swallowed;

namespace {

// The preview label is fixed to this size and scales its contents, so a picture of another shape
// is stretched to 250 by 180.
const QSize kPreviewPictureSize(250, 180);

}  // namespace

void TAccountSocialForm::LoadSocialPage(const core::neighbours::TSocialPageTarget& target) {
  Swallowed([&] {
    // The target is copied into the form first, because the steps below read these fields and not
    // the target: PreviewOnly decides whether the preview closes, ActivityID whether the shortcut
    // applies.
    ActivityID = target.ActivityID;
    INGroupID = target.InGroupID;
    PrevGroupID = target.PrevGroupID;
    FocusCommentID = target.FocusCommentID;
    PreviewOnly = target.PreviewOnly;
    PreviewOnlySearch = target.PreviewOnlySearch;
    PreviewImageIDOnly = target.PreviewImageIDOnly;
    SocialPageIndexReload = 0;
    CloseOpenWindows();
    // A window closed above may have taken the header's panels with it.
    if (isVisible()) BorrowSharedPanels();
    HideNewActivitiesAlert();
    // An open preview stays only when the new target is itself a preview.
    if (!PreviewOnly) ActionActivityPreviewClose();
    // The shortcut returns before AccountID, UserID and the history are touched, so the page
    // underneath stays the current one.
    if (SingleActivityShortcut()) return;
    // Left open when the page was closed, the overlay would cover the page.
    if (layoutForm_ && !layoutForm_->isHidden()) layoutForm_->hide();
    if (!isVisible()) show();
    // Compared with the target's account, since AccountID still belongs to the page shown before.
    const bool ownPage = target.AccountID == core::Login().Identity.Get().AccountID;
    PrepareHeaderControls(ownPage);
    const int known = history_.Find(target.AccountID);
    // A page opened earlier is painted from its history entry and its infos are not asked for
    // again; a negative index means the account has no entry yet.
    if (known >= 0) {
      history_.SocialPageIndex = known;
      LoadAccountPageIndex(known);
      return;
    }
    // The new entry and the ids must be in place before ActionGetPageInfos, which takes no
    // arguments and so depends on the form's state.
    history_.Append();
    AccountID = target.AccountID;
    UserID = target.UserID;
    FollowPageInPanels();
    ActionGetPageInfos();
  });
}

// The windows a page opening leaves behind it, in the order they close.
void TAccountSocialForm::CloseOpenWindows() {
  // Accepts plain and smart pointers alike, skips a null one, and leaves a window that is not
  // showing alone.
  const auto closeShown = [](const auto& window) {
    if (window && window->Visible()) window->Close();
  };
  // Two things can be absent: the Market function itself, and the market it returns.
  // ConnectedUserPage below is handled the same way.
  if (IPageMarket* market = context_.Market ? context_.Market() : nullptr) closeShown(market);
  const TPageNeighbours& windows = PageNeighbours();
  closeShown(windows.Viewer);
  closeShown(windows.SocialActors);
  closeShown(windows.AccountPhotos);
  auto* page = context_.ConnectedUserPage ? context_.ConnectedUserPage() : nullptr;
  if (page) {
    // Settings must close before their page hides: isVisible is false for a child of a hidden
    // parent, so in the other order they would be skipped and left open.
    if (auto* settings = page->findChild<core::home::TAccountSettings*>())
      if (settings->isVisible()) settings->close();
    page->hide();
  }
  closeShown(windows.AccountSettingsDetails);
  closeShown(windows.AccountPhotosGroupImages);
}

// One activity asked while the page shows: only the feed reloads.
bool TAccountSocialForm::SingleActivityShortcut() {
  // A hidden form takes the full opening even for a single activity, as there is no page on show
  // to keep beneath it.
  if (ActivityID == 0 || !isVisible()) return false;
  // Kept for "Back", which returns there.
  QScrollArea* preview = PreviewTarget();
  QAbstractScrollArea* box = preview ? preview : ui_->ScrollBoxForm;
  // The position is kept on the box that scrolled, when that is a preview, and on the
  // single-activity panel when it is the page.
  QObject* keeper = preview ? static_cast<QObject*>(preview) : ui_->PanelActivitySingle;
  // Stored before the scroll to the top; one step later a page scrolled to 640 would be remembered
  // as 0.
  keeper->setProperty("TagFloat", box->verticalScrollBar()->value());
  core::windows::ScrollToTop(box);
  ActionLoadActivitiesList();
  raise();
  return true;
}

void TAccountSocialForm::PrepareHeaderControls(bool ownPage) {
  // Emptied at once, so the previous holder's pictures do not stand beside the new page while its
  // own are loading.
  ui_->ImageUser->clear();
  ui_->ImageAccount->clear();
  ui_->PanelGroupHeader->hide();
  ui_->BSuggestPhotoLeft->setText(QStringLiteral("Suggest"));
  ui_->BSuggestPhotoRight->setText(QStringLiteral("Suggest"));
  // The keyboard moves before the scroll, so the box ends at the top even if giving a control the
  // focus makes it scroll.
  KeyboardToPageTop();
  core::windows::ScrollToTop(ui_->ScrollBoxForm);
  ShowOwnPageControls(ownPage);
}

// The page about to be shown hides and frees the controls of the one shown
// now: a keyboard left on one of them would go wherever Qt hands it on, and
// the box would scroll after it. It starts at the top, where the box goes.
void TAccountSocialForm::KeyboardToPageTop() {
  const QWidget* focused = focusWidget();
  // A visible control outside the scroll box, such as one in the header, keeps the keyboard. With
  // no focused control, a hidden one or one inside the box, it goes to the first control of the
  // box's content.
  if (focused && focused->isVisible() && !ui_->ScrollBoxForm->isAncestorOf(focused)) return;
  if (QWidget* top = core::windows::FirstControlIn(ui_->ScrollBoxForm->widget()))
    core::windows::GiveKeyboard(top, Qt::OtherFocusReason);
}

// Runs twice for a page: early with the target's account, then from LoadAccountPageIndex once
// AccountID has settled. Own controls and the suggest buttons are exact opposites.
void TAccountSocialForm::ShowOwnPageControls(bool ownPage) {
  // The list type is spelled out because the controls are of different widget classes and no
  // common type would be deduced.
  for (QWidget* own : std::initializer_list<QWidget*>{
           ui_->ImageModifProtoUser, ui_->ImageModifProtoAccount, ui_->ButtonAboutEdit,
           ui_->TextSelfActivities, ui_->SwitchSelfActivities})
    own->setVisible(ownPage);
  ui_->BSuggestPhotoLeft->setVisible(!ownPage);
  ui_->BSuggestPhotoRight->setVisible(!ownPage);
}

// Makes the history entry at PageIndex the current page: header, ids, pictures, feed, panels and
// then timers. An index without an entry returns before the current page changes.
void TAccountSocialForm::LoadAccountPageIndex(int PageIndex) {
  Swallowed([&] {
    SocialPageIndexReload = 0;
    const TZRSocialPageInfos* found = history_.Entry(PageIndex);
    if (!found) return;
    // Works on a copy, so the values hold whatever the calls below do to the history the pointer
    // leads into.
    const TZRSocialPageInfos entry = *found;
    history_.SocialPageIndex = PageIndex;
    PaintHeader(entry);
    const core::TSessionIdentity id = core::Login().Identity.Get();
    AccountID = entry.ZRUserHeader.AccountID;
    AccountName = entry.HolderName;
    UserID = entry.ZRUserHeader.UserID;
    AccountProfileImageID = entry.ProfileImageIDAccount;
    UserProfileImageID = entry.ProfileImageID;
    // For the own account the login's picture ids win over the entry's. After an upload
    // OwnPictureClick takes the new ids from the login and does not write them into the history.
    if (AccountID == id.AccountID) {
      AccountProfileImageID = id.AccountProfileImageID;
      UserProfileImageID = id.UserProfileImageID;
    }
    // While a single activity is asked for, the ids become the signed-in user's, so the pictures
    // and panels below load for that user. The title and header texts were painted from the entry
    // before this.
    if (ActivityID != 0) {
      AccountID = id.AccountID;
      AccountName = id.AccountName;
      UserID = id.UserID;
      AccountProfileImageID = id.AccountProfileImageID;
      UserProfileImageID = id.UserProfileImageID;
    }
    // From here on the steps read the form's ids, so they must come after both overrides above.
    FollowPageInPanels();
    LoadHeaderPictures(entry);
    // Rebuilt first, so the feed's first page is bounded by the month shown.
    BuildHistory();
    ActionLoadActivitiesList();
    ActionCheckRelation();
    ShowPanelsFor(entry);
    // The flag follows the signed-in account's type, not that of the page shown: it is true for
    // type 0.
    ShowRelationSuggestions(id.AccountType == 0);
    ShowOwnPageControls(AccountID == id.AccountID);
    StartPanelTimers();
  });
}

void TAccountSocialForm::PaintHeader(const TZRSocialPageInfos& entry) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  setWindowTitle(entry.HolderName);
  // For a holder "Harbour Shop" with user 57 the line reads "Harbour Shop (UserID=57)".
  ui_->TextAccountName->setText(entry.HolderName + QStringLiteral(" (UserID=") +
                                QString::number(entry.ZRUserHeader.UserID) + u')');
  ui_->TextOnlineMsg->setText(entry.MessengerOnlineText);
  // The property keeps the real status, while the label may later show a prompt instead;
  // BMessageClick edits the property's value.
  ui_->TextOnlineMsg->setProperty("tagString", entry.MessengerOnlineText);
  static const char* const kStatuses[] = {"Online", "Invisible", "Busy", "Absent"};
  // The status is an index into the four names, so it is checked against 0 to 3 first. Online with
  // status 2 shows "Busy"; status 4, or MessengerOnline other than 1, shows nothing.
  const bool known = entry.MessengerOnline == 1 && entry.MessengerOnlineStatus >= 0 &&
                     entry.MessengerOnlineStatus <= 3;
  ui_->ImageOnlineStatusLeft->setText(
      known ? QString::fromLatin1(kStatuses[entry.MessengerOnlineStatus]) : QString());
  // Another person's page names its holder; the own page the signed-in user.
  const core::TZRUserHeader& holder = entry.ZRUserHeader;
  const bool own = holder.AccountID == id.AccountID;
  const core::home::TAboutValues about = core::home::AboutValues(
      entry, own ? id.AccountID : holder.AccountID, own ? id.UserID : holder.UserID);
  ui_->TextZRAccountID->setText(about.AccountID);
  ui_->TextUserID->setText(about.UserID);
  ui_->TextAboutLocation2->setText(about.Location);
  ui_->TextAboutPOBOX2->setText(about.PoBox);
  ui_->TextAboutAdress2->setText(about.Address);
  ui_->TextAboutTelephone2->setText(about.Telephone);
  ui_->TextAboutBirth1->setText(about.BirthLabel);
  ui_->TextAboutBirth2->setText(about.Birth);
  // The label and its value are shown or hidden together, so no heading stands without a text.
  ui_->TextAboutBusinessSector1->setVisible(about.BusinessSectorVisible);
  ui_->TextAboutBusinessSector2->setVisible(about.BusinessSectorVisible);
  ui_->TextAboutBusinessSector2->setText(about.BusinessSector);
}

// Takes the ids from the form and only the gender from the entry, so LoadAccountPageIndex must
// have set the form's ids by now. Without a Pictures function the cleared pictures stay empty.
void TAccountSocialForm::LoadHeaderPictures(const TZRSocialPageInfos& entry) {
  if (!context_.Pictures) return;
  core::home::TPictureAsk account{AccountID, 1, 2, AccountProfileImageID, true, false, -1};
  context_.Pictures(ui_->ImageAccount, account);
  core::home::TPictureAsk user{
      UserID, 2, 4, UserProfileImageID, true, false, entry.ZRUserHeader.UserGender};
  user.PostToParentForm = true;
  context_.Pictures(ui_->ImageUser, user);
}

void TAccountSocialForm::ShowPanelsFor(const TZRSocialPageInfos& entry) {
  // All three are hidden first because the page before may have been of the other account type and
  // left its own panels open.
  ui_->ExpanderRelations->hide();
  ui_->ExpanderProducts->hide();
  ui_->ExpanderSubscriber->hide();
  // A non-zero account type shows products and subscribers, type 0 shows relations. Each panel is
  // shown before its load is started.
  if (entry.AccountType != 0) {
    ui_->ExpanderProducts->show();
    ActionLoadProducts();
    ui_->ExpanderSubscriber->show();
    ActionLoadSubscribers();
  } else {
    ui_->ExpanderRelations->show();
    ActionLoadRelations();
  }
  const bool ownPage = AccountID == core::Login().Identity.Get().AccountID;
  // The caption follows the two branches of BMessageClick: editing the status on the own page,
  // writing to the holder elsewhere.
  ui_->BMessage->setText(ownPage ? QStringLiteral("Edit") : QStringLiteral("Message"));
  ui_->BMessage->show();
  // Only the page's owner edits the status text.
  OnPageClick(ui_->TextOnlineMsg, ownPage ? std::function<void()>([this] { BMessageClick(); })
                                          : std::function<void()>());
  // Only the label gets this prompt; tagString stays empty, so the prompt is not taken for a
  // status when the text is edited.
  if (ownPage && ui_->TextOnlineMsg->property("tagString").toString().isEmpty())
    ui_->TextOnlineMsg->setText(QStringLiteral("Edit online status text"));
}

QWidget* TAccountSocialForm::FeedContainer() const {
  // isVisible also depends on the parents, so while the form is hidden this gives the feed panel
  // even if the single-activity panel was left open.
  return ui_->PanelActivitySingle->isVisible() ? ui_->PanelActivitySingle : ui_->PanelActivityFeed;
}

void TAccountSocialForm::OpenGroup(qint64 GroupID, const QString& GroupName) {
  Swallowed([&] {
    // Clearing the activity and setting the group come first, since the member and feed loads
    // below take no arguments and work from the form's state.
    ActivityID = 0;
    INGroupID = GroupID;
    ui_->PanelActivitySingle->hide();
    ui_->PanelActivity->show();
    ActionLoadGroupMembersHeader();
    ui_->PanelActivitySingle->hide();
    ActionActivityPreviewClose();
    ui_->PanelGroupHeader->show();
    // The composer publishes into the group shown.
    CurrentPublishGroupID = GroupID;
    // The id and name are set as a pair before the feed loads, so the composer does not join one
    // group's id to another's name.
    CurrentPublishGroupName = GroupName;
    core::windows::ScrollToTop(ui_->ScrollBoxForm);
    ActionLoadActivitiesList();
  });
}

// Has to run before the first page opens: LoadSocialPage reaches ActionActivityPreviewClose, which
// uses the support panel without a null check.
void TAccountSocialForm::BuildActivityPreview() {
  panelActivityPreviewSupport_ = new QFrame(this);
  panelActivityPreviewSupport_->setObjectName(QStringLiteral("PanelActivityPreviewSupport"));
  panelActivityPreviewSupport_->setProperty("zrStyle", QStringLiteral("ZRPanelStyle1"));
  // A Tag of -1 means no activity is previewed; other values are handed to the notifications or
  // used as an index into the session's activities.
  panelActivityPreviewSupport_->setProperty("Tag", -1);
  auto* layout = new QVBoxLayout(panelActivityPreviewSupport_);
  layout->setContentsMargins(1, 1, 1, 1);
  scrollBoxActivityPreview_ = new QScrollArea(panelActivityPreviewSupport_);
  scrollBoxActivityPreview_->setObjectName(QStringLiteral("ScrollBoxActivityPreview"));
  // The feed sizes the box's holder to the item it previews.
  scrollBoxActivityPreview_->setWidgetResizable(false);
  // The scroll area takes ownership of this holder, and previewed items go into the layout given
  // to it on the next line.
  scrollBoxActivityPreview_->setWidget(new QWidget(scrollBoxActivityPreview_));
  scrollBoxActivityPreview_->widget()->setLayout(new QVBoxLayout);
  scrollBoxActivityPreview_->setProperty("Tag", -1);
  auto* close = new QPushButton(QStringLiteral("Close"), panelActivityPreviewSupport_);
  close->setObjectName(QStringLiteral("BClosePreview"));
  connect(close, &QPushButton::clicked, this, [this] { ActionActivityPreviewClose(); });
  // The order of the addWidget calls is the order on screen: the close button on top, then the
  // picture, then the scrolling box.
  layout->addWidget(close, 0, Qt::AlignRight);
  panelImageActivityPreview_ = new QFrame(panelActivityPreviewSupport_);
  panelImageActivityPreview_->setObjectName(QStringLiteral("PanelImageActivityPreview"));
  imageActivityPreview_ = new QLabel(panelImageActivityPreview_);
  imageActivityPreview_->setObjectName(QStringLiteral("ImageActivityPreview"));
  imageActivityPreview_->setScaledContents(true);
  imageActivityPreview_->setFixedSize(kPreviewPictureSize);
  (new QVBoxLayout(panelImageActivityPreview_))
      ->addWidget(imageActivityPreview_, 0, Qt::AlignCenter);
  panelImageActivityPreview_->hide();
  layout->addWidget(panelImageActivityPreview_);
  layout->addWidget(scrollBoxActivityPreview_);
  // The explicit hide matters: ActionActivityPreviewClose takes isHidden as the sign that no
  // preview is open.
  panelActivityPreviewSupport_->hide();
}

void TAccountSocialForm::ActionActivityPreviewClose() {
  Swallowed([this] {
    // isHidden and not isVisible: a preview left open inside a hidden form still counts as open
    // and is closed properly.
    if (panelActivityPreviewSupport_->isHidden()) return;
    core::windows::ScrollToTop(scrollBoxActivityPreview_);
    // Read before the reset to -1 below, because the notifications are told which activity was
    // being previewed.
    const int previewed = panelActivityPreviewSupport_->property("Tag").toInt();
    if (const auto& centre = PageNeighbours().Notifications)
      centre->ActivityPreviewClosed(previewed);
    panelActivityPreviewSupport_->setProperty("Tag", -1);
    panelActivityPreviewSupport_->hide();
    // With PreviewOnly cleared, PreviewTarget stops naming this box, so later loads go to the page
    // again unless a search preview is asked for.
    PreviewOnly = false;
    PreviewImageIDOnly = 0;
  });
}

// A search preview wins when the relations window supplies a box. Without one the choice falls to
// this form's own preview if PreviewOnly is set, and null means the page itself.
QScrollArea* TAccountSocialForm::PreviewTarget() const {
  if (PreviewOnlySearch) {
    const auto& relations = PageNeighbours().Relations;
    if (QScrollArea* box = relations ? relations->SearchPreviewBox() : nullptr) return box;
  }
  return PreviewOnly ? scrollBoxActivityPreview_ : nullptr;
}

void TAccountSocialForm::HidePreviewedActivity(QScrollArea* box) {
  Swallowed([this, box] {
    const int shown = box->property("Tag").toInt();
    auto& items = Session().DataRepeaterActivities;
    // The negative test comes first because -1 cast to size_t would be a huge number. A Tag of 5
    // with only 4 activities, or an emptied slot, also ends here.
    if (shown < 0 || std::size_t(shown) >= items.size() || !items[std::size_t(shown)]) return;
    // Only the layer is hidden; the item stays in the session's list and the box keeps its Tag.
    if (QWidget* layer = items[std::size_t(shown)]->Releasable().Layer) layer->hide();
  });
}

void TAccountSocialForm::StartPanelTimers() {
  if (!timers_) return;
  const TPanelTimers& ms = context_.PanelTimers;
  const std::pair<TPageTimer*, int> loads[] = {{&timers_->VideosLoad, ms.Videos},
                                               {&timers_->PhotosLoad, ms.Photos},
                                               {&timers_->GroupsLoad, ms.Groups},
                                               {&timers_->SubscribersLoad, ms.Subscribers}};
  // The interval is set before the restart, so the new run uses it. Each page opened starts the
  // four waits over.
  for (const auto& [timer, interval] : loads) {
    timer->SetInterval(interval);
    timer->Restart();
  }
}

// Covers the same four timers that StartPanelTimers starts; a timer added there needs adding here
// too, or it would keep running after the stop.
void TAccountSocialForm::StopPanelTimers() {
  if (!timers_) return;
  for (TPageTimer* timer : {&timers_->VideosLoad, &timers_->PhotosLoad, &timers_->SubscribersLoad,
                            &timers_->GroupsLoad})
    timer->SetEnabled(false);
}

}  // namespace zr::social::page
