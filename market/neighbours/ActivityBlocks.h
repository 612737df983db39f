// The activity block the market's product preview shows: created, built
// and iconed at once, then given the preview's item and its comments. The
// feed makes it and registers its maker at start-up.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;

namespace zr::core {
struct TSocialRecords;
}

namespace zr::market::neighbours {

// The item a block's comments, counters and picture click are about.
struct TActivityBlockItem {
  qint64 ReferenceID = 0;
  qint64 ItemAccountID = 0;
  qint64 ItemProdPubID = 0;
  qint64 ItemProdID = 0;
  qint64 AlbumID = 0;
  qint64 ImageID = 0;  // the picture shown
  int ImageType = 0;
};

class IActivityBlock {
 public:
  virtual ~IActivityBlock() = default;
  virtual void SetItem(const TActivityBlockItem& item) = 0;
  // Shows the block; the preview restyles nothing else.
  virtual void ShowBlock() = 0;
  virtual void LoadComments() = 0;
  // Loads the item's counters into the block's own copy of `record`.
  virtual void LoadSocialRecords(const core::TSocialRecords& record) = 0;
  // The block's top panel (a widget), for the preview's tests and layout.
  virtual QObject* BlockLayer() = 0;
  // The click on the block's large picture; a host showing the picture
  // itself hands its clicks here.
  virtual void PictureClick() = 0;
  // The label beside the comment box that shows the signed-in user.
  virtual QObject* CommentAvatar() = 0;
};

// Create (ParentForm, ParentLayer, ShowComments, DisplayImage, ShowCommentsOnly)
// followed by BuildActivity and IconsActivity. ParentForm takes the block's
// answers (counters, fans, comments); none leaves them to the social page,
// which the feed knows and the market does not.
using ActivityBlockFactory = std::function<std::unique_ptr<IActivityBlock>(
    QObject* ParentForm, QObject* ParentLayer, bool ShowComments, bool DisplayImage,
    bool ShowCommentsOnly)>;

// Main thread only; the stand-in until the feed registers its item.
const ActivityBlockFactory& ActivityBlocks();
void SetActivityBlocks(ActivityBlockFactory factory);

}  // namespace zr::market::neighbours
