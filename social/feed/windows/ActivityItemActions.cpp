// The item's clicks: each opens what the item's record names, reloads its
// counters or sends one of its two requests; every handler ends silently.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "core/home/windows/Swallowed.h"
#include "core/windows/CardStrip.h"
#include "core/windows/OnClick.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "ui_ActivityItem.h"

namespace zr::social::feed {

using core::home::Swallowed;

void TDataRepeaterSocialActitity::BindHandlers() {
  Ui::ActivityItem& u = *ui_;
  const auto on = [](std::initializer_list<QWidget*> controls,
                     const std::function<void()>& action) {
    for (QWidget* control : controls) core::windows::OnClick(control, action);
  };
  using core::windows::OnClickAsOne;
  on({u.TextActitityText}, [this] { ShowAllActivityText(); });
  // A picture beside its text, a count beside its picture and the price tag
  // on the product's picture are one stop each, shown and hidden together.
  OnClickAsOne(u.TextActivityUserLogin, u.ImageActivityLeft, [this] { ImageUserLeftClick(); });
  on({u.ImageActivityRight}, [this] { ImageUserRightClick(); });
  // A panel's texts and pictures pass their clicks up to it: one stop each.
  on({u.PanelGroupName}, [this] { OpenGroupClick(); });
  on({u.ImageDisplay}, [this] { ImageClick(0); });
  OnClickAsOne(u.ImageProdIndicator, u.PanelActivityProdCost, [this] { ImageClick(0); });
  on({u.ImageDisplay1}, [this] { ImageClick(1); });
  on({u.ImageDisplay2}, [this] { ImageClick(2); });
  on({u.ImageDisplay3}, [this] { ImageClick(3); });
  on({u.PanelActivityPhotoRemainder}, [this] { ImageClick(4); });
  OnClickAsOne(u.ImageActivityFan, u.TextFansCount, [this] { ActorsList(TActorsType::Fans); });
  OnClickAsOne(u.ImageActivityComment, u.TextCommentCount,
               [this] { ActorsList(TActorsType::Commenters); });
  OnClickAsOne(u.ImageActivityShare, u.TextShareCount,
               [this] { ActorsList(TActorsType::Sharers); });
  OnClickAsOne(u.ImageActivitySponsor, u.TextSponsorCount,
               [this] { ActorsList(TActorsType::Sponsors); });
  on({u.TextFanText}, [this] { FansAction(ui_->TextFanText->property("tag").toLongLong()); });
  on({u.TextShare}, [this] { SocialShareClick(); });
  on({u.TextSponsor}, [this] { SocialSponsorClick(); });
  on({u.TextMessage}, [this] { SocialMessageClick(); });
  connect(u.BGeneralPurpose2, &QPushButton::clicked, this, [this] { OpenGroupClick(); });
  // The row of actions and counters is one stop, walked by the arrows, as a
  // toolbar is: nine presses a post otherwise.
  core::windows::MakeCardStrip(u.PanelSocialHeader);
}

void TDataRepeaterSocialActitity::ImageUserLeftClick() {
  Swallowed([this] {
    if (services_.OpenPage) services_.OpenPage(Record.AccountID);
  });
}

void TDataRepeaterSocialActitity::ImageUserRightClick() {
  Swallowed([this] {
    if (services_.OpenPage) services_.OpenPage(Record.ItemAccountID);
  });
}

void TDataRepeaterSocialActitity::OpenGroupClick() {
  Swallowed([this] {
    if (services_.OpenGroup) services_.OpenGroup(Record.GroupID, Record.GroupName);
  });
}

void TDataRepeaterSocialActitity::ImageClick(int picture) {
  Swallowed([this, picture] {
    if (services_.HidePreview) services_.HidePreview();
    const std::optional<TViewerAsk> ask = ViewerAsk(Record, picture);
    if (!ask || !services_.CommentZRProduct) return;
    if (services_.CommentZRProduct(*ask)) SocialUpdate();
  });
}

void TDataRepeaterSocialActitity::ActorsList(TActorsType type) {
  Swallowed([this, type] {
    if (services_.UserAuthentification && !services_.UserAuthentification()) return;
    if (services_.SocialActorsList) services_.SocialActorsList(ActorsAsk(Record, type));
  });
}

void TDataRepeaterSocialActitity::FansAction(qint64 CommentID) {
  Swallowed([this, CommentID] {
    if (services_.UserAuthentification && !services_.UserAuthentification()) return;
    const TFanUser user = services_.FanUser ? services_.FanUser() : TFanUser{};
    core::TSocialRecords records = FanToggleRecord(Record, *socialRecords_, user, CommentID);
    records.AlertForm = parentForm_.data();
    records.ZRComponent = this;
    if (ui_)
      for (QLabel* text :
           {ui_->TextFanText, ui_->TextFansCount, ui_->TextShareCount, ui_->TextSponsorCount})
        SetLabelText(text, QStringLiteral("..."));
    LoadCounters(records);
  });
}

void TDataRepeaterSocialActitity::SocialShareClick() {
  Swallowed([this] {
    const std::optional<TShareAsk> ask = ShareAsk(Record);
    if (!ask || !services_.ShareLink) return;
    // The modal dialog's loop may free the item meanwhile.
    const QPointer<TDataRepeaterSocialActitity> self(this);
    if (services_.ShareLink(*ask) && self) SocialUpdate();
  });
}

void TDataRepeaterSocialActitity::SocialSponsorClick() {
  Swallowed([this] {
    const std::optional<TSponsorAsk> ask = SponsorAsk(Record);
    if (!ask || !services_.SponsorLink) return;
    const QPointer<TDataRepeaterSocialActitity> self(this);
    const std::optional<TSponsorResult> result = services_.SponsorLink(*ask);
    if (!result || !self) return;
    Record.SponsorID = result->SponsorID;
    Record.SponsorHidden = qint32(result->SponsorHidden);
    Record.SponsorAmount = result->SponsorAmount;
    Record.SponsorCurrency = result->SponsorCurrency;
    // Posted as the sponsor's comment, which carries the sponsoring.
    if (ui_) ui_->EditSocialComment->setPlainText(result->CommentText);
    if (thread_) thread_->AddCommentTypes();
    SocialUpdate();
  });
}

void TDataRepeaterSocialActitity::SocialMessageClick() {
  Swallowed([this] {
    if (services_.SendMessage) services_.SendMessage(Record.UserID, Record.AccountHolderNameLeft);
  });
}

void TDataRepeaterSocialActitity::SocialUpdate() {
  Swallowed([this] { LoadCounters(CountersReloadRecord(*socialRecords_)); });
}

// A fresh record per load: an earlier load may still be writing the old one.
void TDataRepeaterSocialActitity::LoadCounters(const core::TSocialRecords& records) {
  socialRecords_ = std::make_shared<core::TSocialRecords>(records);
  if (services_.LoadSocialRecords) services_.LoadSocialRecords(socialRecords_);
}

}  // namespace zr::social::feed
