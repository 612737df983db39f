// The notification rows' routing table.
#include "social/relations/notifications/NotificationRouting.h"

namespace zr::social::relations {
namespace {

// Maps a row's fields to a description of what to open, and opens nothing itself. A click is
// decided by flow, then location, then item type; a hover skips the flow and shares the
// publication step with the preview flag set. Where no case matches, Kind stays None although
// other route fields may already be filled, so a caller has to look at Kind first. The preview's
// item and its counter record draw on the same reference identifier, which keeps picture and
// counters on one item.
bool SocialPageType(int ImageType) {
  return ImageType == 1 || ImageType == 2 || (ImageType >= 4 && ImageType <= 7);
}

core::neighbours::TSocialPageTarget PageTarget(const TNotificationFields& f, qint64 AccountID,
                                               qint64 FocusCommentID, bool preview) {
  core::neighbours::TSocialPageTarget t;
  t.AccountID = AccountID;
  t.ActivityID = f.ActivityID;
  t.PrevGroupID = f.GroupID;
  t.FocusCommentID = FocusCommentID;
  t.PreviewOnly = preview;
  // With no more than one image the preview can name it; from two images on, 0 is passed instead.
  t.PreviewImageIDOnly = f.NBImages < 2 ? f.ImageID : 0;
  return t;
}

// A publication: the market for a product link, else the social page.
void PublicationRoute(TOpenRoute& route, const TNotificationFields& f, qint64 AccountID,
                      qint64 focus, bool preview) {
  if (f.ImageType == 3 && !f.ProdsIDs.isEmpty()) {
    route.Kind = TOpenKind::Market;
    route.MarketPubID = f.ProdPubID;
    route.MarketProds = f.ProdsIDs;
  } else if (SocialPageType(f.ImageType) || f.ImageType == 3) {
    route.Kind = TOpenKind::SocialPage;
    route.Page = PageTarget(f, AccountID, focus, preview);
  }
}

// The viewer fields are filled before the type is examined, so a route that turns out to be Market
// carries them as well; Kind tells which part counts. Types other than 1 to 3 open nothing.
void ViewerRoute(TOpenRoute& route, const TNotificationFields& f, qint64 focus) {
  page::TViewerOpening& v = route.Viewer;
  v.ItemAccountID = f.ItemAccountID;
  v.ImageID = f.ImageID;
  v.AlbumID = f.AlbumID;
  v.GroupID = f.GroupID;
  v.LoadReference = f.GroupActionReference;
  v.FocusCommentID = focus;
  switch (f.ImageType) {
    case 1:
    case 2:
      v.ItemID = f.ImageType == 1 ? f.ItemAccountID : f.ItemUserID;
      v.ItemPubID = f.AlbumID;
      v.ItemType = f.ImageType;
      route.Kind = TOpenKind::Viewer;
      return;
    case 3:
      if (!f.ProdsIDs.isEmpty()) {
        route.Kind = TOpenKind::Market;
        route.MarketPubID = f.ProdPubID;
        route.MarketProds = f.ProdsIDs;
        return;
      }
      v.ItemID = f.ProdID;
      v.ItemPubID = f.ProdPubID;
      v.ItemType = 3;
      route.Kind = TOpenKind::Viewer;
      return;
    default:
      return;
  }
}

}  // namespace

TOpenRoute NotificationRoute(const TNotificationFields& f, TFlow flow, qint64 AccountID) {
  TOpenRoute route;
  route.Location = f.Location;
  if (flow == TFlow::Chats) {
    route.Kind = TOpenKind::Chat;
    route.ChatUserID = f.UserID;
    return route;
  }
  // Invitations and sales stop here with Kind None and the callout left open.
  if (flow != TFlow::Notifications && flow != TFlow::Sponsors) return route;
  route.HideCallout = true;
  if (f.Location == 3) {
    route.Kind = TOpenKind::GroupMembers;
    route.GroupID = f.GroupID;
    return route;
  }
  // Any location but 3 is worked out afresh from the activity. A row with ActivityID 7 and three
  // images gets 2 and goes to the publication; with exactly one image the next line turns that
  // into 1 and the viewer opens.
  route.Location = f.ActivityID != 0 ? 2 : 1;
  if (f.NBImages == 1) route.Location = 1;
  // Alert types 1 and 4 focus the comment, type 2 the item, and others pass 0. PreviewRoute leaves
  // out type 4, so the two expressions are not interchangeable.
  const qint64 focus =
      f.AlertType == 1 || f.AlertType == 4 ? f.CommentID : (f.AlertType == 2 ? f.ItemID : 0);
  if (route.Location == 1) {
    ViewerRoute(route, f, focus);
  } else {
    route.CloseSocialLayout = true;
    PublicationRoute(route, f, AccountID, focus, false);
  }
  return route;
}

TOpenRoute PreviewRoute(const TNotificationFields& f, qint64 AccountID) {
  TOpenRoute route;
  route.Location = f.Location;
  // Sponsoring rows preview without a focused comment.
  const qint64 focus = f.AlertType == 1 ? f.CommentID : (f.AlertType == 2 ? f.ItemID : 0);
  // The decision runs on a copy: a row at location 1 with an activity is treated as 2 below, while
  // route.Location keeps the 1.
  int location = f.Location;
  // Without an activity there is no publication to preview, so only the comments are shown and the
  // callout stays.
  if (location == 1 && f.ActivityID == 0) {
    route.Kind = TOpenKind::CommentsPreview;
    route.Viewer.FocusCommentID = focus;
    return route;
  }
  if (location == 1) location = 2;
  if (location == 2) {
    route.HideCallout = true;
    PublicationRoute(route, f, AccountID, focus, true);
  } else if (location == 3) {
    route.HideCallout = true;
    route.Kind = TOpenKind::GroupMembers;
    route.GroupID = f.GroupID;
  }
  return route;
}

// Types outside 1 to 3 give 0, which PreviewItem and PreviewSocialRecord then carry as their
// identifier.
qint64 PreviewReferenceID(const TNotificationFields& f) {
  switch (f.ImageType) {
    case 1:
      return f.ItemAccountID;
    case 2:
      return f.ItemUserID;
    case 3:
      return f.ProdID;
    default:
      return 0;
  }
}

page::TActivityBlockItem PreviewItem(const TNotificationFields& f) {
  page::TActivityBlockItem item;
  item.ReferenceID = PreviewReferenceID(f);
  item.ItemAccountID = f.ItemAccountID;
  item.ItemProdPubID = f.ProdPubID;
  item.ItemProdID = f.ProdID;
  item.AlbumID = f.AlbumID;
  item.ImageID = f.ImageID;
  item.ImageType = f.ImageType;
  return item;
}

core::TSocialRecords PreviewSocialRecord(const TNotificationFields& f, qint64 UserIDRoot) {
  core::TSocialRecords record;
  record.SocialAction = 0;
  record.SocialType = 5;
  record.RefLoaded = false;
  record.UserID = UserIDRoot;
  record.ItemAccountID = f.ItemAccountID;
  record.AlbumID = f.AlbumID;
  record.NBImages = 1;
  record.ImageType = f.ImageType;
  record.ItemID = PreviewReferenceID(f);
  record.ItemImageID = f.ImageID;
  record.ZRImageID = f.ImageID;
  record.ItemProdPubID = f.AlbumID;
  // This has to follow the general assignments, because for a product it replaces the album just
  // stored in ItemProdPubID.
  if (f.ImageType == 3) {
    record.ProdImageSpecific = true;
    record.ItemProdPubID = f.ProdPubID;
    record.ItemID = f.ProdID;
  }
  return record;
}

}  // namespace zr::social::relations
