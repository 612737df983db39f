// What the market opens of the social feed: the publication viewer on one
// item. The feed registers its viewer at start-up; until then a stand-in
// names the window.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace zr::market::neighbours {

// The item to open: a product (type 3) with its publication, owner and picture.
struct TViewerItem {
  qint64 ItemID = 0;
  qint64 ItemPubID = 0;
  qint64 ItemAccountID = 0;
  qint64 ImageID = 0;
  qint64 AlbumID = 0;
  qint64 GroupID = 0;
  int ItemType = 3;
  QString IconsImagesLoadReference;
  QString PubProdsLoadReference;
  qint64 FocusCommentID = 0;
};

class IPublicationViewer {
 public:
  virtual ~IPublicationViewer() = default;
  // TZRComments.CommentZRProduct: shows the item; answers Validated.
  virtual bool CommentZRProduct(const TViewerItem& item) = 0;
  virtual bool Validated() const = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<IPublicationViewer> PublicationViewer();
void SetPublicationViewer(std::shared_ptr<IPublicationViewer> viewer);

}  // namespace zr::market::neighbours
