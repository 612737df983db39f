// The comment block's clicks, its mention row and its voice note upload:
// each reaches what the owning item's services offer and ends silently.
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "core/home/windows/Swallowed.h"
#include "core/windows/CardStrip.h"
#include "core/windows/OnClick.h"
#include "social/feed/ActivityActions.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_CommentBlock.h"

namespace zr::social::feed {

using core::home::Swallowed;

namespace {

constexpr int kMentionsType = 2;
constexpr int kMostMentions = 5;

}  // namespace

// The actions call through this, so a derived block's overrides of PostComment, LoadComments or
// DoCommentReply are what a click reaches.
void TDataRepeaterComment::BindClicks() {
  Ui::CommentBlock& u = *ui_;
  const auto on = [](std::initializer_list<QWidget*> controls,
                     const std::function<void()>& action) {
    for (QWidget* control : controls) core::windows::OnClick(control, action);
  };
  on({u.ImageCommentResend}, [this] { PostComment(); });
  on({u.TextShowMoreCommen}, [this] { LoadComments(); });
  on({u.TextCommentUser}, [this] { ShowAllCommentText(); });
  on({u.TextDoInstantCommentsReply}, [this] { DoCommentReply(); });
  on({u.TextFanReplyText}, [this] { FansAction(); });
  // A count beside its picture and a picture beside its name: one stop each.
  using core::windows::OnClickAsOne;
  OnClickAsOne(u.ImageActivityFanReply, u.TextFansReplyCount, [this] { FansList(); });
  OnClickAsOne(u.ImageActivityCommentReply, u.TextCommentReplyCount, [this] { CommentsList(); });
  on({u.TextMessage}, [this] { SocialMessageClick(); });
  OnClickAsOne(u.TextCommentUserLogin, u.ImageCommentUser, [this] { ImageUserClick(); });
  on({u.ImageCommentUploaded}, [this] { ImageCommentUploadedClick(); });
  // The comment's actions are one stop, walked by the arrows, as a toolbar is.
  core::windows::MakeCardStrip(u.PanelCommentReplyHeader);
  // The icons are drawn at the labels' present size, so the labels need their geometry before this
  // runs.
  const QStyle* style = layer_->style();
  for (const auto& [label, kind] :
       {std::pair{u.ImageActivityFanReply, QStyle::SP_DialogYesButton},
        std::pair{u.ImageActivityCommentReply, QStyle::SP_FileDialogDetailedView}})
    label->setPixmap(style->standardIcon(kind).pixmap(label->size()));
}

// Null when the block has no item. A non-null answer also proves that Item() is set, which
// ImageCommentUploadedClick relies on.
const TActivityItemServices* TDataRepeaterComment::Services() const {
  const TDataRepeaterSocialActitity* item = Item();
  return item ? &item->Services() : nullptr;
}

// The item's own rows win over the page's shared ones. The pointer stays owned by its holder, and
// null means neither is there.
page::IFeedRows* TDataRepeaterComment::Rows() const {
  const TActivityItemServices* services = Services();
  if (services && services->Rows) return services->Rows.get();
  return page::PageNeighbours().Rows.get();
}

// All checks come before the first change, so a refused click leaves the record and both labels as
// they were.
void TDataRepeaterComment::FansAction() {
  Swallowed([this] {
    const TActivityItemServices* services = Services();
    if (!services || !services->LoadSocialRecords) return;
    // An unset check lets the click through; only one that is set and answers false stops it.
    if (services->UserAuthentification && !services->UserAuthentification()) return;
    // A comment still being posted has no number to be a fan of.
    if (!ui_->AniIndicatorPosting->isHidden()) return;
    const TFanUser user = services->FanUser ? services->FanUser() : TFanUser{};
    // A fresh record per request: an earlier one may still be written.
    auto records = std::make_shared<core::TSocialRecords>(CommentFanRecord(
        Item()->Record, *values_.SocialRecords, user, values_.NEng, values_.DisplayIndex));
    // The record names the form and this block, which ties the request to the place it came from.
    records->AlertForm = parentForm_.data();
    records->ZRComponent = this;
    // Stored before the request goes out, so the block and the loader share one record. The next
    // click builds its own record from this one.
    values_.SocialRecords = records;
    // The dots replace the text and the count for the time of the request. Nothing here puts the
    // old values back; that is left to whoever handles the answer.
    SetLabelText(ui_->TextFanReplyText, QStringLiteral(".."));
    SetLabelText(ui_->TextFansReplyCount, QStringLiteral(".."));
    services->LoadSocialRecords(records);
  });
}

void TDataRepeaterComment::FansList() {
  ActorsList(TActorsType::Fans);
}

void TDataRepeaterComment::CommentsList() {
  ActorsList(TActorsType::Commenters);
}

// Fans and commenters differ only in the type put into the ask, so the sign-in check is kept in
// one place for both lists.
void TDataRepeaterComment::ActorsList(TActorsType type) {
  Swallowed([this, type] {
    const TActivityItemServices* services = Services();
    if (!services || !services->SocialActorsList) return;
    if (services->UserAuthentification && !services->UserAuthentification()) return;
    services->SocialActorsList(CommentActorsAsk(values_.NEng, type));
  });
}

void TDataRepeaterComment::SocialMessageClick() {
  Swallowed([this] {
    const TActivityItemServices* services = Services();
    // A message is addressed by the user's number, while ImageUserClick opens a page by the
    // account's number; the two are not interchangeable.
    if (services && services->SendMessage)
      services->SendMessage(values_.UserID, values_.AccountHolderName);
  });
}

void TDataRepeaterComment::ImageUserClick() {
  Swallowed([this] {
    const TActivityItemServices* services = Services();
    if (services && services->OpenPage) services->OpenPage(values_.UserAccountID);
  });
}

void TDataRepeaterComment::ImageCommentUploadedClick() {
  Swallowed([this] {
    const TActivityItemServices* services = Services();
    if (!services || !services->CommentZRProduct) return;
    // Item() needs no check of its own here, since Services() gave a pointer only because there is
    // an item.
    services->CommentZRProduct(CommentPictureAsk(values_.UserAccountID, values_.ActivitiesAlbumID,
                                                 values_.CommentImageID, Item()->Record.GroupID));
  });
}

// Needs both the rows and the block's layer, in which the row of pictures is placed. The pictures
// are built before the panel is fitted, as the fitting starts from the panel's current width.
void TDataRepeaterComment::ShowTaggedUsers() {
  page::IFeedRows* rows = Rows();
  if (!rows || !layer_) return;
  ImagesTaggsUsers = rows->ImagesTags(layer_.data(), kMentionsType, 0, values_.TagsUsersIds,
                                      kMostMentions, page::TDivAlign::Top, 1, QString(), -1);
  if (!ImagesTaggsUsers) return;
  ImagesTaggsUsers->BuildTagsImages();
  ImagesTaggsUsers->SetHeader(QStringLiteral("Mentioning"));
  if (auto* panel = qobject_cast<QWidget*>(ImagesTaggsUsers->PanelZRTags())) {
    QLabel* text = ui_->TextCommentUser;
    // Lines the panel up with the comment's text and keeps it from being wider: a panel of 300
    // over a text of 220 becomes 220, one of 150 stays 150. Its top and height are kept.
    panel->setGeometry(text->x(), panel->y(), std::min(panel->width(), text->width()),
                       panel->height());
  }
}

void TDataRepeaterComment::AttachMediaUpload(const core::TZRImageHeader& header) {
  // Set before the rows are asked, so the block counts as carrying media even when no rows are
  // there to make the upload.
  mediaUpload_ = true;
  if (page::IFeedRows* rows = Rows())
    DataRepeaterMediaUpload = rows->MediaUpload(header, ui_->PanelImageCommentUploaded);
}

// Has an effect only after AttachMediaUpload produced an upload. The link is set before the save
// starts, so the upload already knows what it belongs to.
void TDataRepeaterComment::StartMediaUpload(int LinkType, qint64 LinkNEng) {
  if (!DataRepeaterMediaUpload) return;
  DataRepeaterMediaUpload->SetLink(LinkType, LinkNEng);
  DataRepeaterMediaUpload->SavePhotoTempStart();
}

}  // namespace zr::social::feed
