// The windows of applications and votes that zr-window-shots can open: each
// with how the program opens it and its demo arguments. Every new window
// joins this table.
#pragma once

#include <QString>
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
};

const std::vector<TShotWindow>& ShotWindows();
// The inquiry editor's tabs and the alerts window.
std::vector<TShotWindow> InquiryAlertsWindows();
const TShotWindow* FindShotWindow(const QString& name);

}  // namespace zr::shots
