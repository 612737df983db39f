/*
 * Shows one listed person as a plain row, filled once from a copied record. The constructor leaves
 * the amount and the relation strip hidden; the owner reveals them later through ShowSponsorAmount
 * and ShowRelationShip. The row starts no picture request and has no signals of its own.
 */
#include "social/feed/actors/windows/DataRepeater.h"

#include "social/feed/EmotionTokens.h"
#include "ui_ActorRow.h"

namespace zr::social::actors::row {

TDataRepeater::TDataRepeater(const TActorRow& r, int displayIndex, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TActorRowForm>()),
      record_(r),
      displayIndex_(displayIndex) {
  ui_->setupUi(this);
  ui_->UserName->setText(r.AccountHolderName);
  ui_->UserName->setProperty("Tag", r.UserAccountID);
  ui_->UserImageLeft->setProperty("Tag", r.UserAccountID);
  // The emotion markers are cut out of what the line shows.
  ui_->TextActionComment->setText(feed::SplitEmotionTokens(r.ActionText).Text);
  ui_->ActionDateTime->setText(r.DateTime);
  ui_->UserImageRight->setVisible(r.ItemImageType >= 1 && r.ItemImageType <= 3);
  ui_->TextSponsoredAmount->setText(SponsorAmountText(r));
  ui_->TextSponsoredAmount->hide();
  ui_->LayerRelation->hide();
  ui_->TextCommonUse->hide();
  ui_->BInvite->hide();
}

TDataRepeater::~TDataRepeater() = default;

void TDataRepeater::ShowSponsorAmount(bool shown) {
  ui_->TextSponsoredAmount->setVisible(shown);
}

void TDataRepeater::ShowRelationShip(const TRelationShip& r, int viewerAccountType) {
  const TRelationStrip strip = RelationStrip(r, viewerAccountType);
  if (strip.StripShown) ui_->LayerRelation->show();
  // When the strip leaves the text unchanged, the label keeps its wording and visibility.
  // Otherwise both are set, and TextShown false hides it, as for a business viewer of a page.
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
}

}  // namespace zr::social::actors::row
