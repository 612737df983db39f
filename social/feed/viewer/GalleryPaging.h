// The gallery strip's paging: pages of tiles asked from the platform, the
// selected tile, the arrows that move through tiles and pages, and the
// retries of a failed load.
#pragma once

#include <QtGlobal>

#include "social/feed/viewer/ViewerRequests.h"

namespace zr::social::feed::viewer {

struct TPagingStep {
  enum class TKind { Nothing, Select, Load };
  TKind Kind = TKind::Nothing;
  int Tile = 0;  // for Select
  friend bool operator==(const TPagingStep&, const TPagingStep&) = default;
};

class TGalleryPaging {
 public:
  // A new item: the next load asks for a fresh gallery.
  void Restart();
  int BlockIcons() const { return blockIcons_; }
  int NBBlocksIcons() const { return nbBlocksIcons_; }
  int NBIcons() const { return nbIcons_; }
  int IconDisplayIndex() const { return iconDisplayIndex_; }
  void SetIconDisplayIndex(int index) { iconDisplayIndex_ = index; }

  // A load starts: no tile until its reply.
  void Clear() { nbIcons_ = 0; }
  // A page arrived; a fresh gallery's reply also gives the page count.
  void Loaded(int NBIcons, int NBBlocksIcons);
  // The tile the display selects (-1 none): the last one when the page went
  // down on the same item, else the first.
  int DisplayedSelection(qint64 ItemID);

  TPagingStep Right();
  TPagingStep Left();

  // A failed load: true to try again, false to offer "Reload".
  bool RetryAfterFailure();
  void Succeeded() { tries_ = 0; }
  // The viewer closed.
  void Closed() { blockIcons_ = blockIconsOld_ = 0; }

 private:
  int nbIcons_ = 0;
  int nbBlocksIcons_ = 0;
  int blockIcons_ = kFreshGallery;
  int blockIconsOld_ = 0;
  int iconDisplayIndex_ = 0;
  int tries_ = 0;
  qint64 itemIDOld_ = 0;
};

}  // namespace zr::social::feed::viewer
