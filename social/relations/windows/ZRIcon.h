// The floating icon: while the program is minimised its windows are hidden
// and this small stay-on-top window shows, with a restore picture and a
// badge summing the notification counters.
#pragma once

#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/home/NotificationBar.h"
#include "core/home/UserPageBadges.h"
#include "core/windows/SetAside.h"

class QWindow;

namespace Ui {
class ZRIcon;
}

namespace zr::social::relations {

struct TZRIconContext {
  std::function<core::home::IUserPageBadges*()> UserPage;
  std::function<core::home::INotificationBar*()> Bar;
  // The first two start-up windows, never hidden by the icon.
  std::function<QList<QWidget*>()> KeptWindows;
};

class TZRIcon final : public QWidget {
  Q_OBJECT

 public:
  explicit TZRIcon(TZRIconContext context, QWidget* parent = nullptr);
  ~TZRIcon() override;

  // True shows the hidden windows again, false hides them behind the icon;
  // asking for the state already applied applies the other one.
  void ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState);
  void ImageRestoreClick();
  void RoundRectSocialNotifClick();
  void TimerMainFormTimer();

  bool ZRAppWindowsState() const { return ZRAppWindowsState_; }
  Ui::ZRIcon& Form() const { return *ui_; }
  QTimer& TimerMainForm() { return TimerMainForm_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void HideProgramWindows();
  void ShowProgramWindows();
  bool Kept(QWidget* window) const;

  std::unique_ptr<Ui::ZRIcon> ui_;
  TZRIconContext context_;
  QTimer TimerMainForm_;
  bool ZRAppWindowsState_ = true;
  // Only the windows the icon hid come back.
  core::windows::TSetAside aside_;
};

}  // namespace zr::social::relations
