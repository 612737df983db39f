// The vote and inquiry statistics of the demo services: one shot per tab,
// the "Users" tabs after their "Reload".
#include <QTabWidget>

#include "apps/common/GridModel.h"
#include "tools/window-shots/WindowTable.h"
#include "votes/statistics/windows/InquiryStatistics.h"
#include "votes/statistics/windows/VisitorsLists.h"
#include "votes/statistics/windows/VoteStatistics.h"

namespace zr::shots {
namespace {

// Builds the table entries for the vote and inquiry statistics windows. Each entry pairs a shot
// name with a function that creates the window, prepares it for a demo id and hands it to Polled
// with a condition. The condition works as a small state machine: it waits while the window is
// busy, asks for a visitors list where one is wanted, switches the tabs, and answers true on a
// later call. Its progress is kept in flags made anew for each opening, so one opening does not
// affect the next.
constexpr qint64 kDemoVote = 5301;
constexpr qint64 kDemoInquiry = 5101;

enum class TUsers { None, Visitors, Billing };

// The window's tab and sub-tab shown; a Users tab waits for its list.
template <class Window>
TShotWindow Shot(const QString& name, qint64 id, const char* tab, const char* subTab,
                 TUsers users) {
  // The capture copies the pointers `tab` and `subTab`, not their text, so both must outlive the
  // entry. The string literals passed by StatisticsWindows() do.
  return {name, [=](std::function<void()> loaded) {
            auto window = std::make_unique<Window>();
            window->Prepare(id);
            // Captures of a non-mutable lambda are const, so the progress sits behind shared
            // pointers; copies of the condition then share the same two flags.
            auto listAsked = std::make_shared<bool>(false);
            auto shown = std::make_shared<bool>(false);
            return Polled<Window>(
                std::move(window),
                [=](Window& w) {
                  if (w.Busy()) return false;
                  // The list is asked for once, and returning false leaves Busy() to be looked at
                  // again on the next call. With an idle window, a Users shot needs three calls
                  // (load, switch, true) and the others two.
                  if (users != TUsers::None && !*listAsked) {
                    *listAsked = true;
                    w.VisitorsLists().Load(users == TUsers::Billing);
                    return false;
                  }
                  // The chart lays itself out again only after the tab shows.
                  if (*shown) return true;
                  *shown = true;
                  auto* main = w.template findChild<QTabWidget*>(QStringLiteral("TabControl"));
                  main->setCurrentWidget(w.template findChild<QWidget*>(QString::fromLatin1(tab)));
                  // A null `subTab` leaves the inner tabs alone. QTabWidget keeps its pages in an
                  // internal stacked widget, so the tab widget is the page's grandparent, not its
                  // parent.
                  if (subTab)
                    if (auto* page = w.template findChild<QWidget*>(QString::fromLatin1(subTab)))
                      qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())
                          ->setCurrentWidget(page);
                  return false;
                },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> StatisticsWindows() {
  using votes::TInquiryStatistics;
  using votes::TVoteStatistics;
  return {
      Shot<TVoteStatistics>("vote-statistics-votes", kDemoVote, "TabVotes", nullptr, TUsers::None),
      Shot<TVoteStatistics>("vote-statistics-traffic", kDemoVote, "TabTraffic", "TabTrafficGraph",
                            TUsers::None),
      Shot<TVoteStatistics>("vote-statistics-billing", kDemoVote, "TabBilling", "TabBillingGraph",
                            TUsers::None),
      Shot<TVoteStatistics>("vote-statistics-users", kDemoVote, "TabTraffic", "TabTrafficUsers",
                            TUsers::Visitors),
      Shot<TVoteStatistics>("vote-statistics-billing-users", kDemoVote, "TabBilling",
                            "TabBillingUsers", TUsers::Billing),
      Shot<TInquiryStatistics>("inquiry-statistics-traffic", kDemoInquiry, "TabTraffic",
                               "TabTrafficGraph", TUsers::None),
      Shot<TInquiryStatistics>("inquiry-statistics-billing", kDemoInquiry, "TabBilling",
                               "TabBillingGraph", TUsers::None),
      Shot<TInquiryStatistics>("inquiry-statistics-users", kDemoInquiry, "TabTraffic",
                               "TabTrafficUsers", TUsers::Visitors),
      Shot<TInquiryStatistics>("inquiry-statistics-billing-users", kDemoInquiry, "TabBilling",
                               "TabBillingUsers", TUsers::Billing),
  };
}

}  // namespace zr::shots
