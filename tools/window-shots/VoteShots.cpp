// The vote editor on the demo vote service, one shot per tab, and the access
// points lists of the demo applications.
#include <QComboBox>
#include <QTabWidget>

#include "apps/common/windows/PagedGrid.h"
#include "apps/list/windows/UssdList.h"
#include "core/login/Login.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_UssdVoteForm.h"
#include "votes/editor/windows/UssdVoteForm.h"

namespace zr::shots {
namespace {

// Builds the entries for the vote editor's tabs and for two access points lists. Both kinds
// publish the demo applications into the session's reference lists before they create a window,
// then prepare it and hand it to Polled with a condition that tells when its data is there. The
// editor entries differ only in the tab they choose, the list entries in display type and
// application.
constexpr qint64 kDemoVote = 5301;

// The demo applications, when the sign-in left the session's lists empty.
void DemoApplications() {
  // Always these four: an applications list loaded by an earlier shot holds other ids.
  core::Login().ReferenceLists.Publish(
      {{core::TRefList::APFoldersIDs, {"901", "902", "903", "904"}},
       {core::TRefList::APFoldersNames,
        {"Shop payments", "Customer survey", "Delivery tracking", "Market day votes"}}});
}

// `tab` is the object name of a page in the form. The pointer itself is captured, so it must
// outlive the entry, as the literals in VoteListWindows() do.
TShotWindow VoteTab(const QString& name, const char* tab) {
  return {name, [tab](std::function<void()> loaded) {
            DemoApplications();
            auto window = std::make_unique<votes::TUssdVoteForm>();
            window->Prepare(kDemoVote, 0);
            return Polled<votes::TUssdVoteForm>(
                std::move(window),
                [tab](votes::TUssdVoteForm& w) {
                  // An idle window is not enough: the name field must also hold text, which shows
                  // that the vote has reached the form. The tab is switched only after that.
                  if (w.Busy() || w.Form().EditName->text().isEmpty()) return false;
                  w.Form().TabControlMain->setCurrentWidget(
                      w.findChild<QWidget*>(QString::fromLatin1(tab)));
                  return true;
                },
                std::move(loaded));
          }};
}

// `app` should be one of the ids DemoApplications() publishes, where ids and names match by
// position: 902 is second and so "Customer survey", 904 is fourth and so "Market day votes".
TShotWindow List(const QString& name, int type, qint64 app) {
  return {name, [type, app](std::function<void()> loaded) {
            DemoApplications();
            auto window = std::make_unique<apps::TUssdList>();
            window->DisplayType = type;
            window->Prepare(app);
            // The condition needs at least one row, so an idle but empty list does not count as
            // loaded.
            return Polled<apps::TUssdList>(
                std::move(window),
                [](apps::TUssdList& w) { return !w.Loading() && w.Grid().Model().rowCount() > 0; },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> VoteListWindows() {
  return {
      VoteTab(QStringLiteral("vote-form-items"), "TabItems"),
      VoteTab(QStringLiteral("vote-form-authorisations"), "TabAuthorisations"),
      VoteTab(QStringLiteral("vote-form-billing"), "TabBilling"),
      VoteTab(QStringLiteral("vote-form-sessions"), "TabSessions"),
      VoteTab(QStringLiteral("vote-form-others"), "TabOthers"),
      VoteTab(QStringLiteral("vote-form-competitions"), "TabCompetitions"),
      VoteTab(QStringLiteral("vote-form-events"), "TabEvents"),
      List(QStringLiteral("access-points-files"), 1, 902),
      List(QStringLiteral("access-points-votes"), 3, 904),
  };
}

}  // namespace zr::shots
