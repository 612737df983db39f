// A feed page replaces the items shown: they go to their deferred release
// before the request, and the reply comes back through the page's
// dispatcher as code 7, which displays it.
#include "social/feed/windows/PageFeed.h"

#include <QStringList>
#include <optional>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/ActivityRequests.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/page/PageCodes.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::feed {

using core::home::Swallowed;

namespace {

// Fills the feed panel in two halves that meet in the session store. LoadActivitiesList empties
// the panel, copies the request's values out of the form and the login, and runs the request as a
// task; its reply ends up in FieldsActivities and NBActivities. DisPlayActivities reads those two
// fields and builds one item per row, so it shows whatever reply was stored last. NBActivitiesOld,
// zeroed on release and raised per item, gives each new item its index.
void ReleaseItems(page::TZRSession& session, QWidget* container) {
  // Each pointer leaves its owner before ReleaseForDestroy, so the clear below meets empty owners
  // and deletes nothing that still waits for its release.
  for (auto it = session.DataRepeaterActivities.rbegin();
       it != session.DataRepeaterActivities.rend(); ++it)
    if (page::IActivityItem* item = it->release()) item->ReleaseForDestroy();
  session.DataRepeaterActivities.clear();
  session.NBActivitiesOld = 0;
  if (container) {
    container->setMinimumHeight(0);
    container->resize(container->width(), 0);
  }
}

// Everything is copied by value, so the request's lambda never reads the form.
TActivitiesPageAsk PageAsk(const page::TAccountSocialForm& form, int Year, int Month) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TActivitiesPageAsk ask;
  ask.PageAccountID = form.AccountID;
  ask.PageUserID = form.UserID;
  ask.UserIDRoot = id.UserIDRoot;
  ask.ActivityID = form.ActivityID;
  ask.GroupID = form.PreviewOnly ? form.PrevGroupID : form.INGroupID;
  ask.AccountID = id.AccountID;
  ask.DateBound = ActivitiesDateBound(Year, Month, QDate::currentDate());
  return ask;
}

}  // namespace

TPageFeed::TPageFeed(std::function<page::TAccountSocialForm*()> page) : page_(std::move(page)) {}

void TPageFeed::LoadActivitiesList(int HistoryPositionYear, int HistoryPositionMonth) {
  Swallowed([&] {
    page::TAccountSocialForm* form = page_ ? page_() : nullptr;
    if (!form) return;
    ReleaseItems(form->Session(), form->FeedContainer());
    const TActivitiesPageAsk ask = PageAsk(*form, HistoryPositionYear, HistoryPositionMonth);
    const int session = core::Login().ZRSessionActive;
    core::StartRequestTask(
        form, [ask](core::TServerObject& server) { return LoadActivitiesPage(server, ask); },
        [session](page::TAccountSocialForm& page, const std::optional<QStringList>& reply) {
          // A released session's page is dropped.
          if (session != core::Login().ZRSessionActive) return;
          // An empty reply is a failed request. The failure message carries the feed page's code
          // as text to tell which action failed, and the stored fields keep their earlier values.
          if (!reply) {
            page.ActionMessage(&page, page::kCodeFailure, page::kResultFailure,
                               QString::number(page::kCodeFeedPage), QString(), nullptr);
            return;
          }
          page::TZRSession& store = page.Session();
          // The call also writes the row count to NBActivities; both must be in place before the
          // message, since displaying reads them.
          store.FieldsActivities = ActivityColumnsOf(*reply, &store.NBActivities);
          page.ActionMessage(&page, page::kCodeFeedPage, page::kResultSuccess, QString(), QString(),
                             nullptr);
        });
  });
}

void TPageFeed::DisPlayActivities() {
  Swallowed([&] {
    page::TAccountSocialForm* form = page_ ? page_() : nullptr;
    if (!form) return;
    page::TZRSession& session = form->Session();
    // Taken before the loop because NBActivitiesOld grows with each row.
    const int first = session.NBActivitiesOld;
    // The scroll loads nothing more until the last item of the batch is filled.
    if (session.NBActivities > 0) form->Form().ScrollBoxForm->setProperty("tag", -1);
    for (int row = 0; row < session.NBActivities; ++row) {
      auto item = std::make_unique<TDataRepeaterSocialActitity>(
          form, form->FeedContainer(), true, true, false,
          SessionActivityServices(core::Login(), page_));
      TActivityRecord record = ActivityRecordOf(session.FieldsActivities, row);
      record.ShowComments = record.DisplayImage = true;
      record.DisplayIndex = first + row;
      // Every record of the batch gets the index of its last item: with first 0 and 10 rows,
      // DisplayIndex runs from 0 to 9 and Stop is 9.
      record.Stop = first + session.NBActivities - 1;
      item->Record = record;
      item->FillActivity();
      session.DataRepeaterActivities.push_back(std::move(item));
      ++session.NBActivitiesOld;
    }
  });
}

}  // namespace zr::social::feed
