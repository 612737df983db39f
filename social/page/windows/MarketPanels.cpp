// The shared panels over the social page.
#include "social/page/windows/MarketPanels.h"

#include "core/home/windows/ZRNewHome.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/SocialWindows.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {
namespace {

// Answers the market's questions about the social page from the page's live windows. Each answer
// about the page goes through Form(), which gives null until the page is made, so the caller then
// gets false, a null widget or an empty colour. The notification panel comes from the page's
// neighbours instead and does not depend on the form.
class TMarketPanels final : public market::neighbours::ISharedPanels {
 public:
  explicit TMarketPanels(std::shared_ptr<TSocialWindows> windows) : windows_(std::move(windows)) {}

  bool SocialPageVisible() const override {
    const TAccountSocialForm* form = Form();
    return form && form->isVisible();
  }
  QWidget* SocialBasketHost() override {
    const TAccountSocialForm* form = Form();
    return form ? form->Form().PanelZRBasket : nullptr;
  }
  QString SocialFill() const override {
    const TAccountSocialForm* form = Form();
    // The name has the form "#rrggbb".
    return form ? form->palette().color(QPalette::Window).name() : QString();
  }
  QWidget* NotificationPanel() override {
    const auto& centre = PageNeighbours().Notifications;
    return centre ? centre->PanelNotification() : nullptr;
  }

 private:
  // Never made here: the market asks while the page may not exist yet.
  TAccountSocialForm* Form() const {
    return windows_->SocialPageCreated() ? &windows_->AccountSocialForm() : nullptr;
  }

  // Shared ownership keeps the windows alive as long as the market holds these panels.
  std::shared_ptr<TSocialWindows> windows_;
};

}  // namespace

std::shared_ptr<market::neighbours::ISharedPanels> MarketPanels(
    std::shared_ptr<TSocialWindows> windows) {
  return std::make_shared<TMarketPanels>(std::move(windows));
}

}  // namespace zr::social::page
