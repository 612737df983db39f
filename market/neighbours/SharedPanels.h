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
  // The social page's PanelZRBasket, which takes the basket back; none when
  // the page is not made.
  virtual QWidget* SocialBasketHost() = 0;
  // The social page's fill, a colour name; empty keeps the market's own.
  virtual QString SocialFill() const = 0;
  // The notification centre's PanelNotification, lent to the market while
  // it shows; none without the centre.
  virtual QWidget* NotificationPanel() = 0;
};

// Main thread only. Until one is set, none: the market keeps its panels.
std::shared_ptr<ISharedPanels> SharedPanels();
void SetSharedPanels(std::shared_ptr<ISharedPanels> panels);

}  // namespace zr::market::neighbours
