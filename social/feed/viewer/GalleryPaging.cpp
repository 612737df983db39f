// Pages count from 1; the fresh gallery's page -1 becomes 1 with its reply.
#include "social/feed/viewer/GalleryPaging.h"

namespace zr::social::feed::viewer {
namespace {

constexpr int kMaxRetries = 2;

}  // namespace

// The tile count and the selected index are left alone; the next Loaded and DisplayedSelection
// replace them.
void TGalleryPaging::Restart() {
  nbBlocksIcons_ = 0;
  blockIconsOld_ = 0;
  blockIcons_ = kFreshGallery;
}

void TGalleryPaging::Loaded(int NBIcons, int NBBlocksIcons) {
  nbIcons_ = std::max(0, NBIcons);
  // Only the reply to page -1 sets the page count; replies to later pages leave it as it is.
  if (blockIcons_ == kFreshGallery) {
    nbBlocksIcons_ = std::max(0, NBBlocksIcons);
    blockIcons_ = 1;
  }
}

int TGalleryPaging::DisplayedSelection(qint64 ItemID) {
  int selected = -1;
  // Going back from page 3 to page 2 of the same item with 11 tiles selects tile 10, so the left
  // arrow goes on without a jump.
  if (nbIcons_ > 0)
    selected = blockIcons_ < blockIconsOld_ && ItemID == itemIDOld_ ? nbIcons_ - 1 : 0;
  if (selected >= 0) iconDisplayIndex_ = selected;
  blockIconsOld_ = blockIcons_;
  itemIDOld_ = ItemID;
  return selected;
}

TPagingStep TGalleryPaging::Right() {
  if (iconDisplayIndex_ < nbIcons_ - 1) return {TPagingStep::TKind::Select, iconDisplayIndex_ + 1};
  if (blockIcons_ >= 1 && blockIcons_ < nbBlocksIcons_) {
    // The page number moves before the load is answered, so BlockIcons() already names the page to
    // ask for.
    ++blockIcons_;
    return {TPagingStep::TKind::Load, 0};
  }
  return {};
}

TPagingStep TGalleryPaging::Left() {
  if (iconDisplayIndex_ > 0) return {TPagingStep::TKind::Select, iconDisplayIndex_ - 1};
  if (blockIcons_ >= 2) {
    --blockIcons_;
    return {TPagingStep::TKind::Load, 0};
  }
  return {};
}

bool TGalleryPaging::RetryAfterFailure() {
  // With no tiles loaded, the first two failures return true and the third false, until Succeeded
  // resets the count.
  if (nbIcons_ > 0 || tries_ >= kMaxRetries) return false;
  ++tries_;
  return true;
}

}  // namespace zr::social::feed::viewer
