/*
 * Builds and updates one row of the actors list from a copied TActorRow. The constructor fills the
 * labels, hides the optional parts, then binds clicks and asks the services for emotions, tags and
 * pictures. Relations arrive later through ShowRelationShip, which keeps the last one so that
 * ApplyActorAccountType can show it again under another account type. Clicks leave the row as
 * signals carrying the row itself, and the receiver reads what it needs from Record or
 * CommonAccount.
 */
#include "social/feed/actors/windows/ActorsDataRepeater.h"

#include <QPainter>

#include "core/images/windows/PictureRelease.h"
#include "core/windows/OnClick.h"
#include "social/feed/EmotionTokens.h"
#include "social/feed/windows/EmotionRow.h"
#include "social/page/neighbours/IFeedRows.h"
#include "social/page/neighbours/MessengerServices.h"
#include "ui_ActorRow.h"

namespace zr::social::actors::row {
namespace {

constexpr int kMostTags = 5;

// Online, invisible, busy, absent.
QPixmap StatusPicture(int status) {
  static const QColor colours[] = {QColor(0x2e, 0xb8, 0x4a), QColor(0x9e, 0x9e, 0x9e),
                                   QColor(0xd3, 0x2f, 0x2f), QColor(0xf5, 0xa6, 0x23)};
  // The status indexes the colours above. Outside 0 to 3 the null picture returned makes
  // ShowStatus hide the dot.
  if (status < 0 || status > 3) return {};
  QPixmap dot(12, 12);
  dot.fill(Qt::transparent);
  QPainter painter(&dot);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colours[status]);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(1, 1, 10, 10);
  return dot;
}

}  // namespace

TDataRepeater::TDataRepeater(const TActorRow& r, int displayIndex, const TRowServices& services,
                             QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TActorRowForm>()),
      record_(r),
      displayIndex_(displayIndex),
      services_(services) {
  ui_->setupUi(this);
  // Rows stack at their own height; the list keeps the space below.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  ui_->UserName->setText(r.AccountHolderName);
  ui_->UserName->setProperty("Tag", r.UserAccountID);
  ui_->UserImageLeft->setProperty("Tag", r.UserAccountID);
  // The action text is split once: the plain text goes to the line, and the tokens go to
  // LoadEmotions further down.
  const feed::TEmotionTokens split = feed::SplitEmotionTokens(r.ActionText);
  ui_->TextActionComment->setText(split.Text);
  ui_->ActionDateTime->setText(r.DateTime);
  // Only types 1 to 3 have an item picture; the default kNoItemPicture, 4, hides it. This must be
  // set before LoadPictures, which reads the label's hidden state.
  ui_->UserImageRight->setVisible(r.ItemImageType >= 1 && r.ItemImageType <= 3);
  ui_->TextSponsoredAmount->setText(SponsorAmountText(r));
  // The text is ready but stays hidden until ShowSponsorAmount, because the row does not know
  // whether the viewer may see the amount.
  ui_->TextSponsoredAmount->hide();
  ui_->LayerRelation->hide();
  ui_->TextCommonUse->hide();
  ui_->BInvite->hide();
  ui_->AniIndicatorSubscribing->hide();
  ui_->FlowLayoutEmotion->hide();
  ui_->PanelTags->hide();
  ui_->PanelImageCommentUploaded->setVisible(r.CommentImageID != 0);
  BindClicks();
  connect(ui_->BInvite, &QPushButton::clicked, this, [this] { emit InviteClicked(this); });
  ShowStatus();
  LoadEmotions(split.Tokens);
  LoadTags();
  LoadPictures();
  ActionCommentTextResize();
}

// A picture a request is bound to outlives the row until the image
// service has ended with it.
TDataRepeater::~TDataRepeater() {
  // This list has to name each label this class hands to services_.Pictures. One added there and
  // not here would be destroyed with the form while a request is still bound to it.
  for (QLabel* picture :
       {ui_->UserImageLeft, ui_->UserImageRight, ui_->ImageCommentUploaded, ui_->ImageCommon0,
        ui_->ImageCommon1, ui_->ImageCommon2, ui_->ImageCommon3})
    core::windows::ReleasePicture(picture);
}

void TDataRepeater::BindClicks() {
  using core::windows::OnClick;
  OnClick(ui_->UserImageLeft, [this] { emit ImageUserClicked(this); });
  OnClick(ui_->ImageCommentUploaded, [this] { emit ImageCommentUploadedClicked(this); });
  QLabel* commons[] = {ui_->ImageCommon0, ui_->ImageCommon1, ui_->ImageCommon2, ui_->ImageCommon3};
  for (int i = 0; i < kCommonPictures; ++i) {
    commons[i]->hide();
    OnClick(commons[i], [this, i] { emit ImageCommonClicked(this, i); });
  }
}

// Gives 0 for an index out of range and for a picture that no relation has filled.
qint64 TDataRepeater::CommonAccount(int i) const {
  return i >= 0 && i < kCommonPictures ? commonAccounts_[std::size_t(i)] : 0;
}

void TDataRepeater::ShowStatus() {
  // The status counts only when MessengerOnline is 1; otherwise the picture is null and the dot is
  // hidden.
  const QPixmap dot =
      record_.MessengerOnline == 1 ? StatusPicture(record_.MessengerOnlineStatus) : QPixmap();
  ui_->ShapeStatus->setPixmap(dot);
  ui_->ShapeStatus->setVisible(!dot.isNull());
}

void TDataRepeater::LoadEmotions(const QStringList& tokens) {
  if (tokens.isEmpty()) return;
  feed::FillEmotionRow(ui_->FlowLayoutEmotion, tokens, services_.Emotions.get());
  ui_->FlowLayoutEmotion->setMinimumHeight(feed::kEmotionPictureSize);
}

void TDataRepeater::LoadTags() {
  if (record_.UsersIDsTagged.isEmpty() || !services_.Rows) return;
  // The tagged ids travel as one text, so 12 and 40 become "12,40".
  tags_ = services_.Rows->ImagesTags(ui_->PanelTags, 2, 0, record_.UsersIDsTagged.join(u','),
                                     kMostTags, page::TDivAlign::Top, 1, QString(), -1);
  if (!tags_) return;
  tags_->BuildTagsImages();
  tags_->SetHeader(QStringLiteral("Mentioning"));
  if (auto* row = qobject_cast<QWidget*>(tags_->PanelZRTags()))
    ui_->PanelTags->layout()->addWidget(row);
  ui_->PanelTags->show();
}

void TDataRepeater::LoadPictures() {
  if (!services_.Pictures) return;
  core::home::TPictureAsk profile;
  profile.ItemID = record_.UserID;
  profile.ItemType = 2;
  profile.ThumbNumber = 1;
  profile.ImageID = record_.ProfileImageID;
  profile.DisplayLoading = true;
  profile.Placeholder = record_.UserGender;
  services_.Pictures(ui_->UserImageLeft, profile);
  // isHidden tells whether the label itself was hidden. isVisible would not do here, as it is
  // false for the children of a row that is not on screen yet.
  if (!ui_->UserImageRight->isHidden()) {
    core::home::TPictureAsk item;
    item.ItemID = record_.ItemImageOwner;
    item.ItemType = record_.ItemImageType;
    item.ThumbNumber = 1;
    item.ImageID = record_.ItemImageID;
    item.DisplayLoading = true;
    item.Placeholder = -1;
    services_.Pictures(ui_->UserImageRight, item);
  }
  if (record_.CommentImageID != 0) {
    core::home::TPictureAsk comment;
    comment.ItemID = record_.UserAccountID;
    comment.ItemType = 1;
    comment.ThumbNumber = 4;
    comment.ImageID = record_.CommentImageID;
    comment.DisplayLoading = true;
    comment.Placeholder = -1;
    services_.Pictures(ui_->ImageCommentUploaded, comment);
  }
}

void TDataRepeater::ShowSponsorAmount(bool shown) {
  ui_->TextSponsoredAmount->setVisible(shown);
}

void TDataRepeater::ApplyActorAccountType(int actorAccountType, int viewerAccountType) {
  if (!relation_) return;
  // Works on a copy, so the stored relationship is replaced only by ShowRelationShip, which keeps
  // the changed account type as well.
  TRelationShip r = *relation_;
  r.ActorAccountType = actorAccountType;
  ShowRelationShip(r, viewerAccountType);
}

void TDataRepeater::ShowRelationShip(const TRelationShip& r, int viewerAccountType) {
  relation_ = r;
  actorAccountType_ = r.ActorAccountType;
  const TRelationStrip strip = RelationStrip(r, viewerAccountType);
  // The strip is shown for relations in common or for a button. A row with no common relation thus
  // still gets its strip when there is something to invite or subscribe to.
  if (strip.StripShown) ui_->LayerRelation->show();
  if (strip.TextChanged) {
    ui_->TextCommonUse->setText(strip.Text);
    ui_->TextCommonUse->setVisible(strip.TextShown);
  }
  if (strip.InviteChanged) {
    ui_->BInvite->setText(strip.InviteText);
    ui_->BInvite->setProperty("Tag", int(strip.Invite));
    ui_->BInvite->show();
    ui_->LayerRelation->show();
  }
  QLabel* pictures[] = {ui_->ImageCommon0, ui_->ImageCommon1, ui_->ImageCommon2, ui_->ImageCommon3};
  // The smallest of the entries read, the count and four: with 3 entries read and a count of 7,
  // min(3, min(7, 4)) shows 3. This keeps the indexes inside Common, pictures and commonAccounts_
  // alike.
  const int shown = std::min<int>(int(r.Common.size()), std::min(r.CommonCount, kCommonPictures));
  for (int i = 0; i < shown; ++i) {
    const TCommonRelation& c = r.Common[std::size_t(i)];
    // Kept for CommonAccount, which answers the click on this picture. It is set before the loader
    // test, so the click works without a loader too.
    commonAccounts_[std::size_t(i)] = c.AccountID;
    QLabel* picture = pictures[i];
    picture->setProperty("Tag", c.AccountID);
    picture->show();
    if (!services_.Pictures) continue;
    core::home::TPictureAsk ask;
    ask.ItemID = c.UserID;
    ask.ItemType = 2;
    ask.ThumbNumber = 1;
    ask.ImageID = c.UserProfileImageID;
    ask.DisplayLoading = true;
    ask.Placeholder = -1;
    services_.Pictures(picture, ask);
  }
  ActionCommentTextResize();
}

void TDataRepeater::SubscribeStarted() {
  ui_->BInvite->hide();
  ui_->AniIndicatorSubscribing->show();
}

// The button hidden by SubscribeStarted is not brought back here.
void TDataRepeater::SubscribeEnded() {
  ui_->AniIndicatorSubscribing->hide();
  for (QLabel* common : {ui_->ImageCommon0, ui_->ImageCommon1, ui_->ImageCommon2, ui_->ImageCommon3,
                         ui_->TextCommonUse})
    common->hide();
}

// Reads the kind that ShowRelationShip stored on the button. A property never set converts to 0,
// which is Invite.
bool TDataRepeater::Subscribes() const {
  return ui_->BInvite->property("Tag").toInt() != int(TInviteKind::Invite);
}

void TDataRepeater::HideInvite() {
  ui_->BInvite->hide();
}

void TDataRepeater::ActionCommentTextResize() {
  // The layout sums the visible parts; the comment picture's panel is fixed
  // at its 250.
  updateGeometry();
}

}  // namespace zr::social::actors::row
