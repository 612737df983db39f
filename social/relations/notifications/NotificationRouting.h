// Where a click on a notification row, or a rest of the mouse on a circle
// row, opens the item: the table of flows, locations and item types as data.
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/images/SocialRecords.h"
#include "core/neighbours/ISocialWindows.h"
#include "social/page/neighbours/ActivityBlocks.h"
#include "social/page/neighbours/FeedServices.h"
#include "social/relations/notifications/NotificationColumns.h"
#include "social/relations/notifications/NotificationRecords.h"

namespace zr::social::relations {

enum class TOpenKind {
  None,
  GroupMembers,  // pending requests of the group, all types, no search
  Viewer,
  Market,
  SocialPage,
  Chat,
  CommentsPreview,  // the preview's comments-only item (hover only)
};

struct TOpenRoute {
  TOpenKind Kind = TOpenKind::None;
  // The row's Location from then on (a click rewrites it).
  int Location = 0;
  bool HideCallout = false;
  // The social page's form layer closes first (and the viewer with it).
  bool CloseSocialLayout = false;
  page::TViewerOpening Viewer;
  core::neighbours::TSocialPageTarget Page;
  qint64 MarketPubID = 0;
  QString MarketProds;
  qint64 GroupID = 0;
  qint64 ChatUserID = 0;
};

// The click of a row of flow `flow` (the row's own flow). `AccountID` is the
// signed-in account, the social page's target.
TOpenRoute NotificationRoute(const TNotificationFields& f, TFlow flow, qint64 AccountID);
// The hover preview; Location is read, never rewritten.
TOpenRoute PreviewRoute(const TNotificationFields& f, qint64 AccountID);

// The identifier whose picture and comments the preview shows, by type.
qint64 PreviewReferenceID(const TNotificationFields& f);
// The preview item's fields, and the record its counters load with (a
// product's counters are the product's).
page::TActivityBlockItem PreviewItem(const TNotificationFields& f);
core::TSocialRecords PreviewSocialRecord(const TNotificationFields& f, qint64 UserIDRoot);

}  // namespace zr::social::relations
