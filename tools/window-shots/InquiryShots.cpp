// The inquiry editor on the demo inquiry, one shot per tab, and the alerts
// window with its first groups open.
#include <QTabWidget>

#include "apps/alerts/windows/SMSSettings.h"
#include "apps/common/windows/Expander.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_SMSSettings.h"
#include "ui_UssdForm.h"

namespace zr::shots {
namespace {

// Makes one window per tab of the same inquiry, each from a fresh editor, and one alerts window.
// The readiness test given to Polled does more than wait: once the data is in, it also selects the
// tab or opens the groups, then answers true. So the window has its final look before it is
// reported as ready.
constexpr qint64 kDemoInquiry = 5101;

// The returned function keeps the bare pointers, not copies of the text, so `tab` and `subTab`
// must outlive the entry. String literals do.
TShotWindow InquiryTab(const QString& name, const char* tab, const char* subTab = nullptr) {
  return {name, [tab, subTab](std::function<void()> loaded) {
            auto window = std::make_unique<apps::inquiry::TUssdForm>();
            window->Prepare(kDemoInquiry, 0);
            return Polled<apps::inquiry::TUssdForm>(
                std::move(window),
                [tab, subTab](apps::inquiry::TUssdForm& w) {
                  // An idle window with an empty name is not filled yet, so both are tested before
                  // a tab is chosen.
                  if (w.Busy() || w.Form().EditName->text().isEmpty()) return false;
                  auto* page = w.findChild<QWidget*>(QString::fromLatin1(tab));
                  w.Form().TabControlMain->setCurrentWidget(page);
                  // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is
                  // two parents above the page: from TabCrmFields to the stack, then to the tabs
                  // holding it.
                  if (subTab)
                    if (auto* inner = w.findChild<QWidget*>(QString::fromLatin1(subTab)))
                      qobject_cast<QTabWidget*>(inner->parentWidget()->parentWidget())
                          ->setCurrentWidget(inner);
                  return true;
                },
                std::move(loaded));
          }};
}

std::unique_ptr<QWidget> Alerts(std::function<void()> loaded) {
  auto window = std::make_unique<apps::alerts::TSMSSettings>();
  return Polled<apps::alerts::TSMSSettings>(
      std::move(window),
      [](apps::alerts::TSMSSettings& w) {
        // BOpen being enabled is part of the test, so the groups are not touched before then.
        if (w.Busy() || !w.Form().BOpen->isEnabled()) return false;
        // Groups are looked up by caption, so these texts must match the window's own.
        for (const QString caption : {"On new paid bill", "On new sale"})
          w.Group(caption)->SetExpanded(true);
        return true;
      },
      std::move(loaded));
}

}  // namespace

std::vector<TShotWindow> InquiryAlertsWindows() {
  return {
      InquiryTab(QStringLiteral("inquiry-static-text"), "TabStaticText"),
      InquiryTab(QStringLiteral("inquiry-crm"), "TabCrm", "TabCrmFields"),
      InquiryTab(QStringLiteral("inquiry-menu-tab"), "TabMenu"),
      InquiryTab(QStringLiteral("inquiry-authorisations"), "TabAuthorisations", "TabPhones"),
      InquiryTab(QStringLiteral("inquiry-administrators"), "TabAdministrators"),
      InquiryTab(QStringLiteral("inquiry-billing"), "TabBilling", "TabDoNotBill"),
      InquiryTab(QStringLiteral("inquiry-others"), "TabOthers"),
      {QStringLiteral("alerts-events"), &Alerts},
  };
}

}  // namespace zr::shots
