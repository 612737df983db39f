// The publication's details, the product navigation and Buy.
#include "apps/neighbours/IPhotoWindows.h"
#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/feed/viewer/windows/CommentDIV.h"
#include "social/feed/viewer/windows/ViewerCodes.h"
#include "social/feed/viewer/windows/ViewerIconImage.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "ui_CommentDIV.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

// Loads a publication's details, shows them, moves between its products and starts a purchase.
// PubDetailLoad stores the reply in details_ and pubProdIndex_; DisplayDetails fills the header
// and product line from them and raises pubLoaded_, which the product arrows wait for. MoveProduct
// points item_ at another product and renews the picture, social block and gallery to match. The
// slot numbers here are positions in the details' list of texts.
constexpr int kPublisherUserSlot = 1;
constexpr int kPublisherNameSlot = 2;
constexpr int kPubNameSlot = 6;
constexpr int kPubMessageSlot = 7;
constexpr int kPublisherPictureSlot = 19;

// One ask serves the account picture, the message header and the product description, so all three
// show the same publisher. A slot whose text is no number becomes 0, the result of a failed
// toLongLong.
core::home::TPictureAsk PublisherPicture(const TPubDetails& d) {
  return {d.Slot(kPublisherUserSlot).toLongLong(),
          2,
          1,
          d.Slot(kPublisherPictureSlot).toLongLong(),
          true,
          false,
          -1};
}

}  // namespace

void TZRComments::PubDetailLoad() {
  // Types 1 and 2 have no details load; for them the arrows step through the gallery instead of
  // the products.
  if (item_.ItemType == 1 || item_.ItemType == 2) return;
  const TDetailsAsk ask{item_.ItemPubID, item_.ItemID, item_.PubProdsLoadReference};
  core::StartRequestTask(
      this, [ask](core::TServerObject& server) { return GetPubDetails(server, ask); },
      [opening = opening_](TZRComments& viewer, std::optional<TPubDetails> details) {
        // The number was captured when the load began: a reply started under opening 4 is ignored
        // once opening_ is 5.
        if (opening != viewer.opening_) return;
        // A failed load leaves no earlier publication's details to buy from.
        viewer.details_ = std::move(details);
        if (!viewer.details_) return;
        // The reply's publication ID and product index replace the ones asked with. They are set
        // before ActionMessage so that whatever it runs already sees them.
        viewer.item_.ItemPubID = viewer.details_->ItemPubID;
        viewer.pubProdIndex_ = viewer.details_->PubProdIndex;
        viewer.ActionMessage(kCodeDetails, 1, {}, {});
      });
}

void TZRComments::DisplayDetails() {
  if (!details_) return;
  const TPubDetails& d = *details_;
  // Clearing comes first because it also hides PanelPubMessage, which the lines below show again
  // for a publication without products.
  ClearPublication();
  ui_->PanelMarketDays->setVisible(d.NBProdCount > 0);
  ui_->PanelPubMessage->setVisible(d.NBProdCount == 0);
  // Without products the method ends here and does not raise pubLoaded_, so it opens no product
  // navigation.
  if (d.NBProdCount == 0) return;
  const std::array<bool, 7> days = MarketDays(d);
  // Boxes and days are paired by position, not by name: days[1] sets CheckBoxTursDay and days[3]
  // sets CheckBoxTuesDay. The order here must follow the order MarketDays returns.
  QCheckBox* boxes[] = {ui_->CheckBoxMon,     ui_->CheckBoxTursDay, ui_->CheckBoxWednesDay,
                        ui_->CheckBoxTuesDay, ui_->CheckBoxFriday,  ui_->CheckBoxSaturDay,
                        ui_->CheckBoxSunDay};
  for (std::size_t i = 0; i < days.size(); ++i) boxes[i]->setChecked(days[i]);
  ui_->LabelPubValidity->setText(ValidityLine(d));
  ui_->LabelAccountName->setText(d.Slot(kPublisherNameSlot));
  ui_->LabelPubName->setText(d.Slot(kPubNameSlot));
  ShowProduct();
  AskPicture(ui_->ImageAccount, PublisherPicture(d));
  // The publication's message borrows the group header block. ShowTileBlocks leaves that block
  // alone for a type 3 tile without a group, so selecting such a tile does not remove the message.
  if (!d.Slot(kPubMessageSlot).isEmpty()) {
    groupHeader_->Form().LabelUserName->setText(d.Slot(kPublisherNameSlot));
    groupHeader_->AddComment(d.Slot(kPubMessageSlot));
    AskPicture(groupHeader_->Form().UserImage, PublisherPicture(d));
    groupHeader_->show();
  } else {
    groupHeader_->hide();
  }
  ProductDescriptionRefresh();
  // Raised last, so the product arrows do not open on a half-filled display.
  pubLoaded_ = true;
}

// The price label has to be emptied here: ShowProduct leaves it untouched when the new price is no
// number, and an earlier publication's price would otherwise stay.
void TZRComments::ClearPublication() {
  for (QLabel* text : {ui_->LabelAccountName, ui_->LabelPubName, ui_->LabelPubValidity,
                       ui_->LabelProdCount, ui_->LabelProdName, ui_->LabelProdCost})
    text->clear();
  ui_->ImageAccount->clear();
  ui_->PanelPubMessage->hide();
}

// Needs details_ to be set; DisplayDetails and both arrow handlers check it before this is
// reached.
void TZRComments::ShowProduct() {
  const TPubDetails& d = *details_;
  ui_->LabelProdCount->setText(ProdCountText(d, pubProdIndex_));
  ui_->LabelProdName->setText(d.Product(kProdNames, pubProdIndex_));
  const settings::FormatSettings fs = core::Login().FormatSettings.Get();
  // A price that is no number keeps the text shown before.
  if (const std::optional<QString> cost = ProdCostText(d, pubProdIndex_, fs))
    ui_->LabelProdCost->setText(*cost);
}

void TZRComments::ProductDescriptionRefresh() {
  if (!details_) return;
  const TPubDetails& d = *details_;
  const TDescriptionBlock b =
      ProductDescriptionBlock(d, pubProdIndex_, core::Login().Identity.Get().AccountID);
  TCommentDIV& block = *prodDescription_;
  // The block is hidden while its parts change and gets its final visibility at the end, so a mix
  // of old and new product is not shown.
  block.hide();
  block.Comment = b.Comment;
  block.ImageID = item_.ImageID;
  // EditDescription reads this tag to tell the product's text from a picture's.
  block.TextTag = kProductDescriptionTag;
  block.Form().TextDateTime->setText(b.DateLine);
  block.Form().LabelUserName->setText(b.AuthorLine);
  block.SetEditable(b.Editable);
  block.SetShownText(b.Text);
  AskPicture(block.Form().UserImage, PublisherPicture(d));
  block.setVisible(b.Visible);
}

// Serves both the product and the picture description. The edit window gets the text with the
// album and picture IDs, plus the product ID when the block carries the product tag. Unless the
// answer says Saved, nothing changes here; otherwise every local copy of the text is brought up to
// date.
void TZRComments::EditDescription(TCommentDIV& block) {
  const auto windows = apps::neighbours::PhotoWindows();
  if (!windows) return;
  apps::neighbours::TZRImageDescription ask;
  ask.Description = block.Comment.isEmpty() ? QString() : block.Comment;
  ask.AlbumID = item_.AlbumID;
  ask.ImageID = item_.ImageID;
  const bool product = block.TextTag == kProductDescriptionTag;
  if (product) ask.ProdID = item_.ItemID;
  const apps::neighbours::TZRImageDescription answer = windows->UpdatePhotDescription(ask);
  if (!answer.Saved) return;
  // The selected tile takes the new text too, because a later click on it refills the picture
  // block from the tile.
  const int tile = paging_.IconDisplayIndex();
  if (tile >= 0 && tile < int(icons_.size()))
    icons_[std::size_t(tile)]->Tile.Description = answer.Description;
  block.Comment = answer.Description;
  block.SetShownText(answer.Description);
  // The product list in details_ is updated as well, so it agrees with the saved text when the
  // user moves away and comes back. An index outside the list is left out.
  if (product && details_ && pubProdIndex_ >= 0 &&
      pubProdIndex_ < details_->PubProdsIDs[kProdDescriptions].size())
    details_->PubProdsIDs[kProdDescriptions][pubProdIndex_] = answer.Description;
}

void TZRComments::ActionRightExecute() {
  core::home::Swallowed([this] {
    // A move ends in LoadGallery, which refuses while a load runs; going on would leave the new
    // product with the old product's strip.
    if (galleryLoading_) return;
    // ItemType follows the selected tile, since IconClick writes it, so the same arrow can change
    // from moving products to moving pictures.
    if (item_.ItemType == 1 || item_.ItemType == 2) return ActionRightIconExecute();
    if (!pubLoaded_ || !details_) return;
    MoveProduct(NextProduct(pubProdIndex_, int(details_->PubProdsIDs[kProdIDs].size())));
  });
}

void TZRComments::ActionLeftExecute() {
  core::home::Swallowed([this] {
    if (galleryLoading_) return;
    if (item_.ItemType == 1 || item_.ItemType == 2) return ActionLeftIconExecute();
    if (!pubLoaded_ || !details_) return;
    MoveProduct(PreviousProduct(pubProdIndex_, int(details_->PubProdsIDs[kProdIDs].size())));
  });
}

// Both arrow handlers check details_ before calling this. The index and item_ change first because
// ShowProduct, ProductDescriptionRefresh and LoadGallery all read them. imageIDInitial_ changes
// too: the gallery request sends it, not the picture last clicked.
void TZRComments::MoveProduct(int index) {
  const TPubDetails& d = *details_;
  pubProdIndex_ = index;
  item_.ItemID = d.Product(kProdIDs, index).toLongLong();
  item_.ImageID = d.Product(kProdImageIDs, index).toLongLong();
  imageIDInitial_ = item_.ImageID;
  item_.FocusCommentID = 0;
  ResetPicture();
  // The design's left arrow wrote the price unformatted; both format it.
  ShowProduct();
  ProductDescriptionRefresh();
  // The previous product's picture text would stay if the new one has no picture.
  imageDescription_->hide();
  paging_.SetIconDisplayIndex(0);
  AskLargePicture(kLargeThumbnail);
  CommentZRProductOnly(item_.ItemID, item_.ItemPubID, item_.ItemAccountID, item_.ImageID, 3, {},
                       {});
  // Comes before LoadGallery, which copies paging_.BlockIcons() into its request; the other way
  // round, the request would carry the previous product's paging.
  paging_.Restart();
  LoadGallery();
}

void TZRComments::BBuyClick() {
  core::home::Swallowed([this] {
    // Missing details go in as null. Without a target the user gets the message and no purchase is
    // started.
    const std::optional<TBuyTarget> target =
        BuyTarget(details_ ? &*details_ : nullptr, pubProdIndex_, item_.ItemAccountID);
    if (!target) {
      core::windows::DialogProvider()->ShowMessage(QString::fromLatin1(kPublicationNotAvailable),
                                                   QStringLiteral("Alert"), 24, 0, -1);
      return;
    }
    if (!hooks_.PurchaseType) return;
    const TPurchaseAnswer answer = hooks_.PurchaseType(hooks_.Today());
    if (answer.Kind == TPurchaseKind::Direct) {
      // The market reloads only after BuyProduct returns true; a cancelled purchase or one put
      // into the basket does not reload it. The market day used is the one in the answer, not
      // today's date.
      if (hooks_.BuyProduct && hooks_.BuyProduct(*target, answer.MarketDay) && hooks_.PurchaseMade)
        hooks_.PurchaseMade();
    } else if (answer.Kind == TPurchaseKind::Basket && hooks_.AddToBasket) {
      hooks_.AddToBasket(*target, answer.MarketDay);
    }
  });
}

}  // namespace zr::social::feed::viewer
