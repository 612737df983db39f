// The notification rows' clicks and the circle rows' hover preview: what a
// row opens is the routing table's; the centre calls the windows.
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/OnClick.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/StyleNames.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/relations/notifications/windows/DataRepeater.h"
#include "social/relations/notifications/windows/NoticesDataRepeaterContacts.h"
#include "social/relations/notifications/windows/NotificationPage.h"
#include "social/relations/notifications/windows/ZRNotifications.h"

namespace zr::social::relations {
namespace {

using notifications::TDataRepeater;

// A row has to stay hovered for this many milliseconds before it previews; leaving it sooner
// cancels the wait.
constexpr int kPreviewMs = 1500;
constexpr int kPreviewItemHeight = 100;
// Being negative, it fails the index tests on NotifRows, and it differs from the -1 that stands
// for a pane without a Tag.
constexpr int kMouseLeftTag = -11;
const QString kPlainStyle = QStringLiteral("ZRPanelStyle2");

}  // namespace

// Closing the previews and opening the row run in two separate Swallowed calls, in that order, so
// that what the row opens comes up after the old previews are told to close.
void TZRNotifications::NotificationClick(TDataRepeater* row) {
  if (!row) return;
  notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr;
  core::home::Swallowed([&] {
    if (page) page->ActivityPreviewClose();
    if (const auto& relations = page::PageNeighbours().Relations) relations->ClosePreview();
    QWidget* icon = context_.Icon ? context_.Icon() : nullptr;
    const auto& relations = core::neighbours::Neighbours().Relations;
    if (icon && icon->isVisible() && relations) relations->ApplyZRWindowStates(icon, true);
  });
  core::home::Swallowed([&] {
    row->MarkOpened(kPlainStyle);
    // The row is only hidden: it keeps its place in NotifRows, so the positions of the other rows
    // still hold.
    if (row->Fields.AlertPreview == 1) row->hide();
    // The route is worked out from the fields as they stand, before the next line overwrites
    // Location with the result.
    const TOpenRoute route = NotificationRoute(row->Fields, row->DisplayingAlert,
                                               core::Login().Identity.Get().AccountID);
    row->Fields.Location = route.Location;
    // With preview false, a CommentsPreview route opens nothing on a click.
    OpenRoute(route, row, false);
  });
}

// Shared by click and hover. What the route wants gone is hidden first, then one window is asked
// to open. A window that is not set is skipped silently, so a route may have no visible effect.
void TZRNotifications::OpenRoute(const TOpenRoute& route, TDataRepeater* row, bool preview) {
  if (route.HideCallout && callout_) callout_->hide();
  if (route.CloseSocialLayout) {
    notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr;
    QWidget* layoutForm = page ? page->LayoutForm() : nullptr;
    // A layout that is already hidden is left alone, and so is the viewer. The viewer is closed
    // before the switch, so a Viewer route opens it again afterwards instead of being closed by
    // this step.
    if (layoutForm && layoutForm->isVisible()) {
      layoutForm->hide();
      if (const auto& viewer = page::PageNeighbours().Viewer) viewer->Close();
    }
  }
  const core::neighbours::TNeighbourWindows& windows = core::neighbours::Neighbours();
  switch (route.Kind) {
    case TOpenKind::GroupMembers:
      if (const auto& relations = page::PageNeighbours().Relations) {
        // The filters go in before the members are loaded; keep this order.
        relations->PresetGroupMemberFilters({1, 0, QString()});
        relations->LoadGroupMembers(route.GroupID);
      }
      return;
    case TOpenKind::Viewer:
      if (const auto& viewer = page::PageNeighbours().Viewer)
        viewer->CommentZRProduct(route.Viewer);
      return;
    case TOpenKind::Market:
      if (windows.Market) windows.Market->LoadSpecificLink(route.MarketPubID, route.MarketProds);
      return;
    case TOpenKind::SocialPage:
      if (windows.Social) windows.Social->LoadSocialPage(route.Page);
      return;
    case TOpenKind::Chat:
      if (windows.Messenger)
        windows.Messenger->ZRSendMessage(route.ChatUserID, QString(), false, 0);
      return;
    case TOpenKind::CommentsPreview:
      // The row is dereferenced here, so a null one is refused along with plain clicks.
      if (preview && row) BuildCommentsPreview(*row, route.Viewer.FocusCommentID);
      return;
    case TOpenKind::None:
      return;
  }
}

// Each entry restarts the full wait and replaces the tag. Entering row 3 and, one second later,
// row 5 previews row 5 alone, 2.5 seconds after the first entry.
void TZRNotifications::PanelProtoTypeMouseEnter(TDataRepeater* row) {
  if (!row) return;
  previewTag_ = row->Entry;
  TimerActivityPreview_.stop();
  TimerActivityPreview_.start(kPreviewMs);
}

void TZRNotifications::PanelProtoTypeMouseLeave() {
  TimerActivityPreview_.stop();
  previewTag_ = kMouseLeftTag;
}

// Unlike a mouse leave, this keeps previewTag_ and cancels nothing but the pending wait.
void TZRNotifications::StopActivityPreview() {
  TimerActivityPreview_.stop();
}

void TZRNotifications::TimerActivityPreviewTimer() {
  // Stopping first makes each wait fire once, even if the pane turns out to be missing.
  TimerActivityPreview_.stop();
  core::home::Swallowed([this] {
    notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr;
    QFrame* pane = page ? page->PreviewPane() : nullptr;
    // This leaves the lambda only. Past it, page is known to be set, because the pane came from
    // it.
    if (!pane) return;
    // Done before the tag comparison, so a pane hidden meanwhile comes back even when it already
    // holds this row.
    pane->show();
    pane->raise();
    const int shown = pane->property("Tag").isValid() ? pane->property("Tag").toInt() : -1;
    // That row is in the pane already.
    if (shown == previewTag_) return;
    // The row previewed before gets its plain look back. The Tag outlives the row list, so the
    // position is checked against the current size and the guarded pointer against null.
    if (shown >= 0 && shown < int(NotifRows.size()) && NotifRows[std::size_t(shown)])
      NotifRows[std::size_t(shown)]->MarkOpened(kPlainStyle);
    // From here on the pane counts as holding this row, so a second hover over it stops at the
    // comparison above.
    pane->setProperty("Tag", previewTag_);
    previewedRow_ = previewTag_;
    page->HidePreviewedActivity();
    if (previewTag_ >= 0 && previewTag_ < int(NotifRows.size()))
      NotificationClickPreview(NotifRows[std::size_t(previewTag_)]);
  });
}

// The hover counterpart of NotificationClick: it uses PreviewRoute, passes preview as true and
// does not write the routed Location back to the row. The highlight set here lasts until another
// row is previewed or ActivityPreviewClosed runs.
void TZRNotifications::NotificationClickPreview(TDataRepeater* row) {
  if (!row) return;
  core::home::Swallowed([&] {
    row->MarkOpened(QStringLiteral("ZRPanelStyle12"));
    const TOpenRoute route = PreviewRoute(row->Fields, core::Login().Identity.Get().AccountID);
    // A publication previews in the page's own box, not over the pane's item.
    const bool publication =
        route.Location == 2 || (route.Location == 1 && row->Fields.ActivityID != 0);
    // The picture is prepared before the route opens. If the row also counts as a publication, the
    // block below clears it again.
    if (route.Kind == TOpenKind::CommentsPreview) SetPreviewPicture(row);
    if (publication) {
      // The count guards back(), which must not be called on an empty vector.
      if (NBDataRepeaterSocial >= 1)
        if (auto* layer = qobject_cast<QWidget*>(
                DataRepeaterSocial.back().DataRepeaterActitity->BlockLayer()))
          layer->hide();
      SetPreviewPicture(nullptr);
    }
    OpenRoute(route, row, true);
  });
}

// A null row hides the picture panel and replaces the click handler with an empty one. Otherwise
// the handler reads previewPictureRow_ when clicked, so it opens the row held at that moment and
// not one captured earlier.
void TZRNotifications::SetPreviewPicture(TDataRepeater* row) {
  notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr;
  QFrame* panel = page ? page->PanelImageActivityPreview() : nullptr;
  if (panel) panel->setVisible(row);
  previewPictureRow_ = row;
  previewPicture_ = page ? page->ImageActivityPreview() : nullptr;
  // The picture is the page's: its click goes with the row it shows.
  core::windows::OnClick(previewPicture_, row ? std::function<void()>([this] {
                           if (previewPictureRow_) NotificationClick(previewPictureRow_);
                         })
                                              : std::function<void()>());
}

// The comments-only item of a picture or product: the previous one is let
// go, the new one shows 100 high with its counters and comments loading.
void TZRNotifications::BuildCommentsPreview(TDataRepeater& row, qint64 FocusCommentID) {
  (void)FocusCommentID;
  notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr;
  QScrollArea* box = page ? page->PreviewScrollBox() : nullptr;
  const page::ActivityBlockFactory& make = page::ActivityBlocks();
  // A box implies a page, which the code below uses unchecked. Returning here leaves the previous
  // item as it was.
  if (!box || !make) return;
  // Other image types load no picture and leave the label's content alone.
  if (const int type = row.Fields.ImageType; type >= 1 && type <= 3)
    Picture(page->ImageActivityPreview(), PreviewReferenceID(row.Fields), type, row.Fields.ImageID,
            true, -1, 4);
  core::windows::ScrollToTop(box);
  if (NBDataRepeaterSocial >= 1) {
    TDataRepeaterSocialActitityPool& last = DataRepeaterSocial.back();
    if (auto* layer = qobject_cast<QWidget*>(last.DataRepeaterActitity->BlockLayer()))
      layer->hide();
    // The old item is hidden and flagged but stays in the vector, so its block is not destroyed
    // here.
    last.Released = true;
  }
  if (!box->widget()) box->setWidget(new QWidget);
  // The layout must be a box layout: the cast before insertWidget below is not checked.
  if (!box->widget()->layout()) box->widget()->setLayout(new QVBoxLayout);
  std::unique_ptr<page::IActivityBlock> block =
      make(page->PageWindow(), box->widget(), true, false, true);
  // By now the previous item is already hidden, so without a new block the box shows no item in
  // its place.
  if (!block) return;
  block->SetItem(PreviewItem(row.Fields));
  block->ShowBlock();
  if (auto* layer = qobject_cast<QWidget*>(block->BlockLayer())) {
    core::windows::ApplyStyleName(layer, QStringLiteral("ZRPanelStyle0"));
    layer->setMinimumHeight(kPreviewItemHeight);
    // Position 0 puts the new item above the hidden earlier ones, where the box has been scrolled
    // to.
    qobject_cast<QBoxLayout*>(box->widget()->layout())->insertWidget(0, layer);
  }
  const core::TSessionIdentity id = core::Login().Identity.Get();
  if (auto* avatar = qobject_cast<QLabel*>(block->CommentAvatar()))
    Picture(avatar, id.UserIDRoot, 2, id.UserProfileImageID, true);
  block->LoadSocialRecords(PreviewSocialRecord(row.Fields, id.UserIDRoot));
  block->LoadComments();
  // The local pointer owns the block until this move and is empty after it, so every use of block
  // must come before. The counter is raised with the push because other methods test it before
  // calling back().
  DataRepeaterSocial.push_back({std::move(block), false});
  ++NBDataRepeaterSocial;
}

// Also cancels a pending hover, so a preview does not reopen right after closing. A position
// outside the list, such as -1, restyles nothing.
void TZRNotifications::ActivityPreviewClosed(int PreviewedRow) {
  TimerActivityPreview_.stop();
  if (PreviewedRow >= 0 && PreviewedRow < int(NotifRows.size()) &&
      NotifRows[std::size_t(PreviewedRow)])
    NotifRows[std::size_t(PreviewedRow)]->MarkOpened(kPlainStyle);
  previewedRow_ = -1;
}

// Released rows are hidden at once and freed once the event loop is back:
// their completions and strips find them through guarded pointers.
void TZRNotifications::ReleaseRows(std::vector<QPointer<TDataRepeater>>& rows) {
  // Rows already destroyed read as null and are skipped.
  for (QPointer<TDataRepeater>& row : rows)
    if (row) {
      row->Release();
      row->deleteLater();
    }
  // With the list empty, positions still held in a Tag or in previewTag_ fail the range checks.
  rows.clear();
}

}  // namespace zr::social::relations
