// The market window as the social page uses it: the one place the page
// reaches the marketplace, so it can be bound to the market's own window.
#pragma once

#include <QString>

class QWidget;

namespace zr::social::page {

class IPageMarket {
 public:
  virtual ~IPageMarket() = default;
  virtual bool Visible() const = 0;
  virtual void Show() = 0;
  virtual void Close() = 0;
  virtual void SearchAndShow(const QString& text) = 0;
  // The basket panel the page hosts in its header while it shows.
  virtual QWidget* BasketPanel() = 0;
  // The overlay the publication viewer takes while the market shows.
  virtual QWidget* LayoutForm() = 0;
};

}  // namespace zr::social::page
