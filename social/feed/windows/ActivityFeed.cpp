// Tasks hand their reply to the page's dispatcher (codes 7 and 22), which
// swaps it into the session; a reply whose session or load is gone is
// dropped. Items sit in the feed panel stacked by their top, so an item
// moved above another is shown before it.
#include "social/feed/windows/ActivityFeed.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/LayoutNow.h"
#include "social/feed/ActivityRequests.h"
#include "social/feed/FeedPaging.h"
#include "social/page/PageCodes.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::feed {

using core::home::Swallowed;
using page::TAccountSocialForm;
using page::TZRSession;

namespace {

// Room left under the last item by RestackFeed. With no item shown the panel is still 1 + 50 = 51
// high.
constexpr int kPanelSpare = 50;

// Null for an index outside the list, an empty slot or an item of another kind, so callers test
// the result. The bound is the list's own size, because DisplayRow raises NBActivitiesOld before
// its item is stored.
TDataRepeaterSocialActitity* ItemAt(TZRSession& session, int index) {
  if (index < 0 || std::size_t(index) >= session.DataRepeaterActivities.size()) return nullptr;
  return dynamic_cast<TDataRepeaterSocialActitity*>(session.DataRepeaterActivities[index].get());
}

// The ids of the items held, joined by commas: items 12 and 15 give "12,15", no items an empty
// string. A slot without an item is skipped.
QString ShownIDs(TZRSession& session) {
  QStringList ids;
  ids.reserve(session.NBActivitiesOld);
  for (int i = 0; i < session.NBActivitiesOld; ++i)
    if (TDataRepeaterSocialActitity* item = ItemAt(session, i))
      ids << QString::number(item->Record.NEng);
  return ids.join(u',');
}

// One entry per display index, so that RepositionY can be asked by index. An item missing or
// without a layer keeps its default entry rather than being left out, which would shift those
// after it.
std::vector<TItemPlace> Places(TZRSession& session) {
  std::vector<TItemPlace> places(std::size_t(std::max(0, session.NBActivitiesOld)));
  for (std::size_t i = 0; i < places.size(); ++i) {
    TDataRepeaterSocialActitity* item = ItemAt(session, int(i));
    if (!item || !item->Layer()) continue;
    // isHidden() tells only of the layer's own hiding; isVisible() would also be false whenever
    // the panel or the window around it is not shown.
    places[i] = {item->Builded() && !item->Layer()->isHidden(), item->Record.NEng,
                 item->Layer()->y()};
  }
  return places;
}

// Runs `action` on the page shown, if any; its failures end it silently.
template <class F>
void OnPage(const TActivityFeed::TPageOf& page, F&& action) {
  Swallowed([&] {
    if (TAccountSocialForm* form = page ? page() : nullptr) action(form);
  });
}

// A holder of one item at a time: the next item goes in from its top.
void EmptyHolder(QWidget* holder, int width) {
  // The minimum goes first: Qt keeps a resize within the minimum size, so a holder with a minimum
  // of 300 would stay 300 high.
  holder->setMinimumHeight(0);
  holder->resize(width, 0);
}

// Both the page load and the check for newer activities take their group from here, so they ask
// about the same one.
qint64 GroupOf(const TAccountSocialForm& form) {
  return form.PreviewOnly ? form.PrevGroupID : form.INGroupID;
}

// The dispatcher gets the general failure code, with the code of the request that failed as text:
// a failed page load arrives with "7".
void ReportFailure(TAccountSocialForm& page, int code) {
  page.ActionMessage(&page, page::kCodeFailure, page::kResultFailure, QString::number(code),
                     QString(), nullptr);
}

// A released session or another page's keeps nothing of the reply.
bool StoreGone(TAccountSocialForm& page, const TZRSession* store, QWidget* indicator) {
  // The address is compared first, and `store` is read only when it is the page's present session;
  // a pointer to a session since replaced is never followed. A dropped reply sends no message to
  // the dispatcher, so its indicator is ended here.
  if (&page.Session() == store && !store->Released()) return false;
  page.Busy(indicator).EndAll();
  return true;
}

// The reply swapped into the page's store (the check's own store for code
// 22), then told to the page's dispatcher.
void Deliver(TAccountSocialForm& page, TZRSession& store, std::optional<TActivityReply>& reply,
             int code) {
  // An empty reply is a failure: the columns and the count in the session stay as they were.
  if (!reply) return ReportFailure(page, code);
  const bool check = code == page::kCodeNewActivities;
  // Columns and count change together and before the message, since the display reads both. The
  // swap avoids a copy, and the previous columns go away with the reply.
  std::swap(check ? store.FieldsActivitiesNew : store.FieldsActivities, reply->Columns);
  (check ? store.NBActivitiesNEw : store.NBActivities) = reply->Rows;
  page.ActionMessage(&page, code, page::kResultSuccess, QString(), QString(), nullptr);
}

}  // namespace

// The composer is given the member `page_`, as the parameter has been moved from by then. This
// relies on `page_` being declared before `composer_` in the class.
TActivityFeed::TActivityFeed(TPageOf page, TClock clock)
    : page_(std::move(page)),
      clock_(std::move(clock)),
      composer_(std::make_unique<TPostComposerEngine>(page_)) {}

void TActivityFeed::PostPublish() {
  composer_->PostPublish();
}

void TActivityFeed::PostPublishLinkLoadImage() {
  composer_->PostPublishLinkLoadImage();
}

void TActivityFeed::PostPublishLinkInfos(const QString& address) {
  composer_->PostPublishLinkInfos(address);
}

void TActivityFeed::CompleteMediaUpload() {
  composer_->CompleteMediaUpload();
}

// With ActivityID 0 the feed is emptied and loaded from its start; with any other value the items
// stay and the activity is added to them. A load already under way makes the call do nothing. The
// period asked for is the navigator's, read in GetActivitiesList.
void TActivityFeed::LoadActivitiesList(int, int) {
  OnPage(page_, [&](TAccountSocialForm* form) {
    core::windows::TBusyState& busy = form->Busy(form->Form().ImageLoading);
    if (busy.Busy()) return;
    if (form->ActivityID == 0) {
      ReleaseItems(*form);
      if (form->AccountID == core::Login().Identity.Get().AccountID)
        form->Session().LatestSelfActivity = 0;
    }
    busy.TryBegin();
    GetActivitiesList(*form);
  });
}

void TActivityFeed::LoadActivitiesListMore() {
  Swallowed([&] {
    TAccountSocialForm* form = Page();
    if (!form || form->Busy(form->Form().ImageLoading).Busy() || form->ActivityID != 0) return;
    // A failed request leaves this 0 in place, so the rows of the previous page cannot be counted
    // as new ones. NBActivitiesOld still counts the items already held.
    form->Session().NBActivities = 0;
    GetActivitiesList(*form);
  });
}

// A failure on one item does not keep the others from their release.
void TActivityFeed::ReleaseItems(TAccountSocialForm& form) {
  TZRSession& session = form.Session();
  for (auto& item : session.DataRepeaterActivities)
    Swallowed([&] {
      // Ownership is given up before the call, so clearing the list afterwards does not delete an
      // item that is to free itself later.
      if (page::IActivityItem* released = item.release()) released->ReleaseForDestroy();
    });
  session.DataRepeaterActivities.clear();
  session.NBActivities = session.NBActivitiesOld = 0;
  unfilled_.clear();
  batchStart_ = 0;
  // A stop below the start is an empty batch: RepositionActivityDiv then has nothing to walk.
  batchStop_ = -1;
  // LoadActivitiesListMore may still await a page asked under, say, generation 4; this makes it 5,
  // and that late page no longer matches and is not appended to the new list.
  ++generation_;
  QWidget* panel = form.Form().PanelActivityFeed;
  panel->setMinimumHeight(0);
  panel->resize(panel->width(), 0);
}

// Asks for one page, the first or a further one, according to what the session already holds. All
// the request needs is copied into `ask`, so the lambda that talks to the server holds no pointer
// to the page or its session.
void TActivityFeed::GetActivitiesList(TAccountSocialForm& form) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TZRSession& session = form.Session();
  TActivitiesPageAsk ask;
  ask.PageAccountID = form.AccountID;
  ask.PageUserID = form.UserID;
  ask.UserIDRoot = id.UserIDRoot;
  ask.NBActivitiesOld = session.NBActivitiesOld;
  ask.ShownIDs = ShownIDs(session);
  ask.ActivityID = form.ActivityID;
  ask.SelfActivitiesOnly = form.Form().SwitchSelfActivities->isChecked();
  ask.GroupID = GroupOf(form);
  ask.AccountID = id.AccountID;
  ask.DateBound = ActivitiesDateBound(form.Navigator().HistoryPositionYear,
                                      form.Navigator().HistoryPositionMonth, clock_().date());
  // The feed has to be owned by a shared_ptr: otherwise this pointer is empty and the reply is
  // dropped.
  const std::weak_ptr<TActivityFeed> weak = weak_from_this();
  core::StartRequestTask(
      &form, [ask](core::TServerObject& server) { return LoadActivitiesPage(server, ask); },
      [weak, store = &session, generation = generation_](TAccountSocialForm& page,
                                                         std::optional<TActivityReply> reply) {
        const auto self = weak.lock();
        if (!self || StoreGone(page, store, page.Form().ImageLoading)) return;
        // A page of an older generation leaves the indicator alone, as it now belongs to the full
        // load that replaced it.
        if (generation == self->generation_) Deliver(page, *store, reply, page::kCodeFeedPage);
      });
}

// Checks only when items are held and the navigator stands on the current month: with March chosen
// in April, nothing is asked.
void TActivityFeed::LoadActivitiesListNew() {
  Swallowed([&] {
    TAccountSocialForm* form = Page();
    if (!form || form->Session().NBActivitiesOld == 0) return;
    core::windows::TBusyState& busy = form->Busy(form->Form().ImageLoadingNew);
    const QDate today = clock_().date();
    if (busy.Busy() || form->Navigator().HistoryPositionYear != today.year() ||
        form->Navigator().HistoryPositionMonth != today.month())
      return;
    form->Session().NBActivitiesNEw = 0;
    // Busy from its start, so a check every 10 s never overlaps the last.
    busy.TryBegin();
    GetActivitiesListNewOnly(*form);
  });
}

// The reply goes to the check's own columns and count, so the page loaded or displayed meanwhile
// is not disturbed. The callback needs only the session, not the feed.
void TActivityFeed::GetActivitiesListNewOnly(TAccountSocialForm& form) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TZRSession& session = form.Session();
  TActivitiesNewAsk ask;
  ask.AccountID = id.AccountID;
  ask.UserIDRoot = id.UserIDRoot;
  ask.LatestSelfActivity = session.LatestSelfActivity;
  ask.ActivityID = form.ActivityID;
  ask.SelfActivitiesOnly = form.Form().SwitchSelfActivities->isChecked();
  ask.GroupID = GroupOf(form);
  core::StartRequestTask(
      &form, [ask](core::TServerObject& server) { return LoadActivitiesNew(server, ask); },
      [store = &session](TAccountSocialForm& page, std::optional<TActivityReply> reply) {
        if (!StoreGone(page, store, page.Form().ImageLoadingNew))
          Deliver(page, *store, reply, page::kCodeNewActivities);
      });
}

// Looks only at the reply stored by the last check and asks the server nothing. Once a new check
// has begun the count is 0 until its reply is stored.
bool TActivityFeed::NewActivitiesHoldOwn() {
  TAccountSocialForm* form = Page();
  if (!form) return false;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const TZRSession& session = form->Session();
  return FindOwnActivity(session.FieldsActivitiesNew, session.NBActivitiesNEw, id.UserID,
                         form->AccountID == id.AccountID, form->UserID)
      .has_value();
}

// The newer rows are appended like any page, at the end of the list. They come to the top of the
// panel only when BatchDone repositions the batch, so an item's index does not tell its place on
// screen.
void TActivityFeed::DisplayNewActivities() {
  OnPage(page_, [&](TAccountSocialForm* form) {
    form->HideNewActivitiesAlert();
    TZRSession& session = form->Session();
    session.FieldsActivities = session.FieldsActivitiesNew;
    session.NBActivities = session.NBActivitiesNEw;
    DisPlayActivities();
  });
}

void TActivityFeed::DisPlayActivities() {
  OnPage(page_, [&](TAccountSocialForm* form) {
    TZRSession& session = form->Session();
    const int first = session.NBActivitiesOld;
    const int rows = std::max(0, session.NBActivities);
    session.DataRepeaterActivities.reserve(std::size_t(first + rows));
    if (rows > 0) form->Form().ScrollBoxForm->setProperty("tag", -1);
    // With 10 items held and 5 rows to add, the batch runs from 10 to 14. With no rows it runs
    // from 10 to 9 and is empty.
    batchStart_ = first;
    batchStop_ = first + rows - 1;
    unfilled_.clear();
    for (int row = 0; row < rows; ++row) Swallowed([&] { DisplayRow(*form, row, first); });
    // Needed when no item is left waiting, for instance when no row could be read: no ItemFilled
    // would follow, and the scroll's tag would stay at -1.
    if (rows > 0 && unfilled_.empty()) BatchDone(*form);
  });
}

// A row with a value that cannot be read keeps its item created and unfilled.
void TActivityFeed::DisplayRow(TAccountSocialForm& form, int row, int first) {
  TZRSession& session = form.Session();
  const int index = first + row;
  ++session.NBActivitiesOld;
  QWidget* container = ContainerFor(form, index);
  auto item = std::make_unique<TDataRepeaterSocialActitity>(&form, container, true, false, false,
                                                            ItemServices(container));
  TDataRepeaterSocialActitity& built = *item;
  // `built` stays valid after the move and when the list grows, since the list holds pointers and
  // the item itself does not move.
  session.DataRepeaterActivities.push_back(std::move(item));
  TActivityRecord& record = built.Record;
  record.Start = first;
  record.Stop = first + session.NBActivities - 1;
  record.FocusCommentID = form.FocusCommentID;
  record.DisplayIndex = index;
  record.SingleDisplay = form.ActivityID != 0;
  if (!ReadActivityRow(session.FieldsActivities, row, record).Filled) return;
  // Inserted before the fill starts: should the fill report before it returns, ItemFilled must
  // find the index, or the batch would wait for it without end.
  unfilled_.insert(index);
  built.FillActivity();
}

// A single activity replaces the one shown before it, in its own panel.
QWidget* TActivityFeed::ContainerFor(TAccountSocialForm& form, int index) {
  auto& ui = form.Form();
  if (form.ActivityID == 0) {
    ui.PanelActivitySingle->hide();
    ui.PanelActivityFeed->show();
    return ui.PanelActivityFeed;
  }
  if (QScrollArea* box = form.PreviewTarget()) {
    // The pane's box holds one previewed activity at a time, from its top:
    // an item goes below what its holder holds.
    form.HidePreviewedActivity(box);
    // Qt's property names are case-sensitive: the box keeps its index under "Tag", the single
    // panel under "tag".
    box->setProperty("Tag", index);
    QWidget* holder = box->widget();
    EmptyHolder(holder, box->viewport()->width());
    return holder;
  }
  ui.PanelActivityFeed->hide();
  // Read before the new index overwrites it below. The item shown before is only hidden and keeps
  // its place in the list.
  const QVariant previous = ui.PanelActivitySingle->property("tag");
  if (previous.isValid() && previous.toInt() != -1)
    if (TDataRepeaterSocialActitity* shown = ItemAt(form.Session(), previous.toInt()))
      if (shown->Layer()) shown->Layer()->hide();
  // The panel still has the height of the one before (or none yet laid out).
  EmptyHolder(ui.PanelActivitySingle, ui.PanelActivitySingle->width());
  ui.PanelActivitySingle->show();
  ui.PanelActivitySingle->setProperty("tag", index);
  return ui.PanelActivitySingle;
}

TActivityItemServices TActivityFeed::ItemServices(QWidget* container) {
  TActivityItemServices services = SessionActivityServices(core::Login(), page_);
  services.FeedContainer = [panel = QPointer<QWidget>(container)] { return panel.data(); };
  // The items hold these callbacks and may outlive the feed; the weak pointer neither keeps it
  // alive nor lets them call it once gone.
  const std::weak_ptr<TActivityFeed> weak = weak_from_this();
  services.FeedItemFilled = [weak](int index) {
    if (const auto self = weak.lock()) self->ItemFilled(index);
  };
  services.ResizePanelActivities = [weak] {
    if (const auto self = weak.lock()) self->ResizePanelActivities();
  };
  return services;
}

// Reports may come in any order: for items 10 to 12, only the last of the three ends the batch. A
// second report, or one from an earlier batch, erases nothing and is ignored.
void TActivityFeed::ItemFilled(int DisplayIndex) {
  if (unfilled_.erase(DisplayIndex) == 0 || !unfilled_.empty()) return;
  if (TAccountSocialForm* form = Page()) BatchDone(*form);
}

// The scroll pages again once the whole page is built.
void TActivityFeed::BatchDone(TAccountSocialForm& form) {
  form.Form().ScrollBoxForm->setProperty("tag", 0);
  // Before the resize, because RestackFeed sorts by the tops set here.
  RepositionActivityDiv();
  ResizePanelActivities();
}

void TActivityFeed::RepositionActivityDiv() {
  OnPage(page_, [&](TAccountSocialForm* form) {
    TZRSession& session = form->Session();
    std::vector<TItemPlace> places = Places(session);
    for (int index = batchStart_; index <= batchStop_; ++index) {
      const std::optional<int> y = RepositionY(places, index);
      if (!y) continue;
      // The places are read once for the whole batch, so each move is noted here for the items
      // after it to be placed against the new top.
      places[std::size_t(index)].Y = *y;
      QWidget* layer = ItemAt(session, index)->Layer();
      layer->move(layer->x(), *y);
    }
  });
}

// Moves one item and, unlike the overload for the batch, restacks the panel itself. Nothing is
// resized when RepositionY gives no new top.
void TActivityFeed::RepositionActivityDiv(int ActivityIDDisplayIndex) {
  OnPage(page_, [&](TAccountSocialForm* form) {
    TZRSession& session = form->Session();
    const std::optional<int> y = RepositionY(Places(session), ActivityIDDisplayIndex);
    if (!y) return;
    QWidget* layer = ItemAt(session, ActivityIDDisplayIndex)->Layer();
    layer->move(layer->x(), *y);
    ResizePanelActivities();
  });
}

// A call made while a pass runs is folded into one pass queued after it.
void TActivityFeed::ResizePanelActivities() {
  TAccountSocialForm* form = Page();
  if (!form) return;
  if (!form->ResizePanelActivitiesAccess) {
    if (resizeQueued_) return;
    resizeQueued_ = true;
    // The form as context cancels the timer if the form is destroyed first.
    QTimer::singleShot(0, form, [weak = weak_from_this()] {
      if (const auto self = weak.lock()) {
        // Cleared before the call, so that a pass still running then can have another one queued.
        self->resizeQueued_ = false;
        self->ResizePanelActivities();
      }
    });
    return;
  }
  // Closed for the pass and opened again after Swallowed, which is why the early return for a
  // preview sits inside the lambda: leaving the method there would keep it closed.
  form->ResizePanelActivitiesAccess = false;
  Swallowed([&] {
    if (form->PreviewOnly) return;
    if (form->Form().PanelActivitySingle->isHidden())
      RestackFeed(*form);
    else
      FitSingle(*form);
  });
  form->ResizePanelActivitiesAccess = true;
}

// The single activity's panel as tall as its item, which shows whole with
// the lower "Back" right under it, however the item grows or shrinks.
void TActivityFeed::FitSingle(TAccountSocialForm& form) {
  QWidget* panel = form.Form().PanelActivitySingle;
  const QVariant shown = panel->property("tag");
  TDataRepeaterSocialActitity* item =
      shown.isValid() ? ItemAt(form.Session(), shown.toInt()) : nullptr;
  QWidget* layer = item ? item->Layer() : nullptr;
  // The tag may name an item that sits in another panel; its height would be wrong for this one.
  if (!layer || layer->parentWidget() != panel) return;
  // QRect's bottom() is top + height - 1: a layer at 0 and 200 high gives 199, and the panel
  // becomes 201, one pixel more than the item.
  const int height = layer->geometry().bottom() + 2;
  panel->setMinimumHeight(height);
  panel->resize(panel->width(), height);
  core::windows::LayOutAroundNow(panel);
}

// The shown items one under the other in the order of their tops; the panel
// fits them with some room below.
void TActivityFeed::RestackFeed(TAccountSocialForm& form) {
  QWidget* panel = form.Form().PanelActivityFeed;
  TZRSession& session = form.Session();
  std::vector<QWidget*> layers;
  layers.reserve(session.DataRepeaterActivities.size());
  for (int i = 0; i < session.NBActivitiesOld; ++i) {
    TDataRepeaterSocialActitity* item = ItemAt(session, i);
    QWidget* layer = item ? item->Layer() : nullptr;
    if (layer && layer->parentWidget() == panel && !layer->isHidden()) layers.push_back(layer);
  }
  // Items with equal tops keep their order in the list, as the sort is stable.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  // Items 100 and 80 high get the tops 1 and 102; y ends at 183 and the panel is 233 high.
  int y = 1;
  for (QWidget* layer : layers) {
    if (layer->y() != y) layer->move(layer->x(), y);
    y += layer->height() + 1;
  }
  panel->setMinimumHeight(y + kPanelSpare);
  panel->resize(panel->width(), y + kPanelSpare);
  core::windows::LayOutAroundNow(panel);
}

}  // namespace zr::social::feed
