// The page's navigation, search, invitation, online text, own pictures and
// the windows it opens on the shown account.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/home/windows/Swallowed.h"
#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/PopupPanels.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageClicks.h"
#include "social/page/windows/PageMarket.h"
#include "social/page/windows/PostComposer.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

using core::home::Swallowed;

namespace {

// Item types handed to the viewer, the upload header and the picture asks; OwnPictureClick also
// tests them to choose between the account's ids and the user's ids.
constexpr int kAccountItem = 1;
constexpr int kUserItem = 2;
// Zero-based index into the session's FieldsActivitiesNew: the list at 2 holds activity ids as
// decimal text, which TextNewActivitiesClick parses.
constexpr int kNewActivityIdColumn = 2;
// The three list values are passed as OpenType to LoadMembers and choose which list its window
// opens on.
constexpr qint16 kSubscriptionsList = 1;
constexpr qint16 kSubscribersList = 2;
constexpr qint16 kOtherRelations = 3;
// The header edit never narrower than this, its hint cut past it.
constexpr int kSearchEditNarrowest = 120;
// Converted with fromLatin1 before it is sent, so the text must stay within Latin-1; the line
// break is written as CR LF inside the message itself.
const char* const kFriendshipRequest =
    "Please, accept my zandorel friendship request.\r\nYours Sincerely.";

// Two size changes that cancel out: a width of 800 goes to 801 and back to 800, because the second
// call reads the width again. A visible window gets its resize handling although it ends at the
// size it had.
void Jiggle(QWidget& window) {
  window.resize(window.width() + 1, window.height());
  window.resize(window.width() - 1, window.height());
}

}  // namespace

// Meant to run once per form: a second run would connect each handler twice, so one click would
// load twice, and would add another hint and another "Find relations" label.
void TAccountSocialForm::ConnectNavigation() {
  // Wraps a handler in a lambda without arguments, so the checked flag that clicked carries is
  // dropped and the handler runs through Swallowed.
  const auto guarded = [](auto handler) { return [handler] { Swallowed(handler); }; };
  connect(ui_->BHome, &QPushButton::clicked, this, guarded([this] { BHomeClick(); }));
  connect(ui_->CornerButtonMe, &QPushButton::clicked, this, guarded([this] {
            // The blocker lives until the handler ends, so the box stays silent both while it is
            // ticked and during the load that follows.
            QSignalBlocker quiet(ui_->SwitchSelfActivities);
            ui_->SwitchSelfActivities->setChecked(true);
            LoadOwnPage();
          }));
  // Listens to clicked, which setChecked does not emit. BHomeClick can therefore clear the box
  // without causing a second load.
  connect(ui_->SwitchSelfActivities, &QCheckBox::clicked, this, guarded([this] { LoadOwnPage(); }));
  connect(ui_->BReload, &QPushButton::clicked, this, guarded([this] { BReloadClick(); }));
  connect(ui_->ImageLeft, &QPushButton::clicked, this, guarded([this] { HistoryStep(-1); }));
  connect(ui_->ImageRight, &QPushButton::clicked, this, guarded([this] { HistoryStep(1); }));
  // The lambda keeps only the picture's position by value; which account it stands for is looked
  // up at the click, so the pictures can be refilled without connecting again.
  for (std::size_t i = 0; i < commonPictures_.size(); ++i)
    OnPageClick(commonPictures_[i], [this, i] { CommonPictureClick(int(i)); });
  BuildSearchHint();
  connect(ui_->EditSearch, &QLineEdit::textChanged, this,
          [this](const QString& text) { Swallowed([&] { EditSearchChange(text); }); });
  // The relations neighbour is fetched at each press and not kept, so Enter does nothing while
  // there is none.
  connect(ui_->EditSearch, &QLineEdit::returnPressed, this, guarded([] {
            if (const auto& relations = PageNeighbours().Relations) relations->Search();
          }));
  connect(ui_->ButtonAboutEdit, &QPushButton::clicked, this, guarded([this] { AboutEditClick(); }));
  connect(ui_->BInvite, &QPushButton::clicked, this, guarded([this] { BInviteClick(); }));
  connect(ui_->BMessage, &QPushButton::clicked, this, guarded([this] { BMessageClick(); }));
  // With false the click views the picture or uploads a missing one; with true, on the change
  // icons below, it goes straight to replacing it.
  OnPageClick(ui_->ImageAccount, [this] { OwnPictureClick(kAccountItem, false); });
  OnPageClick(ui_->ImageUser, [this] { OwnPictureClick(kUserItem, false); });
  OnPageClick(ui_->ImageModifProtoAccount, [this] { OwnPictureClick(kAccountItem, true); });
  OnPageClick(ui_->ImageModifProtoUser, [this] { OwnPictureClick(kUserItem, true); });
  ConnectPanelWindows();
  OnPageClick(ui_->TextNewActivities, [this] { TextNewActivitiesClick(); });
  // Built here and not in the form's layout file. The expander owns it, and it joins the
  // expander's layout only if that is a vertical box.
  auto* find = new QLabel(QStringLiteral("Find relations"), ui_->ExpanderRelations);
  find->setObjectName(QStringLiteral("TextFindRelations"));
  find->setStyleSheet(QStringLiteral("color: #215B93;"));
  if (auto* box = qobject_cast<QVBoxLayout*>(ui_->ExpanderRelations->layout()))
    box->addWidget(find);
  OnPageClick(find, [this] { FindRelationsClick(); });
}

// The remains and totals of the tile panels open their lists' windows on
// the shown account.
void TAccountSocialForm::ConnectPanelWindows() {
  using panels::TTilePanel;
  // One open function serves both labels of a panel. The labels come from panels_, which must
  // exist before the navigation is connected.
  const auto onPanel = [this](TTilePanel panel, std::function<void()> open) {
    const panels::TTilePanelControls& c = panels_->Controls(panel);
    OnPageClickBeside(c.Total, c.Remains, open);
  };
  // Reads AccountID and UserID at the click, not when connected, so the same connection serves
  // whichever page is on show later.
  const auto members = [this](qint16 OpenType) {
    if (const auto& relations = core::neighbours::Neighbours().Relations)
      relations->LoadMembers(AccountID, UserID, OpenType, QString());
  };
  // The panel's own photos are loaded again after the window call, and that happens even when
  // there is no relations neighbour.
  onPanel(TTilePanel::Photos, [this] {
    if (const auto& relations = core::neighbours::Neighbours().Relations)
      relations->AccountPhotosLoadForm(AccountID, UserID);
    ActionLoadPhotos();
  });
  onPanel(TTilePanel::Relations, [this, members] {
    const auto& relations = core::neighbours::Neighbours().Relations;
    // Another account's relations open as a plain member list. The own account gets the relations
    // page instead, and its panel is reloaded only when that call returns true.
    if (AccountID != core::Login().Identity.Get().AccountID) {
      members(kOtherRelations);
    } else if (relations && relations->LoadAccountRelationsPage(
                                AccountID, UserID, AccountProfileImageID, UserProfileImageID)) {
      ActionLoadRelations();
    }
  });
  onPanel(TTilePanel::Subscribers, [members] { members(kSubscribersList); });
  onPanel(TTilePanel::Subscriptions, [members] { members(kSubscriptionsList); });
  // The market is searched by the account's name, not its id, so AccountName must already be that
  // of the page shown, as LoadAccountPageIndex sets it.
  onPanel(TTilePanel::Products, [this] {
    if (IPageMarket* market = Market()) market->SearchAndShow(AccountName);
  });
}

// On the own page the new activities show at the top; elsewhere they are
// counted as seen and the notifications flow opens.
void TAccountSocialForm::TextNewActivitiesClick() {
  const TPageNeighbours& n = PageNeighbours();
  // The overlay goes first on both paths, since it would cover the feed. The viewer is closed only
  // if the overlay was showing.
  if (layoutForm_ && layoutForm_->isVisible()) {
    layoutForm_->hide();
    if (n.Viewer) n.Viewer->Close();
  }
  // The own page returns here, so neither the alert nor LatestSelfActivity is touched by this
  // method in that case.
  if (AccountID == core::Login().Identity.Get().AccountID) {
    core::windows::ScrollToTop(ui_->ScrollBoxForm);
    if (n.Feed) n.Feed->DisplayNewActivities();
    return;
  }
  HideNewActivitiesAlert();
  // LatestSelfActivity only rises: at 40, the ids "38" and "45" leave it at 45. Text that is no
  // number parses as 0 and so cannot raise a positive value.
  TZRSession& session = Session();
  for (const QString& id : session.FieldsActivitiesNew[kNewActivityIdColumn])
    session.LatestSelfActivity = std::max(session.LatestSelfActivity, id.toLongLong());
  if (n.Notifications) n.Notifications->ImageZRFlowClick();
}

// Takes the ids from the login at each call. Fields left alone keep the target's defaults, which
// LoadSocialPage then copies over the form's state.
void TAccountSocialForm::LoadOwnPage() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  core::neighbours::TSocialPageTarget target;
  target.AccountID = id.AccountID;
  target.UserID = id.UserID;
  LoadSocialPage(target);
}

// Same load as CornerButtonMe, but with the own-activities box cleared where that button ticks it.
void TAccountSocialForm::BHomeClick() {
  Jiggle(*this);
  ui_->SwitchSelfActivities->setChecked(false);
  LoadOwnPage();
}

// A single activity goes back to the feed without asking the page again.
void TAccountSocialForm::BReloadClick() {
  Jiggle(*this);
  if (ActivityID != 0) {
    // Cleared before the feed is asked. Left set, a later LoadAccountPageIndex would put the
    // signed-in user's ids in place of the page's own.
    ActivityID = 0;
    FocusCommentID = 0;
    if (const auto& feed = PageNeighbours().Feed) feed->LoadActivitiesListMore();
    return;
  }
  // An account already in the history is found there by AccountID and painted from its entry; its
  // page infos are asked for only when it is not.
  core::neighbours::TSocialPageTarget target;
  target.AccountID = AccountID;
  target.InGroupID = INGroupID;
  LoadSocialPage(target);
}

// Moves by one place and refuses to leave the list: with 3 pages, index 2 plus 1 gives 3 and index
// 0 minus 1 gives -1, and both return with nothing changed.
void TAccountSocialForm::HistoryStep(int step) {
  const int next = history_.SocialPageIndex + step;
  if (next < 0 || next >= history_.NBSocialPage) return;
  const TZRSocialPageInfos* entry = history_.Entry(next);
  if (!entry) return;
  history_.SocialPageIndex = next;
  core::neighbours::TSocialPageTarget target;
  // The account id is enough, because LoadSocialPage finds the entry by it and takes the user and
  // picture ids from there.
  target.AccountID = entry->ZRUserHeader.AccountID;
  LoadSocialPage(target);
}

void TAccountSocialForm::CommonPictureClick(int index) {
  // The picture's row is stored as a floating number in its tagFloat property, hence the rounding:
  // 2.0 becomes row 2. The range check below must precede the lookup in the session's headers.
  const int row =
      int(std::lround(commonPictures_[std::size_t(index)]->property("tagFloat").toDouble()));
  if (row < 0 || row >= int(kCommonPictures)) return;
  core::neighbours::TSocialPageTarget target;
  target.AccountID = Session().ZRUserHeader[std::size_t(row)].AccountID;
  LoadSocialPage(target);
}

// The header edit's hint, over the edit while it is empty.
void TAccountSocialForm::BuildSearchHint() {
  // The hint is a child label laid out inside the edit, so it moves and resizes with it.
  QLineEdit* edit = ui_->EditSearch;
  auto* hint = new QLabel(QStringLiteral("Find peoples, groups and publications"), edit);
  // EditSearchChange finds the label by this name, so both strings must change together.
  hint->setObjectName(QStringLiteral("TextEditSearch"));
  hint->setTextFormat(Qt::PlainText);
  // Clicks pass through the label to the edit beneath; otherwise clicking the hint would not put
  // the cursor in the field.
  hint->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint->setStyleSheet(QStringLiteral("color: #8a8d91; background: transparent;"));
  auto* layout = new QHBoxLayout(edit);
  layout->setContentsMargins(6, 0, 6, 0);
  layout->addWidget(hint);
  // Whole where the header has room; on a small screen the edit and its hint
  // narrow rather than hold the window wider than the screen.
  hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The 12 is the left and right margin of 6 each. A hint 230 wide gives 242: the edit may shrink
  // to 120 and grow to 242. A hint of 100 gives 112 for both bounds, so the minimum cannot exceed
  // the maximum.
  const int whole = hint->sizeHint().width() + 12;
  edit->setMinimumWidth(std::min(whole, kSearchEditNarrowest));
  edit->setMaximumWidth(whole);
  edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (auto* header = qobject_cast<QBoxLayout*>(ui_->PanelHeaderMost->layout()))
    header->setStretchFactor(edit, 1);
  // The edit may already hold text when the hint is built, and no textChanged would come to hide
  // it.
  hint->setVisible(edit->text().isEmpty());
}

// The relations window's search panel shows under the header, at the
// window's left edge, and the edit feeds its search.
void TAccountSocialForm::EditSearchChange(const QString& text) {
  if (auto* hint = ui_->EditSearch->findChild<QLabel*>(QStringLiteral("TextEditSearch")))
    hint->setVisible(text.isEmpty());
  const auto& relations = PageNeighbours().Relations;
  // A change made while the form is hidden still updates the hint above, but opens no panel and
  // starts no search.
  if (!relations || !isVisible()) return;
  if (QWidget* panel = relations->SearchPanel()) {
    // Adopted only when it belongs to another parent. Qt hides a widget on setParent, so the show
    // below is needed even if the panel was open elsewhere.
    if (panel->parentWidget() != this) {
      panel->setParent(this);
      core::windows::MarkPopupPanel(panel, ui_->EditSearch);
    }
    // Coordinates are relative to this form, now the parent: an edit 28 high puts the panel at 2,
    // 40.
    panel->move(2, ui_->EditSearch->height() + 12);
    panel->show();
    panel->raise();
  }
  relations->SetSearchText(text);
}

// Does nothing on another account's page. On the own one the page infos are asked again
// afterwards, with or without a wallet neighbour.
void TAccountSocialForm::AboutEditClick() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  if (AccountID != id.AccountID) return;
  if (const auto& wallet = core::neighbours::Neighbours().Wallet)
    wallet->LoadAccountBasicInfosAdditional(id.AccountID);
  ActionGetPageInfos();
}

void TAccountSocialForm::BInviteClick() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // The button's tag property picks its meaning: non-zero subscribes to the account, zero or unset
  // sends a friendship request.
  if (ui_->BInvite->property("tag").toInt() != 0) {
    // Leaves before any record is built when the indicator is already busy, so a repeated click
    // does not send a second subscription.
    if (!Busy(ui_->AniIndicatorSubscribing).TryBegin()) return;
    core::TSocialRecords record(core::Login());
    record.AlertForm = this;
    record.SocialAction = kSubscribeAction;
    // ItemAccountID is the account subscribed to, UserID the signed-in user who subscribes.
    record.ItemAccountID = AccountID;
    record.UserID = id.UserID;
    record.UserLogin.clear();
    record.AlertID = kCodeSubscribed;
    record.ImageType = kSubscribeImageType;
    record.NBImages = 0;
    core::LoadSocialRecordsThreaded(
        core::Login(), std::move(record), this, [this](const core::TSocialRecords&, bool) {
          ActionMessage(this, kCodeSubscribed, 0, QString(), QString(), nullptr);
        });
    return;
  }
  const auto& relations = PageNeighbours().Relations;
  // Only a result of 1 repaints the page from its history entry; a missing neighbour or another
  // result leaves it as it is.
  if (relations && relations->LoadRequest(0, id.UserID, UserID, AccountID,
                                          QString::fromLatin1(kFriendshipRequest), false) == 1)
    LoadAccountPageIndex(history_.SocialPageIndex);
}

// Serves the BMessage button on any page and, on the own page, a click on the status text, which
// ShowPanelsFor connects here.
void TAccountSocialForm::BMessageClick() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  if (AccountID != id.AccountID) {
    if (const auto& messenger = core::neighbours::Neighbours().Messenger)
      messenger->ZRSendMessage(UserID, QString(), false, 0);
    return;
  }
  const auto& relations = PageNeighbours().Relations;
  if (!relations) return;
  // Taken from the property and not the label, because the label may be showing the prompt that
  // ShowPanelsFor puts in place of an empty status.
  const QString current = ui_->TextOnlineMsg->property("tagString").toString();
  const std::optional<QString> changed = relations->UpdateOnlineMessage(current);
  // No value, an empty text or the same text all end here, so this path cannot blank an existing
  // status.
  if (!changed || changed->isEmpty() || *changed == current) return;
  ui_->TextOnlineMsg->setText(*changed);
  ui_->TextOnlineMsg->setProperty("tagString", *changed);
  // Every history entry of the own account gets the new text too; otherwise coming back to the
  // page would paint the old one.
  for (int i = 0; i < history_.NBSocialPage; ++i)
    if (TZRSocialPageInfos* entry = history_.Entry(i))
      if (entry->ZRUserHeader.AccountID == id.AccountID) entry->MessengerOnlineText = *changed;
  composer_->PublishOnlineText(*changed);
}

// On the own page a missing picture is uploaded; a present one opens in the
// viewer. The change icons upload anew (the root user's account picture,
// the own user's picture).
void TAccountSocialForm::OwnPictureClick(int itemType, bool change) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const TZRSocialPageInfos* shown = history_.Shown();
  const bool ownPage = AccountID == id.AccountID;
  const bool account = itemType == kAccountItem;
  if (change) {
    // Replacing needs the own page, and then a non-zero RootUser for the account picture or the
    // signed-in user's own UserID for the user picture.
    if (!ownPage || (account && id.RootUser == 0) || (!account && UserID != id.UserID)) return;
  } else if (!shown || !shown->Loaded) {
    return;
  }
  // An id of 0 means there is no picture. Without a shown entry, possible only when changing, it
  // is 0 as well.
  const qint64 picture =
      account ? (shown ? shown->ProfileImageIDAccount : 0) : (shown ? shown->ProfileImageID : 0);
  if (!change && picture != 0) {
    if (const auto& viewer = PageNeighbours().Viewer) {
      TViewerOpening opening;
      // The viewer takes an account picture's account as its item and its
      // album as the publication; its gallery asks for that item.
      opening.ItemType = itemType;
      opening.AlbumID = account ? id.ProfilesAlbumID : id.ProfilesAlbumIDUsers;
      opening.ImageID = picture;
      opening.ItemID = account ? AccountID : UserID;
      if (account) opening.ItemPubID = id.ProfilesAlbumID;
      opening.ItemAccountID = AccountID;
      viewer->CommentZRProduct(opening);
    }
    // Returns even without a viewer, so clicking a present picture does not fall through to an
    // upload.
    return;
  }
  if (!ownPage) return;
  const auto dialogs = core::windows::DialogProvider();
  QString file = dialogs->OpenFileNameFiltered(QStringLiteral("Import pictures from computer"),
                                               QStringLiteral("Images (*.jpg *.png *.bmp *.gif)"));
  if (file.isEmpty()) return;
  // Only a replacement passes through the resize step, and an empty name back from it stops the
  // upload just as a cancelled file dialog does.
  if (change) file = dialogs->ResizeImage(file);
  if (file.isEmpty()) return;
  core::TZRImageHeader header;
  *header.FilesList = QStringList{file};
  header.ItemID = account ? AccountID : UserID;
  header.ItemType = itemType;
  header.AlbumID = account ? id.ProfilesAlbumID : id.ProfilesAlbumIDUsers;
  header.SetAsProfile = true;
  const auto photos = apps::neighbours::PhotoWindows();
  if (!photos || !photos->SavePhotos(header)) return;
  // The identity is read again because id was copied before the upload and would still carry the
  // earlier picture ids.
  const core::TSessionIdentity after = core::Login().Identity.Get();
  if (!context_.Pictures) return;
  if (account)
    context_.Pictures(ui_->ImageAccount,
                      {AccountID, kAccountItem, 2, after.AccountProfileImageID, true, false, -1});
  else
    context_.Pictures(ui_->ImageUser,
                      {UserID, kUserItem, 4, after.UserProfileImageID, true, false, -1});
}

void TAccountSocialForm::FindRelationsClick() {
  const auto& import = PageNeighbours().MailImport;
  if (!import) return;
  const QString mail = core::Login().Identity.Get().UserEmail;
  const QString lower = mail.toLower();
  const qsizetype at = lower.indexOf(u'@');
  const auto provider = [&](const char* name) {
    return at >= 0 && lower.indexOf(QLatin1StringView(name), at) == at + 1;
  };
  // Only the address goes over: no mail password is asked here.
  if (provider("yahoo."))
    import->ShowImport(IMailContactsImport::TMailTab::Yahoo, QStringLiteral("Code"), mail);
  else if (provider("gmail."))
    import->ShowImport(IMailContactsImport::TMailTab::Google, QStringLiteral("Password"), mail);
  else
    import->ShowImport(IMailContactsImport::TMailTab::Google, QString(), mail);
}

}  // namespace zr::social::page
