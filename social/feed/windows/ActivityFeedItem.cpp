// The terminal's item: created outside the feed, filled from row 0 of the
// store it was given; a value that cannot be read is told in the plain
// message dialog.
#include "social/feed/windows/ActivityFeedItem.h"

#include <QFrame>

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/ActivityItemServices.h"

namespace zr::social::feed {

TActivityFeedItem::TActivityFeedItem(std::unique_ptr<TDataRepeaterSocialActitity> item)
    : item_(std::move(item)) {}

// The pointer lets go of the item before the call, so it is not deleted here as well.
TActivityFeedItem::~TActivityFeedItem() {
  if (item_) item_.release()->ReleaseForDestroy();
}

QWidget* TActivityFeedItem::Layer() {
  return item_->Layer();
}

// Copies the placement the creator has set on this object into the item's record. A later change
// to these fields reaches the record only through another call.
void TActivityFeedItem::ApplyPlacement() {
  TActivityRecord& r = item_->Record;
  r.NotForSocialActivity = NotForSocialActivity;
  r.PositionInitial = PositionInitial;
  r.MarginLeftInitial = MarginLeftInitial;
  r.MarginRightInitial = MarginRightInitial;
  r.MarginTopInitial = MarginTopInitial;
  r.MarginBottomInitial = MarginBottomInitial;
  r.ForTerminalComments = ForTerminalComments;
}

// The caller owns the item, which is not in the session's list. It gets neither a feed container
// nor the feed's callbacks, so it takes no part in the batches or the stacking.
std::unique_ptr<apps::neighbours::IActivityFeedItem> TActivityFeed::CreateItem(
    QWidget* ParentLayer, bool ShowComments, bool DisplayImage, bool ShowCommentsOnly) {
  TActivityItemServices services = SessionActivityServices(core::Login());
  services.FeedContainer = {};
  QObject* form = ParentLayer ? ParentLayer->window() : nullptr;
  return std::make_unique<TActivityFeedItem>(std::make_unique<TDataRepeaterSocialActitity>(
      form, ParentLayer, ShowComments, DisplayImage, ShowCommentsOnly, std::move(services)));
}

// An item of another class than CreateItem's is ignored. When the row cannot be read the item
// stays unfilled, and the message is shown only if there is a dialog provider.
void TActivityFeed::DisPlayActivitiesSingle(
    apps::neighbours::IActivityFeedItem& item,
    const apps::neighbours::TActivityColumns& FieldsActivities) {
  auto* held = dynamic_cast<TActivityFeedItem*>(&item);
  if (!held) return;
  TDataRepeaterSocialActitity& built = held->Item();
  built.Record.DisplayIndex = 0;
  const TActivityRowRead read = ReadActivityRow(FieldsActivities, 0, built.Record);
  if (!read.Filled) {
    if (const auto dialogs = core::windows::DialogProvider()) dialogs->ShowPlainMessage(read.Error);
    return;
  }
  built.FillActivity();
}

}  // namespace zr::social::feed
