// The relations windows behind core's entries.
#include "social/relations/windows/RelationsWindows.h"

#include "core/neighbours/Neighbours.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/relations/upload/windows/MediaCapture.h"
#include "social/relations/windows/AccountPhotoGallerie.h"
#include "social/relations/windows/AccountPhotos.h"
#include "social/relations/windows/AccountPhotosGroupImages.h"
#include "social/relations/windows/NewSocialGroup.h"
#include "social/relations/windows/ZRGroupMembers.h"
#include "social/relations/windows/ZRMessengerFriendRequest.h"
#include "social/relations/windows/ZRPhotoDescriptorUpdate.h"
#include "social/relations/windows/ZRSubscriptions.h"
#include "social/relations/windows/ZRUsersSelect.h"
#include "ui_AccountUsersRelations.h"

namespace zr::social::relations {

// `next` may be null, as its uses check for it; the openers are kept and handed to each window
// that needs them when it is made.
TRelationsWindows::TRelationsWindows(std::shared_ptr<core::neighbours::IRelationsWindows> next,
                                     TRelationsOpeners openers)
    : next_(std::move(next)), openers_(std::move(openers)) {}

// Defined here and not in the header, because the unique_ptr members need the complete window
// types that the header only forward declares.
TRelationsWindows::~TRelationsWindows() = default;

// No window of this class answers this entry or ApplyZRWindowStates, so both go to `next_` and do
// nothing when it is null.
void TRelationsWindows::OpenOffScreen() {
  if (next_) next_->OpenOffScreen();
}

void TRelationsWindows::ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState) {
  if (next_) next_->ApplyZRWindowStates(SenderWindow, ZRAppWindowsState);
}

// The window is made by the first call and reused by later ones, so it keeps its state between
// calls.
void TRelationsWindows::AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) {
  AccountPhotos().LoadForm(AccountID, UserID);
}

bool TRelationsWindows::LoadAccountRelationsPage(qint64 AccountID, qint64 UserID,
                                                 qint64 AccountProfileImageID,
                                                 qint64 UserProfileImageID) {
  return Relations().Open(AccountID, UserID, AccountProfileImageID, UserProfileImageID);
}

bool TRelationsWindows::LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                                    const QString& UsersListDirect) {
  return Subscriptions().LoadMembers(AccountID, UserID, OpenType, UsersListDirect);
}

// The openers are passed without being moved from, because GroupMembers, AlbumImages,
// AccountPhotos and Gallery read them later, in whatever order the windows are first asked for.
TAccountUsersRelations& TRelationsWindows::Relations() {
  if (!relations_) relations_ = std::make_unique<TAccountUsersRelations>(openers_);
  return *relations_;
}

TZRMessengerFriendRequest& TRelationsWindows::FriendRequest() {
  if (!friendRequest_) friendRequest_ = std::make_unique<TZRMessengerFriendRequest>();
  return *friendRequest_;
}

TZRSubscriptions& TRelationsWindows::Subscriptions() {
  if (!subscriptions_) subscriptions_ = std::make_unique<TZRSubscriptions>();
  return *subscriptions_;
}

TZRUsersSelect& TRelationsWindows::UsersSelect() {
  if (!usersSelect_) usersSelect_ = std::make_unique<TZRUsersSelect>();
  return *usersSelect_;
}

TNewSocialGroup& TRelationsWindows::GroupEditor() {
  if (!groupEditor_) groupEditor_ = std::make_unique<TNewSocialGroup>();
  return *groupEditor_;
}

// Only the message and picture openers are passed on. Either may be empty: TZRGroupMembers then
// fills in the registered messenger or the image service itself.
TZRGroupMembers& TRelationsWindows::GroupMembers() {
  if (!groupMembers_) {
    TGroupMembersOpeners openers;
    openers.Message = openers_.Message;
    openers.Pictures = openers_.Pictures;
    groupMembers_ = std::make_unique<TZRGroupMembers>(openers);
  }
  return *groupMembers_;
}

// The openers are read once, when the window is made; later calls return the same window.
TAccountPhotosGroupImages& TRelationsWindows::AlbumImages() {
  if (!albumImages_) {
    TAlbumImagesOpeners openers;
    openers.Pictures = openers_.Pictures;
    albumImages_ = std::make_unique<TAccountPhotosGroupImages>(openers);
  }
  return *albumImages_;
}

bool TRelationsWindows::LoadGroupInfos(qint64 GroupID) {
  return GroupEditor().LoadGroupInfos(GroupID);
}

// The kind box is preset before the load, since the load is what opens the editor on it. Group id
// 0 stands for a group that does not exist yet, so LoadGroupInfos serves both new and existing
// groups.
bool TRelationsWindows::NewGroup(int GroupType, bool TypeEnabled) {
  GroupEditor().PresetKind(GroupType, TypeEnabled);
  return GroupEditor().LoadGroupInfos(0);
}

bool TRelationsWindows::LoadGroupMembers(qint64 GroupID) {
  return GroupMembers().LoadGroupMembers(GroupID);
}

// Call this before LoadGroupMembers: the window reads its filters when the member load starts, and
// closing it resets them. The preset makes the window if needed, and the later load finds the same
// one.
void TRelationsWindows::PresetGroupMemberFilters(const page::TGroupMemberFilters& Filters) {
  GroupMembers().PresetFilters(Filters.MemberStatus, Filters.MemberType, Filters.Search);
}

void TRelationsWindows::LoadGroupPhotos(qint64 AccountID, qint64 UserID, qint64 AlbumID) {
  AlbumImages().LoadGroupPhotos(AccountID, UserID, AlbumID);
}

namespace {

// Shows the album images window to the social page as a plain page window. It shares ownership of
// the windows object, so the page can hold it for as long as it likes.
class TAlbumImagesPageWindow final : public page::IPageWindow {
 public:
  explicit TAlbumImagesPageWindow(std::shared_ptr<TRelationsWindows> windows)
      : windows_(std::move(windows)) {}
  // AlbumImagesCreated is asked first because AlbumImages() would build the window just to report
  // that it is hidden.
  bool Visible() const override {
    return windows_->AlbumImagesCreated() && windows_->AlbumImages().isVisible();
  }
  // Does nothing when the window was never made; otherwise it is closed as a cancelled dialog and
  // kept for reuse.
  void Close() override {
    if (windows_->AlbumImagesCreated()) windows_->AlbumImages().reject();
  }

 private:
  std::shared_ptr<TRelationsWindows> windows_;
};

}  // namespace

std::shared_ptr<page::IPageWindow> AlbumImagesPageWindow(
    std::shared_ptr<TRelationsWindows> windows) {
  return std::make_shared<TAlbumImagesPageWindow>(std::move(windows));
}

// The hooks capture `this`, which works because the window that receives them is owned by this
// object. They are built only once, with the window.
TAccountPhotos& TRelationsWindows::AccountPhotos() {
  if (accountPhotos_) return *accountPhotos_;
  TAccountPhotosHooks hooks;
  // An empty loader is not copied over, so whatever default the hooks start with stays in place.
  if (openers_.Pictures) hooks.Pictures = openers_.Pictures;
  // The photo window's GroupID is passed on as the album id of the album images window.
  hooks.OpenAlbum = [this](qint64 AccountID, qint64 UserID, qint64 GroupID) {
    LoadGroupPhotos(AccountID, UserID, GroupID);
  };
  // The answer is the gallery's Validated flag as it stands when ShowGallery returns. Both calls
  // reach the same gallery, since Gallery() keeps the one it made.
  hooks.EditAlbum = [this](qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) {
    Gallery().ShowGallery(ItemID, ItemType, AlbumID, AppID);
    return Gallery().Validated;
  };
  accountPhotos_ = std::make_unique<TAccountPhotos>(std::move(hooks));
  return *accountPhotos_;
}

// Without a picture opener the default constructor is used, so the gallery is never handed an
// empty loader.
TAccountPhotoGallerie& TRelationsWindows::Gallery() {
  if (!gallery_)
    gallery_ = openers_.Pictures ? std::make_unique<TAccountPhotoGallerie>(openers_.Pictures)
                                 : std::make_unique<TAccountPhotoGallerie>();
  return *gallery_;
}

// `windows` must not be null, as the entries below use it unchecked; `next` may be null.
TRelationsPageServices::TRelationsPageServices(std::shared_ptr<page::IRelationsServices> next,
                                               std::shared_ptr<TRelationsWindows> windows)
    : next_(std::move(next)), windows_(std::move(windows)) {}

bool TRelationsPageServices::LoadGroupInfos(qint64 GroupID) {
  return windows_->LoadGroupInfos(GroupID);
}

bool TRelationsPageServices::NewGroup(int GroupType, bool TypeEnabled) {
  return windows_->NewGroup(GroupType, TypeEnabled);
}

// The registered core entries come first and `next_` is used only when none are registered; with
// neither, the alert is dropped. The core entry takes a pointer, which is never null here, even
// for an empty picture, and points at the caller's own object.
void TRelationsPageServices::AddConnectionAlert(const core::TZRUserHeader& header, bool UserStatus,
                                                int AlertType, const QPixmap& StatusImage) {
  // The toasts are the program's, reached through the core's relations entries.
  if (const auto& relations = core::neighbours::Neighbours().Relations)
    relations->AddConnectionAlert(header, UserStatus, AlertType, &StatusImage);
  else if (next_)
    next_->AddConnectionAlert(header, UserStatus, AlertType, StatusImage);
}

bool TRelationsPageServices::LoadGroupMembers(qint64 GroupID) {
  return windows_->LoadGroupMembers(GroupID);
}

void TRelationsPageServices::LoadGroupPhotos(qint64 AccountID, qint64 UserID, qint64 GroupID) {
  windows_->LoadGroupPhotos(AccountID, UserID, GroupID);
}

void TRelationsPageServices::PresetGroupMemberFilters(const page::TGroupMemberFilters& Filters) {
  windows_->PresetGroupMemberFilters(Filters);
}

// The friend request window is made on the first request and reused after that; its integer answer
// is returned unchanged.
int TRelationsPageServices::LoadRequest(qint64 NEng, qint64 UserIDLeft, qint64 UserIDRight,
                                        qint64 AccountIDRight, const QString& RequestText,
                                        bool Direct) {
  return windows_->FriendRequest().LoadRequest(NEng, UserIDLeft, UserIDRight, AccountIDRight,
                                               RequestText, Direct);
}

// UsersIDs is the caller's own list, handed on by reference, so changes the selection window makes
// to it reach the caller.
bool TRelationsPageServices::SelectZRUsersNonCommon(qint64 UserID1, qint64 UserID2,
                                                    QStringList& UsersIDs, int RelationType) {
  return windows_->UsersSelect().SelectZRUsersNonCommon(UserID1, UserID2, UsersIDs, RelationType);
}

// Needs no window kept by `windows_`: the recorder is reached through a free function, as is the
// online message dialog below.
QString TRelationsPageServices::GetRecordedAudio() {
  return upload::GetRecordedAudio();
}

std::optional<QString> TRelationsPageServices::UpdateOnlineMessage(const QString& CurrentMessage) {
  return UpdateOnlineMessageDialog(CurrentMessage);
}

// Makes the relations window if needed and lends out its panel. The pointer stays good because the
// window is kept once made.
QWidget* TRelationsPageServices::SearchPanel() {
  return windows_->Relations().Form().PanelSearch;
}

// Only fills the box; the search itself is started by Search(), on the same relations window.
void TRelationsPageServices::SetSearchText(const QString& text) {
  windows_->Relations().Form().EditSearch->setText(text);
}

// Calls the click handler directly, so the search button need not be visible or enabled.
void TRelationsPageServices::Search() {
  windows_->Relations().BSearchClick();
}

// The check keeps a mere close from building the whole relations window; with no window there is
// no preview to close.
void TRelationsPageServices::ClosePreview() {
  if (windows_->RelationsCreated()) windows_->Relations().ClosePreview();
}

// Like SearchPanel, this makes the window on first use, so the answer is a widget of the same form
// that Search() works on.
QScrollArea* TRelationsPageServices::SearchPreviewBox() {
  return windows_->Relations().Form().ScrollBoxActivityPreview;
}

}  // namespace zr::social::relations
