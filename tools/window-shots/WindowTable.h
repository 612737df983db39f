// The windows of applications and votes that zr-window-shots can open: each
// with how the program opens it and its demo arguments. Every new window
// joins this table.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace zr::shots {

struct TShotWindow {
  QString Name;
  // Opens the window with its demo arguments and starts its loads; `loaded`
  // is called once they are answered.
  std::function<std::unique_ptr<QWidget>(std::function<void()> loaded)> Open;
  // Parts of several windows side by side, which may be larger than the screen.
  bool Composite = false;
};

const std::vector<TShotWindow>& ShotWindows();
// The inquiry editor's tabs and the alerts window.
std::vector<TShotWindow> InquiryAlertsWindows();
// The vote editor's tabs and the access points lists.
std::vector<TShotWindow> VoteListWindows();
// The vote and inquiry statistics.
std::vector<TShotWindow> StatisticsWindows();
// The competitions, matches, odds, events and tickets windows.
std::vector<TShotWindow> BetWindows();
// The social page.
std::vector<TShotWindow> SocialWindows();
// The own page's feed.
std::vector<TShotWindow> SocialFeedWindows();
// The market, the buy window and the basket.
std::vector<TShotWindow> MarketWindows();
// The balances, the transfer, the two withdrawals, the two recharges, the
// password change, the code check, the money and bill lists, the privileges,
// the users list, the user editor, the fingerprints and the card serial.
std::vector<TShotWindow> WalletWindows();
// The notification bar's callout, the connection toasts and the floating icon.
std::vector<TShotWindow> NotificationWindows();
std::vector<TShotWindow> RelationWindows();
// The group editor, the group members and the album images.
std::vector<TShotWindow> GroupWindows();
// The item gallery, the albums and the album title dialog.
std::vector<TShotWindow> PhotoWindows();
const TShotWindow* FindShotWindow(const QString& name);

// `loaded` once the window is shown and `ready` holds, checked every 20 ms.
template <class Window>
std::unique_ptr<QWidget> Polled(std::unique_ptr<Window> window, std::function<bool(Window&)> ready,
                                std::function<void()> loaded) {
  auto* timer = new QTimer(window.get());
  QObject::connect(timer, &QTimer::timeout, window.get(),
                   [timer, w = window.get(), ready = std::move(ready), loaded = std::move(loaded)] {
                     if (!w->isVisible() || !ready(*w)) return;
                     timer->stop();
                     loaded();
                   });
  timer->start(20);
  return window;
}

}  // namespace zr::shots
