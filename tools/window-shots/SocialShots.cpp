// The social page on the demo person: its header from the page infos, the
// relationship strip and the navigator, loaded through the real requests.
#include "social/page/windows/AccountSocialForm.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountSocialForm.h"

namespace zr::shots {
namespace {

constexpr qint64 kDemoPerson = 5005;

TShotWindow SocialPage() {
  return {QStringLiteral("social-page"), [](std::function<void()> loaded) {
            auto window = std::make_unique<social::page::TAccountSocialForm>(
                social::page::TSocialPageContext{});
            core::neighbours::TSocialPageTarget target;
            target.AccountID = kDemoPerson;
            window->LoadSocialPage(target);
            return Polled<social::page::TAccountSocialForm>(
                std::move(window),
                [](social::page::TAccountSocialForm& w) {
                  return w.UserID != 0 && w.Form().PanelInvitation->isVisible();
                },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> SocialWindows() {
  return {SocialPage()};
}

}  // namespace zr::shots
