// The publication viewer as the market's rows open it: one product with its
// publication, details, gallery and comments.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace zr::market::neighbours {

// What the viewer opens on.
struct TViewerItem {
  qint64 ItemID = 0;
  qint64 ItemPubID = 0;
  qint64 ItemAccountID = 0;
  qint64 ImageID = 0;
  qint64 AlbumID = 0;
  qint64 GroupID = 0;
  int ItemType = 3;  // a product
  QString IconsImagesLoadReference;
  QString PubProdsLoadReference;
  qint64 FocusCommentID = 0;
};

class IPublicationViewer {
 public:
  virtual ~IPublicationViewer() = default;
  // TZRComments.CommentZRProduct: shows the viewer (inside the market while
  // it shows) and answers Validated.
  virtual bool CommentZRProduct(const TViewerItem& item) = 0;
  // Set when the user commented or bought from the viewer.
  virtual bool Validated() const = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<IPublicationViewer> PublicationViewer();
void SetPublicationViewer(std::shared_ptr<IPublicationViewer> viewer);
// Opens `item` in the registered viewer and answers Validated; without a
// viewer it logs what `caller` could not open and answers false.
bool OpenInViewer(const TViewerItem& item, const QString& caller);

}  // namespace zr::market::neighbours
