// What the feed and publications subsystem gives the social page: the feed's
// loads and displays, the composer's publishing, the activity items as the
// session sees them and the publication viewer.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

class QObject;
class QLabel;
class QWidget;

namespace zr::social::page {

// What the page's picture release sees of a row: its layer and the
// pictures it shows; the first carries the placeholder's mark, the others
// are drawn fitted while the placeholder shows.
struct TReleasable {
  QWidget* Layer = nullptr;
  std::vector<QLabel*> Pictures;
  std::vector<QLabel*> Fitted;
};

// An activity item as the session, its release and the dispatcher see it.
class IActivityItem {
 public:
  virtual ~IActivityItem() = default;
  // Hides the item and hands it to the deferred release, which frees it (and
  // its pictures) once no picture request is bound to it.
  virtual void ReleaseForDestroy() = 0;
  // The row controller the dispatcher receives in ZRComponent.
  virtual QObject* Component() = 0;
  // Nothing for an item whose pictures the release leaves alone.
  virtual TReleasable Releasable() { return {}; }
};

class IFeedActions {
 public:
  virtual ~IFeedActions() = default;
  // ActionLoadActivitiesList: the feed page up to the navigator's date bound.
  virtual void LoadActivitiesList(int HistoryPositionYear, int HistoryPositionMonth) = 0;
  // ActionLoadActivitiesListNew: the probe for new activities.
  virtual void LoadActivitiesListNew() = 0;
  virtual void LoadActivitiesListMore() = 0;
  // Whether the last new-activities reply holds the viewer's own activity
  // for the page shown.
  virtual bool NewActivitiesHoldOwn() { return false; }
  virtual void DisPlayActivities() = 0;
  // ActionDisplayNewActivities.
  virtual void DisplayNewActivities() = 0;
  virtual void ResizePanelActivities() = 0;
  virtual void RepositionActivityDiv() = 0;
  // The composer's publishing: the post itself and its link preview picture.
  virtual void PostPublish() = 0;
  virtual void PostPublishLinkLoadImage() = 0;
  // ActionPostPublishLinkInfos: the title and pictures of the composer's
  // link (the only use of the address).
  virtual void PostPublishLinkInfos(const QString& address) { (void)address; }
  // TDataRepeaterMediaUpload.Complete of the composer's pending upload.
  virtual void CompleteMediaUpload() = 0;
};

// Every argument of the viewer's opening of a publication or picture.
struct TViewerOpening {
  qint64 ItemID = 0, ItemPubID = 0, ItemAccountID = 0, ImageID = 0, AlbumID = 0, GroupID = 0;
  int ItemType = 0;
  QString LoadReference, LoadReferenceComment;
  qint64 FocusCommentID = 0;
  friend bool operator==(const TViewerOpening&, const TViewerOpening&) = default;
};

class IPublicationViewer {
 public:
  virtual ~IPublicationViewer() = default;
  // TZRComments.CommentZRProduct: opens a publication or picture in the
  // overlay of the market window or of the social page.
  virtual void CommentZRProduct(qint64 ItemID, qint64 ImageID, int ItemType) = 0;
  // The same with all its arguments; a viewer that reads only three may
  // keep this one.
  virtual void CommentZRProduct(const TViewerOpening& opening) {
    CommentZRProduct(opening.ItemID, opening.ImageID, opening.ItemType);
  }
  // The click handlers of its ImageRight and ImageLeft arrows.
  virtual void NextPicture() = 0;
  virtual void PreviousPicture() = 0;
  virtual bool Visible() const = 0;
  virtual void Close() = 0;
};

}  // namespace zr::social::page
