// The notification centre's bar as the windows that carry a notification
// area host it, and its five count texts as the floating icon reads them.
#pragma once

#include <QString>

class QWidget;

namespace zr::core::home {

enum class TNotificationCount { Sponsors, Social, Invitations, Sales, Chats };

struct TCountView {
  QString Text;
  bool Visible = false;
};

class INotificationBar {
 public:
  virtual ~INotificationBar() = default;
  // The bar panel; a host moves it into its own notification frame.
  virtual QWidget* PanelNotification() = 0;
  // Escape hides the callout and is left to the host (false); any other
  // key is consumed (true).
  virtual bool FormKeyDown(int Key) = 0;
  virtual TCountView CountText(TNotificationCount count) const = 0;
};

}  // namespace zr::core::home
