// The panels the market shares with the social page: while the market shows
// it holds the basket panel and the notification centre's panel; when it
// closes over a visible social page it gives both back there.
#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace zr::market::neighbours {

class ISharedPanels {
 public:
  virtual ~ISharedPanels() = default;
  virtual bool SocialPageVisible() const = 0;
  // The social page's PanelZRBasket and PanelNotification, which take the
  // panels back; none when the page is not made.
  virtual QWidget* SocialBasketHost() = 0;
  virtual QWidget* SocialNotificationHost() = 0;
  // The social page's fill, a colour name; empty keeps the market's own.
  virtual QString SocialFill() const = 0;
  // The notification centre's PanelNotification; none without the centre.
  virtual QWidget* NotificationPanel() = 0;
  // Hands that panel back to the home window's header, which holds it while
  // neither the market nor the social page shows.
  virtual void GiveNotificationPanelHome() {}
};

// Main thread only. Until one is set, none: the market keeps its panels.
std::shared_ptr<ISharedPanels> SharedPanels();
void SetSharedPanels(std::shared_ptr<ISharedPanels> panels);

}  // namespace zr::market::neighbours
