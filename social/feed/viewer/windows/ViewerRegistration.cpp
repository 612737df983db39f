// Adapters from the two callers' interfaces to the viewer window.
#include "social/feed/viewer/windows/ViewerRegistration.h"

#include "social/feed/viewer/windows/ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

// Translates the calls of the social page and the market into calls on the one viewer window. Each
// adapter holds no state: it looks the window up through PublicationViewerWindow on every call and
// passes the opening on field by field. The fields are filled by position, so the order of the
// values must follow the order in the viewer's TViewerOpening.
TViewerOpening FromPage(const page::TViewerOpening& o) {
  return {
      o.ItemID,   o.ItemPubID,     o.ItemAccountID,        o.ImageID,       o.AlbumID, o.GroupID,
      o.ItemType, o.LoadReference, o.LoadReferenceComment, o.FocusCommentID};
}

class TPageViewer final : public page::IPublicationViewer {
 public:
  void CommentZRProduct(qint64 ItemID, qint64 ImageID, int ItemType) override {
    page::TViewerOpening opening;
    opening.ItemID = ItemID;
    opening.ImageID = ImageID;
    opening.ItemType = ItemType;
    // The short form goes through the full one, with the fields not set here left at their
    // defaults.
    CommentZRProduct(opening);
  }
  void CommentZRProduct(const page::TViewerOpening& opening) override {
    PublicationViewerWindow().CommentZRProduct(FromPage(opening));
  }
  void NextPicture() override { PublicationViewerWindow().ActionRightExecute(); }
  void PreviousPicture() override { PublicationViewerWindow().ActionLeftExecute(); }
  bool Visible() const override { return PublicationViewerWindow().Shown(); }
  void Close() override { PublicationViewerWindow().BCloseClick(); }
};

class TMarketViewer final : public market::neighbours::IPublicationViewer {
 public:
  bool CommentZRProduct(const market::neighbours::TViewerItem& i) override {
    // The result is the viewer's validated_ flag as it stands when the opening returns; Validated
    // reads it again later.
    return PublicationViewerWindow().CommentZRProduct(
        {i.ItemID, i.ItemPubID, i.ItemAccountID, i.ImageID, i.AlbumID, i.GroupID, i.ItemType,
         i.IconsImagesLoadReference, i.PubProdsLoadReference, i.FocusCommentID});
  }
  bool Validated() const override { return PublicationViewerWindow().Validated(); }
};

}  // namespace

// Each call makes a new adapter, but they all drive the same window.
std::shared_ptr<page::IPublicationViewer> PageViewer() {
  return std::make_shared<TPageViewer>();
}

std::shared_ptr<market::neighbours::IPublicationViewer> MarketViewer() {
  return std::make_shared<TMarketViewer>();
}

}  // namespace zr::social::feed::viewer
